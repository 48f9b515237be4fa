#include "ObjOutline.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/PolylineWorldPoints.h"
#include "suite/kernel/SLPubFun.h"

namespace tessarel::suite::kernel {
namespace {

// The points of an outline that stand for it in the depth test: vertices and border middles.
void samplePoints(const CGeArea& area, std::vector<AcGePoint3d>& pts)
{
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder& b = area.BorderAt(i);
        pts.push_back(b.GetPointBegin());
        pts.push_back(b.GetPointLCent());
    }
}

// What a box test allows beyond a box, for the rounding of the borders inside it.
constexpr double kBoxSlack = 1e-6;
// What the box test of a reach inside leaves to the exact test, well above the rounding of the
// distances it decides on.
constexpr double kDepthSlack = 1e-3;
static_assert(kDepthSlack <= kOutlineReach);

// Four points, each at a corner of the box with width both ways (its code: 1 for x at hi, 2 for
// y at hi), the next one a corner beside it (codes differing in one bit), all four corners met.
template <class PointAt>
bool cornersInTurn(const AcGePoint3d& lo, const AcGePoint3d& hi, PointAt pointAt)
{
    unsigned code[4];
    for (int i = 0; i < 4; ++i) {
        const AcGePoint2d p = pointAt(i);
        const unsigned cx = p.x == hi.x ? 1u : p.x == lo.x ? 0u : 4u;
        const unsigned cy = p.y == hi.y ? 2u : p.y == lo.y ? 0u : 4u;
        if ((cx | cy) & 4u)
            return false;
        code[i] = cx | cy;
    }
    unsigned corners = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned step = code[i] ^ code[(i + 1) & 3];
        if (step == 0 || step == 3)
            return false;
        corners |= 1u << code[i];
    }
    return corners == 0xF;
}

// The area is the box itself: four borders of nonzero length along x or y, one from each corner
// of the box to the next; or, for a box of no width along x or y, the one border from its least
// corner to its greatest. The borders are straight: the callers know it already. made: the
// vertices the area was made of, when the caller has them.
bool fillsBox(const CGeArea& area, const AcDbExtents& box, std::span<const AcDbPolyline::Vertex> made = {})
{
    const int count = area.GetBorderCount();
    if ((count != 1 && count != 4) || box.isEmpty())
        return false;
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    if (!std::isfinite(hi.x - lo.x) || !std::isfinite(hi.y - lo.y))
        return false;
    if (count == 1) {
        const CGeBorder& b = area.BorderAt(0);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        return (lo.x < hi.x) != (lo.y < hi.y) && p.x == lo.x && p.y == lo.y && q.x == hi.x && q.y == hi.y;
    }
    if (!(lo.x < hi.x && lo.y < hi.y))
        return false;
    // Four borders of four vertices: each begins at its vertex and ends at the next one's.
    if (made.size() == 4)
        return cornersInTurn(lo, hi, [&](int i) { return made[static_cast<std::size_t>(i)].point; });
    // Else each border ends where the next begins, and a border runs along x or y exactly when its
    // corners' codes differ in one bit. The borders lie side by side in the area.
    const CGeBorder* side = &area.BorderAt(0);
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d q = side[i].GetPointEnd(), next = side[(i + 1) & 3].GetPointBegin();
        if (q.x != next.x || q.y != next.y)
            return false;
    }
    return cornersInTurn(lo, hi, [&](int i) {
        const AcGePoint3d p = side[i].GetPointBegin();
        return AcGePoint2d(p.x, p.y);
    });
}

// Two outlines that are their boxes come as near as their boxes: the boxes' plan distance
// answers the border walk, except within a slack of the tolerance, well above the
// rounding of the walk's distances, where the walk decides.
constexpr double kBoxDistanceSlack = 1e-3;
static_assert(kBoxDistanceSlack <= kOutlineReach);
int boxesWithin(const AcDbExtents& a, const AcDbExtents& b, double tol)
{
    const AcGePoint3d alo = a.minPoint(), ahi = a.maxPoint(), blo = b.minPoint(), bhi = b.maxPoint();
    const double dx = std::max({alo.x - bhi.x, blo.x - ahi.x, 0.0});
    const double dy = std::max({alo.y - bhi.y, blo.y - ahi.y, 0.0});
    // Most boxes a query meets lie side by side, apart along one axis only: the distance is that
    // gap, as hypot answers it exactly, without the call.
    const double d = dx == 0.0 ? dy : dy == 0.0 ? dx : std::hypot(dx, dy);
    if (d < tol - kBoxDistanceSlack)
        return 1;
    if (d > tol + kBoxDistanceSlack)
        return 0;
    return -1;
}

