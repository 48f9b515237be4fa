#pragma once

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

// Common base of 2D lines and segments: the points origin + t * vec with t unbounded (line) or
// in [0, 1] (segment from its start to its end).
class AcGeLinearEnt2d {
public:
  AcGePoint2d pointOnLine() const { return origin_; }
  AcGeVector2d direction() const { return vec_.normal(); }

  bool isOn(const AcGePoint2d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  AcGePoint2d closestPointTo(const AcGePoint2d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  // The single crossing point within both entities' bounds; false for parallel entities,
  // collinear ones included.
  bool intersectWith(const AcGeLinearEnt2d &other, AcGePoint2d &intPt,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt2d &other, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d &other,
                         const AcGeTol &tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt2d &other, const AcGeTol &tol = AcGeContext::gTol) const;

protected:
  AcGeLinearEnt2d(const AcGePoint2d &origin, const AcGeVector2d &vec, bool bounded)
      : origin_(origin), vec_(vec), bounded_(bounded) {}

  AcGePoint2d origin_;
  AcGeVector2d vec_{1.0, 0.0};
  bool bounded_ = false;
};

class AcGeLine2d : public AcGeLinearEnt2d {
public:
  AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, false) {}
  AcGeLine2d(const AcGePoint2d &pnt, const AcGeVector2d &vec) : AcGeLinearEnt2d(pnt, vec, false) {}
  AcGeLine2d(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2)
      : AcGeLinearEnt2d(pnt1, pnt2 - pnt1, false) {}

  AcGeLine2d &set(const AcGePoint2d &pnt, const AcGeVector2d &vec);
  AcGeLine2d &set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2);
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, true) {}
  AcGeLineSeg2d(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2)
      : AcGeLinearEnt2d(pnt1, pnt2 - pnt1, true) {}

  AcGeLineSeg2d &set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2);
  AcGePoint2d startPoint() const { return origin_; }
  AcGePoint2d endPoint() const { return origin_ + vec_; }
  AcGePoint2d midPoint() const { return origin_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }
};
