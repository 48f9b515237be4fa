#pragma once
// Plane helpers shared by the elevation rules.
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

namespace bgcal {

// A thickness measured square to a sloped member divided by this factor is its vertical
// thickness; a factor of 0 (a vertical member, or a rise over no length) leaves it unscaled.
double VerticalFactor(double k);
// The unit normal of the plane through the points, turned upward; false when the points lie on
// one line.
bool PlaneNormal(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGeVector3d& n);

} // namespace bgcal
