// Boolean work on areas through Boost.Geometry. Arcs are cut into chords of at most
// kChordAngle before the union or intersection, and points are snapped to kGrid so that an edge
// shared by two outlines, drawn in opposite directions, yields the same points on both sides.
// Results are therefore polygons; callers use them for extent and membership only.
#include "suite/geometry/AreaOprFast.h"

#include "AreaOprFast_Refinement.h"
#include "BorderTrack.h"
#include "EnclosedAreas.h"
#include "suite/geometry/AreaOpr.h"
#include "cad/AcDbPolyline.h"

#include "suite/geometry/BoostGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace bg = boost::geometry;

namespace {
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point, false, true>; // counter-clockwise, closed
using MultiPolygon = bg::model::multi_polygon<Polygon>;

constexpr double kChordAngle = std::numbers::pi / 36; // 5 degrees
constexpr double kGrid = 1e-6;

Point snapped(double x, double y) {
  return {std::round(x / kGrid) * kGrid, std::round(y / kGrid) * kGrid};
}

Polygon densified(const CGeArea &area) {
  Polygon poly;
  for (int i = 0; i < area.GetBorderCount(); ++i) {
    CGeBorder b = area.GetBorder(i);
    tessarel::geo::BorderTrack t(b);
    int pieces =
        t.arc ? std::max(1, static_cast<int>(std::ceil(t.length / t.radius / kChordAngle))) : 1;
    for (int k = 0; k < pieces; ++k) {
      AcGePoint2d p = k == 0 ? b.GetPointBegin().convert2d() : t.pointAt(t.length * k / pieces);
      bg::append(poly.outer(), snapped(p.x, p.y));
    }
  }
  if (!poly.outer().empty())
    bg::append(poly.outer(), poly.outer().front());
  bg::correct(poly);
  return poly;
}

CGeArea areaOf(const Polygon::ring_type &ring, double z) {
  CArray<CGeBorder> borders;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    CGeBorder b(AcGePoint3d(ring[i].x(), ring[i].y(), z),
                AcGePoint3d(ring[i + 1].x(), ring[i + 1].y(), z));
    if (!b.IsNull())
      borders.Add(b);
  }
  CGeArea area;
  area.Set(borders);
  return area;
}

int collect(const MultiPolygon &result, double z, CArray<CGeArea> &areas) {
  for (const Polygon &p : result) {
    CGeArea a = areaOf(p.outer(), z);
    if (a.GetBorderCount() >= 3)
      areas.Add(a);
  }
  return static_cast<int>(areas.GetSize());
}

int analyse(const std::vector<CGeArea> &in, CArray<CGeArea> &areas) {
  areas.RemoveAll();
  MultiPolygon all;
  double z = 0.0;
  for (const CGeArea &a : in) {
    if (a.IsEmpty())
      continue;
    if (all.empty())
      z = a.GetBorder(0).GetPointBegin().z;
    MultiPolygon joined;
    bg::union_(all, densified(a), joined);
    all.swap(joined);
  }
  return collect(all, z, areas) > 0 ? 1 : 0;
}

using Box = bg::model::box<Point>;
using PieceTree = bg::index::rtree<std::pair<Box, std::size_t>, bg::index::quadratic<16>>;

// The vertices of a densified outline as a key: equal outlines drawn alike get one key.
std::vector<std::pair<double, double>> keyOf(const Polygon &poly) {
  std::vector<std::pair<double, double>> key;
  for (const Point &p : poly.outer())
    key.emplace_back(p.x(), p.y());
  return key;
}

