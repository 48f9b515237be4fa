#include "cad/AcGeLinearEnt3d.h"

#include "LinearMath.h"
#include "cad/AcGeMatrix3d.h"

using tessarel::ge::closestParams;
using tessarel::ge::footParam;
using tessarel::ge::paramInBounds;

bool AcGeLinearEnt3d::isOn(const AcGePoint3d &pt, const AcGeTol &tol) const {
  return distanceTo(pt, tol) <= tol.equalPoint();
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d &pt, const AcGeTol &) const {
  return origin_ + vec_ * footParam(origin_, vec_, bounded_, pt);
}

double AcGeLinearEnt3d::distanceTo(const AcGePoint3d &pt, const AcGeTol &tol) const {
  return closestPointTo(pt, tol).distanceTo(pt);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d &other, AcGePoint3d &intPt,
                                    const AcGeTol &tol) const {
  auto params = closestParams(origin_, vec_, other.origin_, other.vec_, tol);
  if (!params)
    return false;
  auto [s, t] = *params;
  if (!paramInBounds(vec_, bounded_, s, tol) || !paramInBounds(other.vec_, other.bounded_, t, tol))
    return false;
  AcGePoint3d p = origin_ + vec_ * s;
  AcGePoint3d q = other.origin_ + other.vec_ * t;
  if (p.distanceTo(q) > tol.equalPoint())
    return false;
  intPt = p + (q - p) * 0.5;
  return true;
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d &other, const AcGeTol &tol) const {
  return vec_.isParallelTo(other.vec_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d &other, const AcGeTol &tol) const {
  return vec_.isPerpendicularTo(other.vec_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d &other, const AcGeTol &tol) const {
  if (!isParallelTo(other, tol))
    return false;
  AcGePoint3d foot = origin_ + vec_ * footParam(origin_, vec_, false, other.origin_);
  return foot.distanceTo(other.origin_) <= tol.equalPoint();
}

AcGeLinearEnt3d &AcGeLinearEnt3d::transformBy(const AcGeMatrix3d &m) {
  AcGePoint3d end = origin_ + vec_;
  origin_.transformBy(m);
  end.transformBy(m);
  vec_ = end - origin_;
  return *this;
}

AcGeLine3d &AcGeLine3d::set(const AcGePoint3d &pnt, const AcGeVector3d &vec) {
  origin_ = pnt;
  vec_ = vec;
  return *this;
}

AcGeLine3d &AcGeLine3d::set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2) {
  return set(pnt1, pnt2 - pnt1);
}

AcGeLineSeg3d &AcGeLineSeg3d::set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2) {
  origin_ = pnt1;
  vec_ = pnt2 - pnt1;
  return *this;
}
