#pragma once
// Combo boxes: a list of texts with a selection. A drop-down list (CBS_DROPDOWNLIST) shows the
// selected item as its text; an editable drop-down (CBS_DROPDOWN, CBS_SIMPLE) has an edit text of
// its own. With CBS_SORT added items are kept in order (by code unit, case-insensitive for ASCII
// letters, as Windows compares them).
#include "mfc/CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    // Answer the index of the item, CB_ERR for a bad index.
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text); // -1 appends
    int DeleteString(UINT index);              // answers the count left
    void ResetContent();
    int GetLBText(int index, CString& text) const;
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);

    int GetCurSel() const;
    // -1 clears the selection; a bad index clears it too and answers CB_ERR.
    int SetCurSel(int select);
    // The first item after start (-1: from the top, wrapping round) whose text begins with the
    // text (FindString) or equals it (FindStringExact), ignoring ASCII case; CB_ERR when none.
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    // FindString, then selects the item found.
    int SelectString(int startAfter, LPCTSTR text);

    BOOL GetDroppedState() const { return FALSE; }
    void ShowDropDown(BOOL = TRUE) {}
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    BOOL LimitText(int maxChars);
};
