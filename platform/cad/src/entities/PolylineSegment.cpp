#include "cad/PolylineSegment.h"

#include "cad/AcDbPolyline.h"

namespace tessarel::cad {

PolylineSegment polylineSegment(const AcDbPolyline& poly, unsigned i)
{
    PolylineSegment segment;
    poly.getPointAt(i, segment.from);
    poly.getPointAt((i + 1) % poly.numVerts(), segment.to);
    poly.getBulgeAt(i, segment.bulge);
    return segment;
}

} // namespace tessarel::cad
