/*
 * Runs the wall commands as short sequences: a pick through CQiangHIM, then creation through
 * CQiangLogic, and for the beam commands an alignment of the new beams to the axes. A creation
 * command whose pick does not give RTNORM returns that status before anything is created; free
 * drawing instead loops until a round draws nothing. The two haunch commands share runJiaYe and
 * differ in their selection method and in whether horizontal haunches are offered. The static
 * parameter routines pass straight on to CQiangGraphiGJDataOp.
 */
#include "wall_column/QiangCmds.h"

#include "beam/commands/DlgJiaYeCom.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcedCommandLine.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Selection.h"
#include "common/ComponentTypes.h"
#include "common/ModuleResource.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/base/KvCommon.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/models/LiangExport.h"
#include "wall_column/Dialog_CheckDZQ.h"
#include "wall_column/QiangHIM.h"
#include "wall_column/QiangLogic.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/QiangLogic_Binding.h"

namespace {

// Refresh mode of the coupling-beam operation after free drawing.
constexpr int kFreeLianLiangRefresh = 19;

// The beams of the types picked for a haunch, less the sloped ones: 1 when any are left.
int selectLevelBeams(const CString& prompt, std::initializer_list<int> types, AcArray<AcDbObjectId>& ids,
                     AcGePoint3d& pt)
{
    if (CommonLogic::SelectGjOfComTypes(prompt, EOp_Liang, types, ids, pt) != RTNORM)
        return 0;
    bool sloped = false;
    // Runs backwards because removeAt shifts the later entries down: with beams 0, 1 and 2 and
    // beam 1 sloped, the old beam 2 moves to index 1, but it has already been checked.
    for (int i = ids.length() - 1; i >= 0; --i) {
        double start = 0.0, end = 0.0;
        // One beam whose end levels cannot be read gives up the whole selection, without a
        // message.
        if (!CLiangExport::GetBG(ids[i], start, end))
            return 0;
        if (kvcommon::CompareDbl(start, end) != 0) {
            ids.removeAt(i);
            sloped = true;
        }
    }
    // When level beams are left, the sloped ones are dropped silently; the message below appears
    // only when dropping them emptied the selection.
    if (!ids.isEmpty())
        return 1;
    if (sloped)
        acutPrintf(L"\n斜梁不支持加腋!");
    return 0;
}

// The haunch dialog for the beams the pick leaves; horizontal haunches only for frame beams.
int runJiaYe(CQiangCmds& cmds, int (CQiangCmds::*select)(AcArray<AcDbObjectId>&, AcGePoint3d&), bool horizontal)
{
    // Locals are destroyed in reverse order, so declaring the resource scope first makes it cover
    // the dialog's construction, its run and its destruction.
    CModuleResourceScope resources;
    CDlgJiaYeCom dialog;
    AcArray<AcDbObjectId> ids;
    AcGePoint3d pt;
    // Both selection methods return 1 or 0 rather than an input status, so a pick that leaves no
    // beams is turned into RTNONE here; otherwise the result is that of DoModal.
    if (!(cmds.*select)(ids, pt))
        return RTNONE;
    dialog.InitByLiang(ids, pt);
    // Set after InitByLiang, so that 0 stands whatever that call put there.
    if (!horizontal)
        dialog.m_bKJLMode = 0;
    return static_cast<int>(dialog.DoModal());
}

} // namespace

CQiangCmds* CQiangCmds::Instance()
{
    // Holds no data and lives until the process ends; kept in static storage, not on the heap,
    // so unloading the module leaves nothing allocated behind.
    static CQiangCmds instance;
    return &instance;
}

int CQiangCmds::HasCurComponent()
{
    // An id of -1 means that no component is chosen.
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

int CQiangCmds::GetQiangGjData(const AcDbObjectId& wallId, NDataModelDataSet*& dataSet, int* fromComponent)
{
    // 1 means the values are the component's defaults, 0 that the wall's own were applied. It is
    // handed on only after a successful read, so on failure *fromComponent keeps its old value.
    int flag = 1;
    const int result = KvData::CQiangGraphiGJDataOp::GetDataFrom(wallId, dataSet, &flag);
    if (result && fromComponent)
        *fromComponent = flag;
    return result;
}

int CQiangCmds::SetQiangGjData(const AcDbObjectId& wallId, NDataModelDataSet* dataSet, int valid)
{
    return KvData::CQiangGraphiGJDataOp::SetDataToObj(wallId, dataSet, valid);
}

int CQiangCmds::GetQiangGjDefaultData(NDataModelDataSet*& dataSet, int comId)
{
    return KvData::CQiangGraphiGJDataOp::GetDataFrom(dataSet, comId);
}

int CQiangCmds::DrawLianLiangFree()
{
    // Draws one run after another. The way out is a 0 from DrawLianLiang, given when the jig ends
    // other than normally or the current component does not suit; the command then still reports
    // RTNORM.
    for (;;) {
        AcArray<AcDbObjectId> ids;
        const int drawn = CQiangHIM::Instance()->DrawLianLiang(ids);
        // Stands before the test of drawn, so it also runs on the last round; ids is new each
        // round and filled only on success, so the list is empty then.
        CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), ids);
        if (!drawn)
            return RTNORM;
        CGjOp* op = nullptr;
        // Follows the alignment, so the refresh works on the beams in their aligned position.
        // Without a registered operation the refresh is skipped and drawing goes on.
        if (CRegistOpSingle::GetMe(EOp_LianLiang, op) && op)
            op->UpDateFromDb(ids, kFreeLianLiangRefresh);
    }
}

