// The faces of the planar arrangement of the lines: the lines are cut at their crossings (found
// through a grid of their boxes, or an R-tree where the grid would crowd), their ends snapped
// into vertices on a hash grid, and each face walked with the face on the left. Bounded faces
// run counter-clockwise; the outer walk of each connected group runs clockwise and, reversed,
// is that group's outline.
#include "EnclosedAreas.h"

#include "BorderCrossings.h"
#include "BorderTrack.h"
#include "mfc/CArray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace tessarel::geo {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// A cell of the grid holds at most this many boxes, and the boxes take at most this many cells
// each on the average: past either, a cell's pairs grow with the square of the lines (long lines
// side by side, or a floor crowded into one cell beside a far stray line) and the tree answers.
constexpr std::size_t kMostInCell = 64;
constexpr std::size_t kMostCellsPerBox = 8;

using LinePairs = std::vector<std::pair<std::size_t, std::size_t>>;

LinePairs treePairs(const std::vector<LineBox> &boxes) {
  using Point = bg::model::point<double, 2, bg::cs::cartesian>;
  using Box = bg::model::box<Point>;
  std::vector<std::pair<Box, std::size_t>> entries;
  entries.reserve(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i)
    entries.emplace_back(Box(Point(boxes[i].x0, boxes[i].y0), Point(boxes[i].x1, boxes[i].y1)), i);
  const bgi::rtree<std::pair<Box, std::size_t>, bgi::rstar<16>> tree(entries.begin(), entries.end());
  LinePairs pairs;
  std::vector<std::pair<Box, std::size_t>> hits;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    hits.clear();
    tree.query(bgi::intersects(entries[i].first), std::back_inserter(hits));
    for (const auto &hit : hits)
      if (hit.second > i)
        pairs.emplace_back(i, hit.second);
  }
  return pairs;
}

} // namespace

LineBox lineBoxOf(const CGeBorder &b) {
  AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
  LineBox box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  if (b.IsArc()) {
    AcGePoint3d c = b.GetPointCent();
    double r = b.GetRadius();
    box.x0 = std::min(box.x0, c.x - r), box.y0 = std::min(box.y0, c.y - r);
    box.x1 = std::max(box.x1, c.x + r), box.y1 = std::max(box.y1, c.y + r);
  }
  box.x0 -= kJoinTol, box.y0 -= kJoinTol, box.x1 += kJoinTol, box.y1 += kJoinTol;
  return box;
}

std::vector<std::pair<std::size_t, std::size_t>> linePairs(const std::vector<CGeBorder> &lines) {
  const std::size_t n = lines.size();
  LinePairs pairs;
  if (n < 2)
    return pairs;
  std::vector<LineBox> boxes;
  boxes.reserve(n);
  LineBox all = lineBoxOf(lines.front());
  bool finite = true;
  for (const CGeBorder &b : lines) {
    const LineBox &box = boxes.emplace_back(lineBoxOf(b));
    finite = finite && std::isfinite(box.x0) && std::isfinite(box.y0) && std::isfinite(box.x1) && std::isfinite(box.y1);
    all.x0 = std::min(all.x0, box.x0), all.y0 = std::min(all.y0, box.y0);
    all.x1 = std::max(all.x1, box.x1), all.y1 = std::max(all.y1, box.y1);
  }
  // A grid of about one cell per line: a box is filed in every cell it covers, and a pair is
  // taken only in the cell holding the low corner of the two boxes' overlap, so once. Extents
  // not finite (a line out at infinity, or so far that their span overflows) go to the tree.
  const std::size_t side = std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<double>(n))));
  const double w = (all.x1 - all.x0) / static_cast<double>(side), h = (all.y1 - all.y0) / static_cast<double>(side);
  if (!finite || !std::isfinite(w) || !std::isfinite(h))
    return treePairs(boxes);
  auto cell = [side](double v, double from, double size) {
    const double c = size > 0.0 ? std::floor((v - from) / size) : 0.0;
    return static_cast<std::size_t>(std::clamp(c, 0.0, static_cast<double>(side - 1)));
  };
  struct CellSpan {
    std::size_t x0, x1, y0, y1;
  };
  std::vector<CellSpan> spans(n);
  // The cells' lists laid end to end: counted first, then filled in line order.
  std::vector<std::size_t> start(side * side + 1, 0);
  std::size_t filed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const LineBox &b = boxes[i];
    CellSpan &s = spans[i];
    s = {cell(b.x0, all.x0, w), cell(b.x1, all.x0, w), cell(b.y0, all.y0, h), cell(b.y1, all.y0, h)};
    filed += (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1);
    if (filed > kMostCellsPerBox * n)
      return treePairs(boxes);
    for (std::size_t cy = s.y0; cy <= s.y1; ++cy)
      for (std::size_t cx = s.x0; cx <= s.x1; ++cx)
        if (++start[cy * side + cx + 1] > kMostInCell)
          return treePairs(boxes);
  }
  for (std::size_t c = 1; c < start.size(); ++c)
    start[c] += start[c - 1];
  std::vector<std::size_t> filedAt(start.begin(), start.end() - 1), inCells(filed);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t cy = spans[i].y0; cy <= spans[i].y1; ++cy)
      for (std::size_t cx = spans[i].x0; cx <= spans[i].x1; ++cx)
        inCells[filedAt[cy * side + cx]++] = i;
  for (std::size_t c = 0; c + 1 < start.size(); ++c)
    for (std::size_t p = start[c]; p < start[c + 1]; ++p)
      for (std::size_t q = p + 1; q < start[c + 1]; ++q) {
        const LineBox &a = boxes[inCells[p]], &b = boxes[inCells[q]];
        if (a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1 || b.y0 > a.y1)
          continue;
        if (cell(std::max(a.y0, b.y0), all.y0, h) * side + cell(std::max(a.x0, b.x0), all.x0, w) != c)
          continue;
        pairs.emplace_back(inCells[p], inCells[q]);
      }
  return pairs;
}