// The arrangement of the outlines, refined outline by outline: each piece overlapping the
// next outline splits into its part inside and its part outside, and what the outline covers
// of no earlier piece becomes pieces of its own. Only pieces whose boxes meet the outline's
// box are touched, through an R-tree of the pieces.
std::vector<Polygon> refinedPieces(const std::vector<Polygon> &outlines) {
  std::vector<Polygon> pieces;
  std::vector<bool> alive;
  PieceTree tree;
  auto add = [&](const Polygon &p) {
    if (bg::area(p) <= kGrid)
      return;
    pieces.push_back(p);
    alive.push_back(true);
    tree.insert({bg::return_envelope<Box>(p), pieces.size() - 1});
  };
  for (const Polygon &outline : outlines) {
    const Box box = bg::return_envelope<Box>(outline);
    std::vector<std::pair<Box, std::size_t>> near;
    tree.query(bg::index::intersects(box), std::back_inserter(near));
    MultiPolygon rest;
    rest.push_back(outline);
    for (const auto &[pieceBox, i] : near) {
      if (!alive[i])
        continue;
      // Boxes that only touch: the outlines share no area (a grid of slabs, say).
      Box common;
      if (!bg::intersection(pieceBox, box, common) || bg::area(common) <= kGrid)
        continue;
      MultiPolygon inside;
      bg::intersection(pieces[i], outline, inside);
      double insideArea = 0.0;
      for (const Polygon &p : inside)
        insideArea += bg::area(p);
      if (insideArea <= kGrid)
        continue;
      MultiPolygon outside;
      bg::difference(pieces[i], outline, outside);
      MultiPolygon left;
      bg::difference(rest, pieces[i], left);
      rest.swap(left);
      alive[i] = false;
      tree.remove(std::make_pair(pieceBox, i));
      for (const Polygon &p : inside)
        add(p);
      for (const Polygon &p : outside)
        add(p);
    }
    for (const Polygon &p : rest)
      add(p);
  }
  std::vector<Polygon> out;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (alive[i])
      out.push_back(pieces[i]);
  return out;
}

// True when no two outlines' boxes share more than kGrid of area, the least overlap at which
// the refinement cuts one outline by another: then each outline is a piece of its own, in
// whatever order the refinement would meet them. False on a box that is not finite or empty,
// and once the boxes met pass a few per outline (crowded input is left to the refinement).
bool boxesApart(const std::vector<Polygon> &outlines) {
  std::vector<std::pair<Box, std::size_t>> entries;
  entries.reserve(outlines.size());
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    const Box box = bg::return_envelope<Box>(outlines[i]);
    const Point lo = box.min_corner(), hi = box.max_corner();
    if (!std::isfinite(lo.x()) || !std::isfinite(lo.y()) || !std::isfinite(hi.x()) ||
        !std::isfinite(hi.y()) || lo.x() > hi.x() || lo.y() > hi.y())
      return false;
    entries.emplace_back(box, i);
  }
  const PieceTree tree(entries);
  // A query meets at most every outline: checked after each, the budget bounds the work to a
  // few boxes per outline and one query more.
  const std::size_t budget = 16 * entries.size();
  std::size_t met = 0;
  bool apart = true;
  for (const auto &[box, i] : entries) {
    tree.query(bg::index::intersects(box),
               boost::make_function_output_iterator([&, &box = box, i = i](const std::pair<Box, std::size_t> &other) {
                 ++met;
                 Box common;
                 if (other.second != i && bg::intersection(other.first, box, common) && bg::area(common) > kGrid)
                   apart = false;
               }));
    if (!apart || met > budget)
      return false;
  }
  return true;
}

std::vector<Polygon> smallestPieces(std::vector<Polygon> outlines, bool refineAlways) {
  if (refineAlways || !boxesApart(outlines))
    return refinedPieces(outlines);
  // What the refinement keeps of outlines it never cuts.
  std::erase_if(outlines, [](const Polygon &p) { return bg::area(p) <= kGrid; });
  return outlines;
}

// The distinct outlines in the order first met. Outlines count as equal as an ordered map of
// their points would take them: with no NaN about, every point equal (both zeros alike), which a
// table of their hashes finds; from the first outline with a NaN on (or always, by the general
// rule) the map itself decides, holding the outlines kept so far.
class DistinctOutlines {
public:
  DistinctOutlines(std::size_t count, bool byMap) : byMap_(byMap) {
    std::size_t places = 16;
    while (places < 2 * count)
      places *= 2;
    firstAt_.assign(places, -1);
  }

