#include "cad/AcGeLinearEnt2d.h"

#include "LinearMath.h"

using tessarel::ge::closestParams;
using tessarel::ge::footParam;
using tessarel::ge::paramInBounds;

bool AcGeLinearEnt2d::isOn(const AcGePoint2d &pt, const AcGeTol &tol) const {
  return distanceTo(pt, tol) <= tol.equalPoint();
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d &pt, const AcGeTol &) const {
  return origin_ + vec_ * footParam(origin_, vec_, bounded_, pt);
}

double AcGeLinearEnt2d::distanceTo(const AcGePoint2d &pt, const AcGeTol &tol) const {
  return closestPointTo(pt, tol).distanceTo(pt);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d &other, AcGePoint2d &intPt,
                                    const AcGeTol &tol) const {
  auto params = closestParams(origin_, vec_, other.origin_, other.vec_, tol);
  if (!params)
    return false;
  auto [s, t] = *params;
  if (!paramInBounds(vec_, bounded_, s, tol) || !paramInBounds(other.vec_, other.bounded_, t, tol))
    return false;
  intPt = origin_ + vec_ * s;
  return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d &other, const AcGeTol &tol) const {
  return vec_.isParallelTo(other.vec_, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d &other, const AcGeTol &tol) const {
  return vec_.isPerpendicularTo(other.vec_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d &other, const AcGeTol &tol) const {
  if (!isParallelTo(other, tol))
    return false;
  AcGePoint2d foot = origin_ + vec_ * footParam(origin_, vec_, false, other.origin_);
  return foot.distanceTo(other.origin_) <= tol.equalPoint();
}

AcGeLine2d &AcGeLine2d::set(const AcGePoint2d &pnt, const AcGeVector2d &vec) {
  origin_ = pnt;
  vec_ = vec;
  return *this;
}

AcGeLine2d &AcGeLine2d::set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2) {
  return set(pnt1, pnt2 - pnt1);
}

AcGeLineSeg2d &AcGeLineSeg2d::set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2) {
  origin_ = pnt1;
  vec_ = pnt2 - pnt1;
  return *this;
}
