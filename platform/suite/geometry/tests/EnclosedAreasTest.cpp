// The pairs of lines checked for crossings are those an R-tree of the same boxes answers, each
// once: random and gridded sets, shared ends, collinear overlaps, boxes that only touch,
// copies of one line, points, arcs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "../src/EnclosedAreas.h"
#include "suite/geometry/GeBorder.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using tessarel::geo::kJoinTol;
using tessarel::geo::lineBoxOf;
using tessarel::geo::linePairs;

CGeBorder line(double x0, double y0, double x1, double y1, double bulge = 0.0) {
  return CGeBorder(AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0), bulge);
}

// The rule the sweep replaced: a packed R-tree queried with each line's box.
std::vector<std::vector<std::size_t>> treeNeighbours(const std::vector<CGeBorder> &lines) {
  std::vector<std::pair<Box, std::size_t>> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const tessarel::geo::LineBox b = lineBoxOf(lines[i]);
    entries.emplace_back(Box(Point(b.x0, b.y0), Point(b.x1, b.y1)), i);
  }
  const bgi::rtree<std::pair<Box, std::size_t>, bgi::rstar<16>> tree(entries.begin(), entries.end());
  std::vector<std::vector<std::size_t>> near(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::pair<Box, std::size_t>> hits;
    tree.query(bgi::intersects(entries[i].first), std::back_inserter(hits));
    for (const auto &hit : hits)
      if (hit.second != i)
        near[i].push_back(hit.second);
    std::sort(near[i].begin(), near[i].end());
  }
  return near;
}

std::vector<CGeBorder> randomLines(unsigned seed, int count, double span, double longest, bool arcs) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> at(0.0, span), reach(-longest, longest), bulge(-1.5, 1.5);
  std::vector<CGeBorder> lines;
  for (int i = 0; i < count; ++i) {
    const double x = at(gen), y = at(gen);
    lines.push_back(line(x, y, x + reach(gen), y + reach(gen), arcs && i % 3 == 0 ? bulge(gen) : 0.0));
  }
  return lines;
}

