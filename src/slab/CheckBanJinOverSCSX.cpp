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
#include "slab/CheckBanJinOverSCSX_Levels.h"
#include "slab/HandleOrder.h"
#include "suite/entities/EntBG.h"
#include "suite/geometry/KvGeFun.h"
#include "suite/kernel/BGOpr.h"

namespace {

constexpr int kSCSXType = 1104;

// The order is a, then b, and an id found in both stays twice.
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

// Reduces a plane to its unit normal and its distance from the origin, both rounded to whole
// steps. A horizontal plane at 3000 gives (0, 0, 1000000000, 3000000000). Two nearly equal planes
// that round to different keys only cost a further comparison, since LevelsOf still compares the
// planes themselves.
PlaneKey KeyOf(const AcGePlane& plane)
{
    AcGeVector3d n = plane.normal().normal();
    // Gives both directions of a normal one form: (0, 0, -1) becomes (0, 0, 1). Without it the
    // same plane described from above and from below would get two keys. The distance has to be
    // taken after the flip, as its sign depends on the normal.
    if (n.z < 0 || (n.z == 0 && (n.y < 0 || (n.y == 0 && n.x < 0))))
        n = -n;
    const double d = n.dotProduct(plane.pointOnPlane().asVector());
    auto q = [](double v, double step) { return static_cast<long long>(std::llround(v / step)); };
    return {q(n.x, 1e-9), q(n.y, 1e-9), q(n.z, 1e-9), q(d, 1e-6)};
}

} // namespace

// Drops what an earlier run cached about the drawing, which may have changed since. The checks
// below start with it, directly or through the overload they call, so a new check must do the same
// before it reads a slab.
void CCheckBanJinOverSCSX::Release() const
{
    m_entBG.clear();
    m_pieces = ShapePieces();
    m_keepBoxes = false;
    m_outlineBoxes.clear();
}

// Reads a slab once per run and generates its planes before it is cached. The cached pointer also
// keeps the slab object alive after the caller's own copy is gone, which LevelsOf needs for the
// raw plane pointers it collects. A null answer is not cached, so it is asked for again the next
// time.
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

// The links are read in handle order (nothing is written in between, so the order of the reads
// changes no answer), then entered in list order.
void CCheckBanJinOverSCSX::MakeHostMap(AcArray<AcDbObjectId>& combined, HostMap& hosts)
{
    // Each answer is stored at its bar's position, which lets the reads run in another order than
    // the entries.
    std::vector<AcArray<AcDbObjectId>> slabsAt(static_cast<std::size_t>(combined.length()));
    for (int i : banjinorder::PositionsByHandle(combined))
        CTessarelOpExport::GetBanOnBanJin(combined[i], slabsAt[i]);
    AcArray<AcDbObjectId> linked;
    linked.setPhysicalLength(combined.length());
    for (int i = 0; i < combined.length(); ++i) {
        // A bar linked to no slab gets no entry and also leaves combined. From A, B, C with B
        // unlinked, the map holds A and C, and the caller's list becomes A, C.
        if (slabsAt[i].isEmpty())
            continue;
        hosts.Add(combined[i], slabsAt[i]);
        linked.append(combined[i]);
    }
    combined = linked;
}

void CCheckBanJinOverSCSX::RemoveNoAttach(AcDbObjectId slabId, AcArray<AcDbObjectId>& bars)
{
    // After a removal the next bar has moved into position i, so the index advances only when a
    // bar is kept.
    for (int i = 0; i < bars.length();) {
        AcArray<AcDbObjectId> slabs;
        CTessarelOpExport::GetBanOnBanJin(bars[i], slabs);
        if (!slabs.contains(slabId))
            bars.removeAt(i);
        else
            ++i;
    }
}

