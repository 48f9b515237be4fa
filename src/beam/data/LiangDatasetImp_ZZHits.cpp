// Where the candidate supports meet a span end: members at a point, the crossings of a line or a
// ray with their outlines, and the width of a secondary beam resting on a free end.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "beam/data/KuaZZHelpers.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/StraightAreaCrossings.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/models/LiangExport.h"

namespace {

constexpr const wchar_t* kSource = L"LiangDatasetImp_ZZHits";
// Points this close are one.
constexpr double kSameTol = 0.001;

// Crossings of the line (extension bits of CGeBorder::IntersectWith: 2 a ray, 3 the whole
// line) with the borders, the borders themselves extended by their own bits.
// borderAt(i) gives the i-th of count borders.
template <class BorderAt>
void crossingsOf(const AcGePoint3d& pt, const AcGeVector3d& dir, int lineMode, int count, BorderAt borderAt,
                 int borderMode, AcGePoint3dArray& hits)
{
    const CGeBorder line(pt, pt + dir);
    AcGePoint3dArray pts; // IntersectWith empties it first
    for (int i = 0; i < count; ++i) {
        line.IntersectWith(borderAt(i), lineMode, borderMode, 1e-6, pts);
        for (int k = 0; k < pts.length(); ++k)
            hits.append(pts[k]);
    }
}

void crossings(const AcGePoint3d& pt, const AcGeVector3d& dir, int lineMode, const CArray<CGeBorder>& borders,
               int borderMode, AcGePoint3dArray& hits)
{
    crossingsOf(pt, dir, lineMode, static_cast<int>(borders.GetSize()),
                [&](int i) -> const CGeBorder& { return borders[i]; }, borderMode, hits);
}

// The closest point to pt of the outline's area when pt lies outside it: moved when at most
// reach away. The area is the outline's (an outline that gives none holds no point).
bool ontoOutline(const CGeArea& area, AcGePoint3d& pt, double reach)
{
    if (area.IsEmpty())
        return false;
    if (!area.IsPtOut(pt, 1e-6))
        return true;
    AcGePoint3d closest;
    if (area.GetClosestPoint(pt, closest) < 0 || closest.distanceTo(pt) > reach)
        return false;
    pt = AcGePoint3d(closest.x, closest.y, pt.z);
    return true;
}

// A line through a member's outline: its point, its unit direction and where it crosses the
// outline's sides, sorted along it.
struct LineCrossings {
    AcGePoint3d at;
    AcGeVector3d unit;
    AcGePoint3dArray hits;

    // How far the crossing, and the point, lie along the line beyond the first crossing.
    double along(int i) const { return (hits[i] - hits[0]).dotProduct(unit); }
    double alongAt() const { return (at - hits[0]).dotProduct(unit); }
    // The span queries' answer: the point and direction of the line, the span between the two
    // crossings.
    int answer(int behindIndex, int aheadIndex, AcGePoint3d& pt, AcGeVector3d& dir, AcGePoint3d& behind,
               AcGePoint3d& ahead) const
    {
        pt = at;
        dir = unit;
        behind = hits[behindIndex];
        ahead = hits[aheadIndex];
        return 1;
    }
};

// The line's crossings, points within 1e-6 as one, sorted along it; false when there are none.
bool sortedCrossings(LineCrossings& line)
{
    KvFun::ent::MoveSamePoints(line.hits, 1e-6);
    if (line.hits.isEmpty())
        return false;
    KvFun::ent::SortPointsAlong(line.hits, line.at, line.unit);
    return true;
}

// The whole line through pt along dir and its crossings with the sides of a closed outline's
// area, with the point first moved onto the area when at most reach outside it; false when it is
// farther off or nothing crosses.
bool areaCrossings(const CGeArea& area, double reach, const AcGePoint3d& pt, const AcGeVector3d& dir,
                   LineCrossings& line)
{
    line.at = pt;
    line.unit = dir.normal();
    if (!ontoOutline(area, line.at, reach))
        return false;
    // A closed outline's area has its sides, in their order; straight ones are crossed side by
    // side, others in general.
    if (!StraightAreaCrossings(area, line.at, line.unit, line.hits))
        crossingsOf(line.at, line.unit, 3, area.GetBorderCount(), [&](int i) { return area.GetBorder(i); }, 0,
                    line.hits);
    return sortedCrossings(line);
}

// The same for an outline, closed or not.
bool outlineCrossings(const AcDbPolyline& outline, double reach, const AcGePoint3d& pt, const AcGeVector3d& dir,
                      LineCrossings& line)
{
    CGeArea area;
    area.ResignFrom(outline);
    if (outline.closed())
        return areaCrossings(area, reach, pt, dir, line);
    line.at = pt;
    line.unit = dir.normal();
    if (!ontoOutline(area, line.at, reach))
        return false;
    CArray<CGeBorder> sides;
    AreaOpr::GetBorderFrom(outline, sides);
    crossings(line.at, line.unit, 3, sides, 0, line.hits);
    return sortedCrossings(line);
}

// A member is taken at a point inside its outline or less than 1 from it.
constexpr double kHoldReach = 1.0 - 1e-9;

bool holdsPoint(const AcDbPolyline& outline, const AcGePoint3d& pt)
{
    if (CKVGeoOpr::IsPtIn(pt, outline))
        return true;
    return !CKVGeoOpr::IsPtOut(pt, outline, kHoldReach);
}

} // namespace