// Inlined: every pair of outlines a query tests asks it first.
[[gnu::always_inline]] inline bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b, double gap)
{
    const AcGePoint3d alo = a.minPoint(), ahi = a.maxPoint(), blo = b.minPoint(), bhi = b.maxPoint();
    return alo.x <= bhi.x + gap && blo.x <= ahi.x + gap && alo.y <= bhi.y + gap && blo.y <= ahi.y + gap;
}

bool boxHolds(const AcDbExtents& box, const AcGePoint3d& pt)
{
    return pt.x >= box.minPoint().x - kBoxSlack && pt.x <= box.maxPoint().x + kBoxSlack &&
           pt.y >= box.minPoint().y - kBoxSlack && pt.y <= box.maxPoint().y + kBoxSlack;
}

double outlineDistance(const CGeArea& area, const AcGePoint3d& pt)
{
    double best = HUGE_VAL;
    for (int i = 0; i < area.GetBorderCount(); ++i)
        best = std::min(best, area.BorderAt(i).GetClosestDist(pt, 0));
    return best;
}

bool inside(const CGeArea& area, const AcGePoint3d& pt)
{
    return area.IsPtOut(pt, 1e-6) == 0;
}

// The plan box of a straight border's ends. Arcs have none here: a bulge reaches beyond its ends,
// and arcs are few, so they go without the box test.
struct BorderBox {
    bool straight = false;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};

BorderBox boxOf(const CGeBorder& b)
{
    BorderBox box;
    if (b.IsArc())
        return box;
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    box.straight = true;
    box.x0 = std::min(p.x, q.x);
    box.x1 = std::max(p.x, q.x);
    box.y0 = std::min(p.y, q.y);
    box.y1 = std::max(p.y, q.y);
    return box;
}

// Both boxes straight and farther apart than gap along x or y.
bool boxesApart(const BorderBox& a, const BorderBox& b, double gap)
{
    return a.straight && b.straight &&
           !(a.x0 <= b.x1 + gap && b.x0 <= a.x1 + gap && a.y0 <= b.y1 + gap && b.y0 <= a.y1 + gap);
}

// Whether the two outlines' borders cross or come within tol (tol >= 0). For borders that do not
// cross, the nearest points are taken at each border's ends and middle against the other border:
// exact for straight borders, and for arcs at those points. Straight borders whose boxes lie
// farther apart than tol (or than the crossing test's own reach) can neither cross nor come
// within tol, so they are passed over; the first pair that settles it ends the walk.
bool bordersWithin(const CGeArea& a, const CGeArea& b, double tol)
{
    constexpr double kCrossTol = 1e-6;
    const double gap = std::max(tol, 2.0 * kCrossTol) + kBoxSlack;
    // Most outlines have a few sides: their boxes stay on the stack.
    constexpr int kOnStack = 16;
    BorderBox onStack[kOnStack];
    std::vector<BorderBox> onHeap;
    const int countB = b.GetBorderCount();
    BorderBox* boxesB = onStack;
    if (countB > kOnStack) {
        onHeap.resize(static_cast<std::size_t>(countB));
        boxesB = onHeap.data();
    }
    for (int j = 0; j < countB; ++j)
        boxesB[j] = boxOf(b.BorderAt(j));
    AcGePoint3dArray pts;
    for (int i = 0; i < a.GetBorderCount(); ++i) {
        const CGeBorder& ba = a.BorderAt(i);
        const BorderBox boxA = boxOf(ba);
        for (int j = 0; j < countB; ++j) {
            if (boxesApart(boxA, boxesB[j], gap))
                continue;
            const CGeBorder& bb = b.BorderAt(j);
            int count = 0;
            if (ba.IntersectWith(bb, count, pts, kCrossTol) > 0)
                return true;
            for (const CGeBorder* from : {&ba, &bb}) {
                const CGeBorder& to = from == &ba ? bb : ba;
                if (to.GetClosestDist(from->GetPointBegin(), 0) <= tol || to.GetClosestDist(from->GetPointEnd(), 0) <= tol ||
                    to.GetClosestDist(from->GetPointLCent(), 0) <= tol)
                    return true;
            }
        }
    }
    return false;
}

