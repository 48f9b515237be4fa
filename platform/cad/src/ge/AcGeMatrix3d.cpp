/*
 * Builds, combines and inverts 4x4 transforms that act on column vectors, with the linear part in
 * the upper left 3x3 and the translation in the fourth column. The rotation, scaling and mirroring
 * setters compute a 3x3 part and pass it to setLinearAbout(), which derives the translation.
 * Coordinate systems are stored as columns, and aligning two of them combines setCoordSystem(),
 * inverse() and the product. The static factories run the matching setter on a temporary.
 */
#include "cad/AcGeMatrix3d.h"

#include "cad/AcGeLinearEnt3d.h"
#include "cad/AcGePlane.h"

#include <cmath>
#include <utility>

// The product applies m first and this matrix second. The sums go into a separate r, so m may be
// this same matrix.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d &m) const {
  AcGeMatrix3d r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k)
        s += entry[i][k] * m.entry[k][j];
      r.entry[i][j] = s;
    }
  return r;
}

AcGeMatrix3d &AcGeMatrix3d::operator*=(const AcGeMatrix3d &m) { return postMultBy(m); }

AcGeMatrix3d &AcGeMatrix3d::setToIdentity() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      entry[i][j] = i == j ? 1.0 : 0.0;
  return *this;
}

// Resets to identity first, so any earlier rotation or scale is lost.
AcGeMatrix3d &AcGeMatrix3d::setToTranslation(const AcGeVector3d &v) {
  setToIdentity();
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

// Sets the linear 3x3 part to r and the translation so that `fixed` stays where it is.
static void setLinearAbout(AcGeMatrix3d &m, const double r[3][3], const AcGePoint3d &fixed) {
  m.setToIdentity();
  const double f[3] = {fixed.x, fixed.y, fixed.z};
  for (int i = 0; i < 3; ++i) {
    // Solves r * fixed + t = fixed, so t = fixed - r * fixed. Scaling by 2 about x = 1 gives t = 1
    // - 2 = -1, so 1 maps to 1 and 3 maps to 5.
    double t = f[i];
    for (int j = 0; j < 3; ++j) {
      m.entry[i][j] = r[i][j];
      t -= r[i][j] * f[j];
    }
    m.entry[i][3] = t;
  }
}

// Rodrigues' formula as a matrix, with the angle in radians, counterclockwise when the axis points
// at the viewer. A quarter turn about +Z gives the rows (0, -1, 0), (1, 0, 0), (0, 0, 1), which
// take +X to +Y. The axis needs a direction but not unit length.
AcGeMatrix3d &AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d &axis,
                                          const AcGePoint3d &center) {
  AcGeVector3d k = axis.normal();
  double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  const double r[3][3] = {{t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
                          {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
                          {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c}};
  setLinearAbout(*this, r, center);
  return *this;
}

AcGeMatrix3d &AcGeMatrix3d::setToScaling(double scale, const AcGePoint3d &center) {
  const double r[3][3] = {{scale, 0, 0}, {0, scale, 0}, {0, 0, scale}};
  setLinearAbout(*this, r, center);
  return *this;
}

// Reflects with I - 2 * n * nT, which holds for a unit n. For n = (0, 0, 1) the diagonal is 1, 1,
// -1, so z changes sign about the plane.
AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGePlane &plane) {
  AcGeVector3d n = plane.normal();
  const double nv[3] = {n.x, n.y, n.z};
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * nv[i] * nv[j];
  setLinearAbout(*this, r, plane.pointOnPlane());
  return *this;
}

// Negating all three axes gives a determinant of -1, so this turns a right-handed frame into a
// left-handed one.
AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGePoint3d &pt) {
  const double r[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  setLinearAbout(*this, r, pt);
  return *this;
}

// Uses 2 * d * dT - I, a half turn about the line: the part along d is kept and the part across it
// is negated. The formula needs d of unit length. For d = (0, 0, 1) the diagonal is -1, -1, 1.
AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGeLine3d &line) {
  AcGeVector3d d = line.direction();
  const double dv[3] = {d.x, d.y, d.z};
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = 2.0 * dv[i] * dv[j] - (i == j ? 1.0 : 0.0);
  setLinearAbout(*this, r, line.pointOnLine());
  return *this;
}

// Puts the axes in the columns, so the matrix takes coordinates given in this system to the outer
// space. The axes are copied as they are, neither normalized nor made perpendicular.
AcGeMatrix3d &AcGeMatrix3d::setCoordSystem(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                                           const AcGeVector3d &yAxis, const AcGeVector3d &zAxis) {
  setToIdentity();
  const AcGeVector3d *axes[3] = {&xAxis, &yAxis, &zAxis};
  for (int j = 0; j < 3; ++j) {
    entry[0][j] = axes[j]->x;
    entry[1][j] = axes[j]->y;
    entry[2][j] = axes[j]->z;
  }
  entry[0][3] = origin.x;
  entry[1][3] = origin.y;
  entry[2][3] = origin.z;
  return *this;
}

