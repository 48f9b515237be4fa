#include "wall_column/QiangCmds.h"

#include "cad/AcDbObjectId.h"
#include "cad/AdsDefs.h"
#include "common/NotBuilt.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangGraphiGJDataOp.h"
#include "wall_column/QiangLogic_Binding.h"

CQiangCmds* CQiangCmds::Instance()
{
    // Holds no data and lives until the process ends; kept in static storage, not on the heap,
    // so unloading the module leaves nothing allocated behind.
    static CQiangCmds instance;
    return &instance;
}

int CQiangCmds::HasCurComponent()
{
    return CSLComponentManager::Instance()->GetCurComID() != -1;
}

int CQiangCmds::GetQiangGjData(const AcDbObjectId& wallId, NDataModelDataSet*& dataSet, int* fromComponent)
{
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

int CQiangCmds::DrawAnLiang() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::JiaYeCommon() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::JiaYeJCVerti() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawLianLiangFree() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawLianLiangOnHole() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Pt() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Zhu() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::DrawQTJJ_Cross() { TESSAREL_NOT_BUILT(); }
int CQiangCmds::CheckDZQ() { TESSAREL_NOT_BUILT(); }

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
        if (acdbOpenObject(piece, pieces[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        // Any valid object keeps the piece as it is, whatever kind it is.
        AcDbObjectId wallId;
        const CString hdl = piece->GetWallHdl();
        if (!hdl.IsEmpty() && KvFun::cad::Str2Id(hdl, wallId) && wallId.isValid()) {
            piece->close();
            continue;
        }
        tessarel::wall_column::BindQTJJByBound(pieces[i], piece, walls, pieces);
    }
    return RTNORM;
}
