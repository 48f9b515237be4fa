#pragma once
// "设置列数据": the value that "输入列" writes into every row of a plane-notation column. The value
// must pass the field's rule before the dialog closes with IDOK.
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CString.h"

class CDlgSetRow : public CDialog {
public:
    enum { IDD = 206 };
    enum {
        IDC_VALUE = 225,
        IDC_TITLE = 226, // the column title
        IDC_CONFIRM = 227,
        IDC_CANCELROW = 228,
    };

    explicit CDlgSetRow(CWnd* parent = nullptr);

    // The component whose rule the value must pass, the column's field and the title shown.
    void SetColumn(int comId, const CString& field, const CString& title);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The dialog's IDOK goes through the rule check too.
    void OnOK() override;

    // --- members, in this order ---
    CEdit m_edit;
    int m_nComId = -1;
    CString m_strField;
    CString m_strTitle;
    CString m_strValue;

protected:
    afx_msg void OnConfirm();
    // The tips of the dialog's controls have no text of their own.
    afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
