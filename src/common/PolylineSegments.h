#pragma once
// The segments of a polyline in order, the closing one included when it is closed.
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint3d.h"

namespace CommonLogic {

// Visits each segment's start, end and bulge; a polyline of fewer than two vertices has none.
template <class Visit> void ForEachPolylineSegment(const AcDbPolyline& poly, Visit visit)
{
    const unsigned int count = poly.numVerts();
    if (count < 2)
        return;
    const unsigned int segments = poly.isClosed() ? count : count - 1;
    for (unsigned int i = 0; i < segments; ++i) {
        AcGePoint3d begin;
        AcGePoint3d end;
        double bulge = 0.0;
        poly.getPointAt(i, begin);
        poly.getPointAt((i + 1) % count, end);
        poly.getBulgeAt(i, bulge);
        visit(begin, end, bulge);
    }
}

} // namespace CommonLogic
