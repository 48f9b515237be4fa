/*
 * Carries out the tool commands. The rebar adjustment goes round between two singletons:
 * CComponentOprHIM collects a selection, CComponentOprLogic opens the dialog for it, and an RTNORM
 * from both keeps the loop going. The schedule commands open one modal dialog each inside a
 * resource scope. The snap command lets its dialog change the shared CManageKVOsnap and then acts
 * on the state it finds there.
 */
#include "tools/ComponentOpr.h"

#include "cad/AcDbObjectId.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/ModuleResource.h"
#include "shell/KVPane.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/SoftInfo.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/GjSelBase.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "tables/DlgTable_DuLiJiChu.h"
#include "tables/DlgTable_GZH.h"
#include "tables/DlgTable_LianLiang.h"
#include "tables/DlgTable_Qiang.h"
#include "tables/DlgTable_Zhu.h"
#include "tools/Dialog_KVCatchMode.h"
#include "tools/DlgGBGJGJTZ.h"
#include "tools/FloorRectifyJob.h"
#include "tools/MultiViewport.h"
#include "wall_column/QiangCmds.h"

// CComponentOpr::Instance lives with the command handlers (shell/TessarelCommands.cpp).

namespace {

// The dialog that ends with this result asks for a new selection.
constexpr INT_PTR kSelectAgain = CDlgGBGJGJTZ::IDC_SELECT;

// Columns, then walls: the members whose rebar a single-member adjustment changes.
std::vector<CGjOp*> adjustmentOps()
{
    std::vector<CGjOp*> ops;
    for (int key : {CRegistOpSingle::EOp_Zhu, CRegistOpSingle::EOp_Qiang}) {
        CGjOp* op = nullptr;
        // An operation that is not registered is skipped, so the list may be shorter than the two
        // keys or even empty.
        if (CRegistOpSingle::GetMe(key, op) && op)
            ops.push_back(op);
    }
    return ops;
}

AcArray<int> adjustmentTypes()
{
    // Narrows the selection further than the operations do; an empty array would switch the type
    // filter off in SelectComponents.
    AcArray<int> types;
    for (int type : {ComType_Zhu203, ComType_GZZhu, ComType_Zhu201, ComType_TNQ, ComType_TWQ, ComType_DTJQ})
        types.append(type);
    return types;
}

// Columns of other components than the first one's leave the selection; walls keep theirs.
void keepFirstColumnComponent(AcArray<AcDbObjectId>& ids)
{
    // The first id decides for the whole selection: if it is no column, nothing is removed.
    if (ids.isEmpty() || !KvFun::ent::IsKindOf(ids[0], CKvAcPole::desc()))
        return;
    const int first = SLPubFun::GetComIdFromObjId(ids[0]);
    // Runs backwards because removeAt moves the later entries down. With the components A, B, A
    // only index 1 goes, and the first id matches itself and stays.
    for (int i = ids.length() - 1; i >= 0; --i)
        if (SLPubFun::GetComIdFromObjId(ids[i]) != first)
            ids.removeAt(i);
}

template <class Dialog>
void showSchedule()
{
    // Declared before the dialog, so it is in force while the dialog is built and outlives it.
    CModuleResourceScope resources;
    Dialog dialog(nullptr);
    dialog.DoModal();
}

} // namespace

CComponentOprHIM* CComponentOprHIM::Instance()
{
    // Made on first use and kept to the end: a static object, so an unloaded module leaves no
    // block behind.
    static CComponentOprHIM theInstance;
    return &theInstance;
}

CComponentOprLogic* CComponentOprLogic::Instance()
{
    // Made on first use and kept to the end: a static object, so an unloaded module leaves no
    // block behind.
    static CComponentOprLogic theInstance;
    return &theInstance;
}

void CComponentOpr::DoGBGJGJTZ()
{
    const std::vector<CGjOp*> ops = adjustmentOps();
    const AcArray<int> types = adjustmentTypes();
    int status = RTNORM;
    do {
        // A new array for each round, since SelectComponents appends and would otherwise mix in
        // the members of the round before.
        AcArray<AcDbObjectId> ids;
        status = CComponentOprHIM::Instance()->SelectComponents(ops, ids, types, 1);
        keepFirstColumnComponent(ids);
        if (status == RTNORM) {
            // Lives until the end of this block, so it spans the whole dialog and is gone before
            // the user selects again.
            SLPubFun::CHighlightOurGj highlight(ids);
            status = CComponentOprLogic::Instance()->AdjustRebar(ids);
        }
    } while (status == RTNORM);
}

