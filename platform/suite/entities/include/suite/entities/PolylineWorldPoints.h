#pragma once
// A polyline's vertices where getPointAt places them, handed to a reader a run at a time: one
// call for a run of points, not one for each.
#include <algorithm>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint3d.h"

namespace tessarel::suite::entities {

// each(index, point) for every vertex in order.
template <class Each>
void forEachWorldPoint(const AcDbPolyline& poly, Each each)
{
    constexpr unsigned kRun = 8;
    AcGePoint3d room[kRun];
    const unsigned n = poly.numVerts();
    for (unsigned first = 0; first < n; first += kRun) {
        const unsigned count = std::min(kRun, n - first);
        poly.makeWorldPoints(first, count, room);
        for (unsigned k = 0; k < count; ++k)
            each(first + k, room[k]);
    }
}

} // namespace tessarel::suite::entities
