/*
 * Finds where polyline outlines cross, offsets closed polylines and builds a single-arc profile.
 * Both crossing queries break their input into borders and share one pairwise test, which refills
 * the caller's point array. The in-place offsets run the two-polyline form into a temporary and
 * then assign it back.
 */
#include "suite/arxbase/KVGeoOpr.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "mfc/CArray.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"
#include "suite/geometry/MovePoly.h"

#include "BorderCrossings.h"

namespace tessarel::arxbase {

// Tests each border of a against each of b, so 4 borders against 3 make 12 tests; an empty array
// on either side leaves pts empty.
void crossings(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, AcGePoint3dArray& pts)
{
    constexpr double kSamePoint = 1e-6;
    pts.removeAll();
    AcGePoint3dArray found; // emptied by each crossing test
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        for (INT_PTR j = 0; j < b.GetSize(); ++j) {
            int count = 0;
            a[i].IntersectWith(b[j], count, found, kSamePoint);
            pts.append(found);
        }
    // A crossing at a shared vertex is met by both segments that meet there.
    KvFun::ent::MoveSamePoints(pts, kSamePoint);
}

} // namespace tessarel::arxbase

using tessarel::arxbase::crossings;

int CKVGeoOpr::IntersectPoly(const AcDbPolyline& poly, const AcDbPolyline& other, AcGePoint3dArray& pts)
{
    CArray<CGeBorder> a, b;
    AreaOpr::GetBorderFrom(poly, a);
    AreaOpr::GetBorderFrom(other, b);
    crossings(a, b, pts);
    return pts.length();
}

int CKVGeoOpr::IntersectPoly(const AcDbPolyline& poly, const CGeBorder& border, AcGePoint3dArray& pts)
{
    CArray<CGeBorder> a, b;
    AreaOpr::GetBorderFrom(poly, a);
    // A null border leaves b empty, so the result is zero points.
    if (!border.IsNull())
        b.Add(border);
    crossings(a, b, pts);
    return pts.length();
}

int CKVGeoOpr::MoveSimplePoly_Spec(const AcDbPolyline& poly, double dist, AcDbPolyline& result)
{
    return CMovePoly::MovePolyClosed(poly, dist, result);
}

int CKVGeoOpr::MoveSimplePoly_Spec(AcDbPolyline& poly, double dist)
{
    AcDbPolyline moved;
    // The && assigns only after the offset succeeds, so a failed offset leaves poly as it was.
    return MoveSimplePoly_Spec(poly, dist, moved) && KvPoly::AssignPoly(moved, poly);
}

int CKVGeoOpr::MovePoly_Spec(const AcDbPolyline& poly, const AcGeDoubleArray& dists, AcDbPolyline& result)
{
    return CMovePoly::MovePolyClosed(poly, dists, result);
}

int CKVGeoOpr::MovePoly_Spec(AcDbPolyline& poly, const AcGeDoubleArray& dists)
{
    AcDbPolyline moved;
    return MovePoly_Spec(poly, dists, moved) && KvPoly::AssignPoly(moved, poly);
}

int CKVGeoOpr::GetGongPoly(const AcGePoint3d& s, const AcGePoint3d& e, double h, AcDbPolyline& poly)
{
    double d = s.distanceTo(e);
    AcGePoint2d from(0.0, s.z), to(d, e.z);
    double chord = from.distanceTo(to);
    // Refused before poly is touched. The chord is never shorter than d, so this also keeps the
    // division below away from zero.
    if (h <= 0.0 || d < CGeBorder::kNullLength)
        return 0;
    // The sagitta is bulge * chord / 2; running left to right, an arc rising above the chord
    // turns clockwise, hence the negative bulge.
    double bulge = -2.0 * h / chord;
    // With both z at 3, d = 10 and h = 1, the vertices are (0, 3) and (10, 3) and the bulge is
    // -0.2.
    poly.reset(false, 0);
    poly.addVertexAt(0, from, bulge);
    poly.addVertexAt(1, to, 0.0);
    poly.setClosed(false);
    poly.setElevation(0.0);
    return 1;
}
