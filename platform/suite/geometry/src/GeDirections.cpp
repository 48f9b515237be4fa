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
  // rotateBy's Rodrigues' formula, term by term.
  const AcGeVector3d k = axis.normal();
  if (k.isZeroLength())
    return v;
  return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.0 - c));
}

} // namespace tessarel::geo
