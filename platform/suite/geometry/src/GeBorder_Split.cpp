/*
 * Cuts a border at the given points into pieces running in order from its begin to its end.
 */
#include "suite/geometry/GeBorder.h"

#include "BorderTrack.h"
#include "mfc/CArray.h"

#include <algorithm>
#include <vector>

int CGeBorder::Split(const AcGePoint3dArray &pts,
                     CArray<CGeBorder, const CGeBorder &> &pieces) const {
  tessarel::geo::BorderTrack t(*this);
  std::vector<double> cuts;
  for (const AcGePoint3d &p : pts) {
    double s = t.positionOnBorder(p.convert2d());
    // Cuts within kNullLength of either end would leave a null piece.
    if (s >= kNullLength && s <= t.length - kNullLength)
      cuts.push_back(s);
  }
  std::sort(cuts.begin(), cuts.end());
  pieces.RemoveAll();
  int count = 0;
  double from = 0.0;
  for (double s : cuts) {
    // A repeated point gives the same position and cuts once.
    if (s - from < kNullLength)
      continue;
    pieces.Add(SubBorder(from, s));
    from = s;
    ++count;
  }
  pieces.Add(SubBorder(from, t.length));
  return count + 1;
}
