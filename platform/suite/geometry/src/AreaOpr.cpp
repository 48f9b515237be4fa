#include "suite/geometry/AreaOpr.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace AreaOpr {

int GetBorderFrom(const AcDbPolyline &poly, CArray<CGeBorder> &borders) {
  borders.RemoveAll();
  unsigned int n = poly.numVerts();
  unsigned int segments = poly.closed() ? n : (n > 0 ? n - 1 : 0);
  double z = poly.elevation();
  for (unsigned int i = 0; i < segments && n > 1; ++i) {
    AcGePoint2d p, q;
    double bulge = 0.0;
    poly.getPointAt(i, p);
    poly.getPointAt((i + 1) % n, q);
    poly.getBulgeAt(i, bulge);
    CGeBorder b(AcGePoint3d(p.x, p.y, z), AcGePoint3d(q.x, q.y, z), bulge);
    if (!b.IsNull())
      borders.Add(b);
  }
  return static_cast<int>(borders.GetSize());
}

int GetPlFromBorder(const CArray<CGeBorder> &borders, AcDbPolyline &poly, double tol) {
  poly.reset(false, 0);
  poly.setClosed(false);
  INT_PTR n = borders.GetSize();
  if (n == 0)
    return 0;
  auto add = [&](const AcGePoint3d &p, double bulge) {
    poly.addVertexAt(poly.numVerts(), p.convert2d(), bulge);
  };
  for (INT_PTR i = 0; i < n; ++i) {
    const CGeBorder &b = borders[i];
    if (i > 0 && borders[i - 1].GetPointEnd().distanceTo(b.GetPointBegin()) > tol)
      add(borders[i - 1].GetPointEnd(), 0.0);
    add(b.GetPointBegin(), b.GetBulge());
  }
  poly.setElevation(borders[0].GetPointBegin().z);
  if (n > 1 && borders[n - 1].GetPointEnd().distanceTo(borders[0].GetPointBegin()) <= tol)
    poly.setClosed(true);
  else
    add(borders[n - 1].GetPointEnd(), 0.0);
  return static_cast<int>(poly.numVerts());
}

int GetPolyFromBorder(const CArray<CGeBorder> &borders, AcDbPolyline &poly) {
  poly.reset(false, 0);
  for (INT_PTR i = 0; i < borders.GetSize(); ++i)
    poly.addVertexAt(poly.numVerts(), borders[i].GetPointBegin().convert2d(),
                     borders[i].GetBulge());
  if (borders.GetSize() > 0)
    poly.setElevation(borders[0].GetPointBegin().z);
  poly.setClosed(true);
  return static_cast<int>(poly.numVerts());
}

namespace {
// b lies on a's line or circle within distTol.
bool onSameTrack(const CGeBorder &a, const CGeBorder &b, double distTol, double angTol) {
  if (a.IsArc() != b.IsArc())
    return false;
  if (!a.IsArc() && !a.IsParallelTo(b, angTol, distTol))
    return false;
  for (const AcGePoint3d &p : {b.GetPointBegin(), b.GetPointLCent(), b.GetPointEnd()})
    if (a.GetClosestDist(p, 1) > distTol)
      return false;
  return true;
}

// a and b merged along a's track, when they touch (or overlap, with overlapAllowed).
bool mergeInto(CGeBorder &a, const CGeBorder &b, bool overlapAllowed, double distTol,
               double angTol) {
  if (!onSameTrack(a, b, distTol, angTol))
    return false;
  double a1 = a.GetLength();
  double s = a.GetDistAtExtend(b.GetPointBegin()), e = a.GetDistAtExtend(b.GetPointEnd());
  double b0 = std::min(s, e), b1 = std::max(s, e);
  double gap = std::max(b0 - a1, -b1);
  if (gap > distTol)
    return false;
  bool overlaps = b0 < a1 - distTol && b1 > distTol;
  if (overlaps && !overlapAllowed)
    return false;
  double lo = std::min(0.0, b0), hi = std::max(a1, b1);
  CGeBorder merged = a.SubBorder(lo, hi);
  if (a.IsArc() &&
      merged.GetLength() + CGeBorder::kNullLength >= 2.0 * std::numbers::pi * a.GetRadius())
    return false; // would close the circle
  a = merged;
  return true;
}
} // namespace

int MergeBorder(const CArray<CGeBorder> &in, CArray<CGeBorder> &out, int flag, double distTol,
                double angTol) {
  std::vector<CGeBorder> list;
  for (INT_PTR i = 0; i < in.GetSize(); ++i)
    list.push_back(in[i]);
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < list.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < list.size() && !merged; ++j)
        if (mergeInto(list[i], list[j], flag != 0, distTol, angTol)) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
  out.RemoveAll();
  for (const CGeBorder &b : list)
    out.Add(b);
  return static_cast<int>(out.GetSize());
}

void SortBorder(CArray<CGeBorder> &borders, const CGeBorder &ref, int flag) {
  std::vector<CGeBorder> list;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    CGeBorder b = borders[i];
    if (flag && !b.IsSameDirc(ref))
      b.Reverse();
    list.push_back(b);
  }
  std::stable_sort(list.begin(), list.end(), [&](const CGeBorder &x, const CGeBorder &y) {
    return ref.GetDistAtExtend(x.GetPointLCent()) < ref.GetDistAtExtend(y.GetPointLCent());
  });
  for (std::size_t i = 0; i < list.size(); ++i)
    borders[static_cast<INT_PTR>(i)] = list[i];
}

int ProjectBorder(const CGeBorder &border, const CGeBorder &onto, CGeBorder &out, int flag) {
  double s = onto.GetDistAtExtend(border.GetPointBegin());
  double e = onto.GetDistAtExtend(border.GetPointEnd());
  double lo = std::min(s, e), hi = std::max(s, e);
  if (!flag) {
    lo = std::max(lo, 0.0);
    hi = std::min(hi, onto.GetLength());
  }
  if (hi - lo < CGeBorder::kNullLength)
    return 0;
  out = onto.SubBorder(lo, hi);
  return 1;
}

int GetClosestBorder(const AcGePoint3d &pt, const CArray<CGeBorder> &borders, AcGePoint3d &closest,
                     int fromLast) {
  int n = static_cast<int>(borders.GetSize());
  int best = -1;
  double bestDist = 0.0;
  for (int k = 0; k < n; ++k) {
    int i = fromLast ? n - 1 - k : k;
    AcGePoint3d c = borders[i].GetClosestPoint(pt, 0);
    double d = c.convert2d().distanceTo(pt.convert2d());
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
      closest = c;
    }
  }
  return best;
}

int GetMaxBorder(const CArray<CGeBorder> &borders) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i)
    if (best < 0 || borders[i].GetLength() > borders[best].GetLength())
      best = i;
  return best;
}

} // namespace AreaOpr