  // Whether the outline was kept: it equals none kept before.
  bool add(Polygon outline) {
    if (!byMap_ && hasNaN(outline)) {
      byMap_ = true;
      for (const Polygon &k : kept_)
        seen_.emplace(keyOf(k), true);
    }
    if (byMap_) {
      if (!seen_.emplace(keyOf(outline), true).second)
        return false;
    } else {
      const std::uint64_t h = hashOf(outline);
      const std::size_t mask = firstAt_.size() - 1;
      std::size_t at = static_cast<std::size_t>(h) & mask;
      for (; firstAt_[at] >= 0; at = (at + 1) & mask) {
        const std::size_t k = static_cast<std::size_t>(firstAt_[at]);
        if (hashes_[k] == h && samePoints(kept_[k], outline))
          return false;
      }
      firstAt_[at] = static_cast<int>(kept_.size());
      hashes_.push_back(h);
    }
    kept_.push_back(std::move(outline));
    return true;
  }
  std::vector<Polygon> &&release() { return std::move(kept_); }
  bool empty() const { return kept_.empty(); }

private:
  static bool hasNaN(const Polygon &p) {
    for (const Point &pt : p.outer())
      if (std::isnan(pt.x()) || std::isnan(pt.y()))
        return true;
    return false;
  }
  static std::uint64_t hashOf(const Polygon &p) {
    std::uint64_t h = p.outer().size();
    for (const Point &pt : p.outer())
      for (double v : {pt.x(), pt.y()}) {
        const std::uint64_t bits = v == 0.0 ? 0 : std::bit_cast<std::uint64_t>(v);
        h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
      }
    return h;
  }
  static bool samePoints(const Polygon &a, const Polygon &b) {
    if (a.outer().size() != b.outer().size())
      return false;
    for (std::size_t i = 0; i < a.outer().size(); ++i)
      if (a.outer()[i].x() != b.outer()[i].x() || a.outer()[i].y() != b.outer()[i].y())
        return false;
    return true;
  }

  bool byMap_;
  std::vector<Polygon> kept_;
  std::vector<std::uint64_t> hashes_;
  std::vector<int> firstAt_;
  std::map<std::vector<std::pair<double, double>>, bool> seen_;
};

int smallestOf(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas, bool generalRule) {
  areas.RemoveAll();
  DistinctOutlines distinct(static_cast<std::size_t>(outlines.length()), generalRule);
  double z = 0.0;
  for (AcDbPolyline *poly : outlines) {
    CGeArea a;
    if (!poly || !a.ResignFrom(*poly))
      continue;
    const bool first = distinct.empty();
    if (distinct.add(densified(a)) && first)
      z = a.GetBorder(0).GetPointBegin().z;
  }
  MultiPolygon all;
  for (Polygon &p : smallestPieces(distinct.release(), generalRule))
    all.push_back(std::move(p));
  return collect(all, z, areas) > 0 ? 1 : 0;
}
} // namespace

int tessarel::geo::refinedSmallestPieces(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas) {
  return smallestOf(outlines, areas, true);
}

int CAreaOprFast::AnalyseAreas_Smallest(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas, int) {
  return smallestOf(outlines, areas, false);
}

