/*
 * Implements the distance, parallelism and closest-parameter tests that 2D and 3D lines and
 * segments share. A position is a parameter t on origin_ + vec_ * t, and bounded_ limits t to 0 to
 * 1. The formulas come from LinearMath.h, and the dimension-specific intersectWith() methods build
 * on closestParamsWithin().
 */
#include "cad/AcGeLinearEnt2d.h"
#include "cad/AcGeLinearEnt3d.h"

#include "LinearMath.h"

#include <tuple>

namespace tessarel::ge {

template <class P, class V, class S> bool LinearEnt<P, V, S>::isOn(const P &pt, const AcGeTol &tol) const {
  return distanceTo(pt, tol) <= tol.equalPoint();
}

template <class P, class V, class S> P LinearEnt<P, V, S>::closestPointTo(const P &pt, const AcGeTol &) const {
  return origin_ + vec_ * footParam(origin_, vec_, bounded_, pt);
}

template <class P, class V, class S> double LinearEnt<P, V, S>::distanceTo(const P &pt, const AcGeTol &tol) const {
  return closestPointTo(pt, tol).distanceTo(pt);
}

template <class P, class V, class S>
bool LinearEnt<P, V, S>::isParallelTo(const S &other, const AcGeTol &tol) const {
  return vec_.isParallelTo(other.vec_, tol);
}

template <class P, class V, class S>
bool LinearEnt<P, V, S>::isPerpendicularTo(const S &other, const AcGeTol &tol) const {
  return vec_.isPerpendicularTo(other.vec_, tol);
}

template <class P, class V, class S>
bool LinearEnt<P, V, S>::isColinearTo(const S &other, const AcGeTol &tol) const {
  // Once the directions are parallel, one point of other is enough to test. The foot is taken
  // unbounded, since clamping would reject segments that lie apart on the same line.
  if (!isParallelTo(other, tol))
    return false;
  P foot = origin_ + vec_ * footParam(origin_, vec_, false, other.origin_);
  return foot.distanceTo(other.origin_) <= tol.equalPoint();
}

template <class P, class V, class S>
bool LinearEnt<P, V, S>::closestParamsWithin(const S &other, double &s, double &t, const AcGeTol &tol) const {
  auto params = closestParams(origin_, vec_, other.origin_, other.vec_, tol);
  if (!params)
    return false;
  // s and t are written even when the bounds test then fails.
  std::tie(s, t) = *params;
  return paramInBounds(vec_, bounded_, s, tol) && paramInBounds(other.vec_, other.bounded_, t, tol);
}

// The members are defined in this source file, so both dimensions must be instantiated here to
// link.
template class LinearEnt<AcGePoint2d, AcGeVector2d, AcGeLinearEnt2d>;
template class LinearEnt<AcGePoint3d, AcGeVector3d, AcGeLinearEnt3d>;

} // namespace tessarel::ge
