#pragma once
// Point membership of an outline of four straight borders round a box with sides along x and y,
// as far as the box settles it. CGeArea::IsPtOut asks it of every outline it finds to be such a
// box; a caller that keeps an outline known to be its box asks it without looking at the borders.
#include <algorithm>
#include <cmath>

#include "cad/AcGePoint3d.h"

namespace tessarel::geo {

// CGeArea::IsPtOut(pt, tol) of the box [x0, x1] x [y0, y1] where the box settles it, else -1
// (then the border and winding tests decide). 1: outside by more than tol and what rounding can
// reach; 0: inside by as much, every border farther than tol and the outline winding once about
// the point. Also 0 in the closed box when tol is far above the rounding of those tests (a few
// units in the last place of the coordinates): within half of tol of a side the point lies on it
// by the border test, farther in the winding counts it. -1 as well for a box without width along
// x or y and for coordinates not finite.
inline int axisBoxPtOut(double x0, double y0, double x1, double y1, const AcGePoint3d &pt, double tol) {
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
    return -1;
  if (!(x0 < x1 && y0 < y1) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0))
    return -1;
  const double size = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1), std::fabs(pt.x),
                                std::fabs(pt.y)});
  const double margin = std::max(tol, 0.0) + 1e-9 * (1.0 + size);
  if (!std::isfinite(margin))
    return -1;
  if (pt.x > x0 + margin && pt.x < x1 - margin && pt.y > y0 + margin && pt.y < y1 - margin)
    return 0;
  if (pt.x < x0 - margin || pt.x > x1 + margin || pt.y < y0 - margin || pt.y > y1 + margin)
    return 1;
  if (tol >= 1e-12 * (1.0 + size) && pt.x >= x0 && pt.x <= x1 && pt.y >= y0 && pt.y <= y1)
    return 0;
  return -1;
}

} // namespace tessarel::geo
