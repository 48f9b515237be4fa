#pragma once
// A closed axis-aligned rectangle as a test's outline.
#include "cad/AcDbPolyline.h"

// From (x0, y0) counter-clockwise to (x1, y1) and back, appended to an empty polyline.
inline void rectangleOutline(AcDbPolyline& outline, double x0, double y0, double x1, double y1)
{
    outline.addVertexAt(0, AcGePoint2d(x0, y0));
    outline.addVertexAt(1, AcGePoint2d(x1, y0));
    outline.addVertexAt(2, AcGePoint2d(x1, y1));
    outline.addVertexAt(3, AcGePoint2d(x0, y1));
    outline.setClosed(true);
}
