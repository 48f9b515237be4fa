// The label commands of support bars and cross-slab negative bars: the label settings, the swap
// of the two extension labels, the in-place edit, and the in-situ label panel of slab bars.
#include "beam/panels/DlgDZZBZSZ.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcTransactionManager.h"
#include "cad/AcedCommandLine.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Selection.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "slab/BanCmds.h"
#include "slab/BanHIM.h"
#include "slab/BanLogic.h"
#include "slab/DlgZZBZSZ.h"
#include "slab/ZZBZEditScope.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/UndoGroup.h"
#include "win32/Sleep.h"

namespace {

constexpr const wchar_t* kSource = L"BanCmds_Labels";

// Every support bar and cross-slab negative bar of the working drawing.
AcDbObjectIdArray LabelledBars()
{
    AcDbObjectIdArray bars;
    SLPubFun::GetObjsOfKey(CKvAcZZSteel::desc(), bars);
    SLPubFun::GetObjsOfKey(CKvAcBanKBFJ::desc(), bars);
    return bars;
}

void Repaint()
{
    // Without a current document there is no transaction manager, and only the display update is
    // left to do.
    if (AcTransactionManager* transactions = GetCurTransactionManager())
        transactions->flushGraphics();
    acedUpdateDisplay();
}

// The widths of the bars whose labels were edited, each bar once.
void UpdateWidthsOf(AcDbObjectIdArray bars)
{
    // The list is passed by value, so removing duplicates leaves the caller's copy alone. Two
    // edited labels on one bar bring its id in twice, yet its width is updated once. The bars are
    // then split by kind, because each kind has its own width update.
    KvFun::ent::RemoveSameObjs(bars);
    AcDbObjectIdArray negative, support;
    KvFun::ent::GetObjsOfKind(bars, CKvAcBanKBFJ::desc(), negative);
    KvFun::ent::GetObjsOfKind(bars, CKvAcZZSteel::desc(), support);
    if (!negative.isEmpty())
        CBanLogic::Instance()->UpdateKBFJWidth(negative, 1);
    if (!support.isEmpty())
        CBanLogic::Instance()->UpdateZZSteelWidth(support, 1);
}

// Writes the text into the bar's label; a support bar no longer follows its component.
void SetLabel(AcDbObjectId barId, const CString& name, const CString& text)
{
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* bar = nullptr;
    // A bar that does not open keeps its old text, and the caller is not told.
    if (open.Open(bar, barId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    bar->SetLabelValue(name, text);
    // The cast gives null for a negative bar, so only support bars have the flag cleared.
    if (CKvAcZZSteel* support = CKvAcZZSteel::cast(bar))
        support->SetFollowPro(false);
}

} // namespace

// Each round collects labels until a pick ends, shows the dialog for them, then restores the
// highlights and updates the widths. Another round follows only when the dialog closes with
// IDC_SELECT, its request to pick again.
int CBanCmds::DoZZBZSZ()
{
    CHideKVOsnap hideOsnap;
    CZZBZEditScope editing(LabelledBars());
    INT_PTR result = 0;
    do {
        // Reset in each round, so a round that shows no dialog cannot repeat on the answer of the
        // round before.
        result = 0;
        CArray<CDlgZZBZSZ::ZZBZInfo, CDlgZZBZSZ::ZZBZInfo&> labels;
        int status = RTNORM;
        for (;;) {
            CDlgZZBZSZ::ZZBZInfo label;
            status = CBanHIM::Instance()->PickZZBZ(label.objId, label.labelName, label.labelText);
            if (status != RTNORM)
                break;
            // A label that cannot be highlighted is dropped and picking goes on, so the list holds
            // only labels whose highlight has to be undone later.
            if (HighLightZZBZ(label.objId, label.labelName, 1) == 1)
                labels.Add(label);
        }
        if (labels.GetSize() == 0)
            break;
        // RTNONE is the plain Enter that finishes the picking. Any other ending, such as a cancel,
        // skips the dialog but still passes through the restoring below.
        if (status == RTNONE) {
            CModuleResourceScope resources;
            CDlgZZBZSZ dialog;
            // The dialog gets its own copy of the list; the local one is needed afterwards to find
            // the highlighted labels again.
            dialog.m_arrInfo.Copy(labels);
            result = dialog.DoModal();
        }
        AcDbObjectIdArray bars;
        for (INT_PTR i = 0; i < labels.GetSize(); ++i) {
            HighLightZZBZ(labels[i].objId, labels[i].labelName, 0);
            bars.append(labels[i].objId);
        }
        UpdateWidthsOf(bars);
    } while (result == CDlgZZBZSZ::IDC_SELECT);
    return RTNORM;
}

int CBanCmds::DoZYHHBZ()
{
    for (;;) {
        AcDbObjectIdArray bars;
        if (CommonLogic::SelectComFromUser(bars, L"选择钢筋", L"KVACZZSTEEL,KVACBANKBFJ", false) != RTNORM)
            break;
        for (int i = 0; i < bars.length(); ++i) {
            // The opener lives inside the loop, so each bar has its own, and a bar that does not
            // open is passed over without stopping the rest.
            TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
            CKvAcSteelBarEnt* bar = nullptr;
            if (open.Open(bar, bars[i], AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
                bar->SwapLabel();
        }
    }
    return RTNORM;
}

// Edits one label per round: highlight, repaint, edit in place, write, restore. A cancelled pick
// or a cancelled editor ends the command.
int CBanCmds::DoDZZBZSZ()
{
    CHideKVOsnap hideOsnap;
    CZZBZEditScope editing(LabelledBars());
    for (;;) {
        CDlgDZZBZSZ::DZZBZInfo label;
        if (CBanHIM::Instance()->PickZZBZAt(label.objId, label.labelKey, label.labelText, label.pt) != RTNORM)
            break;
        // Holds one label at most; an empty list means the highlight failed, and the user is asked
        // to pick again.
        CArray<CDlgDZZBZSZ::DZZBZInfo, CDlgDZZBZSZ::DZZBZInfo&> labels;
        if (HighLightZZBZ(label.objId, label.labelKey, 1) == 1)
            labels.Add(label);
        if (labels.GetSize() == 0)
            continue;
        // The highlight has to be on the screen before the editor opens over it.
        Repaint();
        CString text;
        if (!SLPubFun::ShowTextEditor(label.pt, label.labelText, text, L"$zhengzs0$")) {
            // Leaving without a new text still restores the highlight; neither the label nor the
            // width is touched.
            HighLightZZBZ(label.objId, label.labelKey, 0);
            break;
        }
        // The text goes in first, so the width update at the end of the round finds the new label.
        SetLabel(label.objId, label.labelKey, text);
        HighLightZZBZ(label.objId, label.labelKey, 0);
        AcDbObjectIdArray bar;
        bar.append(label.objId);
        UpdateWidthsOf(bar);
    }
    return RTNORM;
}

int CBanCmds::YWLabel()
{
    // Declared at the top, so the group spans all the picks made before the command returns.
    KvCls::cad::CUndoGroup undo;
    Sleep(500);
    for (;;) {
        AcDbObjectId bar;
        AcGePoint3d point;
        if (CBanHIM::Instance()->SelectBanJin(L"\n 请选择板筋:", bar, point) != RTNORM)
            break;
        // Only an answer of 1 leads to a repaint; with any other answer the next pick follows
        // directly.
        if (CBanHIM::Instance()->PopupYWBZ(bar, point) == 1)
            Repaint();
    }
    CModelessDlgManager::Instance()->ShowDlgYWBZ(0);
    return RTNORM;
}
