// Re-attachment: a bar keeps its slabs while its test point lies in one of them, else takes the
// slabs its bound meets.
#include <map>
#include <utility>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "common/IdValueHash.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "slab/BanLogic.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/project/CSLComponentManager.h"

namespace {

const wchar_t* const kSource = L"BanLogic_Attach";
// A found slab must hold more than this much of the bar's bound.
constexpr double kReachInside = -5.0;
// How near a host's outline a test point still lies on it.
constexpr double kOnHostTol = 1e-6;

// What re-attachment needs of a bar: its bound, its test point and the kind of its hosts.
struct AttachInfo {
    AcDbPolyline bound;
    AcGePoint3d testPt;
    int hostKey = 0; // 20 slabs, 4 raft slabs; 0 none
};

int HostKeyOfType(int comType, int slabType, int raftType)
{
    if (comType == slabType)
        return EOp_Ban;
    if (comType == raftType)
        return EOp_FaBan;
    return 0;
}

const AcRxClass* HostClassOf(int hostKey)
{
    return hostKey == EOp_FaBan ? CKvAcMtjc::desc() : CKvAcBan::desc();
}

// The linked hosts of the right class, one of which holds the point. Hosts are slabs and raft
// slabs, whose outline is their bound: the kernel's kept outline of each answers for it.
bool StillOnLinkedHost(CBanLogic& logic, AcDbObjectId id, const AttachInfo& info)
{
    AcDbObjectIdArray linked;
    logic.GetBanOnBanJin(id, linked);
    for (int i = 0; i < linked.length(); ++i) {
        if (!KvFun::ent::IsKindOf(linked[i], HostClassOf(info.hostKey)))
            continue;
        if (SLPubFun::PtInBound(linked[i], info.testPt, kOnHostTol) == 1)
            return true;
    }
    return false;
}

// Hands the bar, open for read, to read and answers what it answers; false when it does not
// open as a steel bar.
template <class Read>
bool WithBar(AcDbObjectId id, Read read)
{
    TKvAcDbOpenAcTion<CKvAcSteelBarEnt> open;
    CKvAcSteelBarEnt* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    return read(*bar);
}

// The bar's bound (unless the caller needs only the rest), test point and host kind; false
// when it cannot be read or has no host kind.
bool ReadAttachInfo(AcDbObjectId id, AttachInfo& info, bool withBound = true)
{
    return WithBar(id, [&](CKvAcSteelBarEnt& bar) {
        if (withBound)
            bar.GetBound(info.bound);
        if (CKvAcChengJin_FB::cast(&bar)) {
            info.testPt = bar.GetInsertPt();
            info.hostKey = EOp_FaBan;
        } else if (CKvAcChengJin::cast(&bar)) {
            info.testPt = bar.GetInsertPt();
            info.hostKey = EOp_Ban;
        } else if (const CKvAcBanJin* slabBar = CKvAcBanJin::cast(&bar)) {
            info.testPt = slabBar->GetBorder().GetPointLCent();
            const int family = CSLComponentManager::Instance()->GetComType(bar.GetComId()) / 100 * 100;
            info.hostKey = HostKeyOfType(family, 1100, 1200);
        }
        return info.hostKey != 0;
    });
}

// The bound alone, of a bar whose other facts were read already.
bool ReadBound(AcDbObjectId id, AcDbPolyline& bound)
{
    return WithBar(id, [&](CKvAcSteelBarEnt& bar) {
        bar.GetBound(bound);
        return true;
    });
}

int Relink(CBanLogic& logic, AcDbObjectId id, const AcDbObjectIdArray& hosts)
{
    if (hosts.isEmpty())
        return 0;
    logic.SetBanOnBanJin(id, hosts);
    logic.AddBanJinToBans(hosts, id);
    return 1;
}

} // namespace

int CBanLogic::UpdateAttachBanJin(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds)
{
    AttachInfo info;
    if (!ReadAttachInfo(id, info))
        return 0;
    if (StillOnLinkedHost(*this, id, info))
        return 1;
    AcDbObjectIdArray suited, found;
    SLPubFun::GetObjsSuitGjOp(info.hostKey, hostIds, suited);
    SLPubFun::GetObjIn(info.bound, suited, found, kReachInside);
    return Relink(*this, id, found);
}

