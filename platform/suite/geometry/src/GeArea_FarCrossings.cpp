// The crossings of two outlines that can be the farthest from a point: a corner found as the
// farthest crossing works out only the border pairs that can reach that far.
#include "suite/geometry/GeArea.h"

#include "AreaCrossings.h"
#include "CrossingScratch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

// A pair of borders the crossing test works out, of other and of this, and how far from the
// point a crossing of theirs can lie.
struct BorderPair {
  const CGeBorder *ofOther, *ofThis;
  double reach;
};
constexpr std::size_t kMostPairs = 16;
constexpr int kMostPerPair = 4; // two carriers meet in at most the four ends of an overlap

// Other's borders all straight, at one elevation, with finite ends: its crossings with an outline
// lie in the boxes below, at that elevation.
bool straightAtOneElevation(const std::vector<CGeBorder> &borders) {
  const double z = borders.empty() ? 0.0 : borders.front().GetPointBegin().z;
  double sum = z * 0.0;
  for (const CGeBorder &b : borders) {
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    if (tessarel::geo::isArc(b) || p.z != z)
      return false;
    sum += p.x * 0.0 + p.y * 0.0 + q.x * 0.0 + q.y * 0.0;
  }
  return sum == 0.0;
}

// How far from `from` a crossing of the straight borders can lie: it lies within tol (and the
// box slack) of both in plan, so in both boxes of their ends so grown, at b's elevation (the
// crossing test puts it there). Minus infinity when those boxes do not meet.
double reachOf(const CGeBorder &b, const CGeBorder &a, const AcGePoint3d &from, double tol) {
  const double grow = tol + 1e-6; // the reach of the on-border test
  const AcGePoint3d b0 = b.GetPointBegin(), b1 = b.GetPointEnd(), a0 = a.GetPointBegin(), a1 = a.GetPointEnd();
  const double loX = std::max(std::min(b0.x, b1.x), std::min(a0.x, a1.x)) - grow;
  const double hiX = std::min(std::max(b0.x, b1.x), std::max(a0.x, a1.x)) + grow;
  const double loY = std::max(std::min(b0.y, b1.y), std::min(a0.y, a1.y)) - grow;
  const double hiY = std::min(std::max(b0.y, b1.y), std::max(a0.y, a1.y)) + grow;
  if (loX > hiX || loY > hiY)
    return -std::numeric_limits<double>::infinity();
  const double dx = std::max(std::fabs(loX - from.x), std::fabs(hiX - from.x));
  const double dy = std::max(std::fabs(loY - from.y), std::fabs(hiY - from.y));
  const double dz = b0.z - from.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

int CGeArea::CrossingsFarthestFrom(const CGeArea &other, const AcGePoint3d &from, AcGePoint3dArray &pts,
                                   double tol) const {
  // Straight outlines of finite points, crossings at one elevation and a plain tolerance only:
  // otherwise every crossing is worked out.
  AcGePoint3d lo, hi;
  const double fromSum = from.x * 0.0 + from.y * 0.0 + from.z * 0.0;
  if (!(tol >= 0.0 && tol <= 1e100) || fromSum != 0.0 || borders_.size() * other.borders_.size() > kMostPairs ||
      !tessarel::geo::straightBox(borders_, lo, hi) || !straightAtOneElevation(other.borders_))
    return IntersectWith(other, pts, tol);

  // The pairs IntersectWith works out, in its order.
  BorderPair pairs[kMostPairs];
  std::size_t count = 0;
  for (const CGeBorder &b : other.borders_) {
    if (CGeBorder::StraightBoxesApart(lo, hi, b.GetPointBegin(), b.GetPointEnd(), tol))
      continue;
    for (const CGeBorder &a : borders_)
      if (!b.IsApartFrom(a, tol))
        pairs[count++] = {&b, &a, reachOf(b, a, from, tol)};
  }
  // The crossings of the pair that reaches farthest, worked out first: the farthest crossing of
  // all lies at least as far as theirs less tol (a crossing within tol of it may come first and
  // stand for it). A pair that cannot reach within a chain of such steps of that is left out:
  // none of its crossings, nor any whose keeping it decides, can be the farthest.
  std::size_t first = 0;
  for (std::size_t i = 1; i < count; ++i)
    if (pairs[i].reach > pairs[first].reach)
      first = i;
  AcGePoint3dArray &hits = tessarel::geo::innerCrossings();
  AcGePoint3d firstHits[kMostPerPair];
  int firstCount = 0;
  double farthest = -std::numeric_limits<double>::infinity();
  if (count > 0) {
    int n = 0;
    pairs[first].ofOther->IntersectWith(*pairs[first].ofThis, n, hits, tol);
    if (hits.length() > kMostPerPair)
      return IntersectWith(other, pts, tol);
    for (const AcGePoint3d &h : hits) {
      firstHits[firstCount++] = h;
      farthest = std::max(farthest, h.distanceTo(from));
    }
  }
  const double chain = static_cast<double>(kMostPerPair * count + 2) * (tol + 1e-9);
  const double leftOutBelow = farthest - chain - 1e-9 * std::fabs(farthest);

  // As IntersectWith keeps them: the crossings with each border of other once each, then those
  // once each among all.
  pts.removeAll();
  AcGePoint3dArray &crossings = tessarel::geo::outerCrossings();
  for (std::size_t i = 0; i < count;) {
    crossings.removeAll();
    for (const CGeBorder *b = pairs[i].ofOther; i < count && pairs[i].ofOther == b; ++i) {
      if (i == first) {
        tessarel::geo::appendUnique(std::span<const AcGePoint3d>(firstHits, static_cast<std::size_t>(firstCount)),
                                    crossings, tol);
        continue;
      }
      if (pairs[i].reach < leftOutBelow)
        continue;
      int n = 0;
      b->IntersectWith(*pairs[i].ofThis, n, hits, tol);
      tessarel::geo::appendUnique(hits, crossings, tol);
    }
    tessarel::geo::appendUnique(crossings, pts, tol);
  }
  return pts.length();
}
