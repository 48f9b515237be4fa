#include "cad/PolylineShapes.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace tessarel::cad {

void setQuadrilateral(AcDbPolyline& poly, const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                      const AcGePoint2d& d)
{
    poly.reset(false, 0);
    poly.addVertexAt(0, a);
    poly.addVertexAt(1, b);
    poly.addVertexAt(2, c);
    poly.addVertexAt(3, d);
    poly.setClosed(true);
}

void setRectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1)
{
    setQuadrilateral(poly, AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1));
}

} // namespace tessarel::cad
