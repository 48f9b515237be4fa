// The points at which one member supports a beam, by member kind, and the border helpers of the
// beam logic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangCentreLines.h"
#include "beam/logic/LiangLogic_BeamEnds.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "beam/logic/LiangSupportFacts.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AxisBoxPoint.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void addVertex(AcDbPolyline& poly, const AcGePoint3d& pt, double bulge)
{
    poly.addVertexAt(poly.numVerts(), AcGePoint2d(pt.x, pt.y), bulge, -1, -1);
}

// What a beam's support points read of the beam itself, the same for every member asked about.
struct BeamSide {
    AcDbObjectId id;
    std::vector<CGeBorder> segments; // as the support facts read them
    CGeBorder first;                 // the border, the first segment
    bool straight = false;           // the segments straight alone
    AcGeVector3d direction;          // of the one straight segment
};

// The side is a copy: a member of another drawing asked later replaces every kept fact.
void readSide(CLiangSupportFacts& facts, AcDbObjectId id, BeamSide& side)
{
    const CLiangSupportFacts::Course course = facts.CourseOf(id, side.segments);
    if (&course.segments != &side.segments)
        side.segments = course.segments;
    side.id = id;
    side.first = CLiangSupportFacts::FirstSegment(side.segments, id);
    side.straight = course.straight;
    side.direction = course.direction;
}

// AcGeVector3d::isParallelTo(v, tol) of two plan directions of about unit length, settled by the
// sine between them where it lies plainly below or above the sine of the angle tolerance (below
// a right angle, an angle a within it of 0 or of pi is one with sin a up to its sine); near that,
// and for any other vectors, the angle decides.
bool isParallelDirection(const AcGeVector3d& u, const AcGeVector3d& v, const AcGeTol& tol)
{
    const double t = tol.equalVector();
    const double uu = u.x * u.x + u.y * u.y, vv = v.x * v.x + v.y * v.y;
    // Below 0.5 no direction of that length counts as zero length, as the angle test would.
    if (u.z == 0.0 && v.z == 0.0 && uu > 0.25 && uu < 4.0 && vv > 0.25 && vv < 4.0 && t > 0.0 && t < 0.5) {
        // Every pair is asked at the same tolerance: its sine is kept.
        thread_local double lastTol = 0.0, sineOfTol = 0.0;
        if (t != lastTol) {
            lastTol = t;
            sineOfTol = std::sin(t);
        }
        const double c = std::fabs(u.x * v.y - u.y * v.x), d = u.x * v.x + u.y * v.y;
        const double length = std::sqrt(c * c + d * d);
        const double bound = sineOfTol * length;
        // Near opposite directions the angle test measures pi less an angle near pi, a few units in
        // the last place of pi off: the sine decides only beyond that.
        const double slack = bound * 1e-9 + (d < 0.0 ? 4e-15 * length : 0.0);
        if (c < bound - slack)
            return true;
        if (c > bound + slack)
            return false;
    }
    return u.isParallelTo(v, tol);
}

bool isBeamType(int t)
{
    return t >= 100 && t <= 199;
}

// Columns and the foundations that seat a beam as a column does.
bool isPoleType(int t)
{
    return (t >= 200 && t <= 299) || t == 503 || t == 504 || t == 509;
}

