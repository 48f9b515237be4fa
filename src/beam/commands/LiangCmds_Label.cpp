// LABELLIANG and PFLABEL: beams and supports clicked one after the other, each recognised when
// needed, its spans shown and the beam panel that fits the click opened.
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/data/ChangeRelativeImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Objects.h"
#include "common/CurTransactionManager.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/kernel/UndoGroup.h"
#include "suite/project/CSLComponentManager.h"
#include "win32/Sleep.h"

namespace {

constexpr const wchar_t* kSource = L"LiangCmds";
// The pause before the first pick, kept from the suite's labelling.
constexpr DWORD kStartPause = 500;

// The spans of the previously labelled support are hidden and deselected.
void HideSpans(AcDbObjectId zzId)
{
    if (zzId.isNull())
        return;
    CLiangLogic::Instance()->ShowKua(zzId, 0);
    CLiangHIM::Instance()->SetAllKuaSelected(zzId, 0);
}

// Whether the click hit the support's centralized label; false when it cannot be opened.
bool OpenAndHitJZBZ(AcDbObjectId zzId, const AcGePoint3d& pt, bool& hit)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    hit = zz->IsJZBZClicked(pt) != 0;
    return true;
}

} // namespace

int CLiangCmds::LabelLiang()
{
    KvCls::cad::CUndoGroup undo;
    Sleep(kStartPause);
    CLiangLogic* logic = CLiangLogic::Instance();
    CLiangHIM* him = CLiangHIM::Instance();
    CModelessDlgManager* manager = CModelessDlgManager::Instance();
    logic->ReGetZLQ();
    SubCallBack::SubUIControl::SelUI_ComponentFn selectComponent = nullptr;
    SubCallBack::SubUIControl::GetSelUI_Component(selectComponent);
    AcDbObjectId previous;
    for (;;) {
        AcDbObjectId picked;
        AcGePoint3d pt;
        if (him->SelectLiangToLabel(L"\n 请选择梁:", picked, pt) != RTNORM)
            break;
        AcDbObjectIdArray beams;
        if (!logic->IsRecognised(picked)) {
            logic->GetLiang(picked, beams);
            AcDbObjectId recognised;
            if (logic->RecogniseZZ(beams, recognised) != RTNORM)
                continue;
            beams.setLogicalLength(0);
        }
        logic->GetLiang(picked, beams);
        AcDbObjectId zzId;
        logic->GetZZ(picked, zzId);
        ChangeRelativeImp::Instance();
        ChangeRelativeImp::UpdateLiangCMLJ(zzId);
        HideSpans(previous);
        logic->ShowKua(zzId, 1);
        previous = zzId;

        if (CommonLogic::IsObjectKindOf(picked, CKvAcLiangZZ::desc())) {
            manager->ShowDlgLiangPFInput(0);
            bool onJZBZ = false;
            if (!OpenAndHitJZBZ(picked, pt, onJZBZ))
                continue;
            if (onJZBZ) {
                manager->ShowDlgLiangShowData(0);
                if (!him->ShowJZBZPanel(picked, pt))
                    continue;
            } else {
                manager->ShowDlgJZBZ(0);
                if (him->ShowYWBZData(picked, pt) != RTNORM)
                    continue;
            }
        } else {
            manager->ShowDlgLiangShowData(0);
            manager->ShowDlgJZBZ(0);
            him->ShowPFInput(zzId);
        }
        if (!beams.isEmpty() && selectComponent) {
            const int comId = SLPubFun::GetComIdFromObjId(beams[0]);
            selectComponent(CSLComponentManager::Instance()->GetComType(comId), comId, 1);
        }
        RepaintCurDocument();
    }
    manager->SwitchLiangPanels(-1);
    HideSpans(previous);
    return 1;
}
