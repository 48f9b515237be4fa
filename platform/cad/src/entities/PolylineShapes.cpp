#include "cad/PolylineShapes.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace tessarel::cad {

void setRectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1)
{
    poly.reset(false, 0);
    poly.addVertexAt(0, AcGePoint2d(x0, y0));
    poly.addVertexAt(1, AcGePoint2d(x1, y0));
    poly.addVertexAt(2, AcGePoint2d(x1, y1));
    poly.addVertexAt(3, AcGePoint2d(x0, y1));
    poly.setClosed(true);
}

} // namespace tessarel::cad
