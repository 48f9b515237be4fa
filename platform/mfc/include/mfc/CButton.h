#pragma once
// Buttons: push buttons, check boxes, radio buttons and group boxes, told apart by their style.
#include "mfc/CWnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; 0 for a push button.
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};
