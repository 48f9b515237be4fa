/*
 * Moves, transforms and compares 3D points. Rotation and scaling act on the offset from a
 * reference point, while matrices go through setToProduct().
 */
#include "cad/AcGePoint3d.h"

#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint2d.h"

#include <cmath>

AcGePoint3d &AcGePoint3d::operator+=(const AcGeVector3d &v) {
  x += v.x;
  y += v.y;
  z += v.z;
  return *this;
}

AcGePoint3d &AcGePoint3d::operator-=(const AcGeVector3d &v) {
  x -= v.x;
  y -= v.y;
  z -= v.z;
  return *this;
}

// An axis of zero length leaves the point where it is, since the vector rotation returns its input
// unchanged.
AcGePoint3d &AcGePoint3d::rotateBy(double angle, const AcGeVector3d &axis,
                                   const AcGePoint3d &wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint).rotateBy(angle, axis);
  return *this;
}

AcGePoint3d &AcGePoint3d::scaleBy(double factor, const AcGePoint3d &wrtPoint) {
  *this = wrtPoint + (*this - wrtPoint) * factor;
  return *this;
}

AcGePoint3d &AcGePoint3d::transformBy(const AcGeMatrix3d &m) { return setToProduct(m, *this); }

// Adds the translation column, which the vector version leaves out. The bottom row is not read, so
// the matrix is taken as affine.
AcGePoint3d &AcGePoint3d::setToProduct(const AcGeMatrix3d &m, const AcGePoint3d &p) {
  // Collected in r because transformBy() passes this point as p, and x must keep its old value for
  // y and z.
  AcGePoint3d r;
  r.x = m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3];
  r.y = m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3];
  r.z = m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3];
  *this = r;
  return *this;
}

bool AcGePoint3d::isEqualTo(const AcGePoint3d &p, const AcGeTol &tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d AcGePoint3d::convert2d() const { return {x, y}; }
