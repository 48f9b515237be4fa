/*
 * Reads entities as borders and works on those borders: crossings with an area, merging,
 * parallelism and what is left of a border once others are taken out. An id goes first to the
 * registered provider, and only when that gives nothing is the entity opened as a plain line, arc
 * or polyline. The calls taking ids end in the ones taking borders, so both follow the same rules.
 */
#include "suite/geometry/GeLineOpr.h"

#include "CrossingScratch.h"
#include "cad/AcDbArc.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "suite/base/KvCommon.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOprBorders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// A plain line or arc is its own one border; a polyline (an edge copy, say) gives its segments.
int plainCurveBorder(AcDbObjectId id, CArray<CGeBorder> &borders) {
  AcDbEntity *ent = nullptr;
  if (id.isNull() || acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
    return 0;
  if (auto *line = AcDbLine::cast(ent)) {
    borders.Add(CGeBorder(line->startPoint(), line->endPoint()));
  } else if (auto *arc = AcDbArc::cast(ent)) {
    AcGePoint3d begin, end;
    arc->getStartPoint(begin);
    arc->getEndPoint(end);
    // fmod keeps the sign, so an arc from 270 to 90 degrees gives -180 here, which the next step
    // turns into 180.
    double sweep = std::fmod(arc->endAngle() - arc->startAngle(), 2 * std::numbers::pi);
    if (sweep <= 0)
      sweep += 2 * std::numbers::pi;
    // A bulge is the tangent of a quarter of the sweep, positive for counter-clockwise: a half
    // circle gives tan(45 degrees) = 1.
    borders.Add(CGeBorder(begin, end, std::tan(sweep / 4)));
  } else if (auto *poly = AcDbPolyline::cast(ent)) {
    AreaOpr::GetBorderFrom(*poly, borders);
  }
  ent->close();
  return static_cast<int>(borders.GetSize());
}

} // namespace

CGeLineOpr *CGeLineOpr::Instance() {
  // Built on the first call and owned here; callers must not delete it.
  static CGeLineOpr instance;
  return &instance;
}

CGeBorder CGeLineOpr::CreateBorder(AcDbObjectId id) const {
  CArray<CGeBorder> borders;
  if (!CreateBorder(id, borders))
    return CGeBorder();
  // An entity of several segments gives its first one only.
  CGeBorder border = borders[0];
  border.SetAttachObj(id);
  return border;
}

int CGeLineOpr::CreateBorder(AcDbObjectId id, CArray<CGeBorder> &borders) const {
  borders.RemoveAll();
  if (!tessarel::suite::geometry::lineBordersOf(id, borders))
    plainCurveBorder(id, borders);
  // Set on whichever borders came back, so that each can be traced to its entity.
  for (INT_PTR i = 0; i < borders.GetSize(); ++i)
    borders[i].SetAttachObj(id);
  return static_cast<int>(borders.GetSize());
}

int CGeLineOpr::RemoveVertexNotNeed(AcDbObjectId id, double tol, int mode) const {
  // The modes do not combine here, unlike the bits KvPoly::RemoveVertexNotNeed takes.
  if (mode != 1 && mode != 2)
    return 0;
  return tessarel::suite::geometry::tidyVerticesOf(id, tol, mode);
}

int CGeLineOpr::IntersectWith(AcDbObjectId lineId, AcDbObjectId memberId, AcGePoint3dArray &pts,
                              double tol) const {
  pts.setLogicalLength(0);
  CArray<CGeBorder> borders;
  AcDbPolyline outline;
  CGeArea area;
  if (!CreateBorder(lineId, borders) || !tessarel::suite::geometry::outlineOf(memberId, outline) ||
      !area.ResignFrom(outline))
    return 0;
  return IntersectWith(borders, area, pts, tol);
}

int CGeLineOpr::IntersectWith(const CArray<CGeBorder> &borders, const CGeArea &area,
                              AcGePoint3dArray &pts, double tol) const {
  return IntersectWith(std::span<const CGeBorder>(borders.GetData(), static_cast<std::size_t>(borders.GetSize())),
                       area, pts, tol);
}

int CGeLineOpr::IntersectWith(std::span<const CGeBorder> borders, const CGeArea &area, AcGePoint3dArray &pts,
                              double tol) const {
  pts.setLogicalLength(0);
  // Each border's crossings with the outline, which asks the inner list for its pairs.
  AcGePoint3dArray &hits = tessarel::geo::outerCrossings();
  for (const CGeBorder &border : borders) {
    int count = 0;
    area.IntersectWith(border, count, hits, tol);
    for (int h = 0; h < hits.length(); ++h) {
      bool seen = false;
      // Two borders sharing a vertex both hit an outline that passes through it. The kNullLength
      // floor merges such hits even when tol is 0.
      for (int k = 0; k < pts.length() && !seen; ++k)
        seen = pts[k].distanceTo(hits[h]) <= std::max(tol, CGeBorder::kNullLength);
      if (!seen)
        pts.append(hits[h]);
    }
  }
  return pts.length();
}

int CGeLineOpr::JoinQiang(const AcDbObjectIdArray &walls, CArray<CGeBorder> &borders) const {
  CArray<CGeBorder> centres, one;
  for (int i = 0; i < walls.length(); ++i) {
    // This call empties its array each time, hence the separate list that collects the borders of
    // all the walls.
    CreateBorder(walls[i], one);
    for (INT_PTR k = 0; k < one.GetSize(); ++k)
      centres.Add(one[k]);
  }
  return AreaOpr::MergeBorder(centres, borders, 1, 1.0, 0.087);
}

bool CGeLineOpr::IsParallel(const CGeBorder &a, const CGeBorder &b, double angTol,
                            double distTol) const {
  return a.IsParallelTo(b, angTol, distTol);
}

bool CGeLineOpr::IsParallelAt(const CGeBorder &a, const CGeBorder &b, const AcGePoint3d &pt,
                              double angTol) const {
  if (a.IsNull() || b.IsNull())
    return false;
  // Each tangent is taken where its own border comes closest to pt, so with arcs the answer
  // depends on pt.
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
    // Distances are to the border's carrier, so a cutter that runs past an end still qualifies.
    for (const AcGePoint3d &p : {c.GetPointBegin(), c.GetPointLCent(), c.GetPointEnd()})
      along = along && border.GetClosestDist(p, 1) <= tol;
    if (!along)
      continue;
    double s = border.GetDistAtExtend(c.GetPointBegin());
    double e = border.GetDistAtExtend(c.GetPointEnd());
    // Clamped to the border: of length 10, a cutter from 8 to 15 removes 8 to 10, while one from
    // 12 to 15 gives 12 to 10 and is dropped. The cutter may run either way.
    double lo = std::max(std::min(s, e), 0.0), hi = std::min(std::max(s, e), length);
    if (hi - lo > CGeBorder::kNullLength)
      removed.emplace_back(lo, hi);
  }
  // Nothing was cut, and pieces stays empty: 0 means the border is whole, whereas 1 with no pieces
  // means nothing worth keeping is left.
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
    // Cuts may overlap or nest, so the position never moves back: 2 to 6 and 3 to 4 out of 10
    // leave 0 to 2 and 6 to 10.
    from = std::max(from, hi);
  }
  keep(length);
  return 1;
}

bool CGeLineOpr::IsRangeInsect(double a1, double a2, double b1, double b2, int flag,
                               double tol) const {
  return kvcommon::IsRangeInsect(a1, a2, b1, b2, flag, tol);
}
