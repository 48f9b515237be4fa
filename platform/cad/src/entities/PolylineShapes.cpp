#include "cad/PolylineShapes.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace tessarel::cad {

void setQuadrilateral(AcDbPolyline& poly, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                      const AcGePoint2d& d)
{
    // Widths -1: the constant width, as addVertexAt gives a vertex by default.
    const AcDbPolyline::Vertex corners[] = {
        {a, 0.0, -1.0, -1.0}, {b, 0.0, -1.0, -1.0}, {c, 0.0, -1.0, -1.0}, {d, 0.0, -1.0, -1.0}};
    poly.setVertices(corners);
    poly.setClosed(true);
}

void setRectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1)
{
    setQuadrilateral(poly, AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1));
}

} // namespace tessarel::cad