namespace {

std::vector<CGeBorder> cutAtCrossings(const std::vector<CGeBorder> &lines) {
  // Split sorts the cuts by their place on the line, so the order they are found in is free.
  std::vector<AcGePoint3dArray> cuts(lines.size());
  AcGePoint3dArray onI, onJ;
  std::size_t cutCount = 0;
  for (const auto &[i, j] : linePairs(lines)) {
    crossingsBothWays(lines[i], lines[j], kJoinTol, onI, onJ);
    cuts[i].append(onI);
    cuts[j].append(onJ);
    cutCount += static_cast<std::size_t>(onI.length() + onJ.length());
  }
  std::vector<CGeBorder> pieces;
  pieces.reserve(lines.size() + cutCount);
  CArray<CGeBorder, const CGeBorder &> split;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].Split(cuts[i], split);
    for (INT_PTR k = 0; k < split.GetSize(); ++k)
      pieces.push_back(split[k]);
  }
  return pieces;
}

// Points joined within kJoinTol become one vertex.
class VertexGrid {
public:
  int vertexOf(const AcGePoint3d &p) {
    const std::int64_t cx = cell(p.x), cy = cell(p.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto it = cells_.find(key(cx + dx, cy + dy));
        if (it == cells_.end())
          continue;
        for (int v : it->second)
          if (points_[v].distanceTo(p.convert2d()) <= kJoinTol)
            return v;
      }
    const int v = static_cast<int>(points_.size());
    points_.push_back(p.convert2d());
    cells_[key(cx, cy)].push_back(v);
    return v;
  }
  const AcGePoint2d &point(int v) const { return points_[v]; }
  int count() const { return static_cast<int>(points_.size()); }

private:
  static std::int64_t cell(double x) { return static_cast<std::int64_t>(std::floor(x / kJoinTol)); }
  static std::uint64_t key(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL) ^ static_cast<std::uint64_t>(y);
  }
  std::vector<AcGePoint2d> points_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

// Half-edge h runs from vertex from[h] to from[h ^ 1]; bulge[h ^ 1] == -bulge[h].
struct Arrangement {
  std::vector<int> from;
  std::vector<double> bulge;
  std::vector<double> angle; // of the tangent where the half-edge leaves its vertex
  std::vector<bool> removed;
};

Arrangement arrangementOf(const std::vector<CGeBorder> &pieces, VertexGrid &grid) {
  Arrangement a;
  // One edge per pair of vertices and bulge.
  struct EdgeKey {
    int low, high;
    long long bulge;
    bool operator==(const EdgeKey &) const = default;
  };
  struct EdgeHash {
    std::size_t operator()(const EdgeKey &k) const {
      const std::uint64_t ends = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.low)) << 32) |
                                 static_cast<std::uint32_t>(k.high);
      return static_cast<std::size_t>((ends ^ static_cast<std::uint64_t>(k.bulge) * 0x9E3779B97F4A7C15ULL) *
                                      0xC2B2AE3D27D4EB4FULL >> 17);
    }
  };
  std::unordered_set<EdgeKey, EdgeHash> seen;
  seen.reserve(pieces.size());
  for (const CGeBorder &b : pieces) {
    int u = grid.vertexOf(b.GetPointBegin()), v = grid.vertexOf(b.GetPointEnd());
    double bulge = std::fabs(b.GetBulge()) <= CGeBorder::kStraightBulge ? 0.0 : b.GetBulge();
    if (u == v)
      continue;
    const bool flip = u > v;
    const long long bulgeKey = std::llround((flip ? -bulge : bulge) * 1e6);
    if (!seen.insert(EdgeKey{std::min(u, v), std::max(u, v), bulgeKey}).second)
      continue;
    for (int side = 0; side < 2; ++side) {
      const int s = side ? v : u, e = side ? u : v;
      const double sb = side ? -bulge : bulge;
      AcGeVector2d chord = grid.point(e) - grid.point(s);
      a.from.push_back(s);
      a.bulge.push_back(sb);
      // An arc leaves its start turned from the chord by half its included angle.
      a.angle.push_back(std::atan2(chord.y, chord.x) - 2.0 * std::atan(sb));
      a.removed.push_back(false);
    }
  }
  return a;
}