// The boxes of the footprints of the candidates ranked before a kind in the join: a point of the
// kind that one of them holds (axisBoxPtOut at the join's 1e-6 answers 0) is dropped by the join,
// whatever the kind's other points.
class Covers {
public:
    // The boxes are kept in room that serves one search after another.
    explicit Covers(std::vector<tessarel::geo::AxisBox>& room) : m_boxes(room) { m_boxes.clear(); }
    void Add(const CLiangSupportFacts::Footprint& footprint)
    {
        if (footprint.claimed && !footprint.alongLine && footprint.area && footprint.axisBox)
            m_boxes.push_back({footprint.x0, footprint.y0, footprint.x1, footprint.y1});
    }
    bool Holds(const AcGePoint3d& pt) const
    {
        // axisBoxPtOut answers 0 only for a point in the closed box: a box the point lies outside
        // of (or any box, for a point not finite) is not asked.
        for (const tessarel::geo::AxisBox& b : m_boxes)
            if (pt.x >= b.x0 && pt.x <= b.x1 && pt.y >= b.y0 && pt.y <= b.y1 &&
                tessarel::geo::axisBoxPtOut(b.x0, b.y0, b.x1, b.y1, pt, kJoinTol) == 0)
                return true;
        return false;
    }
    // One box holds every point of the box lo..hi: each lies inside it by more than the margin
    // axisBoxPtOut gives the largest of their coordinates.
    bool HoldsAll(double x0, double y0, double x1, double y1) const
    {
        if (!(x0 <= x1 && y0 <= y1))
            return false;
        for (const tessarel::geo::AxisBox& b : m_boxes) {
            if (!(b.x0 < b.x1 && b.y0 < b.y1))
                continue;
            const double size = std::max({std::fabs(b.x0), std::fabs(b.y0), std::fabs(b.x1), std::fabs(b.y1),
                                          std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
            const double margin = 2 * (kJoinTol + 1e-9 * (1.0 + size));
            if (std::isfinite(margin) && x0 > b.x0 + margin && x1 < b.x1 - margin && y0 > b.y0 + margin &&
                y1 < b.y1 - margin)
                return true;
        }
        return false;
    }
    bool Empty() const { return m_boxes.empty(); }

private:
    static constexpr double kJoinTol = 1e-6;
    std::vector<tessarel::geo::AxisBox>& m_boxes;
};

// Which of the side's two ends the covers leave to be asked about: one a cover holds is not.
struct EndsAsked {
    bool asked[2] = {false, false};
    EndsAsked(const BeamSide& side, const Covers& covers)
    {
        if (side.first.IsNull())
            return;
        asked[0] = !covers.Holds(side.first.GetPointBegin());
        asked[1] = !covers.Holds(side.first.GetPointEnd());
    }
};

// The points at which the other beam supports the beam of the side: where their borders cross
// with tangents more than ten degrees apart, then the beam's ends inside the other's outline.
// Points the covers hold may be left out; ends are those of the side the covers leave.
void beamOnBeam(CLiangSupportFacts& facts, AcGePoint3dArray& crossings, const BeamSide& mine, AcDbObjectId otherId,
                AcGePoint3dArray& pts, const Covers& covers, const EndsAsked& ends)
{
    // The other's segments are read once: its border is the first of them, and the nearest
    // points and tangents at the crossings come from them.
    std::vector<CGeBorder> otherSpare;
    const CLiangSupportFacts::Course otherCourse = facts.CourseOf(otherId, otherSpare);
    const std::vector<CGeBorder>& otherAll = otherCourse.segments;
    // Read in place: the crossings ask only its course, not whose border it is.
    static const CGeBorder kNoBorder;
    const CGeBorder& other = otherAll.empty() ? kNoBorder : otherAll.front();
    auto closestAndTangent = [](const AcGePoint3d& pt, AcDbObjectId id, const std::vector<CGeBorder>& segments,
                                AcGePoint3d& out, AcGeVector3d& tangent) {
        return segments.empty() ? CommonLogic::GetClosestPtAndTanVct(pt, id, out, tangent)
                                : CommonLogic::GetClosestPtAndTanVct(pt, segments, out, tangent);
    };
    static const double kTenDegrees = std::sin(10.0 * kPi / 180.0);
    AcGeTol tol;
    tol.setEqualVector(kTenDegrees);
    // Two members of one straight segment each have the same tangents at every crossing, their
    // directions: whether the crossings count is settled once for the pair.
    const bool straightPair = mine.straight && otherCourse.straight;
    const bool crossingsCount = straightPair && !isParallelDirection(mine.direction, otherCourse.direction, tol);
    crossings.setLogicalLength(0);
    // A parallel straight pair counts none of its crossings: wherever a nearest point is found
    // again, both tangents are the two directions (a collinear pair meets at the most points).
    // A straight pair's crossings lie within the tolerance of both borders, so within the meet
    // of their boxes grown by it: where a cover holds all of that, none is kept by the join.
    auto crossingsHeld = [&]() {
        const AcGePoint3d a0 = mine.first.GetPointBegin(), a1 = mine.first.GetPointEnd();
        const AcGePoint3d b0 = other.GetPointBegin(), b1 = other.GetPointEnd();
        constexpr double kReach = 1.0 + 1e-6;
        return covers.HoldsAll(std::max(std::min(a0.x, a1.x), std::min(b0.x, b1.x)) - kReach,
                               std::max(std::min(a0.y, a1.y), std::min(b0.y, b1.y)) - kReach,
                               std::min(std::max(a0.x, a1.x), std::max(b0.x, b1.x)) + kReach,
                               std::min(std::max(a0.y, a1.y), std::max(b0.y, b1.y)) + kReach);
    };
    if ((!straightPair || crossingsCount) && !(straightPair && !covers.Empty() && crossingsHeld())) {
        int count = 0;
        mine.first.IntersectWith(other, count, crossings, 1.0);
    }
    for (int i = 0; i < crossings.length(); ++i) {
        // Within reach a point on a segment found again from its nearest point lies on it within
        // any tolerance of a unit or more; a straight segment alone has its nearest point to such
        // a point on it, and its tangent there is its direction (CommonLogic::GetClosestPtAndTanVct
        // over the segment answers that direction).
        if (straightPair && CLiangSupportFacts::IsWithinReach(crossings[i])) {
            if (crossingsCount)
                pts.append(crossings[i]);
            continue;
        }
        AcGePoint3d p1, p2;
        AcGeVector3d t1, t2;
        if (closestAndTangent(crossings[i], mine.id, mine.segments, p1, t1) &&
            closestAndTangent(crossings[i], otherId, otherAll, p2, t2) && !t1.isParallelTo(t2, tol))
            pts.append(crossings[i]);
    }
    // Both ends are tested against the other member's outline, which the support search meets
    // again for every beam it carries.
    if (!mine.first.IsNull()) {
        const AcGePoint3d endPts[2] = {mine.first.GetPointBegin(), mine.first.GetPointEnd()};
        bool in[2] = {false, false};
        AcDbExtents box;
        const bool boxed = (ends.asked[0] || ends.asked[1]) && facts.BeamExtents(otherId, box);
        liang_support::EndsInOutline(otherId, boxed ? &box : nullptr, endPts, ends.asked, in);
        if (in[0])
            pts.insertAt(0, endPts[0]);
        if (in[1])
            pts.append(endPts[1]);
    }
}

// The point at which a column or a foundation seats the beam of the side: by the vector mode of
// its component and the beam's crossings with its outline, the middle of two crossings, else the
// beam's point nearest to the member's insertion point.
int poleOn(CLiangSupportFacts& facts, AcGePoint3dArray& crossings, const BeamSide& mine, AcDbObjectId id,
           AcGePoint3dArray& pts)
{
    // The member's component, its vector mode and its insertion point are kept with its facts.
    const CLiangSupportFacts::Seat seat = facts.SeatOf(id);
    if (!seat.answer)
        return 0;
    auto nearestToInsert = [&]() {
        AcGePoint3d insert, closest;
        if (!facts.InsertPt(id, insert))
            return 0;
        // The beam's segments are the ones its own reading gives whenever it has any.
        if (!(mine.segments.empty() ? CommonLogic::GetClosestPtOnEnt(insert, mine.id, closest)
                                    : CommonLogic::GetClosestPtOnEnt(insert, mine.segments, closest)))
            return 0;
        pts.append(closest);
        return 1;
    };
    const int mode = seat.mode;
    if (mode != 1 && mode != 2) {
        // One crossing is all the count says: its point is not needed.
        const int n = facts.CrossesOnce(mine.segments, id) ? 1 : facts.Crossings(mine.segments, id, crossings);
        if (n == 0)
            return 0;
        if (n == 1)
            return nearestToInsert();
        if (n == 2) {
            pts.append(crossings[0] + (crossings[1] - crossings[0]) / 2.0);
            return 1;
        }
    }
    return nearestToInsert();
}

} // namespace

void CLiangLogic::RecogniseZZ(const CGeBorder& border, const AcDbObjectIdArray& members, CArray<ZZPt>& list,
                              const CArray<ZZPt>* covering)
{
    // One list of points serves every member: each member's points are taken before the next.
    // Asking for points writes nothing, so the beam's own side, read at the first beam or column
    // among the members, holds for the rest, and within a steady stretch for the piece's other
    // kinds of support too; its room is kept for the next piece.
    AcGePoint3dArray& pts = m_refill->Lists().ofMember;
    thread_local BeamSide side;
    thread_local std::uint64_t sideStretch = 0;
    const AcDbObjectId liangId = border.GetAttachObj();
    const std::uint64_t stretch = m_refill->facts.Stretch();
    bool sideRead = stretch != 0 && stretch == sideStretch && side.id == liangId;
    // The covers are read at the first beam among the members, and with them which of the
    // beam's ends they leave to be asked about.
    thread_local std::vector<tessarel::geo::AxisBox> coverRoom;
    Covers covers(coverRoom);
    bool coversRead = !covering;
    std::optional<EndsAsked> ends;
    for (int i = 0; i < members.length(); ++i) {
        pts.removeAll();
        const int t = m_refill->facts.ComType(members[i]);
        if (isBeamType(t) || isPoleType(t)) {
            if (!sideRead) {
                readSide(m_refill->facts, liangId, side);
                sideStretch = stretch;
            }
            sideRead = true;
            if (isBeamType(t)) {
                if (!coversRead) {
                    for (INT_PTR c = 0; c < covering->GetSize(); ++c)
                        covers.Add(m_refill->facts.FootprintOf((*covering)[c].id));
                    coversRead = true;
                }
                if (!ends)
                    ends.emplace(side, covers);
                beamOnBeam(m_refill->facts, m_refill->crossings, side, members[i], pts, covers, *ends);
            }
            else
                poleOn(m_refill->facts, m_refill->crossings, side, members[i], pts);
        } else {
            GetZZPointOfType(liangId, members[i], t, pts);
        }
        for (int k = 0; k < pts.length(); ++k)
            list.Add(ZZPt{pts[k], members[i]});
    }
}

int CLiangLogic::GetZZPoint(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts)
{
    return GetZZPointOfType(liangId, id, m_refill->facts.ComType(id), pts);
}

int CLiangLogic::GetZZPointOfType(AcDbObjectId liangId, AcDbObjectId id, int t, AcGePoint3dArray& pts)
{
    if (isBeamType(t))
        return GetZZPoint_Liang(liangId, id, pts);
    if (isPoleType(t))
        return GetZZPoint_Pole(liangId, id, pts);
    if (t == 317)
        return GetZZPoint_Rfq(liangId, id, pts);
    if ((t >= 300 && t <= 399) || t == 501)
        return GetZZPoint_Qiang(liangId, id, pts);
    return 0;
}

int CLiangLogic::GetZZPoint_Liang(AcDbObjectId liangId, AcDbObjectId otherId, AcGePoint3dArray& pts)
{
    BeamSide mine;
    readSide(m_refill->facts, liangId, mine);
    std::vector<tessarel::geo::AxisBox> none;
    const Covers covers(none);
    beamOnBeam(m_refill->facts, m_refill->crossings, mine, otherId, pts, covers, EndsAsked(mine, covers));
    return 1;
}

int CLiangLogic::GetZZPoint_Pole(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts)
{
    BeamSide mine;
    readSide(m_refill->facts, liangId, mine);
    return poleOn(m_refill->facts, m_refill->crossings, mine, id, pts);
}

int CLiangLogic::GetZZPoint_Qiang(AcDbObjectId liangId, AcDbObjectId wallId, AcGePoint3dArray& pts)
{
    TKvAcDbOpenAcTion<CKvAcLiang> openLiang;
    TKvAcDbOpenAcTion<CKvAcWall> openWall;
    CKvAcLiang* liang = nullptr;
    CKvAcWall* wall = nullptr;
    if (openLiang.Open(liang, liangId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    const CGeBorder beam = liang->GetBorder();
    openLiang.Close();
    if (openWall.Open(wall, wallId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    const CGeBorder centre = wall->GetBorder();
    const double thickness = wall->GetQH();
    openWall.Close();

    AcDbPolyline bandPoly;
    GetPolyByBorder(centre, 5, thickness == 0 ? 10 : thickness / 2, bandPoly);
    CGeArea band;
    band.ResignFrom(bandPoly);
    int count = 0;
    AcGePoint3dArray meets;
    band.IntersectWith(beam, count, meets, 1e-6);
    auto onBand = [&](const AcGePoint3d& pt) {
        int index = 0;
        return !band.IsPtOut(pt, 0) || band.GetPtOn(pt, index, 1e-6);
    };
    if (count > 0 && !band.IsEmpty()) {
        if (onBand(beam.GetPointBegin())) {
            pts.append(beam.GetPointBegin());
        } else if (onBand(beam.GetPointEnd())) {
            pts.append(beam.GetPointEnd());
        } else if (!CGeLineOpr::Instance()->IsParallel(beam, centre, 0.087, 1.0)) {
            int crossCount = 0;
            AcGePoint3dArray crossings;
            beam.IntersectWith(centre, crossCount, crossings, 1.0);
            for (int i = 0; i < crossings.length() && i < 2; ++i)
                pts.append(crossings[i]);
        }
    }
    // The wall's outline, kept with its facts, is met again for every beam it carries.
    if (const CLiangSupportFacts::Outline outline = m_refill->facts.Bound(wallId); outline.poly) {
        if (outline.IsPtIn(beam.GetPointBegin()))
            pts.insertAt(0, beam.GetPointBegin());
        if (outline.IsPtIn(beam.GetPointEnd()))
            pts.append(beam.GetPointEnd());
    }
    return 1;
}

int CLiangLogic::GetZZPoint_Rfq(AcDbObjectId liangId, AcDbObjectId id, AcGePoint3dArray& pts)
{
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(id, outline))
        return 0;
    const CGeBorder beam = CGeLineOpr::Instance()->CreateBorder(liangId);
    const bool inside = !CKVGeoOpr::IsPtOut(beam.GetPointBegin(), outline, 1.0) &&
                        !CKVGeoOpr::IsPtOut(beam.GetPointEnd(), outline, 1.0);
    if (!inside) {
        AcGePoint3d closest;
        if (CommonLogic::GetClosestPtOnEnt(ComAct::GetInsertPt(id), liangId, closest))
            pts.append(closest);
    }
    return pts.isEmpty() ? 0 : 1;
}

void CLiangLogic::GetPolyByBorder(const CGeBorder& border, double extension, double halfWidth,
                                  AcDbPolyline& poly) const
{
    CGeBorder extended = border;
    extended.ExtendDist(extension, 1);
    extended.ExtendDist(extension, 0);
    const AcGeVector3d d = extended.GetVectorLCent();
    CGeBorder left = extended, right = extended;
    if (!left.MoveByZoom(AcGeVector3d(-d.y, d.x, 0), halfWidth) ||
        !right.MoveByZoom(AcGeVector3d(d.y, -d.x, 0), halfWidth))
        return;
    addVertex(poly, left.GetPointBegin(), left.GetBulge());
    addVertex(poly, left.GetPointEnd(), 0.0);
    addVertex(poly, right.GetPointEnd(), -right.GetBulge());
    addVertex(poly, right.GetPointBegin(), 0.0);
    poly.setClosed(true);
}

int CLiangLogic::IsLiangParallel(AcDbObjectId a, AcDbObjectId b)
{
    return CLiangCentreLines::Parallel(CLiangCentreLines::Of(a), CLiangCentreLines::Of(b)) ? 1 : 0;
}

void CLiangLogic::SetKua(CKvAcLiangKua* kua, const CGeBorder& border)
{
    if (!kua)
        return;
    const CGeBorder own(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge());
    if (own.GetVectorLCent().angleTo(border.GetVectorLCent()) < kPi / 2) {
        kua->SetBeginPoint(border.GetPointBegin());
        kua->SetEndPoint(border.GetPointEnd());
        kua->SetBulge(border.GetBulge());
    } else {
        kua->SetBeginPoint(border.GetPointEnd());
        kua->SetEndPoint(border.GetPointBegin());
        kua->SetBulge(-border.GetBulge());
    }
}

void CLiangLogic::SetKua(CKvAcLiangKua* kua, AcDbObjectId id)
{
    if (!kua)
        return;
    SetKua(kua, CGeLineOpr::Instance()->CreateBorder(id));
}

void CLiangLogic::SetKua(CKvAcLiangKua* kua, const CArray<CGeBorder>& borders)
{
    if (borders.IsEmpty())
        return;
    if (borders.GetSize() == 1)
        SetKua(kua, borders[0]);
    else
        SetKua(kua, CGeBorder(borders[0].GetPointBegin(), borders[borders.GetSize() - 1].GetPointEnd(), 0.0));
}

int CLiangLogic::GetLiangJoinedDZZ(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                   AcGePoint3d& out)
{
    const AcGePoint3d middle = p1 + (p3 - p1) / 2.0;
    if (p2.distanceTo(middle) < 1)
        return 0;
    out = middle;
    return 1;
}

int CLiangLogic::DeleteXJ(const CGeArea& area, AcDbObjectIdArray& ids, int remove, int wall)
{
    for (int i = 0; i < ids.length();) {
        CGeArea member;
        bool has = false;
        if (wall) {
            TKvAcDbOpenAcTion<CKvAcWall> open;
            CKvAcWall* w = nullptr;
            AcDbPolyline outline;
            if (open.Open(w, ids[i], AcDb::kForRead, false, L"LiangLogic", __LINE__) == Acad::eOk &&
                w->GetBoundActual(outline))
                has = member.ResignFrom(outline) != 0;
        } else {
            has = SLPubFun::GetBound(ids[i], member) != 0;
        }
        AcGePoint3dArray crossings;
        const bool overlaps = has && (member.IntersectWith(area, crossings) > 0 || member.IsCover(area, 1e-6) ||
                                      area.IsCover(member, 1e-6) || member.IsSame(area, 1e-6));
        if (!overlaps) {
            ++i;
            continue;
        }
        if (!remove)
            return 1;
        ids.removeAt(i);
    }
    return 0;
}
