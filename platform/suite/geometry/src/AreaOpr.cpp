#include "suite/geometry/AreaOpr.h"

#include "ClosestBorder.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/geometry/GeLineOpr.h"

#include <algorithm>
#include <array>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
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

namespace {
using BoxPoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using Box = boost::geometry::model::box<BoxPoint>;
using Entry = std::pair<Box, std::size_t>;
using Tree = boost::geometry::index::rtree<Entry, boost::geometry::index::quadratic<16>>;

// A box that holds every border that can merge with this one: its ends (or its whole circle),
// grown by the distance tolerance.
Box reachOf(const CGeBorder &b, double distTol) {
  double x0, y0, x1, y1;
  if (b.IsArc()) {
    const AcGePoint3d c = b.GetPointCent();
    const double r = b.GetRadius();
    x0 = c.x - r, y0 = c.y - r, x1 = c.x + r, y1 = c.y + r;
  } else {
    x0 = std::min(b.GetPointBegin().x, b.GetPointEnd().x), x1 = std::max(b.GetPointBegin().x, b.GetPointEnd().x);
    y0 = std::min(b.GetPointBegin().y, b.GetPointEnd().y), y1 = std::max(b.GetPointBegin().y, b.GetPointEnd().y);
  }
  const double grow = distTol + 1e-6;
  return Box(BoxPoint(x0 - grow, y0 - grow), BoxPoint(x1 + grow, y1 + grow));
}

// The borders sorted by what they can merge with: straight level borders by their direction
// in sectors of the half turn wider than the angle allowed, so that two within it lie in one
// sector or in neighbouring ones; arcs, which merge only with arcs; and the rest (sloping or
// null borders), asked by and asking every border. A merged border's box reaches along its
// whole line and so meets every border crossing that line: the sectors keep those out of its
// candidates. Short lists keep one sector. Each sector holds two trees: the borders as they
// came, packed once and never changed, and the borders grown by merging, at their present
// reach; a border that merged or was merged away is no longer asked for in the first.
class Sectors {
public:
  Sectors(std::size_t n, double angTol) {
    constexpr std::size_t kShortList = 16;
    if (n >= kShortList && angTol > 0.0)
      count_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::numbers::pi / (angTol * 1.001)));
    if (count_ <= 3)
      count_ = 1;
    packed_.resize(count_ + 2);
    grown_.resize(count_ + 2);
  }
  std::size_t of(const CGeBorder &b) const {
    if (b.IsArc())
      return arcs();
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    if (p.z != q.z || b.IsNull())
      return rest();
    double angle = std::atan2(q.y - p.y, q.x - p.x);
    if (angle < 0.0)
      angle += std::numbers::pi;
    if (angle >= std::numbers::pi)
      angle -= std::numbers::pi;
    return std::min(count_ - 1, static_cast<std::size_t>(angle / std::numbers::pi * static_cast<double>(count_)));
  }
  std::size_t size() const { return packed_.size(); }
  Tree &packed(std::size_t sector) { return packed_[sector]; }
  Tree &grown(std::size_t sector) { return grown_[sector]; }
  // Appends the entries of the trees (packed or grown) of the sectors a border of the sector can
  // merge with that meet box.
  void query(const std::vector<Tree> &trees, std::size_t sector, const Box &box, std::vector<Entry> &hits) const {
    auto ask = [&](std::size_t s) {
      if (!trees[s].empty())
        trees[s].query(boost::geometry::index::intersects(box), std::back_inserter(hits));
    };
    if (sector == rest()) {
      for (std::size_t s = 0; s < trees.size(); ++s)
        ask(s);
      return;
    }
    ask(rest());
    if (sector == arcs() || count_ == 1) {
      ask(sector);
      return;
    }
    ask((sector + count_ - 1) % count_);
    ask(sector);
    ask((sector + 1) % count_);
  }
  const std::vector<Tree> &packedTrees() const { return packed_; }
  const std::vector<Tree> &grownTrees() const { return grown_; }

private:
  std::size_t arcs() const { return count_; }
  std::size_t rest() const { return count_ + 1; }
  std::size_t count_ = 1;
  std::vector<Tree> packed_, grown_;
};

bool sameBox(const Box &a, const Box &b) {
  return boost::geometry::get<0>(a.min_corner()) == boost::geometry::get<0>(b.min_corner()) &&
         boost::geometry::get<1>(a.min_corner()) == boost::geometry::get<1>(b.min_corner()) &&
         boost::geometry::get<0>(a.max_corner()) == boost::geometry::get<0>(b.max_corner()) &&
         boost::geometry::get<1>(a.max_corner()) == boost::geometry::get<1>(b.max_corner());
}