// Axis lines of a grid cut into cell-long pieces: ends shared, pieces meeting end to end.
std::vector<CGeBorder> gridPieces(int cells, double step) {
  std::vector<CGeBorder> lines;
  for (int i = 0; i <= cells; ++i)
    for (int j = 0; j < cells; ++j) {
      lines.push_back(line(i * step, j * step, i * step, (j + 1) * step));
      lines.push_back(line(j * step, i * step, (j + 1) * step, i * step));
    }
  return lines;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Lines as long as the floor, one above the other: each row of the grid would hold them all.
std::vector<CGeBorder> sideBySide(int count, double length) {
  std::vector<CGeBorder> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(line(0, i, length, i));
  for (int i = 0; i < 10; ++i)
    lines.push_back(line(i * length / 10.0, -1, i * length / 10.0, count));
  return lines;
}

// Short lines crowded together and one far away: a grid over both would hold the crowd in one cell.
std::vector<CGeBorder> crowdAndStray(int count) {
  std::vector<CGeBorder> lines = randomLines(4, count, 10.0, 2.0, false);
  lines.push_back(line(1e6, 1e6, 1e6 + 1, 1e6));
  return lines;
}

struct Case {
  std::string name;
  std::vector<CGeBorder> lines;
};

TEST(EnclosedAreasTest, NeighboursAreWhatATreeOfTheSameBoxesAnswers) {
  const double touch = 2.0 * kJoinTol; // boxes grown by kJoinTol meet edge to edge
  std::vector<Case> cases = {
      {"none", {}},
      {"one", {line(0, 0, 1, 1)}},
      {"shared ends", {line(0, 0, 1, 0), line(1, 0, 1, 1), line(1, 1, 0, 0), line(5, 5, 6, 6)}},
      {"collinear overlaps", {line(0, 0, 4, 0), line(2, 0, 6, 0), line(6, 0, 3, 0), line(7, 0, 8, 0)}},
      {"boxes touch in y", {line(0, 0, 1, 0), line(0, touch, 1, touch), line(0, 2 * touch + 1e-9, 1, 2 * touch + 1e-9)}},
      {"boxes touch in x", {line(0, 0, 0, 1), line(touch, 0, touch, 1), line(2 * touch + 1e-9, 0, 2 * touch + 1e-9, 1)}},
      {"boxes touch, the later line below and left", {line(touch, touch, 1, touch), line(0, 0, 0, 1), line(touch, 0, touch, -1), line(-1, 0, -1, -1)}},
      {"corners touch", {line(0, 0, 1, 1), line(1 + touch, 1 + touch, 2, 2)}},
      {"copies and points", {line(0, 0, 1, 1), line(0, 0, 1, 1), line(1, 1, 0, 0), line(0.5, 0.5, 0.5, 0.5), line(3, 3, 3, 3)}},
      {"same start, far ends", {line(0, 0, 10, 0), line(0, 0, 0, 10), line(0, 5, 0.5, 5), line(9, -1, 9, 1)}},
      {"arcs", {line(0, 0, 2, 0, 1.0), line(1, -1.05, 1, -2), line(1, 1.05, 1, 2), line(0, 0, 2, 0, -0.3), line(3.1, 0, 4, 0)}},
      {"grid", gridPieces(6, 1.0)},
      {"random short", randomLines(1, 400, 100.0, 3.0, false)},
      {"random long", randomLines(2, 300, 100.0, 60.0, false)},
      {"random arcs", randomLines(3, 300, 50.0, 4.0, true)},
      {"a line out at infinity", {line(0, 0, 10, 0), line(-kInf, 0.5, 5, 0.5), line(5, -1, 5, 1), line(8, -1, 8, 1)}},
      {"a line as far as 1e308", {line(0, 0, 10, 0), line(-1e308, 0.5, 1e308, 0.5), line(5, -1, 5, 1), line(8, -1, 8, 1)}},
      {"long lines side by side", sideBySide(200, 1000.0)},
      {"a crowd beside a far stray line", crowdAndStray(300)},
  };
  for (const Case &c : cases) {
    std::vector<std::vector<std::size_t>> got(c.lines.size());
    for (const auto &[i, j] : linePairs(c.lines)) {
      EXPECT_LT(i, j) << c.name;
      got[i].push_back(j);
      got[j].push_back(i);
    }
    for (auto &list : got)
      std::sort(list.begin(), list.end());
    EXPECT_EQ(got, treeNeighbours(c.lines)) << c.name; // a pair given twice lists its lines twice
  }
}

// Edges between the same two vertices are one edge only when they bend alike: two half circles
// and their diameter make a whole disc; straight copies of one line, one edge.
TEST(EnclosedAreasTest, EdgesBetweenTheSameEndsAreTold_ByTheirBend) {
  struct AreaCase {
    std::string name;
    std::vector<CGeBorder> lines;
    std::vector<double> areas;
  };
  const double pi = std::numbers::pi;
  const std::vector<AreaCase> cases = {
      {"two half circles and their diameter", {line(-1, 0, 1, 0, 1.0), line(1, 0, -1, 0, 1.0), line(-1, 0, 1, 0)}, {pi}},
      {"a half circle and its diameter", {line(-1, 0, 1, 0, 1.0), line(1, 0, -1, 0)}, {pi / 2}},
      {"a half circle given twice, both ways", {line(-1, 0, 1, 0, 1.0), line(1, 0, -1, 0, -1.0), line(1, 0, -1, 0)}, {pi / 2}},
      {"a square with a side given twice", {line(0, 0, 1, 0), line(1, 0, 1, 1), line(1, 1, 0, 1), line(0, 1, 0, 0), line(1, 0, 0, 0)}, {1.0}},
  };
  for (const AreaCase &c : cases) {
    const std::vector<CGeArea> areas = tessarel::geo::enclosedAreas(c.lines);
    ASSERT_EQ(areas.size(), c.areas.size()) << c.name;
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i].GetArea(), c.areas[i], 1e-9) << c.name;
  }
}

} // namespace
