#pragma once

// Shared 2D/3D routines of lines and segments. Both dimensions use only dot products here, so
// one template serves AcGeLinearEnt2d and AcGeLinearEnt3d.

#include "cad/AcGeTol.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessarel::ge {

// Parameter t of the foot of pt on origin + t * vec, clamped to [0, 1] when bounded.
template <class P, class V>
double footParam(const P &origin, const V &vec, bool bounded, const P &pt) {
  double len2 = vec.lengthSqrd();
  if (len2 == 0.0)
    return 0.0;
  double t = (pt - origin).dotProduct(vec) / len2;
  return bounded ? std::clamp(t, 0.0, 1.0) : t;
}

// True when t lies within the bounds, widened by the point tolerance.
template <class V> bool paramInBounds(const V &vec, bool bounded, double t, const AcGeTol &tol) {
  if (!bounded)
    return true;
  double len = vec.length();
  double slack = len > 0.0 ? tol.equalPoint() / len : 0.0;
  return t >= -slack && t <= 1.0 + slack;
}

// Parameters (s on the first, t on the second) of the mutually closest points of two unbounded
// lines; empty when they are parallel.
template <class P, class V>
std::optional<std::pair<double, double>> closestParams(const P &p0, const V &u, const P &q0,
                                                       const V &v, const AcGeTol &tol) {
  if (u.isZeroLength(tol) || v.isZeroLength(tol) || u.isParallelTo(v, tol))
    return std::nullopt;
  V w0 = p0 - q0;
  double a = u.dotProduct(u), b = u.dotProduct(v), c = v.dotProduct(v);
  double d = u.dotProduct(w0), e = v.dotProduct(w0);
  double denom = a * c - b * b;
  if (denom <= 0.0)
    return std::nullopt;
  return std::make_pair((b * e - c * d) / denom, (a * e - b * d) / denom);
}

} // namespace tessarel::ge
