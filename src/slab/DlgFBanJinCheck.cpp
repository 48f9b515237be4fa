/*
 * Colours the raft slabs for one of four bar kinds. Each radio's handler passes its own code to
 * ShowZone, which has CBanLogic do the colouring and then repaints. Refresh writes the members to
 * the radios and runs the handler of the first one set, and closing the panel gives the slabs
 * their colours back.
 */
#include "slab/DlgFBanJinCheck.h"

#include "common/CurTransactionManager.h"
#include "common/OperationKeys.h"
#include "mfc/CDataExchange.h"
#include "slab/BanLogic.h"
#include "slab/BanPanelTemplates.h"

IMPLEMENT_DYNAMIC(CDlgFBanJinCheck, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgFBanJinCheck, CAcUiDialog)
ON_BN_CLICKED(CDlgFBanJinCheck::IDC_DJ, &CDlgFBanJinCheck::OnDJ)
ON_BN_CLICKED(CDlgFBanJinCheck::IDC_MJ, &CDlgFBanJinCheck::OnMJ)
ON_BN_CLICKED(CDlgFBanJinCheck::IDC_KBFJ, &CDlgFBanJinCheck::OnKBFJ)
ON_BN_CLICKED(CDlgFBanJinCheck::IDC_ZCJ, &CDlgFBanJinCheck::OnZCJ)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDlgFBanJinCheck::CDlgFBanJinCheck(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgFBanJinCheck::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_DJ, m_nDJ);
    DDX_Check(dx, IDC_MJ, m_nMJ);
    DDX_Check(dx, IDC_KBFJ, m_nKBFJ);
    DDX_Check(dx, IDC_ZCJ, m_nZCJ);
}

void CDlgFBanJinCheck::ShowZone(int comType)
{
    // The 3 is the value CDlgCheckBanJin names kBothDirections; this panel has no direction boxes.
    CBanLogic::Instance()->CheckBanJinZone(comType, 3);
    RepaintCurDocument();
}

void CDlgFBanJinCheck::OnDJ() { ShowZone(1201); }
void CDlgFBanJinCheck::OnMJ() { ShowZone(1202); }
void CDlgFBanJinCheck::OnKBFJ() { ShowZone(1203); }
void CDlgFBanJinCheck::OnZCJ() { ShowZone(1204); }

void CDlgFBanJinCheck::Refresh()
{
    if (GetSafeHwnd())
        UpdateData(FALSE);
    // One colouring at most runs: the first member set wins, and with none set the slabs are left
    // as they are.
    if (m_nDJ)
        OnDJ();
    else if (m_nMJ)
        OnMJ();
    else if (m_nKBFJ)
        OnKBFJ();
    else if (m_nZCJ)
        OnZCJ();
}

void CDlgFBanJinCheck::OnClose()
{
    // EOp_FaBan limits the restore to the raft slabs, where the slab zone view passes EOp_Ban.
    CBanLogic::Instance()->RestoreBanColor(EOp_FaBan);
    RepaintCurDocument();
    CAcUiDialog::OnClose();
}
