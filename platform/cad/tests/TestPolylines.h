#pragma once
// Outlines the platform's tests draw in many places.
#include "cad/AcDbPolyline.h"

namespace testpolylines {

// poly becomes the closed rectangle x0..x1 by y0..y1 (bulges 0), from (x0, y0) through (x1, y0).
inline void setRectangle(AcDbPolyline& poly, double x0, double y0, double x1, double y1)
{
    poly.reset(false, 0);
    poly.addVertexAt(0, AcGePoint2d(x0, y0));
    poly.addVertexAt(1, AcGePoint2d(x1, y0));
    poly.addVertexAt(2, AcGePoint2d(x1, y1));
    poly.addVertexAt(3, AcGePoint2d(x0, y1));
    poly.setClosed(true);
}

// poly becomes the closed square 0..side whose right side bulges out to a half circle (reaching
// x = 1.5 side).
inline void setSquareWithRoundRightSide(AcDbPolyline& poly, double side)
{
    poly.reset(false, 0);
    poly.addVertexAt(0, AcGePoint2d(0, 0));
    poly.addVertexAt(1, AcGePoint2d(side, 0), 1.0);
    poly.addVertexAt(2, AcGePoint2d(side, side));
    poly.addVertexAt(3, AcGePoint2d(0, side));
    poly.setClosed(true);
}

} // namespace testpolylines
