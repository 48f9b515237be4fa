#pragma once
// Both crossings of a pair of borders at once. Private to the geometry library.
#include "suite/geometry/GeBorder.h"

namespace tessarel::geo {

// What x.IntersectWith(y, 0, 0, tol, onX) and y.IntersectWith(x, 0, 0, tol, onY) answer, to the
// bit. Where the two asks make the same candidates (a line with an arc, or lines on one carrier)
// they are made and weighed once; elsewhere each is asked on its own.
void crossingsBothWays(const CGeBorder &x, const CGeBorder &y, double tol, AcGePoint3dArray &onX,
                       AcGePoint3dArray &onY);

} // namespace tessarel::geo