// The strips of stripsAround: the first count of them.
struct Strips {
  std::array<Box, 4> strips;
  std::size_t count = 0;
};

// The closed strips that, with the closed box inner, cover the closed box outer holding it: a
// box meets outer but not inner only where it meets one of them.
Strips stripsAround(const Box &outer, const Box &inner) {
  const double A0 = boost::geometry::get<0>(outer.min_corner()), B0 = boost::geometry::get<1>(outer.min_corner());
  const double A1 = boost::geometry::get<0>(outer.max_corner()), B1 = boost::geometry::get<1>(outer.max_corner());
  const double a0 = boost::geometry::get<0>(inner.min_corner()), b0 = boost::geometry::get<1>(inner.min_corner());
  const double a1 = boost::geometry::get<0>(inner.max_corner()), b1 = boost::geometry::get<1>(inner.max_corner());
  Strips s;
  if (A0 < a0)
    s.strips[s.count++] = Box(BoxPoint(A0, B0), BoxPoint(a0, B1));
  if (A1 > a1)
    s.strips[s.count++] = Box(BoxPoint(a1, B0), BoxPoint(A1, B1));
  if (B0 < b0)
    s.strips[s.count++] = Box(BoxPoint(a0, B0), BoxPoint(a1, b0));
  if (B1 > b1)
    s.strips[s.count++] = Box(BoxPoint(a0, b1), BoxPoint(a1, B1));
  return s;
}

bool holds(const Box &outer, const Box &inner) {
  return boost::geometry::get<0>(outer.min_corner()) <= boost::geometry::get<0>(inner.min_corner()) &&
         boost::geometry::get<1>(outer.min_corner()) <= boost::geometry::get<1>(inner.min_corner()) &&
         boost::geometry::get<0>(outer.max_corner()) >= boost::geometry::get<0>(inner.max_corner()) &&
         boost::geometry::get<1>(outer.max_corner()) >= boost::geometry::get<1>(inner.max_corner());
}
} // namespace

