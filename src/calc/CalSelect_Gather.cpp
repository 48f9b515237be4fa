// Gathering the loaded members that lie in a calculation request's plan areas.
#include "calc/CalSelect.h"

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/IdValueHash.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/calc/BoundIntersect.h"
#include "suite/entities/KvAcFinishes.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"

#include <vector>

namespace {

// Serves twice in collect: every rectangle is grown by it on all sides, and the exact test gets it
// as its tolerance. Were the rectangles not grown, a pair lying just short of touching would be
// dropped before the exact test could accept it.
constexpr double kTol = 1.0;
// Rebar side: a line member reaches this far past its ends, and is at least this wide.
constexpr double kLineReach = 1000.0;
constexpr double kMinLineWidth = 10.0;
// Quantity side: the band of a wall finish outwards from its line.
constexpr double kFinishBand = 650.0;

// Reset at the start of each collect, even one that returns early. CollectBanAndMtjcUnderKBFJ
// collects twice, so after it the counts describe the mat foundations alone.
CollectObjsCounts lastCounts;

using OutlineRule = bool (*)(const AcDbObjectId& id, CGeArea& outline);

bool isA(const AcDbObjectId& id, const AcRxClass* cls)
{
    const AcRxClass* own = id.objectClass();
    return own && own->isDerivedFrom(cls);
}

bool fromPoly(int has, const AcDbPolyline& poly, CGeArea& outline)
{
    return has && outline.ResignFrom(poly);
}

// False for a column whose IsXZhu is not set as well as for one that cannot be opened; both rules
// then fall back to the general bound.
bool specialColumnOutline(const AcDbObjectId& id, CGeArea& outline)
{
    CKvAcPole* column = nullptr;
    TKvAcDbOpenAcTion<CKvAcPole> open;
    if (open.Open(column, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk || !column->IsXZhu())
        return false;
    AcDbPolyline poly;
    return fromPoly(column->GetBoundForCal(poly), poly, outline);
}

// The first matching class picks the branch, and a branch that yields no outline falls through to
// the general bound, so a failed open does not by itself drop the candidate.
bool rebarSideRule(const AcDbObjectId& id, CGeArea& outline)
{
    if (isA(id, CKvAcBanKBFJ::desc())) {
        CKvAcBanKBFJ* bar = nullptr;
        TKvAcDbOpenAcTion<CKvAcBanKBFJ> open;
        AcDbPolyline poly;
        if (open.Open(bar, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk &&
            fromPoly(bar->GetBoundExtend(poly), poly, outline))
            return true;
    } else if (isA(id, CKvAcPole::desc())) {
        if (specialColumnOutline(id, outline))
            return true;
    } else if (isA(id, CKvAcTrimableEnt::desc())) {
        CGeBorder course;
        double width = 0.0;
        {
            CKvAcTrimableEnt* member = nullptr;
            TKvAcDbOpenAcTion<CKvAcTrimableEnt> open;
            if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                course = member->GetBorder();
                width = member->GetWidth();
            }
        }
        if (!course.IsNull()) {
            // A width of 0 becomes 10, moved 5 to either side, so a member without a width still
            // gets a band with an area.
            if (width <= kMinLineWidth)
                width = kMinLineWidth;
            // Both ends are pushed out: a straight course of 3000 with width 200 gives a band 5000
            // long and 200 wide, which can meet areas the member itself stops short of.
            course.ExtendDist(kLineReach, 1);
            course.ExtendDist(kLineReach, 0);
            AcDbPolyline band;
            if (fromPoly(KvPoly::GenByBorderMove(course, width / 2, width / 2, band), band, outline))
                return true;
        }
    }
    return SLPubFun::GetBoundArea(id, outline) != 0;
}

// Falls back to the general bound as the rebar rule does, but has no branch that lengthens a
// member's course past its ends.
bool quantitySideRule(const AcDbObjectId& id, CGeArea& outline)
{
    if (isA(id, CKvAcWall::desc())) {
        CKvAcWall* wall = nullptr;
        TKvAcDbOpenAcTion<CKvAcWall> open;
        AcDbPolyline poly;
        if (open.Open(wall, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk &&
            fromPoly(wall->GetBoundForCal(poly), poly, outline))
            return true;
    } else if (isA(id, CKvAcPole::desc())) {
        if (specialColumnOutline(id, outline))
            return true;
    } else if (isA(id, CKvAcWallDerocate::desc())) {
        const CGeBorder inner = CGeLineOpr::Instance()->CreateBorder(id);
        CGeBorder outer = inner;
        outer.MoveByZoom(GetDerocateVectorOut(id), kFinishBand);
        // Reversed so that the four sides run head to tail. For an inner line from (0,0) to
        // (1000,0) facing +y, the outer one then runs from (1000,650) to (0,650) and the two
        // connectors close the ring.
        outer.Reverse();
        CArray<CGeBorder> sides;
        sides.Add(inner);
        sides.Add(CGeBorder(inner.GetPointEnd(), outer.GetPointBegin()));
        sides.Add(outer);
        sides.Add(CGeBorder(outer.GetPointEnd(), inner.GetPointBegin()));
        outline.Set(sides);
        return true;
    } else if (isA(id, CKvAcLiangDerocate::desc())) {
        AcDbObjectId host;
        AcDbPolyline own;
        int hasOwn = 0;
        bool opened = false;
        {
            // One open takes both possible sources: the host's id and the finish's own bound,
            // which is used only when the host is no CKvAcLiang or has no bound area.
            CKvAcLiangDerocate* finish = nullptr;
            TKvAcDbOpenAcTion<CKvAcLiangDerocate> open;
            if (open.Open(finish, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
                opened = true;
                host = finish->GetAttach();
                hasOwn = finish->GetBound(own);
            }
        }
        if (opened) {
            if (isA(host, CKvAcLiang::desc()) && SLPubFun::GetBoundArea(host, outline))
                return true;
            if (fromPoly(hasOwn, own, outline))
                return true;
        }
    }
    return SLPubFun::GetBoundArea(id, outline) != 0;
}

// The rectangle of the outline grown by the tolerance; false without extents.
bool addGrown(CBoundIntersect& index, std::int64_t region, const CGeArea& outline)
{
    AcDbExtents extents;
    if (outline.getGeomExtents(extents) != Acad::eOk)
        return false;
    index.AddRegion(region, extents.minPoint().x - kTol, extents.minPoint().y - kTol, extents.maxPoint().x + kTol,
                    extents.maxPoint().y + kTol);
    return true;
}

void removeLaterDuplicates(AcArray<AcDbObjectId>& ids)
{
    CommonLogic::IdValueSet seen; // by the ids' values: hashing an id itself reads its object's stub
    seen.reserve(static_cast<std::size_t>(ids.length()));
    AcArray<AcDbObjectId> kept(ids.length());
    for (int i = 0; i < ids.length(); ++i)
        if (seen.insert(ids[i]).second)
            kept.append(ids[i]);
    ids = std::move(kept);
}

// Areas and candidates share one index under one numbering: areas take 0 to n-1 and candidate j
// takes n + j. With 3 areas, candidate 4 is region 7, and taking n off again leads back to it.
void collect(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& candidates, AcArray<AcDbObjectId>& out,
             OutlineRule rule)
{
    lastCounts = {};
    if (candidates.isEmpty() || areas.GetSize() == 0)
        return;
    // Comes after the early return, which is why empty input leaves out alone. It also means out
    // must not be the same array as candidates.
    out.setLogicalLength(0);
    const std::int64_t n = areas.GetSize();
    CBoundIntersect index;
    // Areas without extents are not added, so the count can be below n. With the second of 3
    // missing, regions 0 and 2 are in the index and the count is 2. The areas have to go in before
    // the candidates, as the query goes by the first areasAdded regions.
    std::size_t areasAdded = 0;
    for (std::int64_t i = 0; i < n; ++i)
        if (addGrown(index, i, areas[static_cast<INT_PTR>(i)]))
            ++areasAdded;
    // Each candidate's outline is built once and kept for the exact tests.
    std::vector<CGeArea> outlines(static_cast<std::size_t>(candidates.length()));
    std::vector<char> kept(outlines.size(), 0);
    for (int j = 0; j < candidates.length(); ++j)
        if (rule(candidates[j], outlines[j]) && addGrown(index, n + j, outlines[j]))
            kept[j] = 1;

    KvArray<_boundInItem> items;
    index.GetInBoundOfFirst(areasAdded, items); // the areas, each with the candidates it meets
    std::vector<char> taken(outlines.size(), 0);
    for (INT_PTR k = 0; k < items.GetSize(); ++k) {
        const _boundInItem& item = items[k];
        const CGeArea& area = areas[static_cast<INT_PTR>(item.id)];
        for (std::int64_t e : item.ids) {
            const std::size_t j = static_cast<std::size_t>(e - n);
            // Counted before the filter below, unlike exactTests: a candidate whose rectangle
            // meets those of two areas and that passes the test on the first adds 2 here and 1
            // there.
            ++lastCounts.overlappingPairs;
            if (!kept[j] || taken[j])
                continue;
            ++lastCounts.exactTests;
            if (area.IsIntersectOrCover(outlines[j], kTol)) {
                taken[j] = 1;
                out.append(candidates[static_cast<int>(j)]);
            }
        }
    }
    // taken works by position, so an id listed twice among the candidates can be appended twice;
    // this pass keeps the first.
    removeLaterDuplicates(out);
}

// The outlines follow the rebar rule. result should come in empty, since it is left as it was when
// there is no member of the class or no area.
void gatherOfClass(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& loaded, const AcRxClass* cls,
                   AcArray<AcDbObjectId>& result)
{
    AcDbObjectIdArray members;
    SLPubFun::GetObjsOfClass(loaded, cls, members);
    CollectObjsInAreas_GJ(areas, members, result);
}

} // namespace

void CollectObjsInAreas_GJ(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& candidates,
                           AcArray<AcDbObjectId>& out)
{
    collect(areas, candidates, out, &rebarSideRule);
}

void CollectObjsInAreas_SL(const CArray<CGeArea>& areas, const AcArray<AcDbObjectId>& candidates,
                           AcArray<AcDbObjectId>& out)
{
    collect(areas, candidates, out, &quantitySideRule);
}

void CollectBanAndMtjcUnderKBFJ(const AcArray<AcDbObjectId>& found, const AcArray<AcDbObjectId>& loaded,
                                AcArray<AcDbObjectId>& out)
{
    AcDbObjectIdArray bars;
    SLPubFun::GetObjsOfClass(found, CKvAcBanKBFJ::desc(), bars);
    CArray<CGeArea> barAreas;
    for (int i = 0; i < bars.length(); ++i) {
        CGeArea area;
        if (SLPubFun::GetBound(bars[i], area))
            barAreas.Add(area);
    }
    // Each gathering empties the array it fills, so slabs and mats get arrays of their own and
    // what out held before stays in front.
    AcArray<AcDbObjectId> slabs, mats;
    gatherOfClass(barAreas, loaded, CKvAcBan::desc(), slabs);
    gatherOfClass(barAreas, loaded, CKvAcMtjc::desc(), mats);
    out.append(slabs);
    out.append(mats);
    removeLaterDuplicates(out);
}

AcGeVector3d GetDerocateVectorOut(const AcDbObjectId& id)
{
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return AcGeVector3d(0, 0, 0);
    if (auto* wallFinish = CKvAcWallDerocate::cast(entity))
        return wallFinish->GetVectorOut();
    if (auto* columnFinish = CKvAcPoleDerocate::cast(entity))
        return columnFinish->GetVectorOut();
    if (auto* layer = CKvAcBwc::cast(entity))
        return layer->GetVectorOut();
    return AcGeVector3d(0, 0, 0);
}

CollectObjsCounts GetLastCollectObjsCounts() { return lastCounts; }