int CLiangDatasetImp::GetZZPtWidth(AcDbObjectId zzId, const AcGePoint3d& pt, const AcDbObjectIdArray& liangIds,
                                   double& width)
{
    AcGePoint3dArray pts;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        zz->GetZZPoint(pts);
    }
    if (pts.isEmpty())
        return 0;
    KvFun::ent::SortByDist(pts, pt);
    const AcGePoint3d nearest = pts[0];
    for (int i = 0; i < liangIds.length(); ++i) {
        const double w = CNotationReads::Width(liangIds[i]);
        const CGeBorder border = CNotationReads::Line(liangIds[i]);
        if (border.IsNull())
            continue;
        if (border.GetClosestDist(nearest) <= w && pt.distanceTo(nearest) <= w) {
            width = w;
            return 1;
        }
    }
    return 0;
}

double CLiangDatasetImp::GetCLWidthAtEnd(int atBegin, const CGeBorder& border) const
{
    if (border.GetLength() < 1.0)
        return 0.0;
    // The secondary beams of recognised lines, with their support objects.
    AcDbObjectIdArray secondary;
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> supportOf;
    for (int i = 0; i < m_aRelatedIds.length(); ++i) {
        int type = 0;
        if (!CNotationReads::ComType(m_aRelatedIds[i], type) || type != 102)
            continue;
        AcDbObjectIdArray groups;
        GroupFun::GetGroup(m_aRelatedIds[i], groups);
        for (int g = 0; g < groups.length(); ++g) {
            AcDbObjectIdArray members;
            GroupFun::GetObjsInGroup(groups[g], members);
            auto zz = std::find_if(members.begin(), members.end(),
                                   [](AcDbObjectId id) { return CommonLogic::IsObjectKindOf(id, CKvAcLiangZZ::desc()) != 0; });
            if (zz != members.end()) {
                secondary.append(m_aRelatedIds[i]);
                supportOf.emplace_back(m_aRelatedIds[i], *zz);
                break;
            }
        }
    }
    const AcGePoint3d end = atBegin ? border.GetPointBegin() : border.GetPointEnd();
    AcDbObjectIdArray near;
    SLPubFun::GetObjInByPoint(end, 100.0, secondary, near);
    std::set<AcDbObjectId> tried;
    for (int i = 0; i < near.length(); ++i) {
        AcDbObjectId zzId;
        for (const auto& [beam, zz] : supportOf)
            if (beam == near[i])
                zzId = zz;
        if (!tried.insert(zzId).second)
            continue;
        AcDbObjectIdArray beams, there;
        CLiangLogic::Instance()->GetLiang(zzId, beams);
        KvFun::ent::GetObjIdSame(beams, near, there);
        double width = 0.0;
        if (GetZZPtWidth(zzId, end, there, width))
            return width;
    }
    return 0.0;
}

