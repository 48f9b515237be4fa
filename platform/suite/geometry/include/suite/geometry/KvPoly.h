#pragma once

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint3dArray.h"

class AcDbPolyline;
class AcGeTol;
class AcGeVector3d;
class CGeBorder;

// Polyline helpers. Outputs come last; arcs (bulges) are kept exact.
namespace KvPoly {

// The vertices (at the polyline's elevation) and bulges, in order; answers their number.
int GetPlPtAndBugle(const AcDbPolyline &poly, AcGePoint3dArray &pts, AcGeDoubleArray &bulges);
// Makes dst a copy of src's vertices, bulges, closed flag and elevation.
int AssignPoly(const AcDbPolyline &src, AcDbPolyline &dst);

// The outline's orientation: (0, 0, 1) counter-clockwise, (0, 0, -1) clockwise (an open
// polyline is taken as closed by a straight segment); (0, 0, 1) for a degenerate one.
AcGeVector3d GetPolyDirc(const AcDbPolyline &poly);

// True when two segments cross or overlap other than where neighbours share their vertex.
bool IsSelfIntersect(const AcDbPolyline &poly);

// Removes needless vertices within the tolerance's equal-point distance: mode bit 1 drops a
// vertex that repeats the one before it, bit 2 drops the middle vertex of two straight segments
// running on in one line. Answers the number of vertices removed.
int RemoveVertexNotNeed(AcDbPolyline &poly, const AcGeTol &tol, int mode = 3);
int RemoveVertexNotNeed(AcDbPolyline &poly, double tol, int mode = 3);

// Lengthens an open polyline by dist at its first segment (atBegin 1) or its last (0), along
// the segment's line or circle. Answers 0 and changes nothing when that fails.
int ExtendPoly(AcDbPolyline &poly, double dist, int atBegin);

// The part of the open polyline between the points on it closest to from and to, as an open
// polyline running from the first to the second (backwards along poly when to comes first).
// Answers 0 when that part is null.
int GetSubPoly(const AcDbPolyline &poly, const AcGePoint3d &from, const AcGePoint3d &to,
               AcDbPolyline &part);

// Closed band along a border reaching left to its left and right to its right: the left copy's
// begin (with its bulge), its end, the right copy's end (with minus its bulge), its begin.
// Answers 0, leaving poly unchanged, when a copy cannot be made (an arc offset past its centre).
int GenByBorderMove(const CGeBorder &border, double left, double right, AcDbPolyline &poly);

// Same vertices in the same order with the same bulges and closed flag, within tol.
// The point of the outline (arcs taken exactly) lying farthest in the plan direction; the first
// such point when several tie. 0, point untouched, for an outline without vertices or a zero
// direction.
int GetFarPoint(const AcDbPolyline &poly, const AcGeVector3d &direction, AcGePoint3d &point);
// How far that point lies in the direction: its position's component along the unit plan
// direction (from the origin); 0 where the point form answers 0.
double GetFarPoint(const AcDbPolyline &poly, const AcGeVector3d &direction);

// 1 when the outline, taken as closed, runs counter-clockwise (arcs counted exactly); 0 when it
// runs clockwise or encloses nothing.
int IsConterClock(const AcDbPolyline &poly);
// A new polyline (the caller's) through the points at their plan positions with the bulges
// (one per point), open or closed; null for fewer than two points or a bulge count that differs.
AcDbPolyline *CreatePoly(const AcGePoint3dArray &pts, const AcGeDoubleArray &bulges, int closed);

int IsFullSame(const AcDbPolyline &a, const AcDbPolyline &b, double tol = 1e-6);
// 1 when the outline (arcs taken exactly) fits within tol of one point: no extent along x or y
// beyond tol. An outline without vertices is a point.
int IsPointPoly(const AcDbPolyline &poly, double tol);
// Same outline: closed polylines enclosing the same area (any start, either direction), open
// ones the same vertex chain either way round.
bool IsSame(const AcDbPolyline &a, const AcDbPolyline &b, double tol = 1e-6);

// Closes (1) or opens (0) the polyline behind the id: 1, or 0 when it opens as no polyline.
int SetClose(AcDbObjectId id, int close);
// The segment nearest to pt (closing segment included) and the nearest point on the outline;
// -1, nearest untouched, for an outline without segments.
int GetPtIndex(const AcDbPolyline &poly, const AcGePoint3d &pt, AcGePoint3d &nearest);
// The outline as one line or arc entity per segment (null ones left out), appended to the model
// space of the working database in segment order; answers how many were added.
int ExplorePoly(const AcDbPolyline &poly, AcDbObjectIdArray &ids);

} // namespace KvPoly
