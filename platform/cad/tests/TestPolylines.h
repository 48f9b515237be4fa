#pragma once
// Outlines the platform's tests draw in many places (the rectangle is the platform's own).
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/PolylineShapes.h"

namespace testpolylines {

using tessarel::cad::setRectangle;

// A vertex of a table of cases, with the bulge of the side it starts.
struct Vertex {
    double x, y, bulge = 0.0;
};

// poly gets the vertices appended, closed or open, at the elevation.
inline void fillPolyline(AcDbPolyline& poly, const std::vector<Vertex>& vertices, bool closed = true,
                         double elevation = 0.0)
{
    for (const Vertex& v : vertices)
        poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    poly.setClosed(closed);
    poly.setElevation(elevation);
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
