#pragma once
// Polylines of a given shape, which the platform's libraries and their tests draw in many places.
class AcDbPolyline;
class AcGePoint2d;

namespace tessarel::cad {

// poly becomes the closed outline through the four corners in their order; bulges 0, its
// elevation and normal kept.
void setQuadrilateral(AcDbPolyline& poly, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                      const AcGePoint2d& d);

// poly becomes the closed rectangle with the corners (x0, y0) and (x1, y1), running from (x0, y0)
// through (x1, y0); bulges 0, its elevation and normal kept.
void setRectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1);

} // namespace tessarel::cad
