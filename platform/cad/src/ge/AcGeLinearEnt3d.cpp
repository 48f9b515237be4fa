/*
 * Intersects 3D lines or segments and transforms them in place. Intersection takes the closest
 * point on each entity and accepts the pair when their gap is within the point tolerance.
 */
#include "cad/AcGeLinearEnt3d.h"

#include "cad/AcGeMatrix3d.h"

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d &other, AcGePoint3d &intPt,
                                    const AcGeTol &tol) const {
  double s = 0.0, t = 0.0;
  if (!closestParamsWithin(other, s, t, tol))
    return false;
  AcGePoint3d p = origin_ + vec_ * s;
  AcGePoint3d q = other.origin_ + other.vec_ * t;
  // Lines in space can pass without meeting.
  if (p.distanceTo(q) > tol.equalPoint())
    return false;
  intPt = p + (q - p) * 0.5;
  return true;
}

// Moving both end points and subtracting cancels the translation out of vec_.
AcGeLinearEnt3d &AcGeLinearEnt3d::transformBy(const AcGeMatrix3d &m) {
  AcGePoint3d end = origin_ + vec_;
  origin_.transformBy(m);
  end.transformBy(m);
  vec_ = end - origin_;
  return *this;
}
