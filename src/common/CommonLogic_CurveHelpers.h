#pragma once
// Point, vector and polyline helpers of the common logic's geometry family.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"

class AcDbCurve;
class AcDbPolyline;

namespace CommonLogic {

// The border ends of each entity, in order, each pair turned so that its begin is the end
// nearer to the previous pair's end (kept[i] 1 as read, 0 swapped; the first is kept). 0 as
// soon as an entity gives a null border.
int GetChainedBorderEnds(const AcDbObjectIdArray& ids, AcGePoint3dArray& begins,
                         AcGePoint3dArray& ends, AcArray<int>& kept);
// The point moved by the vector; the argument itself is moved too.
AcGePoint3d MovePointBy(AcGePoint3d& pt, const AcGeVector3d& offset);
// The point moved by dist along dir; the point is moved and dir normalised and scaled in place.
AcGePoint3d MovePointAlong(AcGePoint3d& pt, AcGeVector3d& dir, double dist);
// v turned about Z by the turn that brings ref onto the X axis; v itself is turned too.
AcGeVector3d RotateByVectorAngle(AcGeVector3d& v, const AcGeVector3d& ref);
// Whether pt lies in the x-y box of the points (bounds included); 0 for fewer than two.
int IsPtInPointsExtents(const AcGePoint3d& pt, const AcGePoint3dArray& pts);
// Direction of travel along the polyline's first segment (on an arc, at pt); 0 for fewer than
// two vertices.
int GetPolyStartTangent(const AcDbPolyline& poly, const AcGePoint3d& pt, AcGeVector3d& dir);
// Bulge of the arc from start through middle to end.
double GetArcBulge3Pt(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end);
// One new curve per segment (the closing one too when closed), appended; the caller deletes
// them. 1 when at least one was made.
int ExplodePolyToCurves(const AcDbPolyline& poly, AcArray<AcDbCurve*>& curves);
// An arc for a bulge beyond tol, else a line (z 0); the caller deletes it.
AcDbCurve* MakeSegmentCurve(const AcGePoint3d& p0, const AcGePoint3d& p1, double bulge, double tol);
// 0 when the polyline has fewer than two vertices or they all coincide within 1e-6.
int HasDistinctVertices(const AcDbPolyline& poly);

} // namespace CommonLogic
