#pragma once
// The search for the border of a run that lies closest to a point, in plan.
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "suite/geometry/GeBorder.h"

namespace tessarel::suite::geometry {

// The index of the closest of count borders (borderAt(i) the i-th), searched from the last one
// back when fromLast (the first found wins a tie), and its point closest to pt; -1 when count is 0.
template <class BorderAt>
int closestBorder(const AcGePoint3d &pt, int count, BorderAt borderAt, AcGePoint3d &closest, bool fromLast) {
  int best = -1;
  double bestDist = 0.0;
  for (int k = 0; k < count; ++k) {
    int i = fromLast ? count - 1 - k : k;
    AcGePoint3d c = borderAt(i).GetClosestPoint(pt, 0);
    double d = c.convert2d().distanceTo(pt.convert2d());
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
      closest = c;
    }
  }
  return best;
}

} // namespace tessarel::suite::geometry