int CLiangDatasetImp::GetFarRayHit(AcDbObjectId memberId, const AcGePoint3d& pt, const AcGeVector3d& dir,
                                   AcGePoint3d& hit)
{
    if (dir.isZeroLength())
        return 0;
    const AcGeVector3d along = dir.normal();
    CGjOp* op = SLPubFun::GetGJOpSuitable(memberId);
    int key = -1;
    if (!op || !CRegistOpSingle::GetOpType(op, key))
        return 0;
    AcDbPolyline outline;
    if (!op->GetBoundary(memberId, outline))
        return 0;
    AcGePoint3dArray hits;
    if (key == 1 || key == 2 || key == 80) {
        CArray<CGeBorder> sides;
        AreaOpr::GetBorderFrom(outline, sides);
        crossings(pt, along, 2, sides, 0, hits);
    } else if (key == 27 || key == 30 || key == 0 || key == 3) {
        // The long sides of a band: vertices 0 to 1 and 2 to 3.
        if (outline.numVerts() < 4)
            return 0;
        CArray<CGeBorder> sides;
        for (unsigned int v : {0u, 2u}) {
            AcGePoint3d a, b;
            double bulge = 0.0;
            outline.getPointAt(v, a);
            outline.getPointAt(v + 1, b);
            outline.getBulgeAt(v, bulge);
            sides.Add(CGeBorder(a, b, bulge));
        }
        crossings(pt, along, 2, sides, 0, hits);
        if (hits.isEmpty())
            crossings(pt, along, 2, sides, 3, hits);
    } else {
        return 0;
    }
    if (key == 27 || key == 0) {
        AcGePoint3dArray kept;
        for (int i = 0; i < hits.length(); ++i)
            if (hits[i].distanceTo(pt) <= 3000.0)
                kept.append(hits[i]);
        hits = kept;
    }
    // Every hit dropped is no hit: the origin would be measured from pt as a dimension.
    bool any = false;
    for (int i = 0; i < hits.length(); ++i)
        any = any || hits[i].distanceTo(pt) >= kSameTol;
    if (!any)
        return 0;
    hit = PickPointByDist(pt, hits, 1, 2);
    return 1;
}

