#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;

// An unbounded plane: origin, orthonormal in-plane axes and unit normal.
// Guess: three collinear points give a degenerate plane with a zero normal; isValid() says so
// and every distance to it is measured to its origin.
class AcGePlane {
public:
  AcGePlane(); // the XY plane
  AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &normal);
  // Plane through three points (origin in the middle), normal (pntU - org) x (pntV - org).
  AcGePlane(const AcGePoint3d &pntU, const AcGePoint3d &org, const AcGePoint3d &pntV);
  AcGePlane(const AcGePoint3d &org, const AcGeVector3d &uAxis, const AcGeVector3d &vAxis);

  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane &set(const AcGePoint3d &origin, const AcGeVector3d &normal);
  AcGePlane &set(const AcGePoint3d &pntU, const AcGePoint3d &org, const AcGePoint3d &pntV);
  AcGePlane &set(const AcGePoint3d &org, const AcGeVector3d &uAxis, const AcGeVector3d &vAxis);

  bool isValid() const { return !normal_.isZeroLength(); }
  AcGeVector3d normal() const { return normal_; }
  AcGePoint3d pointOnPlane() const { return origin_; }
  void getCoordSystem(AcGePoint3d &origin, AcGeVector3d &uAxis, AcGeVector3d &vAxis) const;

  double signedDistanceTo(const AcGePoint3d &pt) const;
  double distanceTo(const AcGePoint3d &pt) const;
  AcGePoint3d closestPointTo(const AcGePoint3d &pt) const;
  bool isOn(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  // Normals parallel within the angle tol.equalVector().
  bool isParallelTo(const AcGePlane &other, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlane &other, const AcGeTol &tol = AcGeContext::gTol) const;
  // Where the line or segment crosses the plane; false when parallel to it or the crossing
  // lies outside the segment.
  bool intersectWith(const AcGeLinearEnt3d &line, AcGePoint3d &pnt,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlane &other, AcGeLine3d &line,
                     const AcGeTol &tol = AcGeContext::gTol) const;

private:
  AcGePoint3d origin_;
  AcGeVector3d uAxis_{1.0, 0.0, 0.0};
  AcGeVector3d vAxis_{0.0, 1.0, 0.0};
  AcGeVector3d normal_{0.0, 0.0, 1.0};
};