// Farther than depth from every border. A border whose distance is not a number is passed
// over, as the nearest of all borders' distances passes it over.
bool fartherThan(const CGeArea& area, const AcGePoint3d& pt, double depth)
{
    for (int i = 0; i < area.GetBorderCount(); ++i)
        if (area.BorderAt(i).GetClosestDist(pt, 0) <= depth)
            return false;
    return true;
}

// The outline's own points and, besides them, a point just over depth inside each border's
// middle: two outlines that run along each other (a bar bounded by its slab's outline) meet
// deep inside though none of their own points does.
const std::vector<AcGePoint3d>& reachPoints(const ObjOutline& from, double depth)
{
    ObjOutline::Reach& reach = from.reach;
    if (reach.depth == depth)
        return reach.points;
    const int count = from.area.GetBorderCount();
    reach.points.clear();
    reach.points.reserve(3 * static_cast<std::size_t>(count));
    samplePoints(from.area, reach.points);
    const double inward = from.area.GetPlaneVct().z < 0 ? -1.0 : 1.0;
    const bool fromBoxed = !from.box.isEmpty();
    for (int i = 0; i < count; ++i) {
        const CGeBorder& b = from.area.BorderAt(i);
        // The border's middle, as its sample point gave it.
        const AcGePoint3d middle = reach.points[2 * static_cast<std::size_t>(i) + 1];
        const AcGePoint3d deeper = middle + b.GetLeftVector() * (inward * (depth + 1e-3));
        if ((!fromBoxed || boxHolds(from.box, deeper)) && inside(from.area, deeper))
            reach.points.push_back(deeper);
    }
    reach.depth = depth;
    return reach.points;
}

// A point beyond an outline's box is outside it: the box settles most points of a floor before
// the exact test walks the borders. A point inside a closed outline and farther than depth from
// it lies as far inside the outline's box (a ray from it to the box's side crosses the outline
// first), so the box drawn in by depth, less a slack well above the rounding of the distances,
// settles the points near the box's sides too.
bool reachesInto(const ObjOutline& into, const ObjOutline& from, double depth)
{
    const bool intoBoxed = !into.box.isEmpty();
    const double inset = depth - kDepthSlack;
    const AcGePoint3d lo = into.box.minPoint(), hi = into.box.maxPoint();
    for (const AcGePoint3d& p : reachPoints(from, depth)) {
        if (intoBoxed && (!boxHolds(into.box, p) || p.x < lo.x + inset || p.x > hi.x - inset ||
                          p.y < lo.y + inset || p.y > hi.y - inset))
            continue;
        // Farther than depth from every border, the point lies on none: the winding alone
        // (a test with no tolerance for borders) tells inside from outside.
        if (fartherThan(into.area, p, depth) && into.area.IsPtOut(p, -1.0) == 0)
            return true;
    }
    return false;
}

// outlineOfBox(box), made in o (given empty).
void fillFromBox(const AcDbExtents& box, ObjOutline& o)
{
    if (box.isEmpty())
        return;
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    o.box = box;
    // A rectangle of no width along x or y encloses nothing (its sides there and back cancel):
    // it is not tried as an area. The rectangle is setRectangle's, at elevation 0, read without
    // making its polyline.
    bool rectangle = false;
    if (lo.x != hi.x && lo.y != hi.y) {
        const AcDbPolyline::Vertex corners[] = {
            {AcGePoint2d(lo.x, lo.y)}, {AcGePoint2d(hi.x, lo.y)}, {AcGePoint2d(hi.x, hi.y)}, {AcGePoint2d(lo.x, hi.y)}};
        rectangle = o.area.ResignFrom(corners, 0.0, true);
    }
    if (!rectangle) {
        // A box without width (a point or a segment): a zero-length outline is not an area,
        // so a degenerate box stands as its two corners joined.
        const CGeBorder diagonal[] = {CGeBorder(lo, AcGePoint3d(hi.x, hi.y, lo.z))};
        o.area.Set(diagonal);
    }
    // Its borders are the rectangle's sides or the one between its corners: none is an arc.
    o.isBox = fillsBox(o.area, o.box);
}

