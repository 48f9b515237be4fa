#include "suite/geometry/GeDirections.h"

#include "cad/CosSinOf.h"

#include <cmath>
#include <numbers>

namespace tessarel::geo {

bool isParallel(const AcGeVector3d &a, const AcGeVector3d &b, double angTol) {
  AcGeTol tol;
  tol.setEqualVector(angTol);
  return a.isParallelTo(b, tol);
}

bool angleOutside(const AcGeVector3d &a, const AcGeVector3d &b, double lo, double hi) {
  // |a.b| <= |a x b| puts the angle within 45 degrees of a right one, far beyond the rounding of
  // the angle worked out from them. A cross product too small to be worked out in full (squares
  // lost below the normal range) and NaNs take the angle.
  constexpr double kSlack = 1e-9;
  if (lo <= std::numbers::pi / 4 - kSlack && hi >= 3 * std::numbers::pi / 4 + kSlack) {
    const double cross = a.crossProduct(b).length();
    if (cross > 1e-150 && std::fabs(a.dotProduct(b)) <= cross)
      return false;
  }
  const double angle = a.angleTo(b);
  return angle < lo || angle > hi;
}

AcGeVector3d quarterTurned(const AcGeVector3d &v, const AcGeVector3d &axis) {
  // Worked out at run time, as rotateBy works them out: a value the compiler folds might differ
  // in the last bit.
  static const CosSin quarter = [] {
    volatile double angle = std::numbers::pi / 2.0;
    return CosSin{std::cos(angle), std::sin(angle)};
  }();
  return turnedBy(v, quarter, axis);
}

CosSin cosSinOf(double angle) {
  const auto [c, s] = tessarel::cad::cosSinOf(angle);
  return {c, s};
}

AcGeVector3d turnedBy(const AcGeVector3d &v, const CosSin &turn, const AcGeVector3d &axis) {
  const auto [c, s] = turn;
  // rotateBy's Rodrigues' formula, term by term. An axis up or down the z axis, as a turn in
  // plan has, is its own normal (its length is 1 to the bit).
  const bool upright = axis.x == 0.0 && axis.y == 0.0 && std::fabs(axis.z) == 1.0;
  const AcGeVector3d k = upright ? axis : axis.normal();
  if (!upright && k.isZeroLength())
    return v;
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}

} // namespace tessarel::geo
