#pragma once
// Outlines the platform's tests draw in many places (the rectangle is the platform's own).
#include "cad/AcDbPolyline.h"
#include "cad/PolylineShapes.h"

namespace testpolylines {

using tessarel::cad::setRectangle;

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
