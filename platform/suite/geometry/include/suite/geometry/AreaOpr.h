#pragma once

#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbPolyline;

// Operations on chains and lists of borders.
namespace AreaOpr {

// The polyline's segments as borders, in order (the closing segment of a closed polyline last;
// zero-length segments dropped). borders is emptied first; answers their number.
int GetBorderFrom(const AcDbPolyline &poly, CArray<CGeBorder> &borders);

// Open polyline along a chain of borders: a vertex at each begin with its bulge, a straight
// vertex bridging a gap wider than tol from the previous end, and a last vertex at the last
// end. A chain that ends where it began gives a closed polyline instead (no repeated vertex).
// Answers the vertex count.
int GetPlFromBorder(const CArray<CGeBorder> &borders, AcDbPolyline &poly, double tol = 1e-6);
// Closed polyline of the borders as an area outline: each border's begin with its bulge.
int GetPolyFromBorder(const CArray<CGeBorder> &borders, AcDbPolyline &poly);

// Merges borders that lie on one line (directions within angTol radians, apart by at most
// distTol) or on one circle (centres and radii within distTol) and touch within distTol;
// with flag nonzero overlapping ones merge as well. A merged border runs the way its first
// member runs and keeps its attached object and tags. out is emptied first.
int MergeBorder(const CArray<CGeBorder> &in, CArray<CGeBorder> &out, int flag = 1,
                double distTol = 1.0, double angTol = 0.087);

// Sorts the borders by the position of their middle along the extended reference (stable);
// with flag nonzero borders running against the reference are turned round first.
void SortBorder(CArray<CGeBorder> &borders, const CGeBorder &ref, int flag = 1);

// The part of onto between the points closest to border's ends, running the way onto runs
// (flag 0: limited to onto itself; 1: on onto's extended track). It keeps onto's attached object
// and tags. Answers 0 when that part is null.
int ProjectBorder(const CGeBorder &border, const CGeBorder &onto, CGeBorder &out, int flag = 0);

// Index of the border closest to pt and the closest point on it; of equally close borders the
// first met wins, searching from the last border when fromLast is nonzero. -1 when empty.
int GetClosestBorder(const AcGePoint3d &pt, const CArray<CGeBorder> &borders, AcGePoint3d &closest,
                     int fromLast = 0);

// Index of the longest border (the first of equal ones); -1 when empty.
int GetMaxBorder(const CArray<CGeBorder> &borders);

// Whether the borders of sub repeat those of borders: every one of them lies along them,
// parallel and within tol, leaving no stretch of tol or more uncovered. A guess of the
// stand-in: the suite does not say whether the test runs both ways; it runs one way, so a short
// piece over a long one repeats it. Never for an empty sub.
bool IsSubRepeat(const CArray<CGeBorder> &sub, const CArray<CGeBorder> &borders, double tol);

} // namespace AreaOpr