// The box of the vertices where getPointAt places them, made in o (given empty) as outlineOfBox
// makes it.
void fillFromPoints(const AcDbPolyline& poly, ObjOutline& o)
{
    AcDbExtents box;
    tessarel::suite::entities::forEachWorldPoint(poly, [&box](unsigned, const AcGePoint3d& pt) { box.addPoint(pt); });
    fillFromBox(box, o);
}

} // namespace

ObjOutline outlineOfPoly(const AcDbPolyline& poly)
{
    ObjOutline o;
    if (!exactOutlineOf(poly.vertices(), poly.elevation(), poly.closed(), o))
        fillFromPoints(poly, o);
    return o;
}

ObjOutline outlineOfPolyPoints(const AcDbPolyline& poly)
{
    ObjOutline o;
    fillFromPoints(poly, o);
    return o;
}

bool exactOutlineOf(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed, ObjOutline& o)
{
    if (!o.area.ResignFrom(vertices, z, closed))
        return false;
    o.exact = true;
    // An outline with an arc is no box: the box test need not ask the borders again.
    bool straight = true;
    const int count = o.area.GetBorderCount();
    const CGeBorder* borders = &o.area.BorderAt(0); // side by side in the area
    for (int i = 0; i < count; ++i) {
        const CGeBorder& b = borders[i];
        o.box.addPoint(b.GetPointBegin());
        // An arc's bulge reaches beyond its ends: its middle and the circle's box bound it.
        if (b.IsArc()) {
            straight = false;
            const AcGePoint3d c = b.GetPointCent();
            const double r = b.GetRadius();
            o.box.addPoint(AcGePoint3d(c.x - r, c.y - r, c.z));
            o.box.addPoint(AcGePoint3d(c.x + r, c.y + r, c.z));
        }
    }
    o.isBox = straight && fillsBox(o.area, o.box, vertices);
    return true;
}

AcDbExtents boxAroundPoly(const AcDbPolyline& poly)
{
    return boxAroundVertices(poly.vertices(), poly.elevation(), poly.closed());
}

AcDbExtents boxAroundVertices(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed)
{
    // The area's borders begin at vertices; its arcs are the polyline's, made the same way, so
    // their circles' boxes are those outlineOfPoly adds. Without an area the vertices' box stands.
    AcDbExtents box;
    const unsigned n = static_cast<unsigned>(vertices.size());
    for (unsigned i = 0; i < n; ++i) {
        const AcGePoint2d p = vertices[i].point;
        box.addPoint(AcGePoint3d(p.x, p.y, z));
        const double bulge = vertices[i].bulge;
        if (n < 2 || (i == n - 1 && !closed) || bulge == 0.0)
            continue;
        const AcGePoint2d q = vertices[i == n - 1 ? 0 : i + 1].point;
        const CGeBorder b(AcGePoint3d(p.x, p.y, z), AcGePoint3d(q.x, q.y, z), bulge);
        if (b.IsArc()) {
            const AcGePoint3d c = b.GetPointCent();
            const double r = b.GetRadius();
            box.addPoint(AcGePoint3d(c.x - r, c.y - r, c.z));
            box.addPoint(AcGePoint3d(c.x + r, c.y + r, c.z));
        }
    }
    return box;
}

ObjOutline outlineOfBox(const AcDbExtents& box)
{
    ObjOutline o;
    fillFromBox(box, o);
    return o;
}

ObjOutline outlineOfObject(AcDbObjectId id, const AcDbExtents* indexed)
{
    AcDbPolyline poly;
    if (SLPubFun::GetBound(id, poly)) {
        ObjOutline o = outlineOfPoly(poly);
        if (!o.empty())
            return o;
    }
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
        AcDbExtents ext;
        const bool has = entity->getGeomExtents(ext) == Acad::eOk;
        entity->close();
        if (has)
            return outlineOfBox(ext);
    }
    return indexed ? outlineOfBox(*indexed) : ObjOutline();
}

