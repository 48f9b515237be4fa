/*
 * Implements 2D vector arithmetic, rotation, angles and tolerance tests. The direction tests
 * compare angles in radians from angleTo() with the vector tolerance, after excluding zero-length
 * vectors.
 */
#include "cad/AcGeVector2d.h"

#include "cad/AcGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

AcGeVector2d &AcGeVector2d::operator+=(const AcGeVector2d &v) {
  x += v.x;
  y += v.y;
  return *this;
}

AcGeVector2d &AcGeVector2d::operator-=(const AcGeVector2d &v) {
  x -= v.x;
  y -= v.y;
  return *this;
}

AcGeVector2d &AcGeVector2d::operator*=(double s) {
  x *= s;
  y *= s;
  return *this;
}

// Result in [0, 2 pi): (0, -1) gives -pi/2 from atan2 and so 3 pi/2.
double AcGeVector2d::angle() const {
  double a = std::atan2(y, x);
  if (a < 0.0)
    a += 2.0 * std::numbers::pi;
  // A tiny negative angle plus 2 pi can round to exactly 2 pi, which must wrap to 0.
  return a >= 2.0 * std::numbers::pi ? 0.0 : a;
}

// The angle is unsigned, from 0 to pi, so the order of the vectors does not matter.
double AcGeVector2d::angleTo(const AcGeVector2d &v) const {
  // atan2 of cross and dot stays accurate near 0 and pi, unlike acos.
  double cross = x * v.y - y * v.x;
  return std::atan2(std::fabs(cross), dotProduct(v));
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol &tol) const {
  AcGeVector2d v = *this;
  return v.normalize(tol);
}

// A vector no longer than the tolerance becomes exactly zero, so callers cannot count on unit
// length.
AcGeVector2d &AcGeVector2d::normalize(const AcGeTol &tol) {
  double len = length();
  if (len <= tol.equalVector()) {
    x = y = 0.0;
    return *this;
  }
  x /= len;
  y /= len;
  return *this;
}

AcGeVector2d &AcGeVector2d::negate() {
  x = -x;
  y = -y;
  return *this;
}

AcGeVector2d &AcGeVector2d::rotateBy(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  // Kept in nx because the y line still needs the old x.
  double nx = x * c - y * s;
  y = x * s + y * c;
  x = nx;
  return *this;
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isZeroLength(const AcGeTol &tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isUnitLength(const AcGeTol &tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  // A zero vector has no direction, yet atan2(0, 0) is 0 and would pass as parallel.
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  double a = angleTo(v);
  // An angle near pi also counts, so opposite vectors are parallel; isCodirectionalTo() excludes
  // them.
  return a <= tol.equalVector() || std::numbers::pi - a <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return angleTo(v) <= tol.equalVector();
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return std::fabs(angleTo(v) - std::numbers::pi / 2.0) <= tol.equalVector();
}

AcGeVector3d AcGeVector2d::convert3d() const { return {x, y, 0.0}; }