int CLiangDatasetImp::GetWallsAtPoint(const CGeBorder& border, CGjOp* op, const AcDbObjectIdArray& candidates,
                                      const AcGePoint3d& pt, AcDbObjectIdArray& found)
{
    int any = 0;
    for (int i = 0; i < candidates.length(); ++i) {
        AcDbPolyline outline;
        if (CommonLogic::IsObjectKindOf(candidates[i], CKvAcWall::desc())) {
            TKvAcDbOpenAcTion<CKvAcWall> open;
            CKvAcWall* wall = nullptr;
            if (open.Open(wall, candidates[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                return 0;
            CGeBorder centre;
            wall->GetLCent(centre);
            const double half = wall->GetQH() > 0.0 ? wall->GetQH() / 2 : 10.0;
            open.Close();
            CLiangLogic::Instance()->GetPolyByBorder(centre, 5.0, half, outline);
            // A wall the span lies on along its whole length does not carry its end.
            CGeArea area;
            if (area.ResignFrom(outline) && area.IsBorderIn(border, 1e-6))
                continue;
        } else if (!op || !op->GetBoundary(candidates[i], outline)) {
            continue;
        }
        if (holdsPoint(outline, pt)) {
            found.append(candidates[i]);
            any = 1;
        }
    }
    return any;
}

int CLiangDatasetImp::GetObjsAtPoint(const CGeBorder& /*border*/, const AcDbObjectIdArray& candidates,
                                     const AcGePoint3d& pt, AcDbObjectIdArray& found)
{
    // holdsPoint on the member's outline: a point inside is within any positive distance of the
    // area, so the test is the one against the area within 1, which the kernel answers from the
    // outline it keeps for the member.
    int any = 0;
    for (int i = 0; i < candidates.length(); ++i) {
        if (SLPubFun::PtInBound(candidates[i], pt, kHoldReach) == 1) {
            found.append(candidates[i]);
            any = 1;
        }
    }
    return any;
}

AcDbObjectId CLiangDatasetImp::GetFirstColumnAt(const AcGePoint3d& pt, const ZZCandidates& lists)
{
    // Both tests take each candidate alone and keep the list's order, so the first that passes
    // both is asked of the index by itself. Most ends have one column holding the point.
    const bool finite = std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(pt.z);
    for (int i = 0; i < lists.columns.length(); ++i) {
        const AcDbObjectId id = lists.columns[i];
        if (lists.IsOfComType(id, 202) || SLPubFun::PtInBound(id, pt, kHoldReach) != 1)
            continue;
        // Held by the exact outline the kernel keeps: within 1 of it, so within 5 of that same
        // outline, which the distance test reads.
        if (finite && SLPubFun::OwnBoundArea(id))
            return id;
        AcDbObjectIdArray one, near;
        one.append(id);
        if (SLPubFun::GetObjInByPoint(pt, 5.0, one, near))
            return id;
    }
    return AcDbObjectId();
}

int CLiangDatasetImp::GetOneLineSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, CGjOp* op, AcDbObjectId memberId,
                                            AcGePoint3d& behind, AcGePoint3d& ahead)
{
    if (dir.isZeroLength())
        return 0;
    AcDbPolyline outline;
    if (CommonLogic::IsObjectKindOf(memberId, CKvAcOneLineEnt::desc())) {
        TKvAcDbOpenAcTion<CKvAcOneLineEnt> open;
        CKvAcOneLineEnt* member = nullptr;
        if (open.Open(member, memberId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        CGeBorder band = member->GetBorder();
        double width = member->GetWidth(), left = member->GetLeftWidth();
        open.Close();
        if (width == 0.0) {
            width = 10.0;
            left = 5.0;
        }
        const bool along = !band.IsArc() && kvcommon::IsParallel(band.GetVectorBegin(), dir, 0.087);
        if (!along) {
            band.ExtendDist(5.0, 1);
            band.ExtendDist(5.0, 0);
        }
        if (!KvPoly::GenByBorderMove(band, left, width - left, outline))
            return 0;
    } else if (!op || !op->GetBoundary(memberId, outline)) {
        return 0;
    }
    LineCrossings line;
    if (!outlineCrossings(outline, 3.0, pt, dir, line))
        return 0;
    const int n = line.hits.length();
    double t = line.alongAt();
    for (int i = 0; i < n; ++i)
        if (line.hits[i].distanceTo(line.at) < kSameTol)
            t = line.along(i);
    int k = -1;
    for (int i = 0; i < n; ++i) {
        const double d = line.along(i);
        if (std::fabs(d - t) <= kSameTol) {
            if (i == n - 1)
                k = i;
            continue;
        }
        if (d > t) {
            k = i;
            break;
        }
    }
    if (k <= 0)
        return 0;
    return line.answer(k - 1, k, pt, dir, behind, ahead);
}

int CLiangDatasetImp::GetBoundSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, AcDbObjectId memberId,
                                          AcGePoint3d& behind, AcGePoint3d& ahead)
{
    return CNotationReads::BoundSpan(memberId, pt, dir, behind, ahead, &ReadBoundSpanAtPoint);
}

int CLiangDatasetImp::ReadBoundSpanAtPoint(AcGePoint3d& pt, AcGeVector3d& dir, AcDbObjectId memberId,
                                           AcGePoint3d& behind, AcGePoint3d& ahead)
{
    if (dir.isZeroLength())
        return 0;
    // GetBound's outline is closed: its area has its sides. An outline that bounds no area
    // holds no point.
    // Read in place: nothing below asks the kernel while the area is read.
    CGeArea scratch;
    const CGeArea* area = SLPubFun::BoundAreaOf(memberId, scratch);
    if (!area)
        return 0;
    LineCrossings line;
    if (!areaCrossings(*area, 1.0, pt, dir, line))
        return 0;
    const int n = line.hits.length();
    const double t = line.alongAt();
    int a = 0, b = n - 1;
    for (int i = 0; i < n && line.along(i) < t - kSameTol; ++i)
        a = i;
    for (int i = n - 1; i >= 0 && line.along(i) > t + kSameTol; --i)
        b = i;
    return line.answer(a, b, pt, dir, behind, ahead);
}
