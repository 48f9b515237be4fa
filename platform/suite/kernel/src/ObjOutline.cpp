#include "ObjOutline.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "mfc/CArray.h"
#include "suite/kernel/SLPubFun.h"

namespace tessarel::suite::kernel {
namespace {

// The points of an outline that stand for it in the depth test: vertices and border middles.
void samplePoints(const CGeArea& area, std::vector<AcGePoint3d>& pts)
{
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder b = area.GetBorder(i);
        pts.push_back(b.GetPointBegin());
        pts.push_back(b.GetPointLCent());
    }
}

// What a box test allows beyond a box, for the rounding of the borders inside it.
constexpr double kBoxSlack = 1e-6;

bool boxesMeet(const AcDbExtents& a, const AcDbExtents& b, double gap)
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
        best = std::min(best, area.GetBorder(i).GetClosestDist(pt, 0));
    return best;
}

bool inside(const CGeArea& area, const AcGePoint3d& pt)
{
    return area.IsPtOut(pt, 1e-6) == 0;
}

// Distance between the two outlines' borders. For borders that do not cross, the nearest points
// are taken at each border's ends and middle against the other border: exact for straight
// borders, and for arcs at those points.
double borderDistance(const CGeArea& a, const CGeArea& b)
{
    double best = HUGE_VAL;
    AcGePoint3dArray pts;
    for (int i = 0; i < a.GetBorderCount(); ++i) {
        const CGeBorder ba = a.GetBorder(i);
        for (int j = 0; j < b.GetBorderCount(); ++j) {
            const CGeBorder bb = b.GetBorder(j);
            int count = 0;
            if (ba.IntersectWith(bb, count, pts, 1e-6) > 0)
                return 0.0;
            for (const CGeBorder* from : {&ba, &bb}) {
                const CGeBorder& to = from == &ba ? bb : ba;
                best = std::min({best, to.GetClosestDist(from->GetPointBegin(), 0),
                                 to.GetClosestDist(from->GetPointEnd(), 0),
                                 to.GetClosestDist(from->GetPointLCent(), 0)});
            }
        }
    }
    return best;
}

// Besides the outline's own points, a point just over depth inside each border's middle: two
// outlines that run along each other (a bar bounded by its slab's outline) meet deep inside
// though none of their own points does.
// A point beyond an outline's box is outside it: the box settles most points of a floor before
// the exact test walks the borders.
bool reachesInto(const ObjOutline& into, const ObjOutline& from, double depth)
{
    std::vector<AcGePoint3d> pts;
    samplePoints(from.area, pts);
    const double inward = from.area.GetPlaneVct().z < 0 ? -1.0 : 1.0;
    const bool fromBoxed = !from.box.isEmpty(), intoBoxed = !into.box.isEmpty();
    for (int i = 0; i < from.area.GetBorderCount(); ++i) {
        const CGeBorder b = from.area.GetBorder(i);
        const AcGePoint3d deeper = b.GetPointLCent() + b.GetLeftVector() * (inward * (depth + 1e-3));
        if ((!fromBoxed || boxHolds(from.box, deeper)) && inside(from.area, deeper))
            pts.push_back(deeper);
    }
    for (const AcGePoint3d& p : pts) {
        if (intoBoxed && !boxHolds(into.box, p))
            continue;
        // Farther than depth from every border, the point lies on none: the winding alone
        // (a test with no tolerance for borders) tells inside from outside.
        if (outlineDistance(into.area, p) > depth && into.area.IsPtOut(p, -1.0) == 0)
            return true;
    }
    return false;
}

} // namespace

ObjOutline outlineOfPoly(const AcDbPolyline& poly)
{
    ObjOutline o;
    if (o.area.ResignFrom(poly)) {
        o.exact = true;
        for (int i = 0; i < o.area.GetBorderCount(); ++i) {
            const CGeBorder b = o.area.GetBorder(i);
            o.box.addPoint(b.GetPointBegin());
            // An arc's bulge reaches beyond its ends: its middle and the circle's box bound it.
            if (b.IsArc()) {
                const AcGePoint3d c = b.GetPointCent();
                const double r = b.GetRadius();
                o.box.addPoint(AcGePoint3d(c.x - r, c.y - r, c.z));
                o.box.addPoint(AcGePoint3d(c.x + r, c.y + r, c.z));
            }
        }
        return o;
    }
    AcDbExtents box;
    for (unsigned i = 0; i < poly.numVerts(); ++i) {
        AcGePoint3d pt;
        poly.getPointAt(i, pt);
        box.addPoint(pt);
    }
    return outlineOfBox(box);
}

ObjOutline outlineOfBox(const AcDbExtents& box)
{
    ObjOutline o;
    if (box.isEmpty())
        return o;
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(lo.x, lo.y));
    poly.addVertexAt(1, AcGePoint2d(hi.x, lo.y));
    poly.addVertexAt(2, AcGePoint2d(hi.x, hi.y));
    poly.addVertexAt(3, AcGePoint2d(lo.x, hi.y));
    poly.setClosed(true);
    o.box = box;
    if (!o.area.ResignFrom(poly)) {
        // A box without width (a point or a segment): a zero-length outline is not an area,
        // so a degenerate box stands as its two corners joined.
        CArray<CGeBorder, const CGeBorder&> borders;
        borders.Add(CGeBorder(lo, AcGePoint3d(hi.x, hi.y, lo.z)));
        o.area.Set(borders);
    }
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

bool outlinesMeet(const ObjOutline& a, const ObjOutline& b, double tol)
{
    if (a.empty() || b.empty())
        return false;
    // Each outline lies in its box: boxes farther apart than the tolerance settle it at once.
    const bool boxed = !a.box.isEmpty() && !b.box.isEmpty();
    if (boxed && !boxesMeet(a.box, b.box, std::max(tol, 0.0) + kBoxSlack))
        return false;
    if (tol < 0.0)
        return reachesInto(a, b, -tol) || reachesInto(b, a, -tol);
    AcGePoint3dArray va, vb;
    a.area.GetVertexs(va);
    b.area.GetVertexs(vb);
    if ((vb.length() && (!boxed || boxHolds(a.box, vb[0])) && inside(a.area, vb[0])) ||
        (va.length() && (!boxed || boxHolds(b.box, va[0])) && inside(b.area, va[0])))
        return true;
    return borderDistance(a.area, b.area) <= tol;
}

double distanceTo(const ObjOutline& a, const AcGePoint3d& pt)
{
    if (a.empty())
        return HUGE_VAL;
    return inside(a.area, pt) ? 0.0 : outlineDistance(a.area, pt);
}

} // namespace tessarel::suite::kernel
