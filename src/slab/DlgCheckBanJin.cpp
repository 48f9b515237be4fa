/*
 * Turns the panel's radios and direction boxes into colouring requests to CBanLogic, and starts
 * and stops the cursor monitor of the single-zone view. The kKinds table ties each kind's controls
 * to their members, so OnKindRadio and OnDirectionBox serve all three kinds. SetButton changes a
 * control only, so ReadChoices must run afterwards to bring the members into line. The monitor
 * itself is not kept here but looked up through m_pZoneDocument whenever it is needed.
 */
#include "slab/DlgCheckBanJin.h"

#include "cad/AcApDocManager.h"
#include "cad/AcedCommandLine.h"
#include "common/CurTransactionManager.h"
#include "common/OperationKeys.h"
#include "mfc/CDataExchange.h"
#include "slab/BanLogic.h"
#include "slab/BanPanelTemplates.h"
#include "slab/CheckGJZone.h"

namespace {
// The directions add up as bits: 1 for kX and 2 for kY make 3 for both.
constexpr int kBothDirections = 3, kX = 1, kY = 2;
constexpr int kSCSX = 1104;
} // namespace

IMPLEMENT_DYNAMIC(CDlgCheckBanJin, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDlgCheckBanJin, CAcUiDialog)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_DJ, &CDlgCheckBanJin::OnDJ)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_MJ, &CDlgCheckBanJin::OnMJ)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_KBFJ, &CDlgCheckBanJin::OnKBFJ)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_SCSX, &CDlgCheckBanJin::OnSCSX)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_DJ_X, &CDlgCheckBanJin::OnDJX)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_DJ_Y, &CDlgCheckBanJin::OnDJY)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_MJ_X, &CDlgCheckBanJin::OnMJX)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_MJ_Y, &CDlgCheckBanJin::OnMJY)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_KBFJ_X, &CDlgCheckBanJin::OnKBFJX)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_KBFJ_Y, &CDlgCheckBanJin::OnKBFJY)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_SINGLEZONE, &CDlgCheckBanJin::OnSingleZone)
ON_BN_CLICKED(CDlgCheckBanJin::IDC_CLOSEVIEW, &CDlgCheckBanJin::OnCloseView)
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

const CDlgCheckBanJin::Kind CDlgCheckBanJin::kKinds[3] = {
    {1101, IDC_DJ, IDC_DJ_X, IDC_DJ_Y, &CDlgCheckBanJin::m_nDJ, &CDlgCheckBanJin::m_nDJX, &CDlgCheckBanJin::m_nDJY},
    {1102, IDC_MJ, IDC_MJ_X, IDC_MJ_Y, &CDlgCheckBanJin::m_nMJ, &CDlgCheckBanJin::m_nMJX, &CDlgCheckBanJin::m_nMJY},
    {1103, IDC_KBFJ, IDC_KBFJ_X, IDC_KBFJ_Y, &CDlgCheckBanJin::m_nKBFJ, &CDlgCheckBanJin::m_nKBFJX,
     &CDlgCheckBanJin::m_nKBFJY},
};

CDlgCheckBanJin::CDlgCheckBanJin(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgCheckBanJin::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    for (const Kind& kind : kKinds) {
        DDX_Check(dx, kind.radio, this->*kind.radioChoice);
        DDX_Check(dx, kind.xBox, this->*kind.xChoice);
        DDX_Check(dx, kind.yBox, this->*kind.yChoice);
    }
    DDX_Check(dx, IDC_SCSX, m_nSCSX);
}