int CAreaOprFast::AnalyseAreas_Large(const AcArray<AcDbPolyline *> &outlines,
                                     CArray<CGeArea> &areas, int) {
  std::vector<CGeArea> in;
  std::vector<CGeBorder> lines;
  for (AcDbPolyline *poly : outlines) {
    if (poly && !poly->closed()) {
      CArray<CGeBorder> segments;
      AreaOpr::GetBorderFrom(*poly, segments);
      for (INT_PTR i = 0; i < segments.GetSize(); ++i)
        lines.push_back(segments[i]);
      continue;
    }
    CGeArea a;
    if (poly && a.ResignFrom(*poly))
      in.push_back(a);
  }
  std::vector<CGeArea> enclosed = tessarel::geo::enclosedAreas(lines);
  if (in.empty()) {
    // Only lines: their enclosures come back exact, arcs included.
    areas.RemoveAll();
    for (const CGeArea &a : enclosed)
      areas.Add(a);
    return areas.GetSize() > 0 ? 1 : 0;
  }
  in.insert(in.end(), enclosed.begin(), enclosed.end());
  return analyse(in, areas);
}

int CAreaOprFast::AnalyseAreas_Large(const CArray<CGeArea> &outlines, CArray<CGeArea> &areas, int) {
  std::vector<CGeArea> in;
  for (INT_PTR i = 0; i < outlines.GetSize(); ++i)
    in.push_back(outlines[i]);
  return analyse(in, areas);
}

namespace {
// Whether the ring lies well inside the other, an axis-aligned rectangle: their boundaries then
// never meet, and the intersection is the ring itself, as the overlay gives it when no
// boundaries cross. Rings with a repeated point or no area are left to the overlay.
bool wellInsideRectangle(const Polygon &inner, const Polygon &outer) {
  const auto &rect = outer.outer();
  if (!inner.inners().empty() || !outer.inners().empty() || rect.size() != 5)
    return false;
  double lo[2] = {rect[0].x(), rect[0].y()}, hi[2] = {lo[0], lo[1]};
  for (std::size_t i = 0; i < 4; ++i) {
    const Point &p = rect[i], &q = rect[i + 1];
    // Each side runs along x or along y, and the sides turn in turn.
    if ((p.x() == q.x()) == (p.y() == q.y()) || (p.x() == q.x()) == (rect[(i + 1) % 4].x() == rect[(i + 2) % 4].x()))
      return false;
    lo[0] = std::min(lo[0], q.x()), lo[1] = std::min(lo[1], q.y());
    hi[0] = std::max(hi[0], q.x()), hi[1] = std::max(hi[1], q.y());
  }
  const auto &ring = inner.outer();
  if (ring.size() < 4 || !(rect[4].x() == rect[0].x() && rect[4].y() == rect[0].y()))
    return false;
  // Clear of the sides by far more than the overlay's integer grid (its box over 1e7 steps), so
  // that it finds no crossing either.
  const double margin = std::max(hi[0] - lo[0], hi[1] - lo[1]) * 1e-5;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point &p = ring[i];
    if (!(p.x() > lo[0] + margin && p.x() < hi[0] - margin && p.y() > lo[1] + margin && p.y() < hi[1] - margin))
      return false;
    if (i + 1 < ring.size() && p.x() == ring[i + 1].x() && p.y() == ring[i + 1].y())
      return false;
  }
  return bg::area(inner) > 0.0;
}
} // namespace

int tessarel::geo::intersectedPieces(const CGeArea &a, const CGeArea &b, CArray<CGeArea> &pieces) {
  pieces.RemoveAll();
  if (a.IsEmpty() || b.IsEmpty())
    return 0;
  MultiPolygon common;
  bg::intersection(densified(a), densified(b), common);
  return collect(common, a.GetBorder(0).GetPointBegin().z, pieces);
}

int CAreaOprFast::IntersectArea(const CGeArea &a, const CGeArea &b, CArray<CGeArea> &pieces) {
  pieces.RemoveAll();
  if (a.IsEmpty() || b.IsEmpty())
    return 0;
  Polygon inner = densified(a);
  const Polygon outer = densified(b);
  // An outline well inside an axis-aligned rectangle: the overlay would find no crossing.
  MultiPolygon common;
  if (wellInsideRectangle(inner, outer))
    common.push_back(std::move(inner));
  else
    bg::intersection(inner, outer, common);
  return collect(common, a.GetBorder(0).GetPointBegin().z, pieces);
}
