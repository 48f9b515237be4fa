#pragma once
// The box of a plan outline's vertices with what its arcs can bulge beyond them: a point beyond it
// (grown by a tolerance) is out, and no area needs building. Private to arxbase.
#include "cad/AcGePoint3d.h"

class AcDbPolyline;

namespace tessarel::arxbase {

struct OutlineBox {
    bool valid = false; // false: no vertices, or not seen from above (no box test then)
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0, grow = 0.0;

    static OutlineBox of(const AcDbPolyline& poly);
    bool beyond(const AcGePoint3d& pt, double tol) const;
};

} // namespace tessarel::arxbase
