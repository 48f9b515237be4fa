#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

// A circular arc in space: angles measured from refVec counter-clockwise about normal, from
// startAng to endAng (startAng <= endAng <= startAng + 2pi).
class AcGeCircArc3d {
public:
  AcGeCircArc3d(); // unit circle about the origin in the XY plane
  AcGeCircArc3d(const AcGePoint3d &cent, const AcGeVector3d &nrm, double radius);
  AcGeCircArc3d(const AcGePoint3d &cent, const AcGeVector3d &nrm, const AcGeVector3d &refVec,
                double radius, double startAng, double endAng);
  // Arc through three points; collinear points give a zero-radius arc at the first point.
  AcGeCircArc3d(const AcGePoint3d &startPoint, const AcGePoint3d &pnt, const AcGePoint3d &endPoint);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return refVec_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  AcGePoint3d startPoint() const { return evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }
  AcGePoint3d evalPoint(double param) const;

  bool isOn(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  AcGePoint3d closestPointTo(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;

private:
  double paramOf(const AcGePoint3d &pt) const;

  AcGePoint3d center_;
  AcGeVector3d normal_{0.0, 0.0, 1.0};
  AcGeVector3d refVec_{1.0, 0.0, 0.0};
  double radius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = 6.283185307179586;
};
