/*
 * Provides the displacement type that 2D points build on: arithmetic, lengths, angles and
 * direction tests. Operators such as + and * return new vectors, while the compound forms are for
 * changing the vector itself. Comparisons take a tolerance that defaults to the global one, read
 * at the time of the call.
 */
#pragma once

#include "cad/AcGeTol.h"
#include "cad/PlanLength.h"

class AcGeVector3d;

class AcGeVector2d {
public:
  constexpr AcGeVector2d() = default;
  constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGeVector2d kIdentity;
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  AcGeVector2d operator+(const AcGeVector2d &v) const { return {x + v.x, y + v.y}; }
  AcGeVector2d operator-(const AcGeVector2d &v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-() const { return {-x, -y}; }
  AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
  // Nothing guards against a zero divisor; with the usual floating-point rules the result then
  // holds infinities or NaN.
  AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
  AcGeVector2d &operator+=(const AcGeVector2d &v);
  AcGeVector2d &operator-=(const AcGeVector2d &v);
  AcGeVector2d &operator*=(double s);
  bool operator==(const AcGeVector2d &v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector2d &v) const { return !isEqualTo(v); }

  // Goes through planLength, as the distance between 2D points does, so both measure alike;
  // lengthSqrd sums the squares directly and suits comparisons that need no root.
  double length() const { return tessarel::cad::planLength(x, y); }
  double lengthSqrd() const { return x * x + y * y; }
  // Zero for perpendicular vectors and negative when they point more than a quarter turn apart:
  // (1, 0) with (-2, 3) gives -2.
  double dotProduct(const AcGeVector2d &v) const { return x * v.x + y * v.y; }
  // Angle of this vector from the X axis, counter-clockwise, in [0, 2*pi).
  double angle() const;
  // Unsigned angle between the two vectors, in [0, pi].
  double angleTo(const AcGeVector2d &v) const;
  // A zero-length vector stays zero.
  AcGeVector2d normal(const AcGeTol &tol = AcGeContext::gTol) const;
  AcGeVector2d &normalize(const AcGeTol &tol = AcGeContext::gTol);
  AcGeVector2d &negate();
  AcGeVector2d &rotateBy(double angle);
  // The vector turned a quarter counter-clockwise.
  AcGeVector2d perpVector() const { return {-y, x}; }

  bool isEqualTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;

  // The vector in the XY plane (z = 0).
  AcGeVector3d convert3d() const;

  double x = 0.0;
  double y = 0.0;
};

// Lets the number stand on the left, which a member operator cannot do.
inline AcGeVector2d operator*(double s, const AcGeVector2d &v) { return v * s; }

// Both components are 1, so this is neither the zero vector nor of unit length.
inline constexpr AcGeVector2d AcGeVector2d::kIdentity{1.0, 1.0};
inline constexpr AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};
