/*
 * Represents a position in space, with vectors as the differences between positions. Arithmetic
 * returns new values, while the functions returning a non-const reference are for changing a point
 * in place.
 */
#pragma once

#include "cad/AcGeVector3d.h"

// Declared, not included: the matrix header includes this one, so including it back would make a
// cycle.
class AcGeMatrix3d;
class AcGePoint2d;

class AcGePoint3d {
public:
  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  static const AcGePoint3d kOrigin;

  AcGePoint3d operator+(const AcGeVector3d &v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d &v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d &p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d &operator+=(const AcGeVector3d &v);
  AcGePoint3d &operator-=(const AcGeVector3d &v);
  bool operator==(const AcGePoint3d &p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d &p) const { return !isEqualTo(p); }

  // Takes the length of the difference vector: (1, 2, 3) to (1, 5, 7) gives (0, -3, -4), hence 5.
  double distanceTo(const AcGePoint3d &p) const { return (*this - p).length(); }
  AcGePoint3d &rotateBy(double angle, const AcGeVector3d &axis,
                        const AcGePoint3d &wrtPoint = AcGePoint3d(0.0, 0.0, 0.0));
  AcGePoint3d &scaleBy(double factor, const AcGePoint3d &wrtPoint = AcGePoint3d(0.0, 0.0, 0.0));
  AcGePoint3d &transformBy(const AcGeMatrix3d &m);
  AcGePoint3d &setToProduct(const AcGeMatrix3d &m, const AcGePoint3d &p);
  AcGeVector3d asVector() const { return {x, y, z}; }
  bool isEqualTo(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const;

  // The point with z dropped.
  AcGePoint2d convert2d() const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};
