/*
 * Keeps a position in the plane apart from a displacement: subtracting two points gives a vector,
 * and adding a vector to a point gives another point. Coordinates are public and start at the
 * origin.
 */
#pragma once

#include "cad/AcGeVector2d.h"

class AcGePoint3d;

class AcGePoint2d {
public:
  constexpr AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGePoint2d kOrigin;

  AcGePoint2d operator+(const AcGeVector2d &v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d &v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d &p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d &operator+=(const AcGeVector2d &v);
  AcGePoint2d &operator-=(const AcGeVector2d &v);
  // Uses the global tolerance, so changing AcGeContext::gTol changes what == answers; isEqualTo
  // takes another tolerance.
  bool operator==(const AcGePoint2d &p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d &p) const { return !isEqualTo(p); }

  // From (4, 6) to (1, 2) the differences handed to planLength are 3 and 4.
  double distanceTo(const AcGePoint2d &p) const { return tessarel::cad::planLength(x - p.x, y - p.y); }
  AcGePoint2d &rotateBy(double angle, const AcGePoint2d &wrtPoint = AcGePoint2d(0.0, 0.0));
  AcGePoint2d &scaleBy(double factor, const AcGePoint2d &wrtPoint = AcGePoint2d(0.0, 0.0));
  AcGeVector2d asVector() const { return {x, y}; }
  bool isEqualTo(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const;

  // The point in the XY plane (z = 0).
  AcGePoint3d convert3d() const;

  double x = 0.0;
  double y = 0.0;
};

inline constexpr AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};
