#include "suite/geometry/GeDirections.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tessarel::geo {

bool isParallel(const AcGeVector3d &a, const AcGeVector3d &b, double angTol) {
  AcGeTol tol;
  tol.setEqualVector(angTol);
  return a.isParallelTo(b, tol);
}

AcGeVector3d quarterTurned(const AcGeVector3d &v, const AcGeVector3d &axis) {
  // Worked out at run time, as rotateBy works them out: a value the compiler folds might differ
  // in the last bit.
  static const std::pair<double, double> cosSin = [] {
    volatile double quarter = std::numbers::pi / 2.0;
    const double angle = quarter;
    return std::pair(std::cos(angle), std::sin(angle));
  }();
  const auto [c, s] = cosSin;
  // rotateBy's Rodrigues' formula, term by term. An axis up or down the z axis, as a turn in
  // plan has, is its own normal (its length is 1 to the bit).
  const bool upright = axis.x == 0.0 && axis.y == 0.0 && std::fabs(axis.z) == 1.0;
  const AcGeVector3d k = upright ? axis : axis.normal();
  if (!upright && k.isZeroLength())
    return v;
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}

} // namespace tessarel::geo
