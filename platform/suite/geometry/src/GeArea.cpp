#include "suite/geometry/GeArea.h"

#include "BorderTrack.h"
#include "AreaCrossings.h"
#include "ClosestBorder.h"
#include "CrossingScratch.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "mfc/CArray.h"
#include "suite/geometry/AxisBoxPoint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <span>

using tessarel::geo::appendUnique;
using tessarel::geo::BorderTrack;
using tessarel::geo::straightBox;

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double cross(const AcGeVector2d &a, const AcGeVector2d &b) { return a.x * b.y - a.y * b.x; }

// The shoelace term a of a bent border with its arc's segment added, where its track is an arc.
[[gnu::noinline]] double withArcSegment(const CGeBorder &b, double a) {
  BorderTrack t(b);
  if (t.arc) {
    double theta = t.length / t.radius;
    a += t.sense * t.radius * t.radius * (theta - std::sin(theta)) / 2.0;
  }
  return a;
}

// Signed area between the border and the origin (shoelace term plus the arc's segment).
// Inline: an outline's area sums it border by border as the outline is made.
inline double signedAreaOf(const CGeBorder &b) {
  const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
  const double a = (p.x * q.y - q.x * p.y) / 2.0;
  // Most borders are straight: no track (its length and direction) for those.
  if (!tessarel::geo::isArc(b))
    return a;
  return withArcSegment(b, a);
}

// The borders of the polyline of n vertices, at height z; vertex(i) its plan point, bulge(i)
// the bulge of the segment from it. None are kept for fewer than two vertices or a degenerate
// outline.
template <class Vertex, class Bulge>
[[gnu::always_inline]] inline int resignFrom(std::vector<CGeBorder> &borders, unsigned int n, double z, bool closed, Vertex vertex,
               Bulge bulge) {
  borders.clear();
  if (n < 2)
    return 0;
  borders.reserve(n);
  auto at = [&](unsigned int i) {
    const AcGePoint2d p = vertex(i);
    return AcGePoint3d(p.x, p.y, z);
  };
  // Each vertex read once: a border ends where the next begins. The area they bound is summed as
  // GetArea sums it, border by border in the same order, as they are kept.
  const AcGePoint3d first = at(0);
  AcGePoint3d from = first;
  double area = 0.0;
  for (unsigned int i = 0; i < n; ++i) {
    bool closing = i == n - 1;
    const double b = !closing || closed ? bulge(i) : 0.0;
    const AcGePoint3d to = closing ? first : at(i + 1);
    const CGeBorder border(from, to, b);
    if (!tessarel::geo::isNull(border)) {
      area += signedAreaOf(border);
      borders.push_back(border);
    }
    from = to;
  }
  if (borders.size() < 2 || std::fabs(area) < CGeBorder::kNullLength) {
    borders.clear();
    return 0;
  }
  return 1;
}
} // namespace

int CGeArea::ResignFrom(const AcDbPolyline &poly) { return ResignFrom(poly.vertices(), poly.elevation(), poly.closed()); }

int CGeArea::ResignFrom(std::span<const AcDbPolyline::Vertex> vertices, double z, bool closed) {
  return resignFrom(
      borders_, static_cast<unsigned int>(vertices.size()), z, closed, [&](unsigned int i) { return vertices[i].point; },
      [&](unsigned int i) { return vertices[i].bulge; });
}

int CGeArea::ResignFrom(const AcGePoint3dArray &pts, const AcGeDoubleArray &bulges) {
  const unsigned int n = static_cast<unsigned int>(pts.length());
  return resignFrom(
      borders_, n, n > 0 ? pts[0].z : 0.0, true, [&](unsigned int i) { return AcGePoint2d(pts[i].x, pts[i].y); },
      [&](unsigned int i) { return i < static_cast<unsigned int>(bulges.length()) ? bulges[i] : 0.0; });
}

void CGeArea::Set(const CArray<CGeBorder, const CGeBorder &> &borders) {
  borders_.clear();
  borders_.reserve(static_cast<std::size_t>(borders.GetSize()));
  for (INT_PTR i = 0; i < borders.GetSize(); ++i)
    borders_.push_back(borders[i]);
}

void CGeArea::Set(std::span<const CGeBorder> borders) { borders_.assign(borders.begin(), borders.end()); }

void CGeArea::MarkBorder(int i, AcDbObjectId attached, int tag1) {
  if (i < 0 || i >= GetBorderCount())
    return;
  CGeBorder &border = borders_[static_cast<std::size_t>(i)];
  border.SetAttachObj(attached);
  border.SetTag1(tag1);
}

