// The public checks, their host map and the grouping of bars by slab level.
#include "slab/CheckBanJinOverSCSX.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "cad/AcGePlane.h"
#include "common/IdValueHash.h"
#include "common/OperationKeys.h"
#include "export/TessarelOpExport.h"
#include "suite/entities/EntBG.h"
#include "suite/geometry/KvGeFun.h"
#include "suite/kernel/BGOpr.h"

namespace {

constexpr int kSCSXType = 1104;

AcArray<AcDbObjectId> Concat(const AcArray<AcDbObjectId>& a, const AcArray<AcDbObjectId>& b)
{
    AcArray<AcDbObjectId> all = a;
    all.append(b);
    return all;
}

AcArray<AcDbObjectId> OfKeys(AcDbDatabase* db, std::initializer_list<int> keys)
{
    AcArray<int> list;
    for (int key : keys)
        list.append(key);
    AcDbObjectIdArray ids;
    SLPubFun::GetObjsOfKey(db, list, ids);
    return ids;
}

// A plane as a key: planes made alike from one elevation compare equal, so each distinct top
// plane of a floor is compared with the others once.
using PlaneKey = std::tuple<long long, long long, long long, long long>;

PlaneKey KeyOf(const AcGePlane& plane)
{
    AcGeVector3d n = plane.normal().normal();
    if (n.z < 0 || (n.z == 0 && (n.y < 0 || (n.y == 0 && n.x < 0))))
        n = -n;
    const double d = n.dotProduct(plane.pointOnPlane().asVector());
    auto q = [](double v, double step) { return static_cast<long long>(std::llround(v / step)); };
    return {q(n.x, 1e-9), q(n.y, 1e-9), q(n.z, 1e-9), q(d, 1e-6)};
}

} // namespace

void CCheckBanJinOverSCSX::Release() const
{
    m_entBG.clear();
}

boost::shared_ptr<CEntBG> CCheckBanJinOverSCSX::GetEntBG(AcDbObjectId id) const
{
    const auto found = m_entBG.find(id);
    if (found != m_entBG.end())
        return found->second;
    boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(id);
    if (bg) {
        bg->GenPlane();
        m_entBG.emplace(id, bg);
    }
    return bg;
}

CCheckBanJinOverSCSX::CheckState CCheckBanJinOverSCSX::GetState(const AcArray<AcDbObjectId>& ids)
{
    if (ids.length() > 1)
        return eState_More;
    return ids.length() == 1 ? eState_One : eState_None;
}

void CCheckBanJinOverSCSX::MakeHostMap(AcArray<AcDbObjectId>& combined, HostMap& hosts)
{
    for (int i = 0; i < combined.length();) {
        AcArray<AcDbObjectId> slabs;
        CTessarelOpExport::GetBanOnBanJin(combined[i], slabs);
        if (slabs.isEmpty()) {
            combined.removeAt(i);
            continue;
        }
        hosts.Add(combined[i], slabs);
        ++i;
    }
}

void CCheckBanJinOverSCSX::RemoveNoAttach(AcDbObjectId slabId, AcArray<AcDbObjectId>& bars)
{
    for (int i = 0; i < bars.length();) {
        AcArray<AcDbObjectId> slabs;
        CTessarelOpExport::GetBanOnBanJin(bars[i], slabs);
        if (!slabs.contains(slabId))
            bars.removeAt(i);
        else
            ++i;
    }
}