// Reads back what setCoordSystem() stores; any scale in the matrix remains in the lengths of the
// axes.
void AcGeMatrix3d::getCoordSystem(AcGePoint3d &origin, AcGeVector3d &xAxis, AcGeVector3d &yAxis,
                                  AcGeVector3d &zAxis) const {
  origin = {entry[0][3], entry[1][3], entry[2][3]};
  xAxis = {entry[0][0], entry[1][0], entry[2][0]};
  yAxis = {entry[0][1], entry[1][1], entry[2][1]};
  zAxis = {entry[0][2], entry[1][2], entry[2][2]};
}

AcGeMatrix3d &
AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis,
                                 const AcGeVector3d &fromYAxis, const AcGeVector3d &fromZAxis,
                                 const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                 const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis) {
  // The inverse of from turns a point into coordinates of the source system, and to then places
  // those coordinates in the target system. With equal axes, a source origin at 0 and a target
  // origin at (5, 0, 0), the result is a translation by 5 in x.
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  *this = to * from.inverse();
  return *this;
}

// The combined transform applies the old matrix first and left after it; postMultBy() gives the
// opposite order.
AcGeMatrix3d &AcGeMatrix3d::preMultBy(const AcGeMatrix3d &left) {
  *this = left * *this;
  return *this;
}

AcGeMatrix3d &AcGeMatrix3d::postMultBy(const AcGeMatrix3d &right) {
  *this = *this * right;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  // Gauss-Jordan elimination with partial pivoting.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // The left half starts as this matrix and the right half as identity. The row steps that
      // turn the left half into identity turn the right half into the inverse.
      a[i][j] = entry[i][j];
      a[i][j + 4] = i == j ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Choosing the largest remaining entry avoids dividing by a tiny one, which would magnify
    // rounding errors.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
        pivot = r;
    // A column without a usable pivot has no inverse, and a default-constructed matrix is returned
    // with no error signal. This limit is separate from the tolerance isSingular() uses, so
    // callers that must tell the case apart have to test first.
    if (std::fabs(a[pivot][col]) < 1e-300)
      return AcGeMatrix3d();
    if (pivot != col)
      for (int j = 0; j < 8; ++j)
        std::swap(a[col][j], a[pivot][j]);
    // Copied because the loop overwrites a[col][col] itself; f below is copied for the same
    // reason.
    double p = a[col][col];
    for (int j = 0; j < 8; ++j)
      a[col][j] /= p;
    // Rows above the pivot are cleared as well as those below, so no back substitution is needed.
    for (int r = 0; r < 4; ++r) {
      if (r == col)
        continue;
      double f = a[r][col];
      for (int j = 0; j < 8; ++j)
        a[r][j] -= f * a[col][j];
    }
  }
  AcGeMatrix3d inv;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      inv.entry[i][j] = a[i][j + 4];
  return inv;
}

AcGeMatrix3d &AcGeMatrix3d::invert() {
  *this = inverse();
  return *this;
}

// Uniform scaling by 2 gives 8, and mirroring in a plane gives -1, so the sign shows whether
// handedness flips.
double AcGeMatrix3d::det() const {
  // Affine matrices: the determinant of the linear 3x3 part.
  const auto &m = entry;
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The tolerance applies to the volume factor, not to a length: uniform scaling by 0.01 has a
// determinant of 0.000001.
bool AcGeMatrix3d::isSingular(const AcGeTol &tol) const {
  return std::fabs(det()) <= tol.equalVector();
}

// Measures how much the x axis is stretched, which stands for the whole matrix when scaling is
// uniform. The sign is lost: scaling by -2 gives 2.
double AcGeMatrix3d::scale() const {
  return AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]).length();
}

// Compares entry by entry, with the vector tolerance for the translation column too.
bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d &m, const AcGeTol &tol) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalVector())
        return false;
  return true;
}

// The setter returns a reference to the temporary, which is copied into the result before the
// temporary is destroyed.
AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d &v) {
  return AcGeMatrix3d().setToTranslation(v);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d &axis,
                                    const AcGePoint3d &center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d &center) {
  return AcGeMatrix3d().setToScaling(scale, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane &plane) {
  return AcGeMatrix3d().setToMirroring(plane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d &pt) {
  return AcGeMatrix3d().setToMirroring(pt);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d &line) {
  return AcGeMatrix3d().setToMirroring(line);
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d &fromOrigin,
                                         const AcGeVector3d &fromXAxis,
                                         const AcGeVector3d &fromYAxis,
                                         const AcGeVector3d &fromZAxis, const AcGePoint3d &toOrigin,
                                         const AcGeVector3d &toXAxis, const AcGeVector3d &toYAxis,
                                         const AcGeVector3d &toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin,
                                           toXAxis, toYAxis, toZAxis);
}