// Merges the first mergeable pair in list order (i, then j > i) again and again, as a scan of
// every pair would, but asks only the borders within reach of each that can lie along it:
// after a merge into i, the earlier borders can only now merge with i, and i itself is scanned
// again. While one border grows, the borders as they came within its reach are kept from one
// question to the next, and only the strips its reach grew by are asked again.
int MergeBorder(const CArray<CGeBorder> &in, CArray<CGeBorder> &out, int flag, double distTol,
                double angTol) {
  std::vector<CGeBorder> list;
  list.reserve(static_cast<std::size_t>(in.GetSize()));
  for (INT_PTR i = 0; i < in.GetSize(); ++i)
    list.push_back(in[i]);
  const std::size_t n = list.size();
  // Where a border stands among the candidates: in the packed trees as it came, in the grown
  // trees, or in neither once merged away.
  enum class State : unsigned char { AsCame, Grown, Gone };
  std::vector<State> state(n, State::AsCame);
  std::vector<bool> alive(n, true);
  std::vector<Box> boxes;
  boxes.reserve(n);
  Sectors sectors(n, angTol);
  std::vector<std::size_t> sectorOf;
  sectorOf.reserve(n);
  std::vector<std::vector<Entry>> entries(sectors.size());
  for (std::size_t i = 0; i < n; ++i) {
    boxes.push_back(reachOf(list[i], distTol));
    sectorOf.push_back(sectors.of(list[i]));
    entries[sectorOf[i]].emplace_back(boxes[i], i);
  }
  for (std::size_t s = 0; s < entries.size(); ++s)
    sectors.packed(s) = Tree(entries[s]); // packed
  // The borders as they came within the reach of `keptFor` when its reach was keptBox and its
  // sector keptSector.
  std::size_t keptFor = n, keptSector = 0;
  Box keptBox;
  std::vector<std::size_t> kept;
  std::vector<Entry> hits;
  // The candidates near last asked for, in list order.
  std::vector<std::size_t> asked;
  auto askPacked = [&](std::size_t i, const Box &box) {
    hits.clear();
    sectors.query(sectors.packedTrees(), sectorOf[i], box, hits);
    for (const Entry &e : hits)
      if (e.second != i && state[e.second] == State::AsCame)
        kept.push_back(e.second);
  };
  auto near = [&](std::size_t i) {
    if (keptFor != i || keptSector != sectorOf[i] || !holds(boxes[i], keptBox)) {
      kept.clear();
      askPacked(i, boxes[i]);
    } else {
      std::erase_if(kept, [&](std::size_t k) { return state[k] != State::AsCame; });
      if (!sameBox(boxes[i], keptBox)) {
        const Strips grown = stripsAround(boxes[i], keptBox);
        for (std::size_t g = 0; g < grown.count; ++g)
          askPacked(i, grown.strips[g]);
      }
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    keptFor = i;
    keptSector = sectorOf[i];
    keptBox = boxes[i];
    asked.assign(kept.begin(), kept.end());
    hits.clear();
    sectors.query(sectors.grownTrees(), sectorOf[i], boxes[i], hits);
    bool more = false;
    for (const Entry &e : hits)
      if (e.second != i && boost::geometry::intersects(boxes[e.second], boxes[i])) {
        asked.push_back(e.second);
        more = true;
      }
    if (more)
      std::sort(asked.begin(), asked.end());
  };
  // A grown border is filed at a room about its reach, half as long again each way, and filed
  // anew only when its reach leaves that room or its sector changes: a line growing piece by
  // piece is filed a few times, not at every piece. Its candidates are told by its reach itself.
  std::vector<Box> rooms(n);
  auto roomOf = [](const Box &reach) {
    const double x0 = boost::geometry::get<0>(reach.min_corner()), y0 = boost::geometry::get<1>(reach.min_corner());
    const double x1 = boost::geometry::get<0>(reach.max_corner()), y1 = boost::geometry::get<1>(reach.max_corner());
    const double dx = (x1 - x0) / 2.0, dy = (y1 - y0) / 2.0;
    return Box(BoxPoint(x0 - dx, y0 - dy), BoxPoint(x1 + dx, y1 + dy));
  };
  auto absorb = [&](std::size_t into, std::size_t gone) {
    if (state[gone] == State::Grown)
      sectors.grown(sectorOf[gone]).remove(Entry{rooms[gone], gone});
    state[gone] = State::Gone;
    alive[gone] = false;
    const bool wasGrown = state[into] == State::Grown;
    const std::size_t oldSector = sectorOf[into];
    state[into] = State::Grown;
    boxes[into] = reachOf(list[into], distTol);
    sectorOf[into] = sectors.of(list[into]);
    if (wasGrown && sectorOf[into] == oldSector && holds(rooms[into], boxes[into]))
      return;
    if (wasGrown)
      sectors.grown(oldSector).remove(Entry{rooms[into], into});
    rooms[into] = roomOf(boxes[into]);
    sectors.grown(sectorOf[into]).insert({rooms[into], into});
  };
  // After the earlier borders were asked of x and none merged with it, nothing changed: the
  // same candidates serve the later ones.
  bool askedFresh = false;
  for (std::size_t x = 0; x < n;) {
    // A border merged away is part of the one that took it in: it takes in nothing itself, or
    // what it took would drop out of the answer with it.
    if (!alive[x]) {
      ++x;
      continue;
    }
    if (!askedFresh)
      near(x);
    askedFresh = false;
    bool merged = false;
    for (std::size_t k : asked)
      if (k > x && mergeInto(list[x], list[k], flag != 0, distTol, angTol)) {
        absorb(x, k);
        merged = true;
        break;
      }
    if (!merged) {
      ++x;
      continue;
    }
    for (bool earlier = true; earlier;) {
      earlier = false;
      near(x);
      for (std::size_t q : asked)
        if (q < x && mergeInto(list[q], list[x], flag != 0, distTol, angTol)) {
          absorb(q, x);
          x = q;
          earlier = true;
          break;
        }
    }
    askedFresh = true;
  }
  out.RemoveAll();
  for (std::size_t i = 0; i < n; ++i)
    if (alive[i])
      out.Add(list[i]);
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
  return tessarel::suite::geometry::closestBorder(
      pt, static_cast<int>(borders.GetSize()), [&](int i) -> const CGeBorder & { return borders[i]; }, closest,
      fromLast != 0);
}

int GetMaxBorder(const CArray<CGeBorder> &borders) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i)
    if (best < 0 || borders[i].GetLength() > borders[best].GetLength())
      best = i;
  return best;
}

bool IsSubRepeat(const CArray<CGeBorder> &sub, const CArray<CGeBorder> &borders, double tol) {
  if (sub.GetSize() == 0)
    return false;
  for (INT_PTR i = 0; i < sub.GetSize(); ++i) {
    CArray<CGeBorder> left;
    if (!CGeLineOpr::Instance()->Subtract(sub[i], borders, left, tol) || left.GetSize() != 0)
      return false;
  }
  return true;
}

} // namespace AreaOpr
