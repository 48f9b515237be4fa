/*
 * Fills the parameter objects of slab and raft-slab bars, chairs and corner radial bars from
 * records stored on the bar: the handles of its hosts and, for slab bars, the radial data. Each
 * InitParm casts the parameter to its own kind, returns 0 when that fails and 1 otherwise, even
 * when no record was found. All of them end in AppendHostsOf and differ in the classes they accept
 * and in whether the host's level must match.
 */
#include "calc/GJ_BanJinInit.h"

#include "calc/GJ_ParmCast.h"
#include "cad/AcDbObject.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/arxbase/DataOP.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr const wchar_t* kRadialModel = L"FSJinOfGjModel";
// Slot numbers are positions in the stored record and have to agree with the layout it was written
// with.
constexpr int kRadialCentreSlot = 2;
constexpr int kRadialRadiusSlot = 3;
constexpr int kRadialEdgeSlot = 4;
constexpr const wchar_t* kHostModel = L"BanJinOfGjModel";
constexpr int kHostSlot = 1;

// The bar read for read while its records are asked: the radial record, the host list and the
// level take one open of it instead of one each.
class OpenBar {
public:
    // After a failed open m_object stays null, which Read and Level turn into false and -1, so no
    // caller has to test the open.
    explicit OpenBar(AcDbObjectId id) : m_id(id)
    {
        AcDbObject* object = nullptr;
        if (m_open.OpenObject(object, id, AcDb::kForRead, false, L"GJ_BanJinInit", __LINE__) == Acad::eOk)
            m_object = object;
    }

    // Reads the model's record into data; false when the bar has none (or cannot be read).
    bool Read(KVData_Im::CDataOP& data) const { return m_object && data.GetDataFromObj(m_object) == Acad::eOk; }
    // As SLPubFun::GetLevel: -1 for a bar that is no suite entity or cannot be read.
    int Level() const
    {
        const auto* entity = CKvAcEntity::cast(m_object);
        return entity ? entity->GetLevel() : -1;
    }
    // Taken from the id and not from the object, so it does not depend on the open.
    AcDbDatabase* Database() const { return KvFun::ent::GetDbFromId(m_id); }

private:
    AcDbObjectId m_id;
    // Has to live as long as m_object is used, since the pointer comes from this open.
    CKvAcDbOpenAction m_open;
    const AcDbObject* m_object = nullptr;
};

// A bar without a record gives the defaults, which a caller cannot tell from a stored radius of 0.
CGJ_BanJinInit::RadialData RadialOf(const OpenBar& bar)
{
    CGJ_BanJinInit::RadialData radial;
    KVData_Im::CDataOP data(kRadialModel, bar.Database());
    if (bar.Read(data)) {
        data.GetPoint(kRadialCentreSlot, radial.centre);
        data.GetDouble(kRadialRadiusSlot, radial.radius);
        data.GetPoint(kRadialEdgeSlot, radial.edge);
    }
    return radial;
}

// A null class turns that kind of host off. Handles already in the array stay in front.
void AppendHostsOf(const OpenBar& bar, const AcRxClass* slabClass, const AcRxClass* matClass, bool sameLevel,
                   KvArray<AcDbHandle>& handles)
{
    KVData_Im::CDataOP data(kHostModel, bar.Database());
    AcDbObjectIdArray listed;
    if (bar.Read(data))
        data.GetObjIdArr(kHostSlot, listed);
    KvFun::ent::GetObjectValid(listed);
    // With sameLevel, a bar on level 3 linked to slabs on levels 3 and 4 keeps the first alone;
    // without it neither the bar's level nor the host's is read.
    const int level = sameLevel ? bar.Level() : 0;
    for (const AcDbObjectId& host : listed) {
        const bool ofClass = (slabClass && KvFun::ent::IsKindOf(host, slabClass)) ||
                             (matClass && KvFun::ent::IsKindOf(host, matClass));
        if (!ofClass || (sameLevel && SLPubFun::GetLevel(host) != level))
            continue;
        handles.Add(host.handle());
    }
}

} // namespace

void CGJ_BanJinInit::AppendHosts(AcDbObjectId barId, const AcRxClass* slabClass, const AcRxClass* matClass,
                                 bool sameLevel, KvArray<AcDbHandle>& handles)
{
    // The temporary lives until the call returns, so the bar stays open while its list is read.
    AppendHostsOf(OpenBar(barId), slabClass, matClass, sameLevel, handles);
}

CGJ_BanJinInit::RadialData CGJ_BanJinInit::GetRadialDataAndAppendHosts(AcDbObjectId barId, const AcRxClass* slabClass,
                                                                       const AcRxClass* matClass, bool sameLevel,
                                                                       KvArray<AcDbHandle>& handles)
{
    const OpenBar bar(barId);
    const RadialData radial = RadialOf(bar);
    AppendHostsOf(bar, slabClass, matClass, sameLevel, handles);
    return radial;
}

int CGJ_BanJinInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                             CComputeData* /*computeData*/)
{
    auto* bar = GJ_ParmCast<CGJ_BanJinParm>(parm);
    if (!bar)
        return 0;
    const RadialData radial =
        GetRadialDataAndAppendHosts(id, CKvAcBan::desc(), CKvAcMtjc::desc(), true, bar->m_aHostHandles);
    bar->m_ptRadialCenter = radial.centre;
    bar->m_dRadialRadius = radial.radius;
    bar->m_ptRadialEdge = radial.edge;
    return 1;
}

int CGJ_ChengJinIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                               CComputeData* /*computeData*/)
{
    auto* chair = GJ_ParmCast<CGJ_ChengJinParm>(parm);
    if (!chair)
        return 0;
    // The null class leaves mat foundations out, and a slab on any level counts.
    CGJ_BanJinInit::AppendHosts(id, CKvAcBan::desc(), nullptr, false, chair->m_aHostHandles);
    return 1;
}

int CGJ_ChengJin_FBIint::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id,
                                  CGJ_EntParm* parm, CComputeData* /*computeData*/)
{
    auto* chair = GJ_ParmCast<CGJ_ChengJin_FBParm>(parm);
    if (!chair)
        return 0;
    // The reverse of the slab chair: mat foundations only, again on any level.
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
