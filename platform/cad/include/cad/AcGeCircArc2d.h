#pragma once

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

class AcGeLinearEnt2d;

// A circular arc in the plane. Angles are measured from refVec, counter-clockwise, or clockwise
// when isClockWise(); the arc runs from startAng to endAng (startAng <= endAng <= startAng + 2pi)
// and its parameter is that angle.
class AcGeCircArc2d {
public:
  AcGeCircArc2d(); // unit circle about the origin
  AcGeCircArc2d(const AcGePoint2d &cent, double radius);
  AcGeCircArc2d(const AcGePoint2d &cent, double radius, double startAng, double endAng,
                const AcGeVector2d &refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // Arc through three points, from startPoint through pnt to endPoint.
  AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &pnt, const AcGePoint2d &endPoint);
  // Arc from startPoint to endPoint with bulge = tan(included angle / 4); a positive bulge
  // turns counter-clockwise, a negative one clockwise.
  // Guess: a zero bulge or coincident points give a zero-radius arc at the chord's middle.
  AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &endPoint, double bulge);

  AcGeCircArc2d &set(const AcGePoint2d &cent, double radius, double startAng, double endAng,
                     const AcGeVector2d &refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  AcGeCircArc2d &set(const AcGePoint2d &startPoint, const AcGePoint2d &pnt,
                     const AcGePoint2d &endPoint);
  AcGeCircArc2d &set(const AcGePoint2d &startPoint, const AcGePoint2d &endPoint, double bulge);

  AcGePoint2d center() const { return center_; }
  double radius() const { return radius_; }
  double startAng() const { return startAng_; }
  double endAng() const { return endAng_; }
  bool isClockWise() const { return clockwise_; }
  AcGeVector2d refVec() const { return refVec_; }
  bool isClosed() const;
  AcGePoint2d startPoint() const { return evalPoint(startAng_); }
  AcGePoint2d endPoint() const { return evalPoint(endAng_); }
  AcGePoint2d evalPoint(double param) const;
  // Parameter of the direction from the centre to pt, in [startAng, startAng + 2pi).
  double paramOf(const AcGePoint2d &pt) const;

  bool isOn(const AcGePoint2d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  AcGePoint2d closestPointTo(const AcGePoint2d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  // Crossing points within both curves' bounds (0, 1 or 2; a tangency counts once).
  bool intersectWith(const AcGeLinearEnt2d &line, int &intn, AcGePoint2d &p1, AcGePoint2d &p2,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc2d &arc, int &intn, AcGePoint2d &p1, AcGePoint2d &p2,
                     const AcGeTol &tol = AcGeContext::gTol) const;

private:
  AcGePoint2d center_;
  double radius_ = 1.0;
  double startAng_ = 0.0;
  double endAng_ = 6.283185307179586;
  AcGeVector2d refVec_{1.0, 0.0};
  bool clockwise_ = false;
};
