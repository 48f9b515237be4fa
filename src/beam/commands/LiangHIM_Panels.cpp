// The beam panels opened for what a labelling click hit: the plane-notation input panel for a
// beam, the centralized-label panel for a support's centralized label, the beam data panel for a
// rebar position of a span.
#include <memory>

#include "beam/commands/LiangHIM.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/Dialog_LiangPFInput.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/DiagnosticTrace.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"

namespace {

// Opens the beam panels for a labelling click. The plane-notation panel is shown first and then
// bound to the support, while the other two appear only after the support object has confirmed the
// hit under a read open. What that open yields is kept in locals, so the popup runs after its
// scope has ended. The data panel gets its rows from FillGJPosParms, fed with the span table of
// the same support.
constexpr const wchar_t* kSource = L"LiangHIM_Panels";
constexpr const char* kYWBZTraceName = "pDsYWBZ.html";
// Component types of members start at 101; lower ones are no component's.
constexpr int kFirstComponentType = 100;

} // namespace

void CLiangHIM::ShowPFInput(AcDbObjectId id)
{
    CModelessDlgManager* manager = CModelessDlgManager::Instance();
    manager->ShowDlgLiangPFInput(1);
    // Asked for only after the show call; when there is still no panel, nothing is bound.
    CDialog_LiangPFInput* panel = manager->GetDlgLiangPFInput();
    if (!panel)
        return;
    AcDbObjectId zzId;
    CLiangLogic::Instance()->GetZZ(id, zzId);
    // The component id comes from the id passed in, which may be a beam, and not from the support
    // found for it. The grid is reloaded last, once both are set.
    panel->SetLiangZZ(zzId, SLPubFun::GetComIdFromObjId(id));
    panel->ReloadGrid();
}

int CLiangHIM::ShowJZBZPanel(AcDbObjectId zzId, const AcGePoint3d& pt)
{
    int comId = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        // The support itself decides whether the point lies on its centralized label; a miss opens
        // no panel.
        if (!zz->IsJZBZClicked(pt))
            return 0;
        comId = zz->GetComId();
    }
    if (CSLComponentManager::Instance()->GetComType(comId) < kFirstComponentType)
        return 0;
    NDataModelDataSet* labels = CKVUI_Context::Instance()->GetComponentJZBZ_UI(comId);
    CModelessDlgManager::Instance()->PopupDlgJZBZ(labels, zzId, comId, pt);
    return 1;
}

int CLiangHIM::ShowYWBZData(AcDbObjectId zzId, const AcGePoint3d& pt)
{
    int kua = -1;
    int comId = -1;
    int pos = CKvAcLiangKua::GJPOS_NONE;
    int foundation = 0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return RTERROR;
        CKvAcLiangKua* span = zz->GetClickedKua(pt, kua);
        // Also yields the span index, which later selects the row of the span table.
        if (!span)
            return RTERROR;
        comId = zz->GetComId();
        foundation = CSLComponentManager::Instance()->GetComType(comId) == ComType_JCL ? 1 : 0;
        // The flag has to be known first, because the position is looked up with it.
        pos = span->GetClickPos(foundation, pt);
    }
    if (pos == CKvAcLiangKua::GJPOS_NONE)
        return RTERROR;
    const std::unique_ptr<NDataModelDataSet> kuaSet(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId));
    if (!kuaSet)
        return 0;
    TraceDataSetToDiagnostics(kuaSet.get(), kYWBZTraceName);
    // The rule is on here, so a derived "()" tie bar appears as an empty cell.
    NDataModelDataSet* parms = FillGJPosParms(comId, foundation, pos, *kuaSet, kua, 1);
    if (!parms)
        return 0;
    // The rows go to the panel as a raw pointer and are not deleted here; the span table is freed
    // on return.
    CModelessDlgManager::Instance()->PopupDlgLiangShowData(parms, zzId, pt);
    return RTNORM;
}
