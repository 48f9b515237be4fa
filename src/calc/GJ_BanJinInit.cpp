#include "calc/GJ_BanJinInit.h"

#include "calc/GJ_ParmCast.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr const wchar_t* kRadialModel = L"FSJinOfGjModel";
constexpr int kRadialCentreSlot = 2;
constexpr int kRadialRadiusSlot = 3;
constexpr int kRadialEdgeSlot = 4;
constexpr const wchar_t* kHostModel = L"BanJinOfGjModel";
constexpr int kHostSlot = 1;

} // namespace

CGJ_BanJinInit::RadialData CGJ_BanJinInit::GetRadialData(AcDbObjectId barId)
{
    RadialData radial;
    KVData_Im::CDataOP data(kRadialModel, KvFun::ent::GetDbFromId(barId));
    if (data.GetDataFromObj(barId) == Acad::eOk) {
        data.GetPoint(kRadialCentreSlot, radial.centre);
        data.GetDouble(kRadialRadiusSlot, radial.radius);
        data.GetPoint(kRadialEdgeSlot, radial.edge);
    }
    return radial;
}

void CGJ_BanJinInit::AppendHosts(AcDbObjectId barId, const AcRxClass* slabClass, const AcRxClass* matClass,
                                 bool sameLevel, KvArray<AcDbHandle>& handles)
{
    KVData_Im::CDataOP data(kHostModel, KvFun::ent::GetDbFromId(barId));
    AcDbObjectIdArray listed;
    if (data.GetDataFromObj(barId) == Acad::eOk)
        data.GetObjIdArr(kHostSlot, listed);
    KvFun::ent::GetObjectValid(listed);
    const int level = sameLevel ? SLPubFun::GetLevel(barId) : 0;
    for (const AcDbObjectId& host : listed) {
        const bool ofClass = (slabClass && KvFun::ent::IsKindOf(host, slabClass)) ||
                             (matClass && KvFun::ent::IsKindOf(host, matClass));
        if (!ofClass || (sameLevel && SLPubFun::GetLevel(host) != level))
            continue;
        handles.Add(host.handle());
    }
}

int CGJ_BanJinInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                             CComputeData* /*computeData*/)
{
    auto* bar = GJ_ParmCast<CGJ_BanJinParm>(parm);
    if (!bar)
        return 0;
    const RadialData radial = GetRadialData(id);
    bar->m_ptRadialCenter = radial.centre;
    bar->m_dRadialRadius = radial.radius;
    bar->m_ptRadialEdge = radial.edge;
    AppendHosts(id, CKvAcBan::desc(), CKvAcMtjc::desc(), true, bar->m_aHostHandles);
    return 1;
}

int CGJ_ChengJinIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                               CComputeData* /*computeData*/)
{
    auto* chair = GJ_ParmCast<CGJ_ChengJinParm>(parm);
    if (!chair)
        return 0;
    CGJ_BanJinInit::AppendHosts(id, CKvAcBan::desc(), nullptr, false, chair->m_aHostHandles);
    return 1;
}

int CGJ_ChengJin_FBIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id,
                                  CGJ_EntParm* parm, CComputeData* /*computeData*/)
{
    auto* chair = GJ_ParmCast<CGJ_ChengJin_FBParm>(parm);
    if (!chair)
        return 0;
    CGJ_BanJinInit::AppendHosts(id, nullptr, CKvAcMtjc::desc(), false, chair->m_aHostHandles);
    return 1;
}

int CGJ_FSJInint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                           CComputeData* /*computeData*/)
{
    auto* radial = GJ_ParmCast<CGJ_FSJParm>(parm);
    if (!radial)
        return 0;
    CGJ_BanJinInit::AppendHosts(id, CKvAcBan::desc(), CKvAcMtjc::desc(), false, radial->m_aHostHandles);
    return 1;
}
