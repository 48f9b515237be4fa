/*
 * Holds the choice of one slab or several, with the mode for several, and runs the pick of one
 * slab. The click handlers copy the controls into the members, while SetSingleBan writes the
 * members to the controls. Window calls are guarded by GetSafeHwnd, so the setters also work
 * before the window exists. SetPickKind has to come before PickBan, or the previous kind and
 * prompt apply.
 */
#include "slab/DlgBanStyle.h"

#include "cad/AcGePoint3d.h"
#include "cad/AdsDefs.h"
#include "mfc/CDataExchange.h"
#include "slab/BanPanelTemplates.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/RegistOpSingle.h"

IMPLEMENT_DYNAMIC(CDlgBanStyle, CKvDialogBase)

BEGIN_MESSAGE_MAP(CDlgBanStyle, CKvDialogBase)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(CDlgBanStyle::IDC_SINGLEBAN, &CDlgBanStyle::OnSingleBan)
ON_BN_CLICKED(CDlgBanStyle::IDC_MULTIBAN, &CDlgBanStyle::OnMultiBan)
ON_CBN_SELCHANGE(CDlgBanStyle::IDC_BGMODE, &CDlgBanStyle::OnBGModeChange)
END_MESSAGE_MAP()

CDlgBanStyle::CDlgBanStyle(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgBanStyle::DoDataExchange(CDataExchange* dx)
{
    CKvDialogBase::DoDataExchange(dx);
    DDX_Check(dx, IDC_MULTIBAN, m_nMultiBan);
    DDX_Check(dx, IDC_SINGLEBAN, m_nSingleBan);
    DDX_CBIndex(dx, IDC_BGMODE, m_nBGMode);
}

int CDlgBanStyle::IsSingleBan()
{
    return m_nSingleBan;
}

int CDlgBanStyle::GetBGMode()
{
    return m_nBGMode;
}

void CDlgBanStyle::SetSingleBan(int single)
{
    m_nSingleBan = single;
    // The two stay opposite, so exactly one radio shows as chosen.
    m_nMultiBan = !single;
    EnableChoices(!single);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CDlgBanStyle::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(id) : nullptr)
        control->EnableWindow(enable);
}

void CDlgBanStyle::EnableChoices(int enable)
{
    EnableControl(IDC_SINGLEBAN, enable != 0);
    EnableControl(IDC_MULTIBAN, enable != 0);
    // This follows m_nMultiBan, not the argument: after Restore in single-slab mode the radios are
    // live but the mode list stays grey. Set the members before calling.
    EnableControl(IDC_BGMODE, m_nMultiBan != 0);
}

void CDlgBanStyle::Restore()
{
    if (GetSafeHwnd())
        EnableWindow(TRUE);
    EnableChoices(1);
}

void CDlgBanStyle::SetPickKind(int kind, CString prompt)
{
    m_nPickKind = kind;
    m_strPrompt = prompt;
}

int CDlgBanStyle::PickBan(AcArray<AcDbObjectId>& slabs, AcGePoint3d& point)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(m_nPickKind, op);
    // Without the kind's operation the pick would take any entity.
    if (!op)
        return RTERROR;
    CGjSelBase selection(op);
    selection.SetSelPromp(m_strPrompt);
    selection.SetMaxSel(1);
    const int status = selection.DoUserMultiSel();
    // The caller's slabs and point are written only on RTNORM; after another status they are not a
    // result.
    if (status == RTNORM) {
        selection.GetSelIdArr(slabs);
        point = selection.GetClickPt();
    }
    return status;
}

void CDlgBanStyle::ReadChoice()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
}

void CDlgBanStyle::OnShowWindow(BOOL show, UINT status)
{
    // Lifts the greying SetSingleBan(1) may have left, so the next show starts with live choices.
    if (!show)
        Restore();
    CKvDialogBase::OnShowWindow(show, status);
}

void CDlgBanStyle::OnSingleBan()
{
    // Greyed directly, because m_nMultiBan still holds the old choice until ReadChoice runs.
    EnableControl(IDC_BGMODE, FALSE);
    ReadChoice();
}

void CDlgBanStyle::OnMultiBan()
{
    EnableControl(IDC_BGMODE, TRUE);
    ReadChoice();
}

void CDlgBanStyle::OnBGModeChange()
{
    ReadChoice();
}
