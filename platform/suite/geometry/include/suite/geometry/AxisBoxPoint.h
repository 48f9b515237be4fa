#pragma once
// Point membership of an outline of four straight borders round a box with sides along x and y,
// as far as the box settles it. CGeArea::IsPtOut asks it of every outline it finds to be such a
// box; a caller that keeps an outline known to be its box asks it without looking at the borders.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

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

struct AxisBox {
  double x0, y0, x1, y1;
};

// The box an outline's borders chain round when they are four straight borders, each starting
// where the one before ends, running along x and along y in turn: the box of the first and third
// corners. borderAt(i) gives the i-th of count borders.
template <class BorderAt> std::optional<AxisBox> axisBoxOfBorders(std::size_t count, BorderAt borderAt) {
  if (count != 4)
    return std::nullopt;
  const auto &first = borderAt(std::size_t{0});
  const bool firstAlongX = first.GetPointBegin().y == first.GetPointEnd().y;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto &b = borderAt(i);
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd(), next = borderAt((i + 1) % 4).GetPointBegin();
    const bool alongX = (i % 2 == 0) == firstAlongX;
    if (b.GetBulge() != 0.0 || q.x != next.x || q.y != next.y || (alongX ? p.y != q.y : p.x != q.x))
      return std::nullopt;
  }
  const AcGePoint3d a = first.GetPointBegin(), c = borderAt(std::size_t{2}).GetPointBegin();
  return AxisBox{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

} // namespace tessarel::geo
