/*
 * Represents a plane as an origin, a unit normal and two in-plane axes, and answers distance and
 * intersection queries about it. The set() overloads derive the frame so that uAxis_ x vAxis_
 * gives normal_. The distance, projection and intersection methods build on signedDistanceTo(),
 * and treat a plane that fails isValid() separately.
 */
#include "cad/AcGePlane.h"

#include "cad/AcGeLinearEnt3d.h"

#include <cmath>

// The axis order fixes the normals: X x Y is +Z, Y x Z is +X and Z x X is +Y.
const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                    AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                    AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis);

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d &pntU, const AcGePoint3d &org, const AcGePoint3d &pntV) {
  set(pntU, org, pntV);
}

AcGePlane::AcGePlane(const AcGePoint3d &org, const AcGeVector3d &uAxis, const AcGeVector3d &vAxis) {
  set(org, uAxis, vAxis);
}

// The caller has no say in the in-plane axes, as perpVector() picks them. A normal of +Z gives u =
// +Y and v = -X, which differs from kXYPlane.
AcGePlane &AcGePlane::set(const AcGePoint3d &origin, const AcGeVector3d &normal) {
  origin_ = origin;
  normal_ = normal.normal();
  uAxis_ = normal_.perpVector();
  vAxis_ = normal_.crossProduct(uAxis_).normal();
  return *this;
}

// The corner point is the middle argument. Swapping pntU and pntV flips the normal.
AcGePlane &AcGePlane::set(const AcGePoint3d &pntU, const AcGePoint3d &org,
                          const AcGePoint3d &pntV) {
  return set(org, pntU - org, pntV - org);
}

AcGePlane &AcGePlane::set(const AcGePoint3d &org, const AcGeVector3d &uAxis,
                          const AcGeVector3d &vAxis) {
  origin_ = org;
  normal_ = uAxis.crossProduct(vAxis).normal();
  uAxis_ = uAxis.normal();
  // vAxis is recomputed, so the frame is perpendicular even when the input axes are not: u = (1,
  // 0, 0) and v = (1, 1, 0) store v as (0, 1, 0).
  vAxis_ = normal_.crossProduct(uAxis_).normal();
  return *this;
}

void AcGePlane::getCoordSystem(AcGePoint3d &origin, AcGeVector3d &uAxis,
                               AcGeVector3d &vAxis) const {
  origin = origin_;
  uAxis = uAxis_;
  vAxis = vAxis_;
}

// Positive on the side the normal points to. An invalid plane is treated as the single point
// origin_, so its distance is never negative.
double AcGePlane::signedDistanceTo(const AcGePoint3d &pt) const {
  if (!isValid())
    return pt.distanceTo(origin_);
  return (pt - origin_).dotProduct(normal_);
}

double AcGePlane::distanceTo(const AcGePoint3d &pt) const {
  return std::fabs(signedDistanceTo(pt));
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d &pt) const {
  if (!isValid())
    return origin_;
  return pt - normal_ * signedDistanceTo(pt);
}

bool AcGePlane::isOn(const AcGePoint3d &pt, const AcGeTol &tol) const {
  return distanceTo(pt) <= tol.equalPoint();
}

bool AcGePlane::isParallelTo(const AcGePlane &other, const AcGeTol &tol) const {
  return normal_.isParallelTo(other.normal_, tol);
}

// The normals may point in opposite directions. Once the planes are parallel, one point of other
// decides.
bool AcGePlane::isCoplanarTo(const AcGePlane &other, const AcGeTol &tol) const {
  return isParallelTo(other, tol) && isOn(other.origin_, tol);
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d &line, AcGePoint3d &pnt,
                              const AcGeTol &tol) const {
  if (!isValid())
    return false;
  AcGeVector3d d = line.direction();
  // The rate at which the distance to the plane changes along d; near zero means the line runs
  // parallel, and dividing by it would throw the hit far away.
  double denom = d.dotProduct(normal_);
  if (d.isZeroLength(tol) || std::fabs(denom) <= tol.equalVector())
    return false;
  AcGePoint3d p = line.pointOnLine();
  // With the plane z = 0, p = (0, 0, 5) and d = (0, 0, -1), the distance is 5 and denom is -1, so
  // the hit is p + 5 * d = (0, 0, 0).
  AcGePoint3d hit = p + d * (-signedDistanceTo(p) / denom);
  // The hit is computed for the unbounded line, so this test rejects points beyond the ends of a
  // segment.
  if (!line.isOn(hit, tol))
    return false;
  pnt = hit;
  return true;
}

bool AcGePlane::intersectWith(const AcGePlane &other, AcGeLine3d &line, const AcGeTol &tol) const {
  // isParallelTo() answers false for a zero-length normal, so validity needs its own check.
  if (!isValid() || !other.isValid() || isParallelTo(other, tol))
    return false;
  AcGeVector3d dir = normal_.crossProduct(other.normal_);
  // Point on both planes: a combination of the normals.
  double d1 = normal_.dotProduct(origin_.asVector());
  double d2 = other.normal_.dotProduct(other.origin_.asVector());
  double n12 = normal_.dotProduct(other.normal_);
  // Solves c1 + c2 * n12 = d1 and c1 * n12 + c2 = d2. Parallel planes, which would make det zero,
  // are already excluded. For x = 2 and y = 3, n12 is 0 and the point is (2, 3, 0).
  double det = 1.0 - n12 * n12;
  double c1 = (d1 - d2 * n12) / det, c2 = (d2 - d1 * n12) / det;
  AcGeVector3d p = normal_ * c1 + other.normal_ * c2;
  line.set(AcGePoint3d(p.x, p.y, p.z), dir);
  return true;
}
