/*
 * Holds an affine transform for 3D geometry together with ways to build one: the setTo functions
 * change a matrix in place, while static functions with matching names return a new one. The
 * numbers live in the public array entry, indexed row first, and start as the identity, so a fresh
 * matrix leaves points where they are. Planes and lines are passed by reference, so declaring
 * their classes is enough here.
 */
#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcGePlane;
class AcGeLine3d;

// A 4x4 affine transform acting on column vectors: p' = M * p.
class AcGeMatrix3d {
public:
  constexpr AcGeMatrix3d() = default; // identity

  static const AcGeMatrix3d kIdentity;

  // With column vectors the right factor acts first, so order matters: for a scaling S by 2 about
  // the origin and a translation T by (5, 0, 0), T * S takes (1, 0, 0) to (7, 0, 0), while S * T
  // takes it to (12, 0, 0).
  AcGeMatrix3d operator*(const AcGeMatrix3d &m) const;
  AcGeMatrix3d &operator*=(const AcGeMatrix3d &m);
  bool operator==(const AcGeMatrix3d &m) const { return isEqualTo(m); }
  // Both indices must lie in 0 to 3; nothing checks them.
  double operator()(unsigned row, unsigned col) const { return entry[row][col]; }
  double &operator()(unsigned row, unsigned col) { return entry[row][col]; }

  AcGeMatrix3d &setToIdentity();
  AcGeMatrix3d &setToTranslation(const AcGeVector3d &v);
  AcGeMatrix3d &setToRotation(double angle, const AcGeVector3d &axis,
                              const AcGePoint3d &center = AcGePoint3d::kOrigin);
  AcGeMatrix3d &setToScaling(double scale, const AcGePoint3d &center = AcGePoint3d::kOrigin);
  AcGeMatrix3d &setToMirroring(const AcGePlane &plane);
  AcGeMatrix3d &setToMirroring(const AcGePoint3d &pt);
  AcGeMatrix3d &setToMirroring(const AcGeLine3d &line);
  // Maps the "from" coordinate system onto the "to" one (axes need not be unit length).
  AcGeMatrix3d &setToAlignCoordSys(const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis,
                                   const AcGeVector3d &fromYAxis, const AcGeVector3d &fromZAxis,
                                   const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                   const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis);
  AcGeMatrix3d &setCoordSystem(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                               const AcGeVector3d &yAxis, const AcGeVector3d &zAxis);
  void getCoordSystem(AcGePoint3d &origin, AcGeVector3d &xAxis, AcGeVector3d &yAxis,
                      AcGeVector3d &zAxis) const;
  AcGeMatrix3d &preMultBy(const AcGeMatrix3d &left);
  AcGeMatrix3d &postMultBy(const AcGeMatrix3d &right);

  // A singular matrix inverts to the identity.
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d &invert();
  bool isSingular(const AcGeTol &tol = AcGeContext::gTol) const;
  double det() const;
  // The shift sits in the last column because a point counts as (x, y, z, 1) in the product, so
  // that column is added once.
  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  // Uniform scale factor (length of the transformed X axis).
  double scale() const;
  bool isEqualTo(const AcGeMatrix3d &m, const AcGeTol &tol = AcGeContext::gTol) const;

  static AcGeMatrix3d translation(const AcGeVector3d &v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d &axis,
                               const AcGePoint3d &center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double scale, const AcGePoint3d &center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlane &plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d &pt);
  static AcGeMatrix3d mirroring(const AcGeLine3d &line);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis,
                                    const AcGeVector3d &fromYAxis, const AcGeVector3d &fromZAxis,
                                    const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                    const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis);

  double entry[4][4] = {
      {1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};
};

// Defined below the class because a constexpr object needs the complete type.
inline constexpr AcGeMatrix3d AcGeMatrix3d::kIdentity{};