void CComponentOpr::DoTableZhu() { showSchedule<CDlgTable_Zhu>(); }
void CComponentOpr::DoTableGZH() { showSchedule<CDlgTable_GZH>(); }

void CComponentOpr::DoTableLianLiang()
{
    CModuleResourceScope resources;
    CDlgTable_LianLiang dialog(nullptr);
    // The beam kind has to be set before the dialog runs, which is why showSchedule does not fit
    // here; if the kind is refused, no dialog appears.
    if (dialog.SetLiangType(ComType_KJLL))
        dialog.DoModal();
}

void CComponentOpr::DoTableQiang() { showSchedule<CDlgTable_Qiang>(); }
void CComponentOpr::DoTableDuLiJiChu() { showSchedule<CDlgTable_DuLiJiChu>(); }

void CComponentOpr::ViewDoMultiViewport()
{
    CMultiViewTool tool;
    tool.DoMultiViewport();
}

void CComponentOpr::ToolFloorRectify()
{
    FloorRectifyJob job;
    job.Run();
}

void CComponentOpr::ToolKVCatch()
{
    CModuleResourceScope resources;
    if (CSoftLogicInfoOpr::CheckIsOEMSoft())
        return;
    INT_PTR answer = IDCANCEL;
    {
        // The inner block ends the dialog and its resource scope before the snap is started or
        // stopped.
        CModuleResourceScope dialogResources;
        CDialog_KVCatchMode dialog;
        answer = dialog.DoModal();
    }
    if (answer != IDOK)
        return;
    CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    // Reads what the dialog's OnOK has just stored; any state other than 1 counts as off.
    const int on = osnap->IsKVOsnap() == 1 ? 1 : 0;
    if (on)
        osnap->StartKVOsnap();
    else
        osnap->EndKVOsnap();
    SetOsmodeSuspended(on);
}

int CComponentOprHIM::SelectComponents(std::vector<CGjOp*> ops, AcArray<AcDbObjectId>& ids, AcArray<int> comTypes,
                                       int onlyOne)
{
    AcArray<CGjOp*> selectable;
    for (CGjOp* op : ops)
        selectable.append(op);
    CGjSelBase selection;
    selection.SetGjOp(selectable);
    selection.SetOnlyForOneGj(onlyOne);
    if (!comTypes.isEmpty())
        selection.SetFilterComTypeArr(comTypes);
    const int status = selection.DoUserMultiSel();
    // With any other status the caller's array stays as it was.
    if (status == RTNORM)
        selection.GetSelIdArr(ids);
    return status;
}

int CComponentOprLogic::AdjustRebar(AcArray<AcDbObjectId> ids)
{
    if (ids.isEmpty())
        return RTERROR;
    // The first member stands for the whole selection: its component supplies the dialog's id and
    // the family. An id of -1 means there is no component to adjust.
    const int comId = SLPubFun::GetComIdFromObjId(ids[0]);
    if (comId == -1)
        return RTERROR;
    // The hundreds of the type give the family: 201 / 100 = 2 is a column and 302 / 100 = 3 a
    // wall, while a beam's 101 gives 1 and is turned away.
    const int family = CSLComponentManager::Instance()->GetComType(comId) / 100;
    if (family != 2 && family != 3)
        return RTERROR;
    CModuleResourceScope resources;
    CDlgGBGJGJTZ dialog(nullptr);
    dialog.m_nComId = comId;
    dialog.m_ids.setLogicalLength(0);
    dialog.m_ids.append(ids);
    // Walls read and write their rebar through these functions; for columns the pointers stay as
    // the dialog's constructor left them.
    if (family == 3) {
        dialog.m_pGetQiangGjData = &CQiangCmds::GetQiangGjData;
        dialog.m_pSetQiangGjData = &CQiangCmds::SetQiangGjData;
        dialog.m_pGetQiangGjDefaultData = &CQiangCmds::GetQiangGjDefaultData;
    }
    // Only the button for a new selection gives RTNORM and so another round in DoGBGJGJTZ; OK and
    // Cancel alike end the command.
    return dialog.DoModal() == kSelectAgain ? RTNORM : RTERROR;
}