void CDlgCheckBanJin::SetButton(int id, int checked)
{
    if (GetSafeHwnd())
        CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgCheckBanJin::RestoreColors()
{
    // Restoring comes before the repaint, so that the repaint shows the slabs' own colours.
    CBanLogic::Instance()->RestoreBanColor(EOp_Ban);
    RepaintCurDocument();
}

void CDlgCheckBanJin::StopSingleZone(bool message)
{
    // Null when the document is closed or its monitor is gone, so a second stop, such as OnDestroy
    // after OnClose, does nothing and prints no message.
    CCheckGJZone* monitor = CCheckGJZone::ActiveOf(m_pZoneDocument);
    m_pZoneDocument = nullptr;
    if (!monitor)
        return;
    if (message)
        acutPrintf(L"\n关闭查看单个钢筋区域\n");
    // The destructor unhooks the monitor from the document and its record, and ends the bar's
    // display.
    delete monitor;
}

// Changes the members only; Refresh carries them to the controls and the slabs.
void CDlgCheckBanJin::ResetChoices()
{
    for (const Kind& kind : kKinds)
        this->*kind.radioChoice = this->*kind.xChoice = this->*kind.yChoice = 0;
    m_nSCSX = 0;
    m_nDJ = m_nDJX = m_nDJY = 1;
    StopSingleZone(false);
}

void CDlgCheckBanJin::Refresh()
{
    if (GetSafeHwnd())
        UpdateData(FALSE);
    // The first choice found wins and ends the search. A kind's radio is tested before its boxes,
    // so the defaults, with m_nDJ, m_nDJX and m_nDJY all 1, colour both directions through
    // OnKindRadio.
    for (const Kind& kind : kKinds) {
        if (this->*kind.radioChoice)
            return OnKindRadio(kind);
        if (this->*kind.xChoice)
            return OnDirectionBox(kind, true);
        if (this->*kind.yChoice)
            return OnDirectionBox(kind, false);
    }
    if (m_nSCSX)
        OnSCSX();
}

void CDlgCheckBanJin::OnKindRadio(const Kind& kind)
{
    // The comparison is true for the chosen kind alone: its two boxes are ticked and those of the
    // other kinds cleared.
    for (const Kind& other : kKinds) {
        SetButton(other.xBox, &other == &kind);
        SetButton(other.yBox, &other == &kind);
    }
    ReadChoices();
    CBanLogic::Instance()->CheckBanJinZone(kind.comType, kBothDirections);
    RepaintCurDocument();
}

void CDlgCheckBanJin::OnDirectionBox(const Kind& kind, bool x)
{
    // The clicked box has already changed on screen, so this read gives its new state.
    ReadChoices();
    const int toggled = x ? this->*kind.xChoice : this->*kind.yChoice;
    const int other = x ? this->*kind.yChoice : this->*kind.xChoice;
    CBanLogic& logic = *CBanLogic::Instance();
    // For example, ticking X while Y is on gives toggled 1 and other 1, and both directions are
    // coloured. Unticking X again gives toggled 0 and other 1, which leaves kY.
    if (toggled && other) {
        logic.CheckBanJinZone(kind.comType, kBothDirections);
        if (!x)
            SetButton(kind.radio, 1);
    } else if (toggled) {
        logic.CheckBanJinZone(kind.comType, x ? kX : kY);
        // A lone tick may be the first of this kind while another is showing. CheckDlgButton does
        // not clear the rest of a radio group, so the other kinds and IDC_SCSX are switched off
        // one by one.
        for (const Kind& rest : kKinds) {
            if (&rest == &kind)
                continue;
            SetButton(rest.xBox, 0);
            SetButton(rest.yBox, 0);
            SetButton(rest.radio, 0);
        }
        SetButton(IDC_SCSX, 0);
        SetButton(kind.radio, 1);
    } else if (other) {
        logic.CheckBanJinZone(kind.comType, x ? kY : kX);
    } else {
        // Neither direction is left, so the radio goes off too and the slabs get their colours
        // back.
        SetButton(kind.radio, 0);
        logic.RestoreBanColor(EOp_Ban);
    }
    // Read again because the SetButton calls above changed controls without touching the members.
    ReadChoices();
    RepaintCurDocument();
}

void CDlgCheckBanJin::OnDJ() { OnKindRadio(kKinds[0]); }
void CDlgCheckBanJin::OnMJ() { OnKindRadio(kKinds[1]); }
void CDlgCheckBanJin::OnKBFJ() { OnKindRadio(kKinds[2]); }
void CDlgCheckBanJin::OnDJX() { OnDirectionBox(kKinds[0], true); }
void CDlgCheckBanJin::OnDJY() { OnDirectionBox(kKinds[0], false); }
void CDlgCheckBanJin::OnMJX() { OnDirectionBox(kKinds[1], true); }
void CDlgCheckBanJin::OnMJY() { OnDirectionBox(kKinds[1], false); }
void CDlgCheckBanJin::OnKBFJX() { OnDirectionBox(kKinds[2], true); }
void CDlgCheckBanJin::OnKBFJY() { OnDirectionBox(kKinds[2], false); }

void CDlgCheckBanJin::OnSCSX()
{
    // This view has no direction boxes of its own and runs for both directions, so the boxes of
    // the three kinds are cleared.
    for (const Kind& kind : kKinds) {
        SetButton(kind.xBox, 0);
        SetButton(kind.yBox, 0);
    }
    ReadChoices();
    CBanLogic::Instance()->CheckBanJinZone(kSCSX, kBothDirections);
    RepaintCurDocument();
}

void CDlgCheckBanJin::OnSingleZone()
{
    for (const Kind& kind : kKinds) {
        SetButton(kind.radio, 0);
        SetButton(kind.xBox, 0);
        SetButton(kind.yBox, 0);
    }
    SetButton(IDC_SCSX, 0);
    ReadChoices();
    // The slab colouring of an earlier choice goes, leaving the view to the bar under the cursor.
    RestoreColors();
    AcApDocManager* documents = acDocManagerPtr();
    AcApDocument* document = documents ? documents->curDocument() : nullptr;
    // A null m_pZoneDocument gives no monitor, so the first click starts one. While that one lives
    // no second is made, even when another document has become current.
    if (document && !CCheckGJZone::ActiveOf(m_pZoneDocument)) {
        acutPrintf(L"开启查看单个钢筋区域\n");
        new CCheckGJZone(true, document); // the document's record owns it
        m_pZoneDocument = document;
    }
    RepaintCurDocument();
}

void CDlgCheckBanJin::OnCloseView()
{
    OnOK();
    RestoreColors();
    StopSingleZone(true);
}

void CDlgCheckBanJin::OnClose()
{
    CAcUiDialog::OnClose();
    RestoreColors();
    StopSingleZone(true);
}

void CDlgCheckBanJin::OnDestroy()
{
    // Covers the unload, where the panel is destroyed without a close.
    StopSingleZone(true);
    CAcUiDialog::OnDestroy();
}

void CDlgCheckBanJin::OnContextMenu(CWnd* /*wnd*/, CPoint /*point*/)
{
    // A right click ends the single-zone view only; the slab colours and the panel's choices stay.
    StopSingleZone(true);
    RepaintCurDocument();
}