int CQiangCmds::DrawLianLiangOnHole()
{
    AcArray<AcDbObjectId> openings;
    const int status = CQiangHIM::Instance()->SelectDwh(openings);
    if (status != RTNORM)
        return status;
    AcArray<AcDbObjectId> beams;
    CQiangLogic::Instance()->CreateLianLiangOnDwh(openings, beams);
    CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), beams);
    return RTNORM;
}

int CQiangCmds::DrawAnLiang()
{
    AcArray<AcDbObjectId> walls;
    const int status = CQiangHIM::Instance()->SelectJLQ(walls);
    if (status != RTNORM)
        return status;
    AcArray<AcDbObjectId> beams;
    CQiangLogic::Instance()->CreateAnLiang(walls, beams);
    CCorrectByAxis::AlignByAxis(acdbHostApplicationServices()->workingDatabase(), beams);
    return RTNORM;
}

int CQiangCmds::DrawQTJJ_Pt()
{
    AcGePoint3d pt;
    AcGeVector3d dir;
    const int status = CQiangHIM::Instance()->GetInsertPoint(pt, dir);
    if (status != RTNORM)
        return status;
    // GetInsertPoint sets dir to +x whenever it returns RTNORM, so a piece placed by point is
    // always created with that direction.
    return CQiangLogic::Instance()->CreateQTJJ_Pt(CommonLogic::GetCurComponentId(), pt, dir);
}

int CQiangCmds::DrawQTJJ_Zhu()
{
    AcArray<AcDbObjectId> columns;
    const int status = CQiangHIM::Instance()->SelectZhu(columns);
    if (status != RTNORM)
        return status;
    return CQiangLogic::Instance()->CreateQTJJ_Zhu(columns);
}

int CQiangCmds::DrawQTJJ_Cross()
{
    AcArray<AcDbObjectId> walls;
    const int status = CQiangHIM::Instance()->SelectQTQ(walls);
    if (status != RTNORM)
        return status;
    AcArray<AcDbObjectId> pieces;
    return CQiangLogic::Instance()->CreateQTJJ_Cross(walls, pieces);
}

int CQiangCmds::CheckDZQ()
{
    acutPrintf(L"CheckDZQ");
    CModuleResourceScope resources;
    CDialog_CheckDZQ dialog;
    return static_cast<int>(dialog.DoModal());
}

int CQiangCmds::JiaYeCommon() { return runJiaYe(*this, &CQiangCmds::SelectKJLForJiaYe, true); }

int CQiangCmds::JiaYeJCVerti() { return runJiaYe(*this, &CQiangCmds::SelectJCLForJiaYe, false); }

int CQiangCmds::SelectKJLForJiaYe(AcArray<AcDbObjectId>& ids, AcGePoint3d& pt)
{
    return selectLevelBeams(L"\n请选择框架梁/地框梁:", {ComType_KJL, ComType_DKL}, ids, pt);
}

int CQiangCmds::SelectJCLForJiaYe(AcArray<AcDbObjectId>& ids, AcGePoint3d& pt)
{
    return selectLevelBeams(L"\n请选择基础梁/基础连梁:", {ComType_JCL, ComType_JCLL}, ids, pt);
}

// Finds the pieces whose stored wall handle no longer leads to a valid object and passes them to
// the binding by bounds. Pieces with a usable handle are left alone, so running the command again
// does not move them to another wall.
int CQiangCmds::QJJJAdaptWall()
{
    AcDbObjectIdArray walls, found;
    SLPubFun::GetObjsOfKey(CKvAcWall::desc(), walls);
    SLPubFun::GetObjsOfKey(CKvAcQTJJ::desc(), found);
    // Read through a constant list: the spatial queries keep what they derived from it while it
    // stays unchanged.
    const AcDbObjectIdArray& pieces = found;
    for (int i = 0; i < pieces.length(); ++i) {
        CKvAcQTJJ* piece = nullptr;
        // A piece that cannot be opened for writing, for example on a locked layer, is skipped and
        // the rest are still handled.
        if (acdbOpenObject(piece, pieces[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        // Any valid object keeps the piece as it is, whatever kind it is.
        AcDbObjectId wallId;
        const CString hdl = piece->GetWallHdl();
        // The order matters: wallId has a meaning only after a non-empty handle has been
        // converted.
        if (!hdl.IsEmpty() && KvFun::cad::Str2Id(hdl, wallId) && wallId.isValid()) {
            piece->close();
            continue;
        }
        // The piece is handed over still open for write, along with its id; in this loop only the
        // branch above closes it.
        tessarel::wall_column::BindQTJJByBound(pieces[i], piece, walls, pieces);
    }
    return RTNORM;
}