int CBanLogic::UpdateAttachFSJ(AcDbObjectId id, const AcArray<AcDbObjectId>& hostIds)
{
    AttachInfo info;
    {
        TKvAcDbOpenAcTion<CKvAcFSJ> open;
        CKvAcFSJ* bar = nullptr;
        if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        info.testPt = bar->GetInsertPt();
        info.hostKey = HostKeyOfType(CSLComponentManager::Instance()->GetComType(bar->GetComId()), 1110, 1210);
    }
    if (!info.hostKey)
        return 0;
    if (StillOnLinkedHost(*this, id, info))
        return 1;
    AcDbObjectIdArray suited;
    SLPubFun::GetObjsSuitGjOp(info.hostKey, hostIds, suited);
    for (int i = 0; i < suited.length(); ++i) {
        AcDbPolyline outline;
        if (KvFun::GetPoly(suited[i], outline) && CKVGeoOpr::IsPtIn(info.testPt, outline)) {
            AcDbObjectIdArray host;
            host.append(suited[i]);
            return Relink(*this, id, host);
        }
    }
    return 0;
}

int CBanLogic::UpdateAttachCJ(AcDbObjectId id)
{
    int hostKey = 0;
    if (KvFun::ent::IsKindOf(id, CKvAcChengJin_FB::desc()))
        hostKey = EOp_FaBan;
    else if (KvFun::ent::IsKindOf(id, CKvAcChengJin::desc()))
        hostKey = EOp_Ban;
    if (!hostKey)
        return 0;
    AcDbObjectIdArray hosts;
    SLPubFun::GetObjsOfKey(KvFun::ent::GetDbFromId(id), hostKey, hosts);
    return UpdateAttachBanJin(id, hosts);
}

// A bar still on a linked host keeps its links whatever it overlaps; any other takes the hosts
// its bound reaches into, as UpdateAttachBanJin does with the hosts its outline meets: a host
// reached into is met, so the hosts of the drawing that suit the bar's kind (found once a kind)
// go to the one spatial query of the bound.
void CBanLogic::UpdateAttachAllBanJin(AcDbDatabase* db, int raft)
{
    AcDbObjectIdArray bars, hosts;
    SLPubFun::GetObjsOfKey(db, CKvAcBanJin::desc(), bars);
    SLPubFun::GetObjsOfKey(db, raft ? EOp_FaBan : EOp_Ban, hosts);
    std::map<int, AcDbObjectIdArray> suitedOf;
    // A slab's list is written once with every bar that came to it, in the order they came: the
    // bars' own links never read the slabs' lists, so the loop sees the same drawing.
    std::vector<std::pair<AcDbObjectId, AcDbObjectIdArray>> newBarsOf;
    CommonLogic::IdValueMap<std::size_t> slotOf;
    for (const AcDbObjectId& bar : bars) {
        AttachInfo info;
        if (!ReadAttachInfo(bar, info, false) || StillOnLinkedHost(*this, bar, info) || !ReadBound(bar, info.bound))
            continue;
        auto [suited, added] = suitedOf.try_emplace(info.hostKey);
        if (added)
            SLPubFun::GetObjsSuitGjOp(info.hostKey, hosts, suited->second);
        AcDbObjectIdArray found;
        SLPubFun::GetObjIn(info.bound, suited->second, found, kReachInside);
        if (found.isEmpty())
            continue;
        SetBanOnBanJin(bar, found);
        for (const AcDbObjectId& host : found) {
            auto [at, first] = slotOf.try_emplace(host, newBarsOf.size());
            if (first)
                newBarsOf.emplace_back(host, AcDbObjectIdArray());
            newBarsOf[at->second].second.append(bar);
        }
    }
    for (const auto& [host, newBars] : newBarsOf)
        AddBanJinsToBan(host, newBars);
}