namespace {
// Each outline lies in its box: boxes farther apart than the tolerance settle it at once.
// A point farther than -tol inside an outline lies as far inside its box, so boxes that
// overlap by less than that (neighbours sharing a side) cannot reach into each other.
double meetingGap(double tol)
{
    return tol < 0.0 ? tol + kDepthSlack : tol + kBoxSlack;
}
bool boxMayHoldMeeting(const AcDbExtents& aBox, const AcDbExtents& bBox, double tol)
{
    const bool boxed = !aBox.isEmpty() && !bBox.isEmpty();
    return !boxed || boxesMeet(aBox, bBox, meetingGap(tol));
}
} // namespace

bool boxesMayMeet(const ObjOutline& a, const ObjOutline& b, double tol)
{
    return !a.empty() && !b.empty() && boxMayHoldMeeting(a.box, b.box, tol);
}

bool boxMayMeet(const ObjOutline& a, const AcDbExtents& bBox, double tol)
{
    return boxMayHoldMeeting(a.box, bBox, tol);
}

bool outlinesMeet(const ObjOutline& a, const ObjOutline& b, double tol)
{
    // boxesMayMeet, with the boxes asked once whether they are empty.
    if (a.empty() || b.empty())
        return false;
    const bool boxed = !a.box.isEmpty() && !b.box.isEmpty();
    if (boxed && !boxesMeet(a.box, b.box, meetingGap(tol)))
        return false;
    if (tol < 0.0)
        return reachesInto(a, b, -tol) || reachesInto(b, a, -tol);
    if (a.isBox && b.isBox) {
        const int within = boxesWithin(a.box, b.box, tol);
        if (within >= 0)
            return within == 1;
        // Boxes that overlap or touch share a point, and so do the outlines that fill them.
        if (boxesMeet(a.box, b.box, 0.0))
            return true;
    }
    // One outline's first vertex inside the other: the filled outlines overlap.
    const AcGePoint3d firstA = a.area.BorderAt(0).GetPointBegin(), firstB = b.area.BorderAt(0).GetPointBegin();
    if (((!boxed || boxHolds(a.box, firstB)) && inside(a.area, firstB)) ||
        ((!boxed || boxHolds(b.box, firstA)) && inside(b.area, firstA)))
        return true;
    return bordersWithin(a.area, b.area, tol);
}

double distanceTo(const ObjOutline& a, const AcGePoint3d& pt)
{
    if (a.empty())
        return HUGE_VAL;
    return inside(a.area, pt) ? 0.0 : outlineDistance(a.area, pt);
}

bool comesWithin(const ObjOutline& a, const AcGePoint3d& pt, double radius)
{
    // The box holds the borders' first points and their arcs; a border's end lies at the next
    // one's first point or within a null border's length of it, which the slack covers.
    constexpr double kEndSlack = 1e-3;
    static_assert(kEndSlack <= kOutlineReach);
    if (!a.box.isEmpty()) {
        const double reach = radius + kEndSlack;
        const AcGePoint3d lo = a.box.minPoint(), hi = a.box.maxPoint();
        if (pt.x < lo.x - reach || pt.x > hi.x + reach || pt.y < lo.y - reach || pt.y > hi.y + reach)
            return false;
        // An outline that is its box is as far from the point as its box: that distance answers
        // the border walk, except within a slack of the radius well above the rounding of the
        // walk's distances at these coordinates, where the walk decides.
        if (a.isBox) {
            const double dx = std::max({lo.x - pt.x, pt.x - hi.x, 0.0});
            const double dy = std::max({lo.y - pt.y, pt.y - hi.y, 0.0});
            const double d = dx == 0.0 ? dy : dy == 0.0 ? dx : std::hypot(dx, dy);
            const double size = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y),
                                          std::fabs(pt.x), std::fabs(pt.y)});
            const double slack = kBoxDistanceSlack + 1e-9 * (1.0 + size);
            if (d < radius - slack)
                return true;
            if (d > radius + slack)
                return false;
        }
    }
    return distanceTo(a, pt) <= radius;
}

} // namespace tessarel::suite::kernel
