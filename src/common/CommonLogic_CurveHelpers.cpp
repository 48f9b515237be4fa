/*
 * Helpers for chaining borders, moving and turning points and vectors, and converting between
 * bulges, arcs and curve objects. Bulges follow the polyline convention: the tangent of a quarter
 * of the included angle, positive for a counterclockwise arc and zero for a straight segment.
 * Several functions change their arguments in place as well as returning a result, and the
 * list-filling ones append without clearing, so callers pass empty lists when they want only the
 * new entries.
 */
#include "common/CommonLogic_CurveHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/AcDbArc.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "common/EntBorders.h"
#include "common/PolylineSegments.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/GeBorder.h"

namespace CommonLogic {

namespace {

double AngleAbout(const AcGePoint3d& centre, const AcGePoint3d& pt)
{
    return std::atan2(pt.y - centre.y, pt.x - centre.x);
}

// Centre of the circle through three points in the x-y plane; false when they are collinear.
bool CircleCentre(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& centre)
{
    // Four times the signed area of the triangle, so it vanishes for collinear or coincident
    // points, and dividing by it would fail.
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-12)
        return false;
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    centre = AcGePoint3d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                         (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
    return true;
}

} // namespace

int GetChainedBorderEnds(const AcDbObjectIdArray& ids, AcGePoint3dArray& begins,
                         AcGePoint3dArray& ends, AcArray<int>& kept)
{
    for (int i = 0; i < ids.length(); ++i) {
        const CGeBorder border = detail::BorderOf(ids[i]);
        if (border.IsNull())
            return 0;
        AcGePoint3d begin = border.GetPointBegin();
        AcGePoint3d end = border.GetPointEnd();
        int asRead = 1;
        if (i > 0) {
            const AcGePoint3d previousEnd = ends[ends.length() - 1];
            // The end nearer the previous border's end becomes the begin; a tie also swaps. After
            // (0,0)-(4000,0), a border read as (7000,0)-(4000,0) has distances 3000 and 0, so it
            // is turned round and kept gets 0. The first border keeps its direction as read. A
            // null border later on returns 0 but leaves the entries already appended.
            if (!(begin.distanceTo(previousEnd) < end.distanceTo(previousEnd))) {
                std::swap(begin, end);
                asRead = 0;
            }
        }
        begins.append(begin);
        ends.append(end);
        kept.append(asRead);
    }
    return 1;
}

AcGePoint3d MovePointBy(AcGePoint3d& pt, const AcGeVector3d& offset)
{
    pt += offset;
    return pt;
}

AcGePoint3d MovePointAlong(AcGePoint3d& pt, AcGeVector3d& dir, double dist)
{
    // dir is changed too and ends as the offset applied: (3,4,0) with dist 10 becomes (6,8,0). A
    // negative dist moves backwards and leaves dir reversed.
    dir.normalize();
    dir *= dist;
    pt += dir;
    return pt;
}

AcGeVector3d RotateByVectorAngle(AcGeVector3d& v, const AcGeVector3d& ref)
{
    // Expresses v in a frame whose x axis runs along ref: with ref (0,1,0), v (0,5,0) becomes
    // (5,0,0). A zero ref gives angle 0 and leaves v as it was.
    v.rotateBy(-std::atan2(ref.y, ref.x), AcGeVector3d::kZAxis);
    return v;
}

int IsPtInPointsExtents(const AcGePoint3d& pt, const AcGePoint3dArray& pts)
{
    if (pts.length() < 2)
        return 0;
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (int i = 1; i < pts.length(); ++i) {
        minX = std::min(minX, pts[i].x);
        maxX = std::max(maxX, pts[i].x);
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    // Points on the edge of the extents count as inside, and z is ignored.
    return pt.x >= minX && pt.x <= maxX && pt.y >= minY && pt.y <= maxY ? 1 : 0;
}

int GetPolyStartTangent(const AcDbPolyline& poly, const AcGePoint3d& pt, AcGeVector3d& dir)
{
    if (poly.numVerts() < 2)
        return 0;
    AcGePoint3d first;
    AcGePoint3d second;
    double bulge = 0.0;
    poly.getPointAt(0, first);
    poly.getPointAt(1, second);
    poly.getBulgeAt(0, bulge);
    // On a nearly straight first segment pt plays no part and dir is the whole chord, not a unit
    // vector.
    if (std::fabs(bulge) < 1e-4) {
        dir = second - first;
        return 1;
    }
    const AcGePoint3d centre = CGeBorder(first, second, bulge).GetPointCent();
    // The vector from pt to the centre, turned a quarter, points along the direction of travel.
    // For a positive bulge about (0,0) and pt (1,0), (-1,0) turned by -90 degrees gives (0,1). Its
    // length is the distance from pt to the centre.
    dir = centre - pt;
    dir.rotateBy(bulge > 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2, AcGeVector3d::kZAxis);
    return 1;
}

double GetArcBulge3Pt(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end)
{
    AcGePoint3d centre;
    if (!CircleCentre(start, middle, end, centre))
        return 0.0;
    const AcGeVector3d toStart = start - centre;
    const AcGeVector3d toMiddle = middle - centre;
    const AcGeVector3d toEnd = end - centre;
    double a = toStart.angleTo(toEnd);
    // angleTo gives at most pi, so a is first the shorter way round. If the middle point is off
    // that side, its two angles add up to more than a and the longer way is taken. Start (1,0),
    // middle (-1,0), end (0,1): a is 90 degrees, the sum is 270, so a becomes 270 and the bulge
    // about -2.414, negative because the path turns clockwise. The 0.1 absorbs rounding.
    if (toMiddle.angleTo(toStart) + toMiddle.angleTo(toEnd) > a + 0.1)
        a = 2.0 * std::numbers::pi - a;
    const double bulge = std::tan(a / 4.0);
    const double turn = (middle - start).crossProduct(end - middle).z;
    return turn < 0 ? -bulge : bulge;
}

AcDbCurve* MakeSegmentCurve(const AcGePoint3d& p0, const AcGePoint3d& p1, double bulge, double tol)
{
    if (std::fabs(bulge) > tol) {
        const CGeBorder arc(p0, p1, bulge);
        const AcGePoint3d centre = arc.GetPointCent();
        double startAngle = AngleAbout(centre, p0);
        double endAngle = AngleAbout(centre, p1);
        // AcDbArc runs counterclockwise from its start angle to its end angle, so a clockwise
        // segment needs them exchanged. The arc then starts at p1, and callers must not rely on it
        // running from p0.
        if (bulge < 0)
            std::swap(startAngle, endAngle);
        return new AcDbArc(centre, arc.GetRadius(), startAngle, endAngle);
    }
    return new AcDbLine(AcGePoint3d(p0.x, p0.y, 0.0), AcGePoint3d(p1.x, p1.y, 0.0));
}

int ExplodePolyToCurves(const AcDbPolyline& poly, AcArray<AcDbCurve*>& curves)
{
    int made = 0;
    ForEachPolylineSegment(poly, [&](const AcGePoint3d& p0, const AcGePoint3d& p1, double bulge) {
        // The curves are newly allocated and handed over as raw pointers in the list; nothing here
        // deletes them.
        if (AcDbCurve* curve = MakeSegmentCurve(p0, p1, bulge, 0.0001)) {
            curves.append(curve);
            ++made;
        }
    });
    return made > 0 ? 1 : 0;
}

int HasDistinctVertices(const AcDbPolyline& poly)
{
    if (poly.numVerts() < 2)
        return 0;
    // The vertices are gathered in a list of their own, so merging equal points leaves the
    // polyline unchanged.
    AcGePoint3dArray pts;
    for (unsigned int i = 0; i < poly.numVerts(); ++i) {
        AcGePoint3d pt;
        poly.getPointAt(i, pt);
        pts.append(pt);
    }
    return KvFun::ent::MoveSamePoints(pts, 1e-6) >= 2 ? 1 : 0;
}

} // namespace CommonLogic
