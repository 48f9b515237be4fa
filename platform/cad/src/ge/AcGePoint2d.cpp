/*
 * Moves, rotates, scales and compares 2D points. Rotation and scaling work on the offset from
 * wrtPoint, then add it back: turning (2, 0) a quarter turn about (1, 0) gives (1, 1).
 */
#include "cad/AcGePoint2d.h"

#include "cad/AcGePoint3d.h"

#include <cmath>

AcGePoint2d &AcGePoint2d::operator+=(const AcGeVector2d &v) {
  x += v.x;
  y += v.y;
  return *this;
}

AcGePoint2d &AcGePoint2d::operator-=(const AcGeVector2d &v) {
  x -= v.x;
  y -= v.y;
  return *this;
}

AcGePoint2d &AcGePoint2d::rotateBy(double angle, const AcGePoint2d &wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint).rotateBy(angle);
  return *this;
}

AcGePoint2d &AcGePoint2d::scaleBy(double factor, const AcGePoint2d &wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint) * factor;
  return *this;
}

// Tests the distance, not each coordinate, against the point tolerance.
bool AcGePoint2d::isEqualTo(const AcGePoint2d &p, const AcGeTol &tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d AcGePoint2d::convert3d() const { return {x, y, 0.0}; }