struct Faces {
  std::vector<int> faceOf;              // by half-edge, -1 for a removed one
  std::vector<std::vector<int>> walks;  // half-edges of each face in order
};

Faces facesOf(const Arrangement &a, int vertexCount) {
  const int halves = static_cast<int>(a.from.size());
  // The half-edges leaving each vertex, the vertices' lists laid end to end: counted, then filled.
  std::vector<int> start(static_cast<std::size_t>(vertexCount) + 1, 0);
  for (int h = 0; h < halves; ++h)
    if (!a.removed[h])
      ++start[a.from[h] + 1];
  for (int v = 0; v < vertexCount; ++v)
    start[v + 1] += start[v];
  std::vector<int> around(static_cast<std::size_t>(start[vertexCount]));
  {
    std::vector<int> filled(start.begin(), start.end() - 1);
    for (int h = 0; h < halves; ++h)
      if (!a.removed[h])
        around[filled[a.from[h]]++] = h;
  }
  // Each half-edge's leaving angle turned into (-pi, pi] once, not at every comparison.
  std::vector<double> turn(halves);
  for (int h = 0; h < halves; ++h)
    turn[h] = std::remainder(a.angle[h], 2.0 * std::numbers::pi);
  std::vector<int> slot(halves, -1);
  for (int v = 0; v < vertexCount; ++v) {
    const auto first = around.begin() + start[v], last = around.begin() + start[v + 1];
    std::sort(first, last, [&](int x, int y) { return turn[x] != turn[y] ? turn[x] < turn[y] : x < y; });
    for (auto it = first; it != last; ++it)
      slot[*it] = static_cast<int>(it - first);
  }
  // The next half-edge of a walk: at the end vertex, the one just clockwise of the way back.
  auto next = [&](int h) {
    const int twin = h ^ 1;
    const int v = a.from[twin], count = start[v + 1] - start[v];
    return around[start[v] + (slot[twin] + count - 1) % count];
  };
  Faces f;
  f.faceOf.assign(halves, -1);
  for (int h = 0; h < halves; ++h) {
    if (a.removed[h] || f.faceOf[h] >= 0)
      continue;
    const int face = static_cast<int>(f.walks.size());
    f.walks.emplace_back();
    for (int at = h; f.faceOf[at] < 0; at = next(at)) {
      f.faceOf[at] = face;
      f.walks.back().push_back(at);
    }
  }
  return f;
}

CGeArea areaOfWalk(const Arrangement &a, const VertexGrid &grid, const std::vector<int> &walk, bool reversed,
                   double z) {
  CArray<CGeBorder> borders;
  auto add = [&](int h) {
    const AcGePoint2d p = grid.point(a.from[h]), q = grid.point(a.from[h ^ 1]);
    borders.Add(CGeBorder(AcGePoint3d(p.x, p.y, z), AcGePoint3d(q.x, q.y, z), a.bulge[h]));
  };
  if (reversed)
    for (auto it = walk.rbegin(); it != walk.rend(); ++it)
      add(*it ^ 1);
  else
    for (int h : walk)
      add(h);
  CGeArea area;
  area.Set(borders);
  return area;
}

} // namespace

std::vector<CGeArea> enclosedAreas(const std::vector<CGeBorder> &lines) {
  if (lines.empty())
    return {};
  const double z = lines.front().GetPointBegin().z;
  VertexGrid grid;
  Arrangement a = arrangementOf(cutAtCrossings(lines), grid);
  // Edges with the same face on both sides (free ends, links between enclosures) enclose
  // nothing; taking them away leaves every other edge between two faces.
  Faces faces = facesOf(a, grid.count());
  bool changed = false;
  for (std::size_t h = 0; h < a.from.size(); h += 2)
    if (faces.faceOf[h] == faces.faceOf[h + 1]) {
      a.removed[h] = a.removed[h + 1] = true;
      changed = true;
    }
  if (changed)
    faces = facesOf(a, grid.count());

  std::vector<CGeArea> outlines;
  for (const std::vector<int> &walk : faces.walks) {
    CGeArea inside = areaOfWalk(a, grid, walk, false, z);
    if (inside.GetBorderCount() >= 2 && inside.GetPlaneVct().z < 0.0)
      outlines.push_back(areaOfWalk(a, grid, walk, true, z));
  }
  // A group inside another group's outline adds nothing to the areas the lines enclose.
  std::vector<CGeArea> result;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    const AcGePoint3d probe = outlines[i].GetBorder(0).GetPointBegin();
    bool within = false;
    for (std::size_t j = 0; j < outlines.size() && !within; ++j)
      within = j != i && outlines[j].GetArea() > outlines[i].GetArea() && !outlines[j].IsPtOut(probe, 0.0) &&
               !outlines[j].IsPtOn(probe, kJoinTol);
    if (!within)
      result.push_back(outlines[i]);
  }
  return result;
}

} // namespace tessarel::geo
