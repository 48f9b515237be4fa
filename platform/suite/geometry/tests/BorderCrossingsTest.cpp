// A pair crossed both ways at once answers, to the bit, what each border's own crossing answers:
// shared candidates (a line with an arc, ends on one carrier, ends within the tolerance of each
// other whose order picks the one kept) and the pairs each side still asks alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../src/BorderCrossings.h"
#include "BitsOf.h"
#include "suite/geometry/GeBorder.h"

namespace {

// Both ends get the same z, so a border is level. A bulge of 1 makes a half circle running
// counterclockwise from begin to end, -1 one running clockwise.
CGeBorder border(double x0, double y0, double x1, double y1, double bulge = 0.0, double z = 0.0) {
  return CGeBorder(AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y1, z), bulge);
}

// Three words a point, in list order, so points in another order, a missing point or a zero of the
// other sign all count as a difference.
std::vector<std::uint64_t> bitsOfPoints(const AcGePoint3dArray &pts) {
  std::vector<std::uint64_t> bits;
  for (const AcGePoint3d &p : pts)
    for (double v : {p.x, p.y, p.z})
      bits.push_back(bitsOf(v));
  return bits;
}

// Each side is compared separately, with receiver and argument swapped, because the two answers
// may differ in order or in which of two near points is kept.
void expectAsEachAsksAlone(const CGeBorder &x, const CGeBorder &y, double tol, const std::string &name) {
  AcGePoint3dArray onX, onY, aloneX, aloneY;
  onX.append(AcGePoint3d(9, 9, 9)); // left over from an earlier pair: cleared
  tessarel::geo::crossingsBothWays(x, y, tol, onX, onY);
  x.IntersectWith(y, 0, 0, tol, aloneX);
  y.IntersectWith(x, 0, 0, tol, aloneY);
  EXPECT_EQ(bitsOfPoints(onX), bitsOfPoints(aloneX)) << name << " (x's side)";
  EXPECT_EQ(bitsOfPoints(onY), bitsOfPoints(aloneY)) << name << " (y's side)";
}

struct PairCase {
  std::string name;
  CGeBorder x, y;
};

TEST(BorderCrossingsTest, BothWaysAreWhatEachBorderAnswersAlone) {
  // NaN is unequal to itself, so comparing bits is what lets equal NaN answers match.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double third = 1.0 / 3.0;
  // In the arc cases, the half circle from (0, -3) to (0, 3) has radius 3 about the origin and
  // bulges to the right, so the line along y = 0 meets it at (3, 0). In the far out case, doubles
  // near 1e15 are 0.125 apart, coarser than the 1e-4 tolerance.
  const std::vector<PairCase> cases = {
      {"crossing lines", border(0, 0, 10, 7), border(0, 7, 10, third)},
      {"a line ending on another", border(0, 0, 10, 0), border(5, 0, 5, 5)},
      {"lines apart", border(0, 0, 1, 0), border(5, 5, 6, 6)},
      {"parallel lines apart", border(0, 0, 10, 0), border(0, 1, 10, 1)},
      {"collinear overlap", border(0, 0, 10, 0), border(4, 0, 14, 0)},
      {"collinear, one inside the other", border(0, 0, 10, 0), border(2, 0, 3, 0)},
      {"collinear, opposite senses", border(0, 0, 10, 0), border(12, 0, 3, 0)},
      {"collinear, end to end", border(0, 0, 10, 0), border(10, 0, 20, 0)},
      {"collinear, ends within the tolerance", border(0, 0, 10, 0), border(10.00005, 0, 20, 0)},
      {"collinear, slanted with rounding", border(third, 0.1, 7.3, 2.9), border(3.8, 1.5, 11.1 + third, 4.5)},
      {"parallel, off by about the tolerance", border(0, 0, 1e4, 0), border(0, 1e-4, 1e4, 1.00000001e-4)},
      {"nearly parallel, far apart ends", border(0, 0, 1e6, 1e-7), border(0, 1e-5, 1e6, 0)},
      {"the same line twice", border(1, 2, 3, 4), border(1, 2, 3, 4)},
      {"a line through an arc", border(-5, 0, 5, 0), border(0, -3, 0, 3, 1.0)},
      {"an arc through a line", border(0, -3, 0, 3, 1.0), border(-5, 0, 5, 0)},
      {"a line touching an arc", border(-5, 3, 5, 3), border(-3, 0, 3, 0, -1.0)},
      {"a line ending on an arc's end", border(3, 0, 3, 8), border(-3, 0, 3, 0, -1.0)},
      {"a line missing an arc", border(-5, 9, 5, 9), border(-3, 0, 3, 0, -1.0)},
      {"two arcs crossing", border(-3, 0, 3, 0, 0.7), border(-1, -2, 5, 1, -0.4)},
      {"two arcs on one circle", border(-3, 0, 3, 0, 1.0), border(3, 0, -3, 0, 1.0)},
      {"a null border", border(1, 1, 1, 1), border(0, 0, 2, 2)},
      {"lines at two levels", border(0, 0, 10, 0, 0.0, 3.0), border(5, -5, 5, 5, 0.0, -2.0)},
      {"collinear at two levels", border(0, 0, 10, 0, 0.0, 3.0), border(5, 0, 15, 0, 0.0, -2.0)},
      {"an arc and a line at two levels", border(-5, 0, 5, 0, 0.0, 1.0), border(0, -3, 0, 3, 1.0, 4.0)},
      {"a coordinate not a number", border(0, 0, kNaN, 0), border(5, -5, 5, 5)},
      {"far out lines", border(1e15, 0, 1e15 + 10, 0), border(1e15 + 5, 0, 1e15 + 20, 0)},
  };
  // The tolerance decides some cases: ends at 10 and 10.00005 are 0.00005 apart, within 1e-4 and
  // 0.5 but not within 0. It joins the name so that a failure tells which run it was.
  for (const PairCase &c : cases)
    for (double tol : {1e-4, 0.0, 0.5})
      expectAsEachAsksAlone(c.x, c.y, tol, c.name + " at " + std::to_string(tol));
}

TEST(BorderCrossingsTest, RandomPairsOnAGridAreWhatEachBorderAnswersAlone) {
  // Ends on a coarse grid make collinear, touching and overlapping pairs common.
  std::mt19937 gen(7);
  // Both bounds are included, giving 49 possible ends, so a border may also begin and end at the
  // same point.
  std::uniform_int_distribution<int> at(0, 6);
  std::uniform_int_distribution<int> bulge(-2, 2);
  for (int n = 0; n < 4000; ++n) {
    // The factor 0.5 gives bulges from -1 to 1. Only every fifth x and every seventh y can be an
    // arc, so two arcs can meet only where n is a multiple of 35.
    const CGeBorder x = border(at(gen), at(gen), at(gen), at(gen), n % 5 == 0 ? 0.5 * bulge(gen) : 0.0);
    const CGeBorder y = border(at(gen), at(gen), at(gen), at(gen), n % 7 == 0 ? 0.5 * bulge(gen) : 0.0);
    // With the seed fixed, the pair number in a failure leads back to the same pair when the same
    // build runs again.
    expectAsEachAsksAlone(x, y, 1e-4, "pair " + std::to_string(n));
  }
}

} // namespace
