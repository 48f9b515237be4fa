// Crossings of two borders: candidates on the two carriers (lines or circles), kept when they
// lie on both borders as far as each border's extension mode reaches.
#include "suite/geometry/GeBorder.h"

#include "BorderTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

using tessarel::geo::BorderTrack;

namespace {

constexpr int kExtendBegin = 1;
constexpr int kExtendEnd = 2;

// The candidate points of two carriers: at most the four ends of an overlap. Kept on the stack,
// as borders are crossed by the thousand.
struct Points {
  AcGePoint2d at[4];
  int count = 0;
  Points() = default;
  Points(std::initializer_list<AcGePoint2d> pts) {
    for (const AcGePoint2d &p : pts)
      at[count++] = p;
  }
  const AcGePoint2d *begin() const { return at; }
  const AcGePoint2d *end() const { return at + count; }
  void push_back(const AcGePoint2d &p) { at[count++] = p; }
};

Points endsOf(const BorderTrack &a, const BorderTrack &b) {
  return {a.pointAt(0.0), a.pointAt(a.length), b.pointAt(0.0), b.pointAt(b.length)};
}

// The one crossing of two straight carriers that are not parallel; false when they are.
bool crossingOfLines(const BorderTrack &a, const BorderTrack &b, AcGePoint2d &p) {
  double cross = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
  if (std::fabs(cross) <= 1e-12)
    return false;
  AcGeVector2d w = b.begin - a.begin;
  double s = (w.x * b.dir.y - w.y * b.dir.x) / cross;
  p = a.pointAt(s);
  return true;
}

Points lineLine(const BorderTrack &a, const BorderTrack &b, double tol) {
  AcGePoint2d p;
  if (crossingOfLines(a, b, p))
    return {p};
  // Parallel: collinear ones meet at the ends of their overlap.
  AcGeVector2d w = b.begin - a.begin;
  double off = std::fabs(a.dir.x * w.y - a.dir.y * w.x);
  if (off <= tol)
    return endsOf(a, b);
  return {};
}

Points lineCircle(const BorderTrack &line, const BorderTrack &circle,
                                    double tol) {
  double s = (circle.centre - line.begin).dotProduct(line.dir);
  AcGePoint2d foot = line.pointAt(s);
  double h = foot.distanceTo(circle.centre);
  double r = circle.radius;
  if (std::fabs(h - r) <= tol)
    return {foot};
  if (h > r)
    return {};
  double half = std::sqrt(r * r - h * h);
  return {line.pointAt(s - half), line.pointAt(s + half)};
}

Points circleCircle(const BorderTrack &a, const BorderTrack &b, double tol) {
  AcGeVector2d cc = b.centre - a.centre;
  double d = cc.length();
  double r1 = a.radius, r2 = b.radius;
  if (d <= tol)
    return std::fabs(r1 - r2) <= tol ? endsOf(a, b) : Points{};
  if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol)
    return {};
  double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  AcGeVector2d u = cc / d;
  AcGePoint2d foot = a.centre + u * along;
  double h2 = r1 * r1 - along * along;
  double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
  if (h <= tol)
    return {foot};
  return {foot + u.perpVector() * h, foot - u.perpVector() * h};
}

bool reaches(const CGeBorder &border, const BorderTrack &t, int mode, const AcGePoint2d &p,
             double tol) {
  AcGePoint3d p3(p.x, p.y, 0.0);
  if (mode == 0)
    return tessarel::geo::isPtOn(border, t, p3, tol);
  const AcGePoint3d c = tessarel::geo::closestPoint(border, t, p3, 1);
  if (tessarel::geo::planLength(c.x - p3.x, c.y - p3.y) > tol) // as GetClosestDist
    return false;
  if (t.arc)
    return true;
  constexpr double inf = std::numeric_limits<double>::infinity();
  double s = t.positionOf(p);
  double lo = (mode & kExtendBegin) ? -inf : -tol;
  double hi = (mode & kExtendEnd) ? inf : t.length + tol;
  return s >= lo && s <= hi;
}

// The crossings of the carriers that lie as far as each border reaches, each once, into pts:
// two carriers of which one is an arc, or parallel lines. Apart from the common case, so that its
// candidates' lists cost the common case nothing.
[[gnu::noinline]] void keepCandidates(const CGeBorder &x, const BorderTrack &a, int modeX, const CGeBorder &y,
                                      const BorderTrack &b, int modeY, double tol, AcGePoint3dArray &pts) {
  Points cand;
  if (!a.arc && !b.arc)
    cand = lineLine(a, b, tol);
  else if (!a.arc)
    cand = lineCircle(a, b, tol);
  else if (!b.arc)
    cand = lineCircle(b, a, tol);
  else
    cand = circleCircle(a, b, tol);

  Points kept;
  for (const AcGePoint2d &p : cand) {
    if (!reaches(x, a, modeX, p, tol) || !reaches(y, b, modeY, p, tol))
      continue;
    bool seen = false;
    for (const AcGePoint2d &q : kept)
      seen = seen || q.distanceTo(p) <= tol;
    if (!seen)
      kept.push_back(p);
  }
  const double z = x.GetPointBegin().z;
  for (const AcGePoint2d &p : kept)
    pts.append(AcGePoint3d(p.x, p.y, z));
}

} // namespace

int CGeBorder::IntersectWith(const CGeBorder &other, int modeThis, int modeOther, double tol,
                             AcGePoint3dArray &pts) const {
  pts.removeAll();
  // Most pairs asked are apart: settled before the null test.
  if (modeThis == 0 && modeOther == 0 && IsApartFrom(other, tol))
    return 0;
  if (tessarel::geo::isNull(*this) || tessarel::geo::isNull(other))
    return 0;
  BorderTrack a(*this), b(other);
  // Most pairs are straight and not parallel: their one candidate needs no weeding out.
  AcGePoint2d p;
  if (!a.arc && !b.arc && crossingOfLines(a, b, p)) {
    if (reaches(*this, a, modeThis, p, tol) && reaches(other, b, modeOther, p, tol))
      pts.append(AcGePoint3d(p.x, p.y, begin_.z));
    return pts.length();
  }
  keepCandidates(*this, a, modeThis, other, b, modeOther, tol, pts);
  return pts.length();
}

int CGeBorder::IntersectWith(const CGeBorder &other, int &count, AcGePoint3dArray &pts,
                             double tol) const {
  count = IntersectWith(other, 0, 0, tol, pts);
  return count;
}

int CGeBorder::IntersectExtend(const CGeBorder &other, int extendThis, int extendOther,
                               AcGePoint3dArray &pts, double tol) const {
  const int whole = kExtendBegin | kExtendEnd;
  return IntersectWith(other, extendThis ? whole : 0, extendOther ? whole : 0, tol, pts);
}