namespace {
// The extents of the polyline GetPoly makes, read from the borders when every one is straight
// (a zero bulge: the polyline's segments are then lines) and every vertex finite, as the
// polyline's extents give them: the box of its vertices in the world, where a negative zero
// reads as zero, at the first vertex's elevation. False otherwise.
bool straightExtents(const std::vector<CGeBorder> &borders, AcDbExtents &extents) {
  if (borders.size() < 2)
    return false;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  AcGePoint2d min(kInfinity, kInfinity), max(-kInfinity, -kInfinity);
  const double z = borders.front().GetPointBegin().z;
  if (!std::isfinite(z))
    return false;
  for (const CGeBorder &b : borders) {
    const AcGePoint3d p = b.GetPointBegin();
    if (b.GetBulge() != 0.0 || !std::isfinite(p.x) || !std::isfinite(p.y))
      return false;
    const double x = p.x + 0.0, y = p.y + 0.0;
    min.x = std::min(min.x, x);
    min.y = std::min(min.y, y);
    max.x = std::max(max.x, x);
    max.y = std::max(max.y, y);
  }
  extents = AcDbExtents(AcGePoint3d(min.x, min.y, z + 0.0), AcGePoint3d(max.x, max.y, z + 0.0));
  return true;
}
} // namespace

Acad::ErrorStatus CGeArea::getGeomExtents(AcDbExtents &extents) const {
  // Outlines are boxed by the thousand, most of them straight: no polyline for those.
  if (straightExtents(borders_, extents))
    return Acad::eOk;
  AcDbPolyline poly;
  if (borders_.empty() || !GetPoly(poly))
    return Acad::eInvalidExtents;
  return poly.getGeomExtents(extents);
}

int CGeArea::GetPoly(AcDbPolyline &poly) const {
  poly.reset(false, 0);
  for (const CGeBorder &b : borders_)
    poly.addVertexAt(poly.numVerts(), b.GetPointBegin().convert2d(), b.GetBulge());
  if (!borders_.empty())
    poly.setElevation(borders_.front().GetPointBegin().z);
  poly.setClosed(true);
  return borders_.empty() ? 0 : 1;
}

CGeBorder CGeArea::GetBorder(int i) const { return BorderAt(i); }

void CGeArea::GetVertexs(AcGePoint3dArray &pts) const {
  pts.removeAll();
  for (const CGeBorder &b : borders_)
    pts.append(b.GetPointBegin());
}

double CGeArea::GetArea() const {
  double a = 0.0;
  for (const CGeBorder &b : borders_)
    a += signedAreaOf(b);
  return std::fabs(a);
}

AcGeVector3d CGeArea::GetPlaneVct() const {
  double a = 0.0;
  for (const CGeBorder &b : borders_)
    a += signedAreaOf(b);
  return a < 0.0 ? AcGeVector3d(0, 0, -1) : AcGeVector3d(0, 0, 1);
}

int CGeArea::Winding(const AcGePoint3d &pt) const {
  AcGePoint2d p = pt.convert2d();
  double total = 0.0;
  for (const CGeBorder &b : borders_) {
    AcGeVector2d u = b.GetPointBegin().convert2d() - p, v = b.GetPointEnd().convert2d() - p;
    if (!b.IsArc()) { // a straight border turns by its chord's angle alone
      total += std::atan2(cross(u, v), u.dotProduct(v));
      continue;
    }
    BorderTrack t(b);
    bool onChord =
        std::fabs(cross(u, v)) <= 1e-12 * u.length() * v.length() && u.dotProduct(v) < 0.0;
    if (t.arc && onChord) {
      // The arc passes round p by half a turn; the chord's angle would be +pi or -pi by the
      // sign of a rounding error.
      total += t.sense * std::numbers::pi;
      continue;
    }
    total += std::atan2(cross(u, v), u.dotProduct(v));
    if (!t.arc || p.distanceTo(t.centre) >= t.radius)
      continue;
    // Inside the circle and on the arc's side of the chord: the arc winds once more than its
    // chord around p.
    AcGeVector2d chord = v - u;
    AcGeVector2d mid = t.pointAt(t.length / 2.0) - (p + u);
    if (cross(chord, -u) * cross(chord, mid) > 0.0)
      total += t.sense * kTwoPi;
  }
  return static_cast<int>(std::lround(total / kTwoPi));
}

namespace {

// The answer of the border and winding tests for an outline of four straight borders chained
// round a box with sides along the axes, where the box settles it (axisBoxPtOut); -1 when the
// outline is no such box or the box leaves it to the tests.
int answerOfAxisBox(const std::vector<CGeBorder> &borders, const AcGePoint3d &pt, double tol) {
  if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
    return -1;
  const std::optional<tessarel::geo::AxisBox> box =
      tessarel::geo::axisBoxOfBorders(borders.size(), [&](std::size_t i) -> const CGeBorder & { return borders[i]; });
  if (!box)
    return -1;
  return tessarel::geo::axisBoxPtOut(box->x0, box->y0, box->x1, box->y1, pt, tol);
}

} // namespace

