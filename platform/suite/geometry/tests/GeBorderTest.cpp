// What the module relies on from a border: lengths and directions of lines and exact arcs,
// closest points on the border and on its extension, extending, moving, bulges of parts,
// parallelism, and crossings under a tolerance.
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeDirections.h"

#include "cad/AcGePoint2d.h"
#include "mfc/CArray.h"

#include "ArrayOf.h"
#include "BitsOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;
const double kQuarter = std::tan(kPi / 8); // bulge of a 90 degree arc

// Quarter circle of radius 10 about the origin, counter-clockwise from (10, 0) to (0, 10).
CGeBorder quarterArc() { return CGeBorder({10, 0, 0}, {0, 10, 0}, kQuarter); }
CGeBorder xLine() { return CGeBorder({0, 0, 0}, {10, 0, 0}); }

bool near(const AcGePoint3d &a, const AcGePoint3d &b, double tol = 1e-9) {
  return a.convert2d().distanceTo(b.convert2d()) <= tol;
}
bool near(const AcGeVector3d &a, const AcGeVector3d &b, double tol = 1e-9) {
  return (a - b).length() <= tol;
}

TEST(GeBorder, LengthsMiddlesAndDirections) {
  struct Case {
    const char *name;
    CGeBorder border;
    double length;
    AcGePoint3d middle;
    AcGeVector3d atMiddle, atBegin, left;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {"line", xLine(), 10, {5, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"ccw quarter",
       quarterArc(),
       5 * kPi,
       {10 * h, 10 * h, 0},
       {-h, h, 0},
       {0, 1, 0},
       {-h, -h, 0}},
      {"cw quarter",
       CGeBorder({0, 10, 0}, {10, 0, 0}, -kQuarter),
       5 * kPi,
       {10 * h, 10 * h, 0},
       {h, -h, 0},
       {1, 0, 0},
       {h, h, 0}},
      {"half circle",
       CGeBorder({0, 0, 0}, {10, 0, 0}, 1.0),
       5 * kPi,
       {5, -5, 0},
       {1, 0, 0},
       {0, -1, 0},
       {0, 1, 0}},
  };
  for (const Case &c : cases) {
    EXPECT_NEAR(c.border.GetLength(), c.length, 1e-9) << c.name;
    EXPECT_TRUE(near(c.border.GetPointLCent(), c.middle)) << c.name;
    EXPECT_TRUE(near(c.border.GetVectorLCent(), c.atMiddle)) << c.name;
    EXPECT_TRUE(near(c.border.GetVectorBegin(), c.atBegin)) << c.name;
    EXPECT_TRUE(near(c.border.GetLeftVector(), c.left)) << c.name;
  }
  EXPECT_TRUE(near(quarterArc().GetPointCent(), {0, 0, 0}));
  EXPECT_NEAR(quarterArc().GetRadius(), 10, 1e-12);
}

TEST(GeBorder, NullWhenEndsCoincide) {
  EXPECT_TRUE(CGeBorder().IsNull());
  EXPECT_TRUE(CGeBorder({5, 5, 0}, {5, 5, 0}, 0.5).IsNull());
  EXPECT_FALSE(xLine().IsNull());
  EXPECT_FALSE(xLine().IsArc());
  EXPECT_TRUE(quarterArc().IsArc());
}

// A border is null exactly when its length is under the limit, and a straight border's length is
// the distance of its ends in plan: sides at, just under and just over the limit, diagonals whose
// sides are each under it, ends apart only in height, tiny and full arcs, and non-numbers.
TEST(GeBorder, NullExactlyWhenTheLengthIsUnderTheLimit) {
  const double k = CGeBorder::kNullLength;
  const double under = std::nextafter(k, 0.0), over = std::nextafter(k, 1.0);
  struct Case {
    AcGePoint3d end;
    double bulge;
  };
  const Case cases[] = {
      {{k, 0, 0}, 0},          {{under, 0, 0}, 0},      {{over, 0, 0}, 0},       {{0, -k, 0}, 0},
      {{0, -under, 0}, 0},     {{0.8 * k, 0.6 * k, 0}, 0}, {{0.7 * k, 0.7 * k, 0}, 0}, {{0.7 * k, 0.71 * k, 0}, 0},
      {{0, 0, 5}, 0},          {{0, 0, 0}, 0},          {{10, 0, 0}, 0},         {{-3, 4, 7}, 0},
      {{0.6 * k, 0, 0}, 1.0},  {{0.3 * k, 0, 0}, 5.0},  {{0.1 * k, 0, 0}, 1e-9},  {{1, 0, 0}, kQuarter},
      {{1e-12, 0, 0}, 1e8},    {{0, 0, 0}, 1.0},        {{NAN, 0, 0}, 0},        {{INFINITY, 0, 0}, 0},
  };
  for (const AcGePoint3d& begin : {AcGePoint3d(0, 0, 0), AcGePoint3d(1e6, -2e6, 3)}) {
    for (const Case& c : cases) {
      const AcGePoint3d end(begin.x + c.end.x, begin.y + c.end.y, begin.z + c.end.z);
      const CGeBorder b(begin, end, c.bulge);
      SCOPED_TRACE(testing::Message() << c.end.x << "," << c.end.y << " bulge " << c.bulge);
      EXPECT_EQ(b.IsNull(), b.GetLength() < k);
      if (!b.IsArc()) {
        const double length = std::hypot(end.x - begin.x, end.y - begin.y);
        EXPECT_TRUE(b.GetLength() == length || (std::isnan(length) && std::isnan(b.GetLength())));
      }
    }
  }
}

TEST(GeBorder, ClosestPointOnBorderOrExtension) {
  const double h = std::sqrt(0.5);
  struct Case {
    const char *name;
    CGeBorder border;
    AcGePoint3d query;
    AcGePoint3d onBorder, onExtension;
  };
  const Case cases[] = {
      {"line inside", xLine(), {4, 3, 0}, {4, 0, 0}, {4, 0, 0}},
      {"line past end", xLine(), {15, 3, 0}, {10, 0, 0}, {15, 0, 0}},
      {"line before begin", xLine(), {-2, -3, 0}, {0, 0, 0}, {-2, 0, 0}},
      {"arc inside", quarterArc(), {20, 20, 0}, {10 * h, 10 * h, 0}, {10 * h, 10 * h, 0}},
      {"arc beyond end",
       quarterArc(),
       {-20, 1, 0},
       {0, 10, 0},
       {-10 * std::cos(std::atan(0.05)), 10 * std::sin(std::atan(0.05)), 0}},
      {"arc opposite side", quarterArc(), {-5, -5, 0}, {10, 0, 0}, {-10 * h, -10 * h, 0}},
  };
  for (const Case &c : cases) {
    EXPECT_TRUE(near(c.border.GetClosestPoint(c.query, 0), c.onBorder)) << c.name;
    EXPECT_TRUE(near(c.border.GetClosestPoint(c.query, 1), c.onExtension)) << c.name;
    EXPECT_NEAR(c.border.GetClosestDist(c.query, 0),
                c.query.convert2d().distanceTo(c.onBorder.convert2d()), 1e-9)
        << c.name;
  }
  AcGePoint3d out;
  EXPECT_EQ(xLine().GetClosestPoint({3, 1, 0}, out), 1);
  EXPECT_TRUE(near(out, {3, 0, 0}));
}

TEST(GeBorder, ClosestSideAndDistances) {
  EXPECT_EQ(xLine().GetClosestSide({-5, 1, 0}), 1);
  EXPECT_EQ(xLine().GetClosestSide({3, 1, 0}), 1);
  EXPECT_EQ(xLine().GetClosestSide({7, 1, 0}), 2);
  EXPECT_EQ(xLine().GetClosestSide({25, 1, 0}), 2);
  EXPECT_EQ(quarterArc().GetClosestSide({10, -1, 0}), 1);
  EXPECT_EQ(quarterArc().GetClosestSide({-1, 10, 0}), 2);
  EXPECT_EQ(CGeBorder().GetClosestSide({1, 1, 0}), 0);
  EXPECT_NEAR(xLine().GetDistAtExtend({-3, 2, 0}), -3, 1e-12);
  EXPECT_NEAR(xLine().GetDistAtPoint({-3, 2, 0}), 0, 1e-12);
  EXPECT_NEAR(quarterArc().GetDistAtPoint({10, 10, 0}), 2.5 * kPi, 1e-9);
  EXPECT_TRUE(xLine().IsLeft({5, 1, 0}));
  EXPECT_FALSE(xLine().IsLeft({5, -1, 0}));
}

TEST(GeBorder, TangentAtPointFollowsArc) {
  EXPECT_TRUE(near(quarterArc().GetTanVct({0, 10, 0}), {-1, 0, 0}));
  EXPECT_TRUE(near(CGeBorder({0, 10, 0}, {10, 0, 0}, -kQuarter).GetTanVct({0, 10, 0}), {1, 0, 0}));
  EXPECT_TRUE(near(xLine().GetTanVct({50, 9, 0}), {1, 0, 0}));
}

TEST(GeBorder, ExtendMovesOneEndAlongTrack) {
  CGeBorder line = xLine();
  ASSERT_EQ(line.Extend(0, {14, 2, 0}), 1);
  EXPECT_TRUE(near(line.GetPointEnd(), {14, 0, 0}));
  ASSERT_EQ(line.Extend(1, {3, -2, 0}), 1);
  EXPECT_TRUE(near(line.GetPointBegin(), {3, 0, 0}));

  CGeBorder arc = quarterArc();
  ASSERT_EQ(arc.Extend(0, {-10, 0, 0}), 1); // to a half circle
  EXPECT_TRUE(near(arc.GetPointEnd(), {-10, 0, 0}));
  EXPECT_NEAR(arc.GetBulge(), 1.0, 1e-12);
  ASSERT_EQ(arc.Extend(1, {0, 20, 0}), 1); // shortened to the upper-left quarter
  EXPECT_NEAR(arc.GetBulge(), kQuarter, 1e-12);
  EXPECT_NEAR(arc.GetLength(), 5 * kPi, 1e-9);

  CGeBorder toNull = xLine();
  EXPECT_EQ(toNull.Extend(1, {10, 5, 0}), 0);
  EXPECT_TRUE(toNull.IsNull());
}

TEST(GeBorder, ExtendDistLengthensOrRefuses) {
  CGeBorder line = xLine();
  ASSERT_EQ(line.ExtendDist(20, 1), 1);
  ASSERT_EQ(line.ExtendDist(20, 0), 1);
  EXPECT_TRUE(near(line.GetPointBegin(), {-20, 0, 0}));
  EXPECT_TRUE(near(line.GetPointEnd(), {30, 0, 0}));
  ASSERT_EQ(line.ExtendDist(-1.0, 1), 1);
  EXPECT_NEAR(line.GetLength(), 49, 1e-12);
  EXPECT_EQ(line.ExtendDist(-49, 0), 0);
  EXPECT_NEAR(line.GetLength(), 49, 1e-12);

  CGeBorder arc = quarterArc();
  ASSERT_EQ(arc.ExtendDist(5 * kPi, 0), 1);
  EXPECT_TRUE(near(arc.GetPointEnd(), {-10, 0, 0}));
  EXPECT_EQ(arc.ExtendDist(20 * kPi, 1), 0); // would pass a full turn
}

TEST(GeBorder, MoveByZoomTranslatesLinesAndOffsetsArcs) {
  CGeBorder line = xLine();
  ASSERT_EQ(line.MoveByZoom(AcGeVector3d(0, 2, 0), 5), 1);
  EXPECT_TRUE(near(line.GetPointBegin(), {0, 5, 0}));
  CGeBorder inner = quarterArc();
  ASSERT_EQ(inner.MoveByZoom(inner.GetLeftVector(), 4), 1); // left of a ccw arc: inwards
  EXPECT_NEAR(inner.GetRadius(), 6, 1e-9);
  EXPECT_TRUE(near(inner.GetPointCent(), {0, 0, 0}));
  EXPECT_NEAR(inner.GetBulge(), kQuarter, 1e-12);
  CGeBorder gone = quarterArc();
  EXPECT_EQ(gone.MoveByZoom(650.0, gone.GetLeftVector()), 0);
  EXPECT_TRUE(gone.IsEqual(quarterArc()));
}

TEST(GeBorder, BulgeBetweenAndResignInTrack) {
  CGeBorder half({10, 0, 0}, {-10, 0, 0}, 1.0); // upper half circle about the origin
  EXPECT_NEAR(half.GetBulgeBetween({10, 0, 0}, {0, 10, 0}), kQuarter, 1e-12);
  EXPECT_NEAR(half.GetBulgeBetween({0, 10, 0}, {10, 0, 0}), -kQuarter, 1e-12);
  EXPECT_EQ(xLine().GetBulgeBetween({1, 0, 0}, {2, 0, 0}), 0.0);
  CGeBorder part = half;
  ASSERT_EQ(part.ResignInTrack({0, 20, 0}, {-20, 0, 0}), 1);
  EXPECT_TRUE(near(part.GetPointBegin(), {0, 10, 0}));
  EXPECT_TRUE(near(part.GetPointEnd(), {-10, 0, 0}));
  EXPECT_NEAR(part.GetBulge(), kQuarter, 1e-12);
  EXPECT_EQ(part.ResignInTrack({0, 20, 0}, {0, 30, 0}), 0);
}

TEST(GeBorder, PtAtDistAlongTheTrack) {
  AcGePoint3d pt(-1, -1, 0);
  double bulge = -1;
  ASSERT_EQ(xLine().GetPtAtDist({3, 5, 0}, 4, pt, bulge), 1);
  EXPECT_TRUE(near(pt, {7, 0, 0}));
  EXPECT_EQ(bulge, 0.0);
  ASSERT_EQ(xLine().GetPtAtDist({3, 0, 0}, 12, pt, bulge), 1);
  EXPECT_TRUE(near(pt, {15, 0, 0})) << "beyond the end on the extended track";
  CGeBorder half({10, 0, 0}, {-10, 0, 0}, 1.0);
  ASSERT_EQ(half.GetPtAtDist({10, 0, 0}, 5 * kPi, pt, bulge), 1);
  EXPECT_TRUE(near(pt, {0, 10, 0}));
  EXPECT_NEAR(bulge, kQuarter, 1e-12);
  pt = AcGePoint3d(-1, -1, 0);
  EXPECT_EQ(CGeBorder({1, 1, 0}, {1, 1, 0}).GetPtAtDist({1, 1, 0}, 100, pt, bulge), 0);
  EXPECT_TRUE(near(pt, {-1, -1, 0}));
}

TEST(GeBorder, ReverseKeepsTrack) {
  CGeBorder arc = quarterArc();
  arc.Reverse();
  EXPECT_TRUE(near(arc.GetPointBegin(), {0, 10, 0}));
  EXPECT_NEAR(arc.GetBulge(), -kQuarter, 1e-15);
  EXPECT_TRUE(near(arc.GetPointLCent(), quarterArc().GetPointLCent()));
}

TEST(GeBorder, PointOnWithTolerance) {
  EXPECT_TRUE(quarterArc().IsPtOn({0, 10, 0}));
  EXPECT_TRUE(quarterArc().IsPtOn({0, 10.5, 0}, 1.0));
  EXPECT_FALSE(quarterArc().IsPtOn({0, 10.5, 0}, 1e-6));
  EXPECT_FALSE(quarterArc().IsPtOn({0, -10, 0}, 1.0)); // on the circle, not on the arc
  EXPECT_FALSE(xLine().IsPtOn({10.5, 0, 0}));
}

TEST(GeBorder, ParallelPerpendicularSameDirectionEqual) {
  struct Case {
    const char *name;
    CGeBorder a, b;
    bool parallel;
  };
  const Case cases[] = {
      {"opposite lines", xLine(), CGeBorder({0, 5, 0}, {-10, 5, 0}), true},
      {"within 0.001", xLine(), CGeBorder({0, 5, 0}, {1000, 5.5, 0}), true},
      {"beyond 0.001", xLine(), CGeBorder({0, 5, 0}, {1000, 7, 0}), false},
      {"concentric arcs", quarterArc(), CGeBorder({0, 20, 0}, {-20, 0, 0}, kQuarter), true},
      {"arcs apart", quarterArc(), CGeBorder({12, 0, 0}, {2, 10, 0}, kQuarter), false},
      {"line and arc", xLine(), quarterArc(), false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.a.IsParallelTo(c.b, 0.001, 1.0), c.parallel) << c.name;
  EXPECT_TRUE(xLine().IsPerpTo(CGeBorder({0, 0, 0}, {0, 3, 0}), 0.001));
  // A wide tolerance is an angle too: 30 degrees off perpendicular passes 1.0, a parallel fails.
  EXPECT_TRUE(xLine().IsPerpTo(CGeBorder({0, 0, 0}, {0, 3, 0}), 1.0));
  EXPECT_TRUE(xLine().IsPerpTo(CGeBorder({0, 0, 0}, {std::sqrt(3.0), 3, 0}), 1.0));
  EXPECT_FALSE(xLine().IsPerpTo(CGeBorder({0, 5, 0}, {-10, 5, 0}), 1.0));
  EXPECT_FALSE(xLine().IsSameDirc(CGeBorder({0, 5, 0}, {-10, 5, 0})));
  EXPECT_TRUE(xLine().IsEqual(CGeBorder({0, 0, 0}, {10.000001, 0, 0}), 1e-5));
  EXPECT_FALSE(xLine().IsEqual(CGeBorder({0, 0, 0}, {10, 0, 0}, 0.01), 1e-5));
}

// A caller may keep the directions of borders it asks again and again: the kept directions answer
// as the borders do, at angles all round and next to both edges of the tolerance.
TEST(GeBorder, PerpendicularDirections_AnswerAsTheBordersThemselves) {
  std::vector<CGeBorder> borders = {xLine(), quarterArc(), CGeBorder({0, 20, 0}, {-20, 0, 0}, kQuarter),
                                    CGeBorder({5, 5, 0}, {5, 5, 0})};
  for (const double tol : {0.001, 1.0})
    for (const double edge : {kPi / 2 - tol, kPi / 2 + tol, kPi / 2, 0.0, kPi})
      for (const double step : {-1e-9, 0.0, 1e-9, 0.3}) {
        const double a = edge + step;
        borders.emplace_back(AcGePoint3d(1, 2, 0), AcGePoint3d(1 + 300 * std::cos(a), 2 + 300 * std::sin(a), 0));
      }
  for (const double tol : {0.001, 1.0})
    for (const CGeBorder &a : borders)
      for (const CGeBorder &b : borders) {
        if (a.IsNull() || b.IsNull())
          continue;
        EXPECT_EQ(tessarel::geo::isPerpendicular(a.GetVectorLCent(), b.GetVectorLCent(), tol), a.IsPerpTo(b, tol))
            << a.GetPointEnd().x << "," << a.GetPointEnd().y << " / " << b.GetPointEnd().x << "," << b.GetPointEnd().y
            << " tol " << tol;
      }
}

TEST(GeBorder, IntersectionsOfLinesAndArcs) {
  struct Case {
    const char *name;
    CGeBorder a, b;
    double tol;
    int count;
  };
  const Case cases[] = {
      {"crossing lines", xLine(), CGeBorder({5, -5, 0}, {5, 5, 0}), 1e-6, 1},
      {"lines short of each other", xLine(), CGeBorder({12, -5, 0}, {12, 5, 0}), 1e-6, 0},
      {"within tolerance", xLine(), CGeBorder({10.5, -5, 0}, {10.5, 5, 0}), 1.0, 1},
      {"parallel apart", xLine(), CGeBorder({0, 1, 0}, {10, 1, 0}), 1e-6, 0},
      {"collinear touching", xLine(), CGeBorder({10, 0, 0}, {20, 0, 0}), 1e-6, 1},
      {"line through quarter arc", quarterArc(), CGeBorder({0, 0, 0}, {20, 20, 0}), 1e-6, 1},
      {"line misses arc part", quarterArc(), CGeBorder({0, 0, 0}, {-20, -20, 0}), 1e-6, 0},
      {"chord cuts half circle twice", CGeBorder({10, 0, 0}, {-10, 0, 0}, 1.0),
       CGeBorder({-20, 5, 0}, {20, 5, 0}), 1e-6, 2},
      {"tangent line", quarterArc(), CGeBorder({-5, 10, 0}, {5, 10, 0}), 1e-6, 1},
      {"two arcs", CGeBorder({10, 0, 0}, {-10, 0, 0}, 1.0), CGeBorder({0, 0, 0}, {20, 0, 0}, -1.0),
       1e-6, 1},
  };
  for (const Case &c : cases) {
    AcGePoint3dArray pts;
    int n = -1;
    EXPECT_EQ(c.a.IntersectWith(c.b, n, pts, c.tol), c.count) << c.name;
    EXPECT_EQ(n, c.count) << c.name;
    for (const AcGePoint3d &p : pts) {
      EXPECT_TRUE(c.a.IsPtOn(p, c.tol)) << c.name;
      EXPECT_TRUE(c.b.IsPtOn(p, c.tol)) << c.name;
    }
  }
}

// Crossings of borders that come near without touching, at gaps around the tolerance and around
// the distance at which their boxes are too far apart for any point to lie within the tolerance
// of both. Each answer is checked against the carriers' crossings (the whole lines) kept where
// they lie within the tolerance of both borders.
TEST(GeBorder, IntersectionOfNearBordersAgreesWithTheCarriersCrossings) {
  auto reference = [](const CGeBorder &a, const CGeBorder &b, double tol) {
    AcGePoint3dArray all, kept;
    a.IntersectWith(b, 3, 3, tol, all);
    for (const AcGePoint3d &p : all)
      if (a.IsPtOn(p, tol) && b.IsPtOn(p, tol))
        kept.append(p);
    return kept;
  };
  auto check = [&](const CGeBorder &a, const CGeBorder &b, double tol, const std::string &name) {
    const AcGePoint3dArray want = reference(a, b, tol);
    for (int turn = 0; turn < 2; ++turn) {
      const CGeBorder &x = turn ? b : a, &y = turn ? a : b;
      AcGePoint3dArray pts;
      int count = -1;
      ASSERT_EQ(x.IntersectWith(y, count, pts, tol), want.length()) << name << " turn " << turn;
      for (const AcGePoint3d &p : pts) {
        bool found = false;
        for (const AcGePoint3d &q : want)
          found = found || near(p, q, tol + 1e-9); // a cluster within tol keeps its first point
        EXPECT_TRUE(found) << name << " turn " << turn;
      }
    }
  };
  const double tols[] = {0.0, 1e-6, 0.25, 1.0};
  const double slack = 1e-6;
  for (double tol : tols) {
    const double gaps[] = {0.0,         tol / 2,           tol,           tol + 1e-9,  2 * tol,
                           2 * tol + slack / 2, 2 * tol + slack, 2 * tol + 2 * slack, 3 * tol + 1.0};
    for (double g : gaps) {
      const std::string at = " tol " + std::to_string(tol) + " gap " + std::to_string(g);
      // Across the end of a line, along it, and diagonally off its corner, both ways round.
      check(xLine(), CGeBorder({10 + g, -5, 0}, {10 + g, 5, 0}), tol, "across" + at);
      check(xLine(), CGeBorder({10 + g, 0, 0}, {20, 0, 0}), tol, "collinear" + at);
      check(xLine(), CGeBorder({10 + g, g, 0}, {20, 10, 0}), tol, "diagonal" + at);
      check(xLine(), CGeBorder({-5, g, 0}, {15, g, 0}), tol, "parallel" + at);
      check(CGeBorder({1e5, 2e5, 0}, {1e5 + 10, 2e5, 0}),
            CGeBorder({1e5 + 10 + g, 2e5 - 5, 0}, {1e5 + 10 + g, 2e5 + 5, 0}), tol, "far away" + at);
      // Arcs have no box test: the quarter arc's end at (0, 10) against a line past it.
      check(quarterArc(), CGeBorder({-g, 5, 0}, {-g, 15, 0}), tol, "arc" + at);
    }
  }
}

// Two straight borders that are not parallel cross at most once: the point along the first
// border's carrier where the second's carrier meets it, kept when it lies within tol of both
// borders. The rule written out with hypot for every length and distance, against the answer to
// the bit, over beams meeting as a floor's do (along the axes, at ends, at gaps around tol),
// borders at any angle, far from the origin, nearly parallel, and not finite.
TEST(GeBorder, CrossingOfStraightBorders_IsTheCarriersCrossingKeptOnBoth) {
  struct Track {
    double bx, by, dx, dy, length;
  };
  auto trackOf = [](const CGeBorder &b) {
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    const double cx = q.x - p.x, cy = q.y - p.y, length = std::hypot(cx, cy);
    return length > 0.0 ? Track{p.x, p.y, cx / length, cy / length, length} : Track{p.x, p.y, 1.0, 0.0, length};
  };
  auto onBorder = [](const CGeBorder &b, const Track &t, double px, double py, double tol) {
    const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    const double reach = std::max(tol, 0.0) + 1e-6;
    if (tol < 0.0 || px < std::min(p.x, q.x) - reach || px > std::max(p.x, q.x) + reach ||
        py < std::min(p.y, q.y) - reach || py > std::max(p.y, q.y) + reach)
      return false;
    double s = (px - t.bx) * t.dx + (py - t.by) * t.dy;
    if (!(s >= 0.0 && s <= t.length))
      s = std::clamp(s, 0.0, t.length);
    double cx = t.bx + t.dx * s, cy = t.by + t.dy * s;
    if (s <= 0.0)
      cx = p.x, cy = p.y;
    else if (s >= t.length)
      cx = q.x, cy = q.y;
    return std::hypot(cx - px, cy - py) <= tol;
  };
  // The rule's points, or nothing when the carriers count as parallel (the overlap's ends,
  // another rule).
  auto rule = [&](const CGeBorder &a, const CGeBorder &b, double tol) -> std::optional<AcGePoint3dArray> {
    AcGePoint3dArray pts;
    const AcGePoint3d a0 = a.GetPointBegin(), a1 = a.GetPointEnd(), b0 = b.GetPointBegin(), b1 = b.GetPointEnd();
    const double gap = 2.0 * std::max(tol, 0.0) + 1e-6;
    if (std::min(a0.x, a1.x) > std::max(b0.x, b1.x) + gap || std::min(b0.x, b1.x) > std::max(a0.x, a1.x) + gap ||
        std::min(a0.y, a1.y) > std::max(b0.y, b1.y) + gap || std::min(b0.y, b1.y) > std::max(a0.y, a1.y) + gap)
      return pts;
    if (a.IsNull() || b.IsNull())
      return pts;
    const Track ta = trackOf(a), tb = trackOf(b);
    const double cross = ta.dx * tb.dy - ta.dy * tb.dx;
    if (std::fabs(cross) <= 1e-12)
      return std::nullopt;
    const double wx = tb.bx - ta.bx, wy = tb.by - ta.by;
    const double s = (wx * tb.dy - wy * tb.dx) / cross;
    const double px = ta.bx + ta.dx * s, py = ta.by + ta.dy * s;
    if (onBorder(a, ta, px, py, tol) && onBorder(b, tb, px, py, tol))
      pts.append(AcGePoint3d(px, py, a0.z));
    return pts;
  };
  std::vector<CGeBorder> borders;
  // Ring beams of a bay meeting at a column: sides, ends, and borders a gap away from them.
  const double half = 150.0;
  for (double g : {0.0, 0.5, 1.0, 1.0 + 1e-9, 2.0, 2.0 + 1e-6, 3.0}) {
    borders.emplace_back(AcGePoint3d(-half - g, half, 0), AcGePoint3d(6000, half, 0));
    borders.emplace_back(AcGePoint3d(half + g, -half, 0), AcGePoint3d(half + g, 6000, 0));
    borders.emplace_back(AcGePoint3d(0, -half, 0), AcGePoint3d(0, half + g, 0));
    borders.emplace_back(AcGePoint3d(-half, g, 0), AcGePoint3d(half, g, 0));
    borders.emplace_back(AcGePoint3d(6000 - g, half, 250), AcGePoint3d(6000 - g, -half, 250));
  }
  // At angles, nearly parallel to the x axis, far out, short, null and not finite.
  for (double a : {0.1, 0.7853981633974483, 2.0, 1e-12, 2e-12, 1e-9})
    borders.emplace_back(AcGePoint3d(-100, -50, 0), AcGePoint3d(-100 + 5000 * std::cos(a), -50 + 5000 * std::sin(a), 0));
  borders.emplace_back(AcGePoint3d(1e9, 1e9, 0), AcGePoint3d(1e9 + 300, 1e9 - 200, 0));
  borders.emplace_back(AcGePoint3d(1e9 + 100, 1e9 - 300, 0), AcGePoint3d(1e9 + 100, 1e9 + 300, 0));
  borders.emplace_back(AcGePoint3d(-0.0, -0.0, 0), AcGePoint3d(-0.0, 7.0, 0));
  borders.emplace_back(AcGePoint3d(3, 3, 0), AcGePoint3d(3 + 1e-7, 3, 0));
  borders.emplace_back(AcGePoint3d(0, 0, 0), AcGePoint3d(std::numeric_limits<double>::infinity(), 5, 0));
  borders.emplace_back(AcGePoint3d(std::nan(""), 0, 0), AcGePoint3d(10, 10, 0));
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> at(-300, 6300);
  for (int i = 0; i < 60; ++i)
    borders.emplace_back(AcGePoint3d(at(random), at(random), 0), AcGePoint3d(at(random), at(random), 0));
  int crossings = 0, compared = 0;
  for (double tol : {1e-6, 1.0, 0.0, -1.0})
    for (const CGeBorder &a : borders)
      for (const CGeBorder &b : borders) {
        const std::optional<AcGePoint3dArray> want = rule(a, b, tol);
        if (!want)
          continue;
        AcGePoint3dArray pts;
        int count = -1;
        ASSERT_EQ(a.IntersectWith(b, count, pts, tol), want->length());
        ASSERT_EQ(count, want->length());
        for (int i = 0; i < pts.length(); ++i)
          EXPECT_EQ(bitsOf({pts[i].x, pts[i].y, pts[i].z}), bitsOf({(*want)[i].x, (*want)[i].y, (*want)[i].z}));
        crossings += want->length();
        ++compared;
      }
  EXPECT_GT(crossings, 1000); // the table reaches the crossings, not only pairs apart
  EXPECT_GT(compared, 20000);
}

// Borders settled apart by their boxes have no crossing within the tolerance: a caller may skip
// crossing them. Lines and arcs at gaps around twice the tolerance, both ways round; arcs are
// never settled so.
TEST(GeBorder, ApartByTheirBoxes_HaveNoCrossing) {
  std::vector<CGeBorder> borders = {xLine(), quarterArc(), CGeBorder({3, 3, 0}, {3 + 1e-7, 3, 0})};
  for (double tol : {1e-6, 1.0})
    for (double gap : {0.0, tol / 2, tol, 2 * tol, 2 * tol + 1e-7, 2 * tol + 1e-6, 2 * tol + 2e-6, 3 * tol, 4 * tol + 1}) {
      borders.emplace_back(AcGePoint3d(10 + gap, -5, 0), AcGePoint3d(10 + gap, 5, 0));
      borders.emplace_back(AcGePoint3d(10 + gap, gap, 0), AcGePoint3d(20, 10, 0));
      borders.emplace_back(AcGePoint3d(-5, gap, 0), AcGePoint3d(15, gap, 0));
      borders.emplace_back(AcGePoint3d(-gap, 5, 0), AcGePoint3d(-gap, 15, 0));
      borders.emplace_back(AcGePoint3d(-gap, 15, 0), AcGePoint3d(-gap - 5, 15, 0), 0.3);
    }
  int apart = 0, crossing = 0;
  for (double tol : {1e-6, 0.5, 1.0})
    for (const CGeBorder &a : borders)
      for (const CGeBorder &b : borders) {
        AcGePoint3dArray pts;
        int count = -1;
        const int met = a.IntersectWith(b, count, pts, tol);
        crossing += met > 0 ? 1 : 0;
        if (!a.IsApartFrom(b, tol))
          continue;
        ++apart;
        EXPECT_FALSE(a.IsArc() || b.IsArc());
        EXPECT_EQ(met, 0) << a.GetPointBegin().x << "," << a.GetPointBegin().y << " / " << b.GetPointBegin().x
                          << "," << b.GetPointBegin().y << " tol " << tol;
        EXPECT_TRUE(b.IsApartFrom(a, tol));
      }
  EXPECT_GT(apart, 200);
  EXPECT_GT(crossing, 200);
}

TEST(GeBorder, IntersectionExtensionModes) {
  CGeBorder carrying = xLine();
  CGeBorder carried({12, 5, 0}, {12, 3, 0}); // ends short of the x axis
  AcGePoint3dArray pts;
  EXPECT_EQ(carrying.IntersectWith(carried, 0, 0, 1.0, pts), 0);
  EXPECT_EQ(carrying.IntersectWith(carried, 0, 3, 1.0, pts), 0); // carrying does not reach
  EXPECT_EQ(carrying.IntersectWith(carried, 2, 2, 1.0, pts), 1);
  EXPECT_TRUE(near(pts[0], {12, 0, 0}));
  EXPECT_EQ(carrying.IntersectWith(carried, 2, 1, 1.0, pts), 0); // carried extended backwards
  EXPECT_EQ(carrying.IntersectExtend(carried, 1, 1, pts), 1);
  EXPECT_EQ(quarterArc().IntersectExtend(CGeBorder({-20, -5, 0}, {20, -5, 0}), 1, 0, pts), 2);
}
} // namespace

namespace {
TEST(GeBorderSplit, PiecesInOrderWithoutZeroLength) {
  struct Case {
    const char *name;
    CGeBorder border;
    AcGePoint3dArray cuts;
    int pieces;
  };
  const Case cases[] = {
      {"no points", xLine(), pointArray({}), 1},
      {"ends do not cut", xLine(), pointArray({{0, 0, 0}, {10, 0, 0}}), 1},
      {"unsorted points", xLine(), pointArray({{7, 0, 0}, {2, 0, 0}, {5, 0, 0}}), 4},
      {"repeated point", xLine(), pointArray({{5, 0, 0}, {5, 0, 0}, {5 + 1e-9, 0, 0}}), 2},
      {"arc at its middle", quarterArc(), pointArray({quarterArc().GetPointLCent()}), 2},
      {"near an end", xLine(), pointArray({{1e-9, 0, 0}, {10 - 1e-9, 0, 0}}), 1},
  };
  for (const Case &c : cases) {
    CArray<CGeBorder> pieces;
    EXPECT_EQ(c.border.Split(c.cuts, pieces), c.pieces) << c.name;
    ASSERT_EQ(pieces.GetSize(), c.pieces) << c.name;
    double total = 0.0;
    for (int i = 0; i < pieces.GetSize(); ++i) {
      EXPECT_FALSE(pieces[i].IsNull()) << c.name;
      total += pieces[i].GetLength();
      if (i > 0) {
        EXPECT_TRUE(near(pieces[i].GetPointBegin(), pieces[i - 1].GetPointEnd())) << c.name;
      }
    }
    EXPECT_TRUE(near(pieces[0].GetPointBegin(), c.border.GetPointBegin())) << c.name;
    EXPECT_TRUE(near(pieces[pieces.GetSize() - 1].GetPointEnd(), c.border.GetPointEnd())) << c.name;
    EXPECT_NEAR(total, c.border.GetLength(), 1e-9) << c.name;
  }
}

TEST(GeBorderSplit, ArcPiecesStayOnCircleAndKeepAttachments) {
  CGeBorder arc = quarterArc();
  arc.SetTag1(7);
  AcGePoint3dArray cuts;
  cuts.append({10 * std::cos(kPi / 6), 10 * std::sin(kPi / 6), 0});
  CArray<CGeBorder> pieces;
  ASSERT_EQ(arc.Split(cuts, pieces), 2);
  EXPECT_NEAR(pieces[0].GetBulge(), std::tan(kPi / 24), 1e-12);
  EXPECT_NEAR(pieces[1].GetBulge(), std::tan(kPi / 12), 1e-12);
  EXPECT_TRUE(near(pieces[1].GetPointCent(), {0, 0, 0}));
  EXPECT_EQ(pieces[1].GetTag1(), 7);
}
} // namespace

namespace {

TEST(GeBorder, IsJoinWith_EndsMeetingOrLyingOnTheOtherButNotCrossings) {
  struct Case {
    const char *what;
    CGeBorder other;
    bool joins;
  };
  const Case cases[] = {
      {"end to end", CGeBorder({10, 0, 0}, {20, 0, 0}), true},
      {"gap within tolerance", CGeBorder({10.8, 0, 0}, {20, 0, 0}), true},
      {"gap beyond tolerance", CGeBorder({11.5, 0, 0}, {20, 0, 0}), false},
      {"ending on its middle", CGeBorder({5, 0, 0}, {5, 8, 0}), true},
      {"collinear overlap", CGeBorder({4, 0, 0}, {16, 0, 0}), true},
      {"crossing only", CGeBorder({5, -5, 0}, {5, 5, 0}), false},
      {"null border", CGeBorder({10, 0, 0}, {10, 0, 0}), false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(xLine().IsJoinWith(c.other, 1.0), c.joins) << c.what;
    EXPECT_EQ(c.other.IsJoinWith(xLine(), 1.0), c.joins) << c.what;
  }
}

TEST(GeBorder, GetGeomExtents_ArcsExactAndGrownByTheTolerance) {
  AcGePoint3d lo, hi;
  ASSERT_EQ(quarterArc().GetGeomExtents(lo, hi, 1.0), 1);
  EXPECT_NEAR(lo.x, -1.0, 1e-9);
  EXPECT_NEAR(lo.y, -1.0, 1e-9);
  EXPECT_NEAR(hi.x, 11.0, 1e-9);
  EXPECT_NEAR(hi.y, 11.0, 1e-9);
  // A half circle from (10, 0) to (-10, 0) through (0, 10) reaches y = 10 in its middle.
  ASSERT_EQ(CGeBorder({10, 0, 0}, {-10, 0, 0}, 1.0).GetGeomExtents(lo, hi), 1);
  EXPECT_NEAR(hi.y, 10.0, 1e-9);
  EXPECT_NEAR(lo.y, 0.0, 1e-9);
  EXPECT_EQ(CGeBorder({1, 1, 0}, {1, 1, 0}).GetGeomExtents(lo, hi), 0);
}

} // namespace

namespace {
// A quarter turn answers as rotateBy by a quarter of a full turn, to the bit: axes up and down,
// slanted, not of unit length, null or not a number; vectors of every size and sign.
TEST(GeDirections, QuarterTurned_AsRotatedByHalfPi) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AcGeVector3d axes[] = {{0, 0, 1}, {0, 0, -1}, {-0.0, 0, 1}, {0, -0.0, -1}, {0, 0, std::nextafter(1.0, 2.0)},
                               {1e-320, 0, 1}, {0, 0, 7.5}, {0, 0, -1e-3}, {1, 0, 0}, {0.3, -0.4, 0.866},
                               {1, 1, 1}, {1, 0, 1}, {0, 0, 0}, {1e-300, 0, 0}, {0, 0, nan}};
  std::vector<AcGeVector3d> vs = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {-0.0, 0, 0}, {3, 4, 0},
                                  {1e-9, 2e9, 0}, {0.1, 0.2, 0.3}, {-7.25, 1e-300, 5}, {nan, 1, 0}};
  for (int i = 0; i < 64; ++i)
    vs.emplace_back(std::cos(i * 0.37) * (i + 1), std::sin(i * 0.53) * 1000.0 / (i + 1), i % 3 ? 0.0 : 0.5 * i);
  auto bits = [](const AcGeVector3d &v) { return bitsOf({v.x, v.y, v.z}); };
  for (const AcGeVector3d &axis : axes)
    for (const AcGeVector3d &v : vs) {
      const AcGeVector3d turned = AcGeVector3d(v).rotateBy(kPi / 2, axis);
      EXPECT_EQ(bits(tessarel::geo::quarterTurned(v, axis)), bits(turned))
          << v.x << "," << v.y << "," << v.z << " about " << axis.x << "," << axis.y << "," << axis.z;
    }
}

// Whether the angle between two directions lies outside a range answers as the angle itself
// does: directions at angles about the range's ends and about 45 and 135 degrees, to the ulp;
// lengths from subnormal to huge, along z and in 3D, null, infinite and NaN; ranges that hold the
// right angle and its 45 degrees either side and ranges that do not, NaN ends.
TEST(GeDirections, AngleOutside_AsTheAngleComparedWithTheRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> angles;
  for (double a : {0.0, kPi / 36, kPi / 4, kPi / 2, 3 * kPi / 4, 35 * kPi / 36, kPi, 1.3 * kPi, 2 * kPi - kPi / 36,
                   kPi / 3, 2 * kPi / 3}) {
    double up = a, down = a;
    for (int i = 0; i < 4; ++i) {
      angles.push_back(up);
      angles.push_back(down);
      up = std::nextafter(up, 10.0);
      down = std::nextafter(down, -10.0);
    }
  }
  for (int i = 0; i < 200; ++i)
    angles.push_back(i * 2 * kPi / 200);
  const double lengths[] = {1.0, 5e-324, 1e-160, 1e-75, 3.5, 1e150, 1e300};
  const std::pair<double, double> ranges[] = {{kPi / 36, 35 * kPi / 36}, {0.0, kPi}, {kPi / 4, 3 * kPi / 4},
                                              {kPi / 3, 2 * kPi / 3},    {-1.0, 4.0}, {nan, 35 * kPi / 36},
                                              {kPi / 36, nan}};
  std::vector<std::pair<AcGeVector3d, AcGeVector3d>> pairs;
  for (double angle : angles)
    for (double la : lengths)
      for (double lb : {1.0, 1e-160, 1e300}) {
        const AcGeVector3d a(la * std::cos(0.4), la * std::sin(0.4), 0.0);
        pairs.emplace_back(a, AcGeVector3d(lb * std::cos(0.4 + angle), lb * std::sin(0.4 + angle), 0.0));
      }
  for (const AcGeVector3d &b : {AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 1, 1),
                                AcGeVector3d(inf, 0, 0), AcGeVector3d(inf, inf, 0), AcGeVector3d(-inf, 1, 0),
                                AcGeVector3d(nan, 1, 0), AcGeVector3d(1e-200, 1e-200, 0)})
    pairs.emplace_back(AcGeVector3d(1, 0, 0), b);
  pairs.emplace_back(AcGeVector3d(1e-200, 0, 0), AcGeVector3d(1e-200, 1e-200, 0));
  pairs.emplace_back(AcGeVector3d(inf, 0, 0), AcGeVector3d(inf, inf, 0));
  int outside = 0, compared = 0;
  for (const auto &[lo, hi] : ranges)
    for (const auto &[a, b] : pairs) {
      const double angle = a.angleTo(b);
      const bool want = angle < lo || angle > hi;
      ASSERT_EQ(tessarel::geo::angleOutside(a, b, lo, hi), want)
          << a.x << "," << a.y << "," << a.z << " " << b.x << "," << b.y << "," << b.z << " in " << lo << " " << hi;
      outside += want ? 1 : 0;
      ++compared;
    }
  EXPECT_GT(outside, compared / 10);
  EXPECT_LT(outside, compared - compared / 10);
}

