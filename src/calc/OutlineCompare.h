#pragma once
// Whether two outlines are the same vertex for vertex, as KvPoly::IsFullSame answers, without
// measuring vertex distances where the two hold equal vertices (a member's outline against the one
// stored on it by an earlier run, mostly).
class AcDbPolyline;

// KvPoly::IsFullSame(a, b, tol) == 1, for tol >= 0.
bool OutlinesFullSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol);
