#pragma once
// Tab controls: a row of captioned tabs, one of them current. Choosing a tab by hand sends its
// parent TCN_SELCHANGING then TCN_SELCHANGE; SetCurSel sends nothing, as in Windows.
#include "mfc/CWnd.h"

#define TCIF_TEXT 0x0001
#define TCIF_PARAM 0x0008

struct TCITEMW {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
using TCITEM = TCITEMW;

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Answer the index of the new tab, -1 for a bad index. The first tab becomes current.
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEM* item);
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index); // answers the previous tab, -1 for a bad index
    // The area the pages use: the client area (nothing is drawn, so no tab row is taken off).
    void AdjustRect(BOOL larger, LPRECT rect) const;
};