int CGeArea::IsPtOut(const AcGePoint3d &pt, double tol) const {
  if (borders_.empty())
    return 1;
  if (const int plain = answerOfAxisBox(borders_, pt, tol); plain >= 0)
    return plain;
  for (const CGeBorder &b : borders_)
    if (b.IsPtOn(pt, tol))
      return 0;
  return Winding(pt) == 0 ? 1 : 0;
}

int CGeArea::GetPtOn(const AcGePoint3d &pt, int &index, double tol) const {
  for (int i = 0; i < GetBorderCount(); ++i) {
    if (borders_[static_cast<std::size_t>(i)].IsPtOn(pt, tol)) {
      index = i;
      return 1;
    }
  }
  index = -1;
  return 0;
}

bool CGeArea::IsPtOn(const AcGePoint3d &pt, double tol) const {
  int index = -1;
  return GetPtOn(pt, index, tol) != 0;
}

int CGeArea::GetClosestPoint(const AcGePoint3d &pt, AcGePoint3d &closest) const {
  return tessarel::suite::geometry::closestBorder(
      pt, GetBorderCount(), [&](int i) -> const CGeBorder & { return borders_[static_cast<std::size_t>(i)]; },
      closest, false);
}

int CGeArea::GetClosestPoint(const AcGePoint3d &pt, int &index, AcGePoint3d &closest) const {
  AcGePoint3d found;
  const int best = GetClosestPoint(pt, found);
  if (best < 0)
    return 0;
  index = best;
  closest = found;
  return 1;
}

namespace {
// The crossings of border with the borders, into pts (emptied first), each once; hits is scratch.
void crossingsOf(const std::vector<CGeBorder> &borders, const CGeBorder &border, AcGePoint3dArray &pts,
                 AcGePoint3dArray &hits, double tol) {
  pts.removeAll();
  for (const CGeBorder &b : borders) {
    // A straight pair apart by the boxes of their ends, as the crossing test settles it first.
    if (border.IsApartFrom(b, tol))
      continue;
    int n = 0;
    border.IntersectWith(b, n, hits, tol);
    appendUnique(hits, pts, tol);
  }
}
} // namespace

int CGeArea::IntersectWith(const CGeBorder &border, int &count, AcGePoint3dArray &pts,
                           double tol) const {
  crossingsOf(borders_, border, pts, tessarel::geo::innerCrossings(), tol);
  count = pts.length();
  return count;
}


int CGeArea::IntersectWith(const CGeArea &other, AcGePoint3dArray &pts, double tol) const {
  pts.removeAll();
  AcGePoint3dArray &crossings = tessarel::geo::outerCrossings(), &hits = tessarel::geo::innerCrossings();
  AcGePoint3d lo, hi;
  const bool boxed = straightBox(borders_, lo, hi);
  for (const CGeBorder &b : other.borders_) {
    // A straight border apart from the box of an all-straight outline crosses none of its borders.
    if (boxed && !tessarel::geo::isArc(b) &&
        CGeBorder::StraightBoxesApart(lo, hi, b.GetPointBegin(), b.GetPointEnd(), tol))
      continue;
    crossingsOf(borders_, b, crossings, hits, tol);
    appendUnique(crossings, pts, tol);
  }
  return pts.length();
}

bool CGeArea::IsBorderIn(const CGeBorder &border, double tol) const {
  if (borders_.empty())
    return false;
  // Between two crossings with the outline a piece lies wholly inside or wholly outside.
  AcGePoint3dArray cuts;
  int n = 0;
  IntersectWith(border, n, cuts, tol);
  CArray<CGeBorder> pieces;
  border.Split(cuts, pieces);
  if (border.IsNull())
    return IsPtOut(border.GetPointBegin(), tol) == 0;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
    if (IsPtOut(pieces[i].GetPointLCent(), tol))
      return false;
  return IsPtOut(border.GetPointBegin(), tol) == 0 && IsPtOut(border.GetPointEnd(), tol) == 0;
}

bool CGeArea::IsCover(const CGeArea &other, double tol) const {
  if (borders_.empty() || other.borders_.empty())
    return false;
  for (const CGeBorder &b : other.borders_)
    if (!IsBorderIn(b, tol))
      return false;
  return true;
}

bool CGeArea::IsSame(const CGeArea &other, double tol) const {
  return IsCover(other, tol) && other.IsCover(*this, tol);
}

bool CGeArea::IsIntersectOrCover(const CGeArea &other, double tol) const {
  if (borders_.empty() || other.borders_.empty())
    return false;
  AcGePoint3dArray pts;
  if (IntersectWith(other, pts, tol) > 0)
    return true;
  // Outlines apart: they meet only when one lies inside the other.
  return IsPtOut(other.borders_.front().GetPointBegin(), tol) == 0 ||
         other.IsPtOut(borders_.front().GetPointBegin(), tol) == 0;
}

int CGeArea::IsJoin(const CGeArea &other, double tol) const {
  AcGePoint3dArray pts;
  return IntersectWith(other, pts, tol) > 0 ? 1 : 0;
}
