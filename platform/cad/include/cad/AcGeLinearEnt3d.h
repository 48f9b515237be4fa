#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcGeLinearEntBase.h"

class AcGeMatrix3d;

// Common base of lines and segments: the points origin + t * vec with t in [tMin, tMax]
// (unbounded for a line, [0, 1] for a segment from its start to its end).
class AcGeLinearEnt3d : public tessarel::ge::LinearEnt<AcGePoint3d, AcGeVector3d, AcGeLinearEnt3d> {
public:
  // The single crossing point within both entities' bounds; false for parallel entities
  // (collinear ones included) and for skew ones farther apart than tol.equalPoint().
  bool intersectWith(const AcGeLinearEnt3d &other, AcGePoint3d &intPt,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  AcGeLinearEnt3d &transformBy(const AcGeMatrix3d &m);

protected:
  using LinearEnt::LinearEnt;
};

// Unbounded line.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
  AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, false) {}
  AcGeLine3d(const AcGePoint3d &pnt, const AcGeVector3d &vec) : AcGeLinearEnt3d(pnt, vec, false) {}
  AcGeLine3d(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2)
      : AcGeLinearEnt3d(pnt1, pnt2 - pnt1, false) {}

  AcGeLine3d &set(const AcGePoint3d &pnt, const AcGeVector3d &vec) {
    assign(pnt, vec);
    return *this;
  }
  AcGeLine3d &set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2) { return set(pnt1, pnt2 - pnt1); }
};

// Segment from its start point to its end point.
class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, true) {}
  AcGeLineSeg3d(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2)
      : AcGeLinearEnt3d(pnt1, pnt2 - pnt1, true) {}

  AcGeLineSeg3d &set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2) {
    assign(pnt1, pnt2 - pnt1);
    return *this;
  }
  AcGePoint3d startPoint() const { return origin_; }
  AcGePoint3d endPoint() const { return origin_ + vec_; }
  AcGePoint3d midPoint() const { return origin_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }
};
