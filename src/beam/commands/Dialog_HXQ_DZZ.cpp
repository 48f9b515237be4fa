/*
 * Runs a child page of three edits whose values come in through the setters and whose entries are
 * checked one by one as focus leaves them. The kill-focus handlers read the control directly and
 * leave the members alone, so a refused entry can be replaced by the stored value. Typed text
 * reaches the members through UpdateData(TRUE), which the tab dialog calls on OK before it reads
 * them.
 */
#include "beam/commands/Dialog_HXQ_DZZ.h"

#include "beam/commands/Dialog_HXQ_Check.h"
#include "beam/commands/Dialog_HeXinQu_Tab.h"
#include "beam/commands/LiangDialogTemplates.h"

BEGIN_MESSAGE_MAP(CDialog_HXQ_DZZ, CDialog)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_1, &CDialog_HXQ_DZZ::OnKillFocusLaJin)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_2, &CDialog_HXQ_DZZ::OnKillFocusUGuJin)
ON_EN_KILLFOCUS(CDialog_HeXinQu_Tab::IDC_EDIT_3, &CDialog_HXQ_DZZ::OnKillFocusXZongJin)
END_MESSAGE_MAP()

CDialog_HXQ_DZZ::CDialog_HXQ_DZZ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

BOOL CDialog_HXQ_DZZ::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strRegLaJin = L"$A6.5$";
    m_strRegUGuJin = L"$5A6.5$";
    m_strRegZhengShu = L"$zhengshu$";
    m_strRegZongJin = L"$5A6.5(4)$";
    return TRUE;
}

void CDialog_HXQ_DZZ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // The middle-support page uses the same three IDs; each page looks them up among its own
    // controls, so they do not clash.
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_1, m_strLaJin);
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_2, m_strUGuJin);
    DDX_Text(dx, CDialog_HeXinQu_Tab::IDC_EDIT_3, m_strXZongJin);
}

int CDialog_HXQ_DZZ::SetLaJin(const CString& value)
{
    m_strLaJin = value;
    // The edits must exist by now, so the setters are for use after Create.
    UpdateData(FALSE);
    return 1;
}

int CDialog_HXQ_DZZ::SetUGuJin(const CString& value)
{
    m_strUGuJin = value;
    UpdateData(FALSE);
    return 1;
}

int CDialog_HXQ_DZZ::SetXZongJin(const CString& value)
{
    m_strXZongJin = value;
    UpdateData(FALSE);
    return 1;
}

void CDialog_HXQ_DZZ::OnKillFocusLaJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_1, text);
    if (!HXQCheck::IsAccepted(m_strRegLaJin, text))
        HXQCheck::Refuse(*this);
}

void CDialog_HXQ_DZZ::OnKillFocusUGuJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_2, text);
    if (!HXQCheck::IsAccepted(m_strRegUGuJin, text))
        HXQCheck::Refuse(*this);
}

void CDialog_HXQ_DZZ::OnKillFocusXZongJin()
{
    CString text;
    GetDlgItemText(CDialog_HeXinQu_Tab::IDC_EDIT_3, text);
    // For "2*7C14(4)" the "2" is tested by m_strRegZhengShu and the "7C14(4)" by m_strRegZongJin.
    if (!HXQCheck::IsZongJinAccepted(m_strRegZhengShu, m_strRegZongJin, text))
        HXQCheck::Refuse(*this);
}
