// The slab-bar entry points of the exported interface.
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "common/NotBuilt.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// The key of the hosts of the bar's kind: slabs for 11xx, raft slabs for 12xx; 0 for another.
int HostKeyOfBar(AcDbObjectId barId)
{
    int comId = -1;
    SLPubFun::GetComIdFromObjId(barId, comId);
    switch (CSLComponentManager::Instance()->GetComType(comId) / 100) {
    case 11: return EOp_Ban;
    case 12: return EOp_FaBan;
    default: return 0;
    }
}

// Linked slabs first; else the candidates of the bar's kind (all of them when candidates is
// null) that the bar lies in.
int BanOfBanJin(AcDbObjectId barId, const AcDbObjectIdArray* candidates, AcDbObjectIdArray& slabIds)
{
    if (CBanLogic::Instance()->GetBanOnBanJin(barId, slabIds) == 0)
        return 1;
    const int key = HostKeyOfBar(barId);
    if (!key)
        return 0;
    AcDbObjectIdArray hosts;
    if (candidates)
        SLPubFun::GetObjsSuitGjOp(key, *candidates, hosts);
    else
        SLPubFun::GetObjsOfKey(KvFun::ent::GetDbFromId(barId), key, hosts);
    return SLPubFun::GetObjIn(barId, hosts, slabIds);
}

} // namespace

int CTessarelOpExport::GetBanOnBanJin(AcDbObjectId barId, AcArray<AcDbObjectId>& slabIds)
{
    return BanOfBanJin(barId, nullptr, slabIds);
}

int CTessarelOpExport::GetBanOnBanJin(AcDbObjectId barId, const AcArray<AcDbObjectId>& candidates,
                                      AcArray<AcDbObjectId>& slabIds)
{
    return BanOfBanJin(barId, &candidates, slabIds);
}

void CTessarelOpExport::CheckBanJinArea() { TESSAREL_NOT_BUILT(); }

int CTessarelOpExport::SelectBanJin(AcDbObjectId& /*barId*/) { TESSAREL_NOT_BUILT(); }

int CTessarelOpExport::GetBanJinOnBan(AcDbObjectId /*slabId*/, AcArray<AcDbObjectId>& /*barIds*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildSLGJ(int /*comId*/, AcArray<AcDbObjectId> /*slabIds*/, AcGePoint3d /*pt*/,
                                 AcGeVector3d /*dir*/, AcDbObjectId& /*barId*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildSLGJ(int /*comId*/, const AcDbPolyline& /*outline*/, AcGePoint3d /*pt*/,
                                 AcGeVector3d /*dir*/, AcDbObjectId& /*barId*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildKBFJ(int /*comId*/, AcArray<AcDbObjectId> /*slabIds*/, AcGePoint3d /*pt*/,
                                 AcGeVector3d /*dir*/, double /*leftWidth*/, double /*rightWidth*/,
                                 AcDbObjectId& /*barId*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& /*barId*/, int /*comId*/, const AcGePoint3d& /*start*/,
                                 const AcGePoint3d& /*end*/, double /*bulge*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& /*barId*/, int /*comId*/, const AcGePoint3d& /*start*/,
                                 const AcGePoint3d& /*end*/, double /*bulge*/, double /*width*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::BuildZZFJ(AcDbObjectId& /*barId*/, int /*comId*/, const AcGePoint3d& /*start*/,
                                 const AcGePoint3d& /*end*/, double /*bulge*/, double /*width*/,
                                 const AcGePoint3d& /*insertPt*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::SetZYLable(AcDbObjectId /*barId*/, AcGeVector3d /*dir*/, double /*value*/)
{
    TESSAREL_NOT_BUILT();
}

int CTessarelOpExport::IsFSJ(AcDbObjectId /*barId*/) { TESSAREL_NOT_BUILT(); }

int CTessarelOpExport::GetFSJXData(AcDbObjectId /*barId*/, int& /*mode*/, AcGePoint3d& /*centre*/,
                                   double& /*radius*/, AcGePoint3d& /*edgePt*/)
{
    TESSAREL_NOT_BUILT();
}
