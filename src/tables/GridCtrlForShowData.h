#pragma once
// The two-column grid of the floating member data panel: a parameter's name in column 0, its
// value in column 1. Typing starts an edit, Enter walks down the rows, Tab (or Enter on the last
// row) hands control back to the panel, and a value breaking its parameter's rule is refused.
#include "suite/ui/GridCtrl_ParmLiang.h"

// Sent to the parent to move on to the next member or span.
#define WM_SHOWDATA_NEXT (WM_USER + 120)

class CGridCtrlForShowData : public CGridCtrl_ParmLiang {
    DECLARE_DYNAMIC(CGridCtrlForShowData)

public:
    CGridCtrlForShowData();
    ~CGridCtrlForShowData() override;

    // Set by the panel when the mouse lay inside it at its last check; the next Enter or Tab
    // only clears it.
    void SetSkipFlag(int flag) { m_nSkipKey = flag; }
    int GetSkipFlag() const { return m_nSkipKey; }

    void SetCursor(CGridCell cell, BOOL select, BOOL show) override;
    void SetEditText(CGridCell cell, CString& text) override;
    void GetCellColors(CGridCell cell, COLORREF& textColor, COLORREF& backColor) const override;
    BOOL GridKeyDown(UINT key) override;

protected:
    afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
    afx_msg LRESULT OnResetClick(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the edited value may be stored (column 1 only); refuses with the rule's message.
    bool AcceptValue(CGridCell cell, CString& text);
    // Tab's answer: 1 when the parent was told to move on.
    BOOL SendNext();

    int m_nSkipKey = 0;
};
