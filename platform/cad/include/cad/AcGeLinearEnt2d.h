#pragma once

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"
#include "cad/AcGeLinearEntBase.h"

// Common base of 2D lines and segments: the points origin + t * vec with t unbounded (line) or
// in [0, 1] (segment from its start to its end).
class AcGeLinearEnt2d : public tessarel::ge::LinearEnt<AcGePoint2d, AcGeVector2d, AcGeLinearEnt2d> {
public:
  // The single crossing point within both entities' bounds; false for parallel entities,
  // collinear ones included.
  bool intersectWith(const AcGeLinearEnt2d &other, AcGePoint2d &intPt,
                     const AcGeTol &tol = AcGeContext::gTol) const;

protected:
  using LinearEnt::LinearEnt;
};

class AcGeLine2d : public AcGeLinearEnt2d {
public:
  AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, false) {}
  AcGeLine2d(const AcGePoint2d &pnt, const AcGeVector2d &vec) : AcGeLinearEnt2d(pnt, vec, false) {}
  AcGeLine2d(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2)
      : AcGeLinearEnt2d(pnt1, pnt2 - pnt1, false) {}

  AcGeLine2d &set(const AcGePoint2d &pnt, const AcGeVector2d &vec) {
    assign(pnt, vec);
    return *this;
  }
  AcGeLine2d &set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2) { return set(pnt1, pnt2 - pnt1); }
};

class AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis, true) {}
  AcGeLineSeg2d(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2)
      : AcGeLinearEnt2d(pnt1, pnt2 - pnt1, true) {}

  AcGeLineSeg2d &set(const AcGePoint2d &pnt1, const AcGePoint2d &pnt2) {
    assign(pnt1, pnt2 - pnt1);
    return *this;
  }
  AcGePoint2d startPoint() const { return origin_; }
  AcGePoint2d endPoint() const { return origin_ + vec_; }
  AcGePoint2d midPoint() const { return origin_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }
};
