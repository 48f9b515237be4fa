/*
 * Offers the listed items by display name and gives back the chosen item's parameter name together
 * with the checked text. The caller fills the arrays, m_strText and m_strParmName before the
 * dialog runs; OnInitDialog reads them, and OnOK overwrites the two strings once the text has
 * passed. An index into the names also selects the rule and the parameter name.
 */
#include "beam/panels/Dialog_RecogniseLable.h"

#include "beam/panels/LabelPanelTemplates.h"
#include "mfc/CDataExchange.h"
#include "suite/base/KvRegOpr.h"
#include "suite/ui/UIFunction.h"

IMPLEMENT_DYNAMIC(CDialog_RecogniseLable, CDialog)

CDialog_RecogniseLable::CDialog_RecogniseLable(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLabelPanelTemplates();
}

void CDialog_RecogniseLable::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NAME, m_combo);
}

int CDialog_RecogniseLable::FindNameIndex(const CString& name) const
{
    for (INT_PTR i = 0; i < m_arrName.GetSize(); ++i)
        if (m_arrName[i] == name)
            return static_cast<int>(i);
    return -1;
}

BOOL CDialog_RecogniseLable::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (INT_PTR i = 0; i < m_arrName.GetSize(); ++i)
        m_combo.AddString(m_arrName[i]);
    for (INT_PTR i = 0; i < m_arrParmName.GetSize(); ++i)
        if (m_arrParmName[i] == m_strParmName) {
            m_combo.SetCurSel(static_cast<int>(i));
            break;
        }
    SetDlgItemText(IDC_TEXT, m_strText);
    return TRUE;
}

void CDialog_RecogniseLable::OnOK()
{
    CString name;
    m_combo.GetWindowText(name);
    const int index = FindNameIndex(name);
    if (index < 0)
        return;
    CString text;
    GetDlgItemText(IDC_TEXT, text);
    // The rule list may be shorter than the name list: with three names and two rules, index 2 is
    // checked against an empty rule.
    const CString rule = index < m_arrCheckReg.GetSize() ? m_arrCheckReg[index] : CString();
    if (!CKvRegOpr::CheckValue(rule, text)) {
        UIFunction::KVMessageBox(L"输入格式不合法，请修正!", L"", 0);
        return;
    }
    m_strText = text;
    if (index < m_arrParmName.GetSize())
        m_strParmName = m_arrParmName[index];
    CDialog::OnOK();
}

void CDialog_RecogniseLable::OnCancel()
{
    CDialog::OnCancel();
}
