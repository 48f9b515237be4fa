#include "OutlineBox.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/PolylineSegment.h"

namespace tessarel::arxbase {

OutlineBox OutlineBox::of(const AcDbPolyline& poly)
{
    OutlineBox box;
    const unsigned count = poly.numVerts();
    if (count == 0 || !poly.normal().isEqualTo(AcGeVector3d::kZAxis))
        return box;
    AcGePoint2d first;
    poly.getPointAt(0, first);
    box.valid = true;
    box.minX = box.maxX = first.x;
    box.minY = box.maxY = first.y;
    for (unsigned i = 0; i < count; ++i) {
        const tessarel::cad::PolylineSegment segment = tessarel::cad::polylineSegment(poly, i);
        const AcGePoint2d& p = segment.from;
        const AcGePoint2d& q = segment.to;
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
        const double bulge = std::fabs(segment.bulge);
        if (bulge > 0.0) {
            // A minor arc keeps within its sagitta of the chord, a major one within its diameter.
            const double chord = p.distanceTo(q);
            box.grow = std::max(box.grow, bulge <= 1.0 ? bulge * chord / 2.0
                                                       : chord * (1.0 + bulge * bulge) / (2.0 * bulge));
        }
    }
    return box;
}

bool OutlineBox::beyond(const AcGePoint3d& pt, double tol) const
{
    if (!valid)
        return false;
    const double reach = grow + (std::max(tol, 0.0) + 1e-9 * (1.0 + std::max(maxX - minX, maxY - minY)));
    return pt.x < minX - reach || pt.x > maxX + reach || pt.y < minY - reach || pt.y > maxY + reach;
}

} // namespace tessarel::arxbase
