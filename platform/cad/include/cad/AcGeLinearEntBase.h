#pragma once

#include "cad/AcGeTol.h"

namespace tessarel::ge {

// What 2D and 3D lines and segments share: the points origin + t * vec with t unbounded (line)
// or in [0, 1] (segment from its start to its end). Self is the dimension's entity class; the
// members are built for both dimensions in AcGeLinearEnt.cpp.
template <class Point, class Vector, class Self> class LinearEnt {
public:
  Point pointOnLine() const { return origin_; }
  // Unit direction (from start to end for a segment).
  Vector direction() const { return vec_.normal(); }

  // Points within tol.equalPoint() of the entity, its bounds included.
  bool isOn(const Point &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  Point closestPointTo(const Point &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  double distanceTo(const Point &pt, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const Self &other, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const Self &other, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isColinearTo(const Self &other, const AcGeTol &tol = AcGeContext::gTol) const;

protected:
  LinearEnt(const Point &origin, const Vector &vec, bool bounded)
      : origin_(origin), vec_(vec), bounded_(bounded) {}

  void assign(const Point &origin, const Vector &vec) {
    origin_ = origin;
    vec_ = vec;
  }
  // The parameters s on this entity and t on other of their mutually closest points, both within
  // bounds; false for parallel entities.
  bool closestParamsWithin(const Self &other, double &s, double &t, const AcGeTol &tol) const;

  Point origin_;
  Vector vec_;
  bool bounded_ = false;
};

} // namespace tessarel::ge
