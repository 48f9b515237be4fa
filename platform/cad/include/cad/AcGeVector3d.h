#pragma once

#include "cad/AcGeTol.h"

#include <cmath>

class AcGeMatrix3d;
class AcGeVector2d;

class AcGeVector3d {
public:
  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  static const AcGeVector3d kIdentity;
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  AcGeVector3d operator+(const AcGeVector3d &v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d &v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  // The small members are inline: every library's geometry asks them in its inner loops.
  AcGeVector3d &operator+=(const AcGeVector3d &v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  AcGeVector3d &operator-=(const AcGeVector3d &v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  AcGeVector3d &operator*=(double s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(const AcGeVector3d &v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d &v) const { return !isEqualTo(v); }

  double length() const { return std::sqrt(lengthSqrd()); }
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const AcGeVector3d &v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d &v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  // Unsigned angle between the two vectors, in [0, pi].
  double angleTo(const AcGeVector3d &v) const;
  // Angle from this vector to v, counter-clockwise seen from the tip of refVec, in [0, 2*pi).
  double angleTo(const AcGeVector3d &v, const AcGeVector3d &refVec) const;
  // Angle of the projection onto the plane of normal refVec: same as angleTo(v, refVec).
  double angleOnPlane(const AcGeVector3d &refVec) const;
  // A zero-length vector stays zero.
  AcGeVector3d normal(const AcGeTol &tol = AcGeContext::gTol) const {
    AcGeVector3d v = *this;
    return v.normalize(tol);
  }
  AcGeVector3d &normalize(const AcGeTol &tol = AcGeContext::gTol) {
    const double len = length();
    if (len <= tol.equalVector()) {
      x = y = z = 0.0;
      return *this;
    }
    *this *= 1.0 / len;
    return *this;
  }
  AcGeVector3d &negate();
  // Rotation about axis by angle, right-handed.
  AcGeVector3d &rotateBy(double angle, const AcGeVector3d &axis);
  AcGeVector3d &transformBy(const AcGeMatrix3d &m);
  AcGeVector3d &setToProduct(const AcGeMatrix3d &m, const AcGeVector3d &v);
  // Some vector perpendicular to this one.
  AcGeVector3d perpVector() const;
  // The component perpendicular to planeNormal.
  AcGeVector3d orthoProject(const AcGeVector3d &planeNormal) const;

  bool isEqualTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol &tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
  bool isUnitLength(const AcGeTol &tol = AcGeContext::gTol) const;
  // Parallel or antiparallel within the angle tol.equalVector() (radians).
  bool isParallelTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;

  // The vector with z dropped.
  AcGeVector2d convert2d() const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d &v) { return v * s; }

inline constexpr AcGeVector3d AcGeVector3d::kIdentity{1.0, 1.0, 1.0};
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};
