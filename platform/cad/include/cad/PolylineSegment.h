#pragma once
// A segment of a polyline in the polyline's own plane (vertex coordinates as they are stored).
#include "cad/AcGePoint2d.h"

class AcDbPolyline;

namespace tessarel::cad {

struct PolylineSegment {
    AcGePoint2d from, to;
    double bulge = 0.0;
};

// The segment from vertex i to the next one (the first after the last), with vertex i's bulge.
PolylineSegment polylineSegment(const AcDbPolyline& poly, unsigned i);

} // namespace tessarel::cad
