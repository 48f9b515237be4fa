/*
 * Represents a circular arc in space by centre, unit normal, reference direction and a range of
 * angles about the normal. paramOf() drops a point into the arc's plane and returns its angle
 * within the turn that begins at startAng_; isOn() and closestPointTo() compare that with endAng_.
 * evalPoint() goes from an angle to a point.
 */
#include "cad/AcGeCircArc3d.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcGeCircArc3d::AcGeCircArc3d() = default;

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &cent, const AcGeVector3d &nrm, double radius)
    : center_(cent), normal_(nrm.normal()), refVec_(nrm.normal().perpVector()), radius_(radius) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &cent, const AcGeVector3d &nrm,
                             const AcGeVector3d &refVec, double radius, double startAng,
                             double endAng)
    : center_(cent), normal_(nrm.normal()), refVec_(refVec.orthoProject(nrm).normal()),
      radius_(radius), startAng_(startAng), endAng_(endAng) {
  // From 3 pi / 2 to pi / 2 the end becomes 5 pi / 2, so the range rises.
  if (endAng_ < startAng_)
    endAng_ += kTwoPi;
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &startPoint, const AcGePoint3d &pnt,
                             const AcGePoint3d &endPoint) {
  AcGeVector3d a = startPoint - pnt, b = endPoint - pnt;
  AcGeVector3d axb = a.crossProduct(b);
  double den = 2.0 * axb.lengthSqrd();
  // Points on one line give a radius-zero arc at startPoint; normal_ and refVec_ keep their
  // initial values.
  if (den < 1e-300) {
    center_ = startPoint;
    radius_ = 0.0;
    endAng_ = 0.0;
    return;
  }
  // Circumcentre relative to the middle point.
  AcGeVector3d off = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / den;
  center_ = pnt + off;
  radius_ = off.length();
  // The arc turns from startPoint through pnt: orient the normal that way.
  normal_ = (pnt - startPoint).crossProduct(endPoint - pnt).normal();
  refVec_ = (startPoint - center_).normal();
  startAng_ = 0.0;
  // paramOf() reads the centre, normal, reference direction and start angle, so they must all be
  // set by now. For (1,0,0), (0,1,0), (-1,0,0) the normal is +z and the end pi.
  endAng_ = paramOf(endPoint);
  if (endAng_ == 0.0)
    endAng_ = kTwoPi;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  AcGeVector3d dir = refVec_;
  dir.rotateBy(param, normal_);
  return center_ + dir * radius_;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d &pt) const {
  double a = refVec_.angleTo((pt - center_).orthoProject(normal_), normal_);
  a = std::fmod(a - startAng_, kTwoPi);
  if (a < 0.0)
    a += kTwoPi;
  return startAng_ + a;
}

bool AcGeCircArc3d::isOn(const AcGePoint3d &pt, const AcGeTol &tol) const {
  AcGeVector3d v = pt - center_;
  double off = v.dotProduct(normal_);
  if (std::fabs(off) > tol.equalPoint())
    return false;
  if (std::fabs(v.orthoProject(normal_).length() - radius_) > tol.equalPoint())
    return false;
  if (pt.isEqualTo(startPoint(), tol) || pt.isEqualTo(endPoint(), tol))
    return true;
  return paramOf(pt) <= endAng_;
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d &pt, const AcGeTol &tol) const {
  AcGeVector3d v = (pt - center_).orthoProject(normal_);
  // On the axis all points of the arc are equally near, and v has no direction to follow.
  if (v.isZeroLength(tol))
    return startPoint();
  if (paramOf(pt) <= endAng_)
    return center_ + v.normal() * radius_;
  AcGePoint3d s = startPoint(), e = endPoint();
  return pt.distanceTo(s) <= pt.distanceTo(e) ? s : e;
}
