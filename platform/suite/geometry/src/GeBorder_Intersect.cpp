// Crossings of two borders: candidates on the two carriers (lines or circles), kept when they
// lie on both borders as far as each border's extension mode reaches.
#include "suite/geometry/GeBorder.h"

#include "BorderCrossings.h"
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

// The candidates kept (flagged as reaching both borders), each once within tol, in their order,
// into pts at x's level.
void keepFlagged(const Points &cand, const bool *reachesBoth, const CGeBorder &x, double tol,
                 AcGePoint3dArray &pts) {
  Points kept;
  for (int k = 0; k < cand.count; ++k) {
    if (!reachesBoth[k])
      continue;
    bool seen = false;
    for (const AcGePoint2d &q : kept)
      seen = seen || q.distanceTo(cand.at[k]) <= tol;
    if (!seen)
      kept.push_back(cand.at[k]);
  }
  const double z = x.GetPointBegin().z;
  for (const AcGePoint2d &p : kept)
    pts.append(AcGePoint3d(p.x, p.y, z));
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
  bool reachesBoth[4];
  for (int k = 0; k < cand.count; ++k)
    reachesBoth[k] = reaches(x, a, modeX, cand.at[k], tol) && reaches(y, b, modeY, cand.at[k], tol);
  keepFlagged(cand, reachesBoth, x, tol, pts);
}

// The crossings of x and y on their tracks a and b, appended to pts.
void crossTracks(const CGeBorder &x, const BorderTrack &a, int modeX, const CGeBorder &y, const BorderTrack &b,
                 int modeY, double tol, AcGePoint3dArray &pts) {
  // Most pairs are straight and not parallel: their one candidate needs no weeding out.
  AcGePoint2d p;
  if (!a.arc && !b.arc && crossingOfLines(a, b, p)) {
    if (reaches(x, a, modeX, p, tol) && reaches(y, b, modeY, p, tol))
      pts.append(AcGePoint3d(p.x, p.y, x.GetPointBegin().z));
    return;
  }
  keepCandidates(x, a, modeX, y, b, modeY, tol, pts);
}

// Both straight, and each ask takes them as lying on one carrier: their candidates are the four
// ends, a's first in x's ask and b's first in y's.
bool onOneCarrier(const BorderTrack &a, const BorderTrack &b, double tol) {
  if (a.arc || b.arc)
    return false;
  AcGePoint2d p;
  if (crossingOfLines(a, b, p) || crossingOfLines(b, a, p))
    return false;
  const AcGeVector2d ab = b.begin - a.begin, ba = a.begin - b.begin;
  return std::fabs(a.dir.x * ab.y - a.dir.y * ab.x) <= tol && std::fabs(b.dir.x * ba.y - b.dir.y * ba.x) <= tol;
}

} // namespace

void tessarel::geo::crossingsBothWays(const CGeBorder &x, const CGeBorder &y, double tol, AcGePoint3dArray &onX,
                                      AcGePoint3dArray &onY) {
  onX.removeAll();
  onY.removeAll();
  if (x.IsApartFrom(y, tol) || isNull(x) || isNull(y))
    return;
  const BorderTrack a(x), b(y);
  // y's ask makes the same candidates as x's: in the same order for a line with a circle (either
  // ask crosses the line with the circle), with the halves swapped for the ends on one carrier.
  Points cand;
  bool halvesSwapped = false;
  if (a.arc != b.arc) {
    cand = a.arc ? lineCircle(b, a, tol) : lineCircle(a, b, tol);
  } else if (onOneCarrier(a, b, tol)) {
    cand = endsOf(a, b);
    halvesSwapped = true;
  } else {
    crossTracks(x, a, 0, y, b, 0, tol, onX);
    crossTracks(y, b, 0, x, a, 0, tol, onY);
    return;
  }
  bool reachesBoth[4], mirroredReaches[4];
  for (int k = 0; k < cand.count; ++k)
    reachesBoth[k] = reaches(x, a, 0, cand.at[k], tol) && reaches(y, b, 0, cand.at[k], tol);
  Points mirrored = cand;
  for (int k = 0; k < cand.count; ++k) {
    const int from = halvesSwapped ? (k + 2) % 4 : k;
    mirrored.at[k] = cand.at[from];
    mirroredReaches[k] = reachesBoth[from];
  }
  keepFlagged(cand, reachesBoth, x, tol, onX);
  keepFlagged(mirrored, mirroredReaches, y, tol, onY);
}

int CGeBorder::IntersectWith(const CGeBorder &other, int modeThis, int modeOther, double tol,
                             AcGePoint3dArray &pts) const {
  pts.removeAll();
  // Most pairs asked are apart: settled before the null test.
  if (modeThis == 0 && modeOther == 0 && IsApartFrom(other, tol))
    return 0;
  if (tessarel::geo::isNull(*this) || tessarel::geo::isNull(other))
    return 0;
  const BorderTrack a(*this), b(other);
  crossTracks(*this, a, modeThis, other, b, modeOther, tol, pts);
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
