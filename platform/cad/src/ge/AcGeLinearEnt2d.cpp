/*
 * Intersects two 2D lines or segments. Non-parallel lines in a plane always meet, so parameters
 * within bounds are enough, and intPt stays untouched on failure.
 */
#include "cad/AcGeLinearEnt2d.h"

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d &other, AcGePoint2d &intPt,
                                    const AcGeTol &tol) const {
  double s = 0.0, t = 0.0;
  if (!closestParamsWithin(other, s, t, tol))
    return false;
  intPt = origin_ + vec_ * s;
  return true;
}
