#pragma once

// What the crossings of two outlines share: the points kept once each, and the box of an
// all-straight outline. Private to the geometry library.

#include "BorderTrack.h"

#include "cad/AcGePoint3d.h"
#include "suite/geometry/GeBorder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessarel::geo {

// Appends each point of from that lies farther than tol in plan from every point of to.
template <class Points>
void appendUnique(const Points &from, AcGePoint3dArray &to, double tol) {
  for (const AcGePoint3d &h : from) {
    bool seen = false;
    for (const AcGePoint3d &q : to) // the plan distance, as AcGePoint2d::distanceTo
      seen = seen || withinTol(q.x - h.x, q.y - h.y, tol);
    if (!seen)
      to.append(h);
  }
}

// The box of the ends of the borders when every one is straight, and so lies in the box of its
// ends, with finite ends; false otherwise.
inline bool straightBox(const std::vector<CGeBorder> &borders, AcGePoint3d &lo, AcGePoint3d &hi) {
  if (borders.empty())
    return false;
  lo = hi = borders.front().GetPointBegin();
  for (const CGeBorder &b : borders) {
    if (isArc(b))
      return false;
    for (const AcGePoint3d &p : {b.GetPointBegin(), b.GetPointEnd()}) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return false;
      lo.x = std::min(lo.x, p.x);
      lo.y = std::min(lo.y, p.y);
      hi.x = std::max(hi.x, p.x);
      hi.y = std::max(hi.y, p.y);
    }
  }
  return true;
}

} // namespace tessarel::geo