// Each seed takes the later entries sharing a slab with it or whose first slab has its first
// slab's top plane. The partners come from an index of the entries by slab and by plane, of
// the entries of bars not yet grouped only, so a floor is not compared pair by pair. The seeds
// go in entry order and each takes every entry left in the lists it reads, so every entry left
// in a list lies after the seed, and a list once read has nothing left for a later seed.
void CCheckBanJinOverSCSX::SortByBG(const AcArray<AcDbObjectId>& bars, const HostMap& hosts,
                                    CArray<AcArray<AcDbObjectId>>& groups) const
{
    const CommonLogic::IdValueSet wanted(bars.begin(), bars.end());
    const int count = hosts.GetSize();
    CommonLogic::IdValueMap<std::vector<int>> bySlab;
    std::map<PlaneKey, int> planeIndex;
    std::vector<const AcGePlane*> planes;
    std::vector<int> planeOf(count, -1);
    std::vector<std::vector<int>> byPlane;
    std::vector<bool> isWanted(count, false);
    for (int e = 0; e < count; ++e) {
        const AcArray<AcDbObjectId>& slabs = hosts.GetValueAt(e);
        if (slabs.isEmpty())
            continue;
        const boost::shared_ptr<CEntBG> bg = GetEntBG(slabs[0]);
        if (const AcGePlane* top = bg ? bg->GetDingPlane(0) : nullptr) {
            const auto [it, added] = planeIndex.emplace(KeyOf(*top), static_cast<int>(planes.size()));
            if (added) {
                planes.push_back(top);
                byPlane.emplace_back();
            }
            planeOf[e] = it->second;
        }
        if (!wanted.count(hosts.GetKeyAt(e)))
            continue;
        isWanted[e] = true;
        for (const AcDbObjectId& slab : slabs) {
            std::vector<int>& list = bySlab[slab];
            if (list.empty() || list.back() != e)
                list.push_back(e);
        }
        if (planeOf[e] >= 0)
            byPlane[planeOf[e]].push_back(e);
    }
    // The distinct planes that count as one, each pair compared once.
    std::vector<std::vector<int>> samePlanes(planes.size());
    for (size_t p = 0; p < planes.size(); ++p)
        for (size_t q = 0; q < planes.size(); ++q)
            if (p == q || KvGeFun::IsSamePlane(*planes[p], *planes[q], 0.001, 1.0))
                samePlanes[p].push_back(static_cast<int>(q));

    std::vector<bool> done(count, false);
    std::vector<int> members;
    for (int seed = 0; seed < count; ++seed) {
        if (done[seed])
            continue;
        members.clear();
        auto take = [&](int e) {
            if (!done[e]) {
                done[e] = true;
                members.push_back(e);
            }
        };
        if (isWanted[seed])
            take(seed);
        auto takeAll = [&](std::vector<int>& entries) {
            for (int e : entries)
                take(e);
            entries.clear();
        };
        for (const AcDbObjectId& slab : hosts.GetValueAt(seed)) {
            const auto found = bySlab.find(slab);
            if (found != bySlab.end())
                takeAll(found->second);
        }
        if (planeOf[seed] >= 0)
            for (int q : samePlanes[planeOf[seed]])
                takeAll(byPlane[q]);
        std::sort(members.begin(), members.end());
        AcArray<AcDbObjectId> group;
        for (int e : members)
            group.append(hosts.GetKeyAt(e));
        if (!group.isEmpty())
            groups.Add(group);
    }
}

void CCheckBanJinOverSCSX::CheckGroupsSCSX(const AcArray<AcDbObjectId>& combined,
                                           const AcArray<AcDbObjectId>& scsxBars, const HostMap& hosts,
                                           ErrorList& errors, CArray<CGeArea>& areas) const
{
    const CommonLogic::IdValueSet scsx(scsxBars.begin(), scsxBars.end());
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(combined, hosts, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        AcArray<AcDbObjectId> own, others;
        for (const AcDbObjectId& id : groups[g])
            (scsx.count(id) ? own : others).append(id);
        if (!own.isEmpty())
            CheckSCSXOverSCSX(own, others, errors, areas);
    }
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    Release();
    const AcArray<AcDbObjectId> scsx = OfKeys(db, {EOp_SCSX});
    const AcArray<AcDbObjectId> bottom = OfKeys(db, {EOp_DiJin});
    const AcArray<AcDbObjectId> top = OfKeys(db, {EOp_MJ, EOp_KBFJ, EOp_WDJ});
    AcArray<AcDbObjectId> combined = Concat(Concat(bottom, top), scsx);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    CArray<CGeArea> areas;
    for (const AcArray<AcDbObjectId>* list : {&bottom, &top}) {
        CArray<AcArray<AcDbObjectId>> groups;
        SortByBG(*list, hosts, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 1, eDirc_XY, errors, areas);
    }
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(scsx, hosts, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g)
        CheckBanJinOverSCSX_Cmn(groups[g], 0, errors);
    CheckGroupsSCSX(combined, scsx, hosts, errors, areas);
}

