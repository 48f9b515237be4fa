#pragma once
// The exact test behind GetObjIn: two filled outlines (borders with exact arcs) and how close
// they come. A polyline of fewer than two vertices, or an object with no outline, stands as the
// rectangle of its extents.
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcDbPolyline.h"
#include "suite/geometry/GeArea.h"

#include <limits>
#include <span>
#include <vector>

namespace tessarel::suite::kernel {

// How far beyond its extents an outline test may still accept an outline or a point (the largest
// of its slacks): the index is asked that much wider, so a list it serves answers as one tested
// whole.
inline constexpr double kOutlineReach = 1e-3;

// The box comes first: most tests a query makes of a neighbour read the box and whether the
// area is empty, and they then lie in one cache line or two.
struct ObjOutline {
    AcDbExtents box;
    CGeArea area;
    bool exact = false; // the area is the outline itself, not a stand-in of its extents
    // The area is its box: a rectangle with sides along x and y, or, for a box without width
    // along x or y, the one straight border between its corners.
    bool isBox = false;
    bool empty() const { return area.IsEmpty(); }

    // The points standing for the outline in the reach test at one depth, made at the first
    // test there: a whole-floor query meets the same outline once per neighbour.
    struct Reach {
        double depth = std::numeric_limits<double>::quiet_NaN();
        std::vector<AcGePoint3d> points;
    };
    mutable Reach reach;
};

ObjOutline outlineOfPoly(const AcDbPolyline& poly);
// What outlineOfPoly makes of a polyline that bounds no area: the box of its points, as
// outlineOfBox makes it.
ObjOutline outlineOfPolyPoints(const AcDbPolyline& poly);
// The outline outlineOfPoly makes of a polyline with these vertices, elevation and closed flag,
// read without the polyline, where they bound an area (o is given empty; true when it is now
// that outline). Where they bound none, o's area stays empty and its box is not the outline's.
bool exactOutlineOf(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed, ObjOutline& o);
// A box holding outlineOfPoly(poly).box, read from the vertices and arcs without building the
// area; empty when the polyline has no vertices.
AcDbExtents boxAroundPoly(const AcDbPolyline& poly);
// boxAroundPoly of a polyline with these vertices, elevation and closed flag.
AcDbExtents boxAroundVertices(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed);
ObjOutline outlineOfBox(const AcDbExtents& box);
// The object's outline (SLPubFun::GetBound), else its extents (fallback: as indexed).
ObjOutline outlineOfObject(AcDbObjectId id, const AcDbExtents* indexed = nullptr);

// tol >= 0: the filled outlines have a point in common or come within tol. tol < 0: one reaches
// more than -tol into the other (a vertex or border middle of it lies inside the other farther
// than -tol from its outline).
bool outlinesMeet(const ObjOutline& a, const ObjOutline& b, double tol);
// False when the boxes alone settle outlinesMeet as false; the test answers the same with a and b
// swapped when tol < 0.
bool boxesMayMeet(const ObjOutline& a, const ObjOutline& b, double tol);
// False when a box holding b's settles boxesMayMeet(a, b, tol) as false for a non-empty b.
bool boxMayMeet(const ObjOutline& a, const AcDbExtents& bBox, double tol);
// Distance from pt to the filled outline (0 inside or on it).
double distanceTo(const ObjOutline& a, const AcGePoint3d& pt);
// distanceTo(a, pt) <= radius, a point beyond the outline's box by more than radius settled by
// the box alone.
bool comesWithin(const ObjOutline& a, const AcGePoint3d& pt, double radius);

} // namespace tessarel::suite::kernel
