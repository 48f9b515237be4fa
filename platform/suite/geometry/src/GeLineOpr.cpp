#include "suite/geometry/GeLineOpr.h"

#include "suite/base/KvCommon.h"

#include <algorithm>
#include <utility>
#include <vector>

CGeLineOpr *CGeLineOpr::Instance() {
  static CGeLineOpr instance;
  return &instance;
}

bool CGeLineOpr::IsParallel(const CGeBorder &a, const CGeBorder &b, double angTol,
                            double distTol) const {
  return a.IsParallelTo(b, angTol, distTol);
}

bool CGeLineOpr::IsParallelAt(const CGeBorder &a, const CGeBorder &b, const AcGePoint3d &pt,
                              double angTol) const {
  if (a.IsNull() || b.IsNull())
    return false;
  return kvcommon::IsParallel(a.GetTanVct(a.GetClosestPoint(pt, 0)),
                              b.GetTanVct(b.GetClosestPoint(pt, 0)), angTol);
}

int CGeLineOpr::Subtract(const CGeBorder &border, const CArray<CGeBorder> &cutters,
                         CArray<CGeBorder> &pieces, double tol) const {
  pieces.RemoveAll();
  double length = border.GetLength();
  std::vector<std::pair<double, double>> removed;
  for (INT_PTR i = 0; i < cutters.GetSize(); ++i) {
    const CGeBorder &c = cutters[i];
    if (c.IsNull() || !IsParallel(border, c, 0.087, tol))
      continue;
    bool along = true;
    for (const AcGePoint3d &p : {c.GetPointBegin(), c.GetPointLCent(), c.GetPointEnd()})
      along = along && border.GetClosestDist(p, 1) <= tol;
    if (!along)
      continue;
    double s = border.GetDistAtExtend(c.GetPointBegin());
    double e = border.GetDistAtExtend(c.GetPointEnd());
    double lo = std::max(std::min(s, e), 0.0), hi = std::min(std::max(s, e), length);
    if (hi - lo > CGeBorder::kNullLength)
      removed.emplace_back(lo, hi);
  }
  if (removed.empty())
    return 0;
  std::sort(removed.begin(), removed.end());
  double from = 0.0;
  auto keep = [&](double to) {
    if (to - from >= tol && to - from > CGeBorder::kNullLength)
      pieces.Add(border.SubBorder(from, to));
  };
  for (const auto &[lo, hi] : removed) {
    if (lo > from)
      keep(lo);
    from = std::max(from, hi);
  }
  keep(length);
  return 1;
}

bool CGeLineOpr::IsRangeInsect(double a1, double a2, double b1, double b2, int flag,
                               double tol) const {
  return kvcommon::IsRangeInsect(a1, a2, b1, b2, flag, tol);
}