int CCheckBanJinOverSCSX::CheckBanJinOverSCSX(const AcArray<AcDbObjectId>& bars,
                                              const AcArray<AcDbObjectId>& scsxBars, int comType, DirctionStyle dirc,
                                              CArray<CGeArea>& areas) const
{
    Release();
    AcArray<AcDbObjectId> combined = Concat(bars, scsxBars);
    AcArray<int> types;
    types.append(kSCSXType);
    AcDbObjectIdArray scsx;
    SLPubFun::GetObjsOfComtype(combined, types, scsx);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    ErrorList errors;
    CArray<AcArray<AcDbObjectId>> groups;
    if (comType == kSCSXType) {
        SortByBG(scsx, hosts, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 0, dirc, errors, areas);
    } else {
        SortByBG(bars, hosts, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 1, dirc, errors, areas);
        CheckGroupsSCSX(combined, scsx, hosts, errors, areas);
    }
    return errors.empty() ? 0 : 1;
}

int CCheckBanJinOverSCSX::CheckBanJinOverSCSX(const AcArray<AcDbObjectId>& bars,
                                              const AcArray<AcDbObjectId>& scsxBars, int comType) const
{
    CArray<CGeArea> areas;
    return CheckBanJinOverSCSX(bars, scsxBars, comType, eDirc_XY, areas);
}

void CCheckBanJinOverSCSX::CheckFBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    Release();
    const AcArray<AcDbObjectId> bottom = OfKeys(db, {EOp_FBDJ, EOp_FBKBFJ});
    const AcArray<AcDbObjectId> top = OfKeys(db, {EOp_FBMJ});
    const AcArray<AcDbObjectId> middle = OfKeys(db, {EOp_FBZCJ});
    AcArray<AcDbObjectId> combined = Concat(Concat(bottom, top), middle);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    CArray<CGeArea> areas;
    for (const AcArray<AcDbObjectId>* list : {&bottom, &top, &middle}) {
        CArray<AcArray<AcDbObjectId>> groups;
        SortByBG(*list, hosts, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 1, eDirc_XY, errors, areas);
    }
}

int CCheckBanJinOverSCSX::CheckFBanJinOverSCSX(const AcArray<AcDbObjectId>& bars,
                                               const AcArray<AcDbObjectId>& furtherBars, int /*unused*/,
                                               DirctionStyle dirc, CArray<CGeArea>& areas) const
{
    Release();
    AcArray<AcDbObjectId> combined = Concat(bars, furtherBars);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    ErrorList errors;
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(bars, hosts, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g)
        CheckBanJinOverSCSX_Cmn(groups[g], 1, dirc, errors, areas);
    return errors.empty() ? 0 : 1;
}

int CCheckBanJinOverSCSX::CheckFBanJinOverSCSX(const AcArray<AcDbObjectId>& bars,
                                               const AcArray<AcDbObjectId>& furtherBars, int unused) const
{
    CArray<CGeArea> areas;
    return CheckFBanJinOverSCSX(bars, furtherBars, unused, eDirc_XY, areas);
}

void CCheckBanJinOverSCSX::CheckCJRepeat(int comType, std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    Release();
    AcArray<int> types;
    types.append(comType);
    AcDbObjectIdArray chairs;
    SLPubFun::GetObjsOfComtype(db, types, chairs);
    HostMap hosts;
    MakeHostMap(chairs, hosts);
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(chairs, hosts, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g)
        CheckBanJinOverSCSX_Cmn(groups[g], 0, errors);
}
