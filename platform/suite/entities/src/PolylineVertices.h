#pragma once
// Copying a polyline's course into another one that keeps its own closed flag and elevation.
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

namespace tessarel::suite::entities {

// poly's vertices become from's, with their bulges.
inline void replaceVertices(const AcDbPolyline& from, AcDbPolyline& poly)
{
    poly.reset(false, 0);
    for (unsigned i = 0; i < from.numVerts(); ++i) {
        AcGePoint2d pt;
        double bulge = 0.0;
        from.getPointAt(i, pt);
        from.getBulgeAt(i, bulge);
        poly.addVertexAt(i, pt, bulge);
    }
}

} // namespace tessarel::suite::entities