// Each slab and each distinct top plane of a floor gets a number; the planes that count as one
// are found once, each pair compared once.
banjinlevels::HostLevels CCheckBanJinOverSCSX::LevelsOf(const HostMap& hosts) const
{
    // Numbers slabs and planes in the order they are met, so the grouping can work on small
    // integers. All slabs of an entry are recorded, but its plane is that of its first slab alone.
    // The result depends on the order of the entries in hosts, and its entry numbers are used
    // later to index that same map, so hosts must not change while the levels are in use.
    banjinlevels::HostLevels levels;
    CommonLogic::IdValueMap<int> slabNumber;
    std::map<PlaneKey, int> planeIndex;
    std::vector<const AcGePlane*> planes;
    // The plane of each numbered slab, read when the slab first comes first in an entry.
    constexpr int kUnread = -2;
    // Runs parallel to the slab numbers: position n belongs to slab n. A value of -2 means not
    // read yet, -1 read but without a top plane, and 0 or more is an index into planes.
    std::vector<int> planeOfSlab;
    for (int e = 0; e < hosts.GetSize(); ++e) {
        const AcArray<AcDbObjectId>& slabs = hosts.GetValueAt(e);
        // Taken before the slabs are appended, so it points at the number of slabs[0] afterwards.
        const std::size_t firstSlab = levels.slabs.size();
        for (const AcDbObjectId& slab : slabs) {
            // The size is evaluated before the insertion, so a new slab gets the next free number
            // and a known one keeps its own. The push below must happen for new slabs only, or
            // planeOfSlab would fall out of step.
            const auto [at, added] = slabNumber.try_emplace(slab, static_cast<int>(slabNumber.size()));
            if (added)
                planeOfSlab.push_back(kUnread);
            levels.slabs.push_back(at->second);
        }
        int plane = -1;
        if (!slabs.isEmpty()) {
            // A reference into the vector, so the result is remembered for later entries. Nothing
            // may be pushed to planeOfSlab while it is in use.
            int& known = planeOfSlab[levels.slabs[firstSlab]];
            if (known == kUnread) {
                // Set first, so a slab without a top plane is not read again for every bar on it.
                known = -1;
                const boost::shared_ptr<CEntBG> bg = GetEntBG(slabs[0]);
                if (const AcGePlane* top = bg ? bg->GetDingPlane(0) : nullptr) {
                    // The emplace returns the stored index for a known key and the offered one for
                    // a new key. With two planes stored, a new key yields 2, which equals the
                    // size, and the plane is pushed; a known key yields 0 or 1 and nothing is
                    // added.
                    known = planeIndex.emplace(KeyOf(*top), static_cast<int>(planes.size())).first->second;
                    if (known == static_cast<int>(planes.size()))
                        planes.push_back(top);
                }
            }
            plane = known;
        }
        // Closes the entry over the slab numbers appended since the last one, so it must follow
        // the inner loop, also for an entry without slabs.
        levels.EndEntry(hosts.GetKeyAt(e), plane);
    }
    levels.slabCount = static_cast<int>(slabNumber.size());
    levels.samePlanes.resize(planes.size());
    // Each plane lists itself and its direct matches in ascending order. Matches are not chained:
    // if 0 matches 1 and 1 matches 2, then 2 enters the list of 0 only when those two match as
    // well.
    for (size_t p = 0; p < planes.size(); ++p)
        for (size_t q = 0; q < planes.size(); ++q)
            if (p == q || KvGeFun::IsSamePlane(*planes[p], *planes[q], 0.001, 1.0))
                levels.samePlanes[p].push_back(static_cast<int>(q));
    return levels;
}

// The bars' entries grouped by slab level: see banjinlevels::Group.
void CCheckBanJinOverSCSX::SortByBG(const AcArray<AcDbObjectId>& bars, const HostMap& hosts,
                                    const banjinlevels::HostLevels& levels,
                                    CArray<AcArray<AcDbObjectId>>& groups) const
{
    // One flag per entry of the host map. The inner loop follows the chain of entries that belong
    // to one bar, until a negative number ends it. A bar without an entry starts at -1 and is
    // skipped, so callers may pass lists that still hold unlinked bars, and a bar listed twice
    // sets the same flags again.
    std::vector<char> wanted(levels.Entries(), 0);
    for (const AcDbObjectId& bar : bars) {
        const auto first = levels.firstEntryOf.find(bar);
        for (int e = first == levels.firstEntryOf.end() ? -1 : first->second; e >= 0; e = levels.nextOfBar[e])
            wanted[e] = 1;
    }
    std::vector<std::vector<int>> entryGroups;
    banjinlevels::Group(levels, wanted, entryGroups);
    for (const std::vector<int>& members : entryGroups) {
        AcArray<AcDbObjectId> group;
        group.setPhysicalLength(static_cast<int>(members.size()));
        for (int e : members)
            group.append(hosts.GetKeyAt(e));
        // Groups are appended to what the array already holds, so callers pass an empty one for
        // each list.
        groups.Add(group);
    }
}

