#pragma once

#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcGeMatrix3d;

// Common base of lines and segments: the points origin + t * vec with t in [tMin, tMax]
// (unbounded for a line, [0, 1] for a segment from its start to its end).
class AcGeLinearEnt3d {
public:
  AcGePoint3d pointOnLine() const { return origin_; }
  // Unit direction (from start to end for a segment).
  AcGeVector3d direction() const { return vec_.normal(); }

  // Points within tol.equalPoint() of the entity, its bounds included.
  bool isOn(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  AcGePoint3d closestPointTo(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  // The single crossing point within both entities' bounds; false for parallel entities
  // (collinear ones included) and for skew ones farther apart than tol.equalPoint().
  bool intersectWith(const AcGeLinearEnt3d &other, AcGePoint3d &intPt,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d &other, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d &other,
                         const AcGeTol &tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d &other, const AcGeTol &tol = AcGeContext::gTol) const;
  AcGeLinearEnt3d &transformBy(const AcGeMatrix3d &m);

protected:
  AcGeLinearEnt3d(const AcGePoint3d &origin, const AcGeVector3d &vec, bool bounded)
      : origin_(origin), vec_(vec), bounded_(bounded) {}

  AcGePoint3d origin_;
  AcGeVector3d vec_{1.0, 0.0, 0.0};
  bool bounded_ = false;
};

// Unbounded line.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
  AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, false) {}
  AcGeLine3d(const AcGePoint3d &pnt, const AcGeVector3d &vec) : AcGeLinearEnt3d(pnt, vec, false) {}
  AcGeLine3d(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2)
      : AcGeLinearEnt3d(pnt1, pnt2 - pnt1, false) {}

  AcGeLine3d &set(const AcGePoint3d &pnt, const AcGeVector3d &vec);
  AcGeLine3d &set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2);
};

// Segment from its start point to its end point.
class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
  AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, true) {}
  AcGeLineSeg3d(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2)
      : AcGeLinearEnt3d(pnt1, pnt2 - pnt1, true) {}

  AcGeLineSeg3d &set(const AcGePoint3d &pnt1, const AcGePoint3d &pnt2);
  AcGePoint3d startPoint() const { return origin_; }
  AcGePoint3d endPoint() const { return origin_ + vec_; }
  AcGePoint3d midPoint() const { return origin_ + vec_ * 0.5; }
  double length() const { return vec_.length(); }
};
