#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

// An elliptic arc in space: point(t) = center + majorRadius cos t majorAxis + minorRadius sin t
// minorAxis, for t from startAng to endAng (startAng <= endAng <= startAng + 2pi). The axes are
// unit vectors, the minor one made perpendicular to the major one.
class AcGeEllipArc3d {
public:
  AcGeEllipArc3d(); // the unit circle about the origin in the XY plane
  AcGeEllipArc3d(const AcGePoint3d &cent, const AcGeVector3d &majorAxis, const AcGeVector3d &minorAxis,
                 double majorRadius, double minorRadius, double startAng = 0.0,
                 double endAng = 6.283185307179586);

  void set(const AcGePoint3d &cent, const AcGeVector3d &majorAxis, const AcGeVector3d &minorAxis,
           double majorRadius, double minorRadius, double startAng, double endAng);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d majorAxis() const { return majorAxis_; }
  AcGeVector3d minorAxis() const { return minorAxis_; }
  AcGeVector3d normal() const { return majorAxis_.crossProduct(minorAxis_); }
  double majorRadius() const { return majorRadius_; }
  double minorRadius() const { return minorRadius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  AcGePoint3d evalPoint(double param) const;
  AcGePoint3d startPoint() const { return evalPoint(startAng_); }
  AcGePoint3d endPoint() const { return evalPoint(endAng_); }

  // Length along the ellipse from one parameter to the other (negative when toParam comes first).
  double length(double fromParam, double toParam) const;

private:
  AcGePoint3d center_;
  AcGeVector3d majorAxis_{1.0, 0.0, 0.0};
  AcGeVector3d minorAxis_{0.0, 1.0, 0.0};
  double majorRadius_ = 1.0;
  double minorRadius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = 6.283185307179586;
};
