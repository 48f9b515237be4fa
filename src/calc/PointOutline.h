#pragma once
// Whether a member's outline is as good as a point, as KvPoly::IsPointPoly answers, without the
// outline's extents where its vertices alone already spread too far.
class AcDbPolyline;

// KvPoly::IsPointPoly(outline, tol) != 0.
bool IsPointOutline(const AcDbPolyline& outline, double tol);