// A turn by an angle's remembered cosine and sine answers as rotateBy by the angle, to the bit, and
// the remembered pair as std::cos and std::sin: the same angle asked again, angles alternating, the
// two zeros, NaNs of other payloads, infinities, huge and tiny angles.
TEST(GeDirections, TurnedByTheRememberedCosineAndSine_AsRotatedBy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double otherNan = std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | 1u);
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> angles = {0.0, -0.0, 0.0, kPi / 4, kPi / 4, 3 * kPi / 4, kPi / 4, -kPi / 4, kPi / 2,
                                kPi, 2 * kPi, -0.0, 1e-300, -1e-300, 5e-324, 1e22, -1e22, 1e300,
                                std::nextafter(kPi / 4, 1.0), nan, otherNan, nan, -nan, inf, -inf, inf};
  std::uint64_t state = 0x243f6a8885a308d3ull;
  for (int i = 0; i < 300; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const double angle = -8.0 + 16.0 * static_cast<double>(state >> 11) * 0x1p-53;
    angles.push_back(angle);
    if (i % 3 == 0)
      angles.push_back(angle); // asked again at once
  }
  const AcGeVector3d axes[] = {{0, 0, 1}, {-0.0, -0.0, -1}, {0, 0, 3}, {0.3, -0.4, 0.866}, {0, 0, 0}, {0, 0, nan}};
  const AcGeVector3d vs[] = {{1, 0, 0}, {-0.0, 1, 0}, {3, -4, 0}, {1e-9, 2e9, 0.5}, {0, 0, 0}, {nan, 1, 0}};
  auto bits = [](const AcGeVector3d &v) { return bitsOf({v.x, v.y, v.z}); };
  for (double angle : angles) {
    volatile double forCos = angle, forSin = angle;
    const tessarel::geo::CosSin remembered = tessarel::geo::cosSinOf(angle);
    EXPECT_EQ(bitsOf(remembered.c), bitsOf(std::cos(forCos))) << angle;
    EXPECT_EQ(bitsOf(remembered.s), bitsOf(std::sin(forSin))) << angle;
    for (const AcGeVector3d &axis : axes)
      for (const AcGeVector3d &v : vs)
        EXPECT_EQ(bits(tessarel::geo::turnedBy(v, tessarel::geo::cosSinOf(angle), axis)),
                  bits(AcGeVector3d(v).rotateBy(angle, axis)))
            << angle << ": " << v.x << "," << v.y << "," << v.z << " about " << axis.x << "," << axis.y << ","
            << axis.z;
  }
}
} // namespace
