/*
 * Runs a child page whose edits hold tie bars and two directions of additional bars, with both
 * directions checked by the same pair of rules. OnInitDialog sets the rule strings, the tab dialog
 * then fills the values through the setters, and each lost focus tests the text still in the
 * control. Members change only through a setter or UpdateData(TRUE), so until then they hold what
 * Refuse puts back.
 */
#include "beam/commands/Dialog_HXQ_ZJZZ.h"

#include "beam/commands/Dialog_HXQ_Check.h"
#include "beam/commands/Dialog_HeXinQu_Tab.h"
#include "beam/commands/LiangDialogTemplates.h"

BEGIN_MESSAGE_MAP(CDialog_HXQ_ZJZZ, CDialog)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_1, &CDialog_HXQ_ZJZZ::OnKillFocusLaJin)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_2, &CDialog_HXQ_ZJZZ::OnKillFocusXZongJin)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_3, &CDialog_HXQ_ZJZZ::OnKillFocusYZongJin)
END_MESSAGE_MAP()

CDialog_HXQ_ZJZZ::CDialog_HXQ_ZJZZ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

BOOL CDialog_HXQ_ZJZZ::OnInitDialog()
{
    // The base call shows the members through DoDataExchange; the rules are not used there and are
    // first read when an edit loses focus.
    CDialog::OnInitDialog();
    m_strRegLaJin = L"$A6.5$";
    m_strRegZhengShu = L"$zhengshu$";
    m_strRegZongJin = L"$5A6.5(4)$";
    return TRUE;
}

void CDialog_HXQ_ZJZZ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_1, m_strLaJin);
    // The second edit is the X direction here, while on the end-support page the X direction is
    // the third, so the IDs tell a position and not a meaning.
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_2, m_strXZongJin);
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_3, m_strYZongJin);
}

int CDialog_HXQ_ZJZZ::SetLaJin(const CString& value)
{
    m_strLaJin = value;
    UpdateData(FALSE);
    return 1;
}

int CDialog_HXQ_ZJZZ::SetXZongJin(const CString& value)
{
    m_strXZongJin = value;
    UpdateData(FALSE);
    return 1;
}

int CDialog_HXQ_ZJZZ::SetYZongJin(const CString& value)
{
    m_strYZongJin = value;
    UpdateData(FALSE);
    return 1;
}

void CDialog_HXQ_ZJZZ::OnKillFocusLaJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_1, text);
    if (!HXQCheck::IsAccepted(m_strRegLaJin, text))
        HXQCheck::Refuse(*this);
}

void CDialog_HXQ_ZJZZ::OnKillFocusXZongJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_2, text);
    if (!HXQCheck::IsZongJinAccepted(m_strRegZhengShu, m_strRegZongJin, text))
        HXQCheck::Refuse(*this);
}

void CDialog_HXQ_ZJZZ::OnKillFocusYZongJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_3, text);
    if (!HXQCheck::IsZongJinAccepted(m_strRegZhengShu, m_strRegZongJin, text))
        HXQCheck::Refuse(*this);
}