void CCheckBanJinOverSCSX::CheckGroupsSCSX(const AcArray<AcDbObjectId>& combined,
                                           const AcArray<AcDbObjectId>& scsxBars, const HostMap& hosts,
                                           const banjinlevels::HostLevels& levels, ErrorList& errors,
                                           CArray<CGeArea>& areas) const
{
    // Finds the conflicts between double-layer bars and the other bars on their level. The set
    // makes the split of each group a lookup per bar instead of a search through the list.
    const CommonLogic::IdValueSet scsx(scsxBars.begin(), scsxBars.end());
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(combined, hosts, levels, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) {
        AcArray<AcDbObjectId> own, others;
        for (const AcDbObjectId& id : groups[g])
            (scsx.count(id) ? own : others).append(id);
        // A group with no double-layer bar has nothing to compare here; its bars are checked among
        // themselves by the callers.
        if (own.isEmpty())
            continue;
        DropThoseApart(own, others);
        CheckSCSXOverSCSX(own, others, errors, areas);
    }
}

void CCheckBanJinOverSCSX::CheckBanJinOverSCSX(std::vector<SLPubFun::ErrorInfo>& errors, AcDbDatabase* db)
{
    Release();
    // Has to follow Release, which switches it off. Of the checks here only this one, over the
    // whole drawing, turns it on.
    m_keepBoxes = true;
    const AcArray<AcDbObjectId> scsx = OfKeys(db, {EOp_SCSX});
    const AcArray<AcDbObjectId> bottom = OfKeys(db, {EOp_DiJin});
    const AcArray<AcDbObjectId> top = OfKeys(db, {EOp_MJ, EOp_KBFJ, EOp_WDJ});
    AcArray<AcDbObjectId> combined = Concat(Concat(bottom, top), scsx);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    // One numbering serves all the groupings below, so the slabs are not read again for each list.
    const banjinlevels::HostLevels levels = LevelsOf(hosts);
    CArray<CGeArea> areas;
    // Bottom and top bars are grouped apart, so a bottom bar is not reported for sharing a slab
    // with a top bar. The double-layer bars follow in a pass of their own, and the last call then
    // sets them against both lists.
    for (const AcArray<AcDbObjectId>* list : {&bottom, &top}) {
        CArray<AcArray<AcDbObjectId>> groups;
        SortByBG(*list, hosts, levels, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 1, eDirc_XY, errors, areas);
    }
    CArray<AcArray<AcDbObjectId>> groups;
    SortByBG(scsx, hosts, levels, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g)
        CheckBanJinOverSCSX_Cmn(groups[g], 0, errors);
    CheckGroupsSCSX(combined, scsx, hosts, levels, errors, areas);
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
    // The double-layer bars are picked by type from both lists, so one that arrives in bars counts
    // as well. This comes before MakeHostMap shortens combined; the unlinked ones drop out later
    // in SortByBG.
    SLPubFun::GetObjsOfComtype(combined, types, scsx);
    HostMap hosts;
    MakeHostMap(combined, hosts);
    const banjinlevels::HostLevels levels = LevelsOf(hosts);
    ErrorList errors;
    CArray<AcArray<AcDbObjectId>> groups;
    // For the double-layer type only those bars are checked, among themselves. For another type
    // the bars are checked by level first, and then the double-layer bars against everything on
    // their level.
    if (comType == kSCSXType) {
        SortByBG(scsx, hosts, levels, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 0, dirc, errors, areas);
    } else {
        SortByBG(bars, hosts, levels, groups);
        for (INT_PTR g = 0; g < groups.GetSize(); ++g)
            CheckBanJinOverSCSX_Cmn(groups[g], 1, dirc, errors, areas);
        CheckGroupsSCSX(combined, scsx, hosts, levels, errors, areas);
    }
    // The errors stay local and only their presence is answered; the caller gets details through
    // areas.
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
    const banjinlevels::HostLevels levels = LevelsOf(hosts);
    CArray<CGeArea> areas;
    // Bottom, top and middle layers are checked one by one, with no pass across them, so bars of
    // different layers are not compared. The spanning bars of EOp_FBKBFJ share the bottom list and
    // are compared with the bottom bars.
    for (const AcArray<AcDbObjectId>* list : {&bottom, &top, &middle}) {
        CArray<AcArray<AcDbObjectId>> groups;
        SortByBG(*list, hosts, levels, groups);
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
    const banjinlevels::HostLevels levels = LevelsOf(hosts);
    ErrorList errors;
    CArray<AcArray<AcDbObjectId>> groups;
    // The further bars take part in the host map and the numbering, but only entries of bars are
    // grouped and checked.
    SortByBG(bars, hosts, levels, groups);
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
    const banjinlevels::HostLevels levels = LevelsOf(hosts);
    CArray<AcArray<AcDbObjectId>> groups;
    // All entries come from a single type, so one grouping by level is enough and no second list
    // is set against it.
    SortByBG(chairs, hosts, levels, groups);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g)
        CheckBanJinOverSCSX_Cmn(groups[g], 0, errors);
}
