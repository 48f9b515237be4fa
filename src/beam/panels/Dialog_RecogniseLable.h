#pragma once
// The in-situ label dialog (dialog 230 "梁原位标注信息"): the user chooses which label item of a
// clicked rebar position a text taken from the drawing is, and corrects the text until it passes
// that item's rule.
#include "mfc/Arrays.h"
#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"

class CDialog_RecogniseLable : public CDialog {
    DECLARE_DYNAMIC(CDialog_RecogniseLable)

public:
    enum { IDD = 230, IDC_NAME = 297, IDC_TEXT = 298 };

    explicit CDialog_RecogniseLable(CWnd* parent = nullptr);

    // The index of the first display name equal to the text (exact comparison); -1 when none.
    int FindNameIndex(const CString& name) const;

    CStringArray m_arrName;      // the items' display names, shown in the combo in this order
    CStringArray m_arrParmName;  // their parameter names, parallel to m_arrName
    CStringArray m_arrCheckReg;  // their check rules, parallel to m_arrName
    CString m_strText;           // in: the text from the drawing; out: the corrected text
    CString m_strParmName;       // in: the item to preselect (may be empty); out: the chosen one
    CComboBox m_combo;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // 保存: ends with IDOK only for a listed name and a text that passes its rule.
    void OnOK() override;
    void OnCancel() override;
};
