// Closed areas with bulges: membership of points with a tolerance (arcs exact), areas, crossing
// points and the cover / same / intersect relations the module asks.
#include "suite/geometry/GeArea.h"
#include "suite/geometry/AxisBoxPoint.h"

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"
#include "mfc/CArray.h"

#include "BitsOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;

struct Vertex {
  double x, y, bulge;
};

CGeArea areaOf(std::initializer_list<Vertex> vertices, bool closed = true) {
  AcDbPolyline poly;
  for (const Vertex &v : vertices)
    poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  poly.setClosed(closed);
  CGeArea area;
  EXPECT_EQ(area.ResignFrom(poly), 1);
  return area;
}

CGeArea square(double x0, double y0, double side) {
  return areaOf({{x0, y0, 0}, {x0 + side, y0, 0}, {x0 + side, y0 + side, 0}, {x0, y0 + side, 0}});
}

// 10 x 10 square whose right side bulges out to a half circle of radius 5 (ccw outline).
CGeArea roundedRight() { return areaOf({{0, 0, 0}, {10, 0, 1.0}, {10, 10, 0}, {0, 10, 0}}); }
// The same square with its right side bulging in (a bite of radius 5).
CGeArea bittenRight() { return areaOf({{0, 0, 0}, {10, 0, -1.0}, {10, 10, 0}, {0, 10, 0}}); }

TEST(GeArea, BordersFollowPolylineOrderAndOrientation) {
  CGeArea a = roundedRight();
  ASSERT_EQ(a.GetBorderCount(), 4);
  EXPECT_NEAR(a.GetBorder(1).GetBulge(), 1.0, 1e-15);
  EXPECT_TRUE(a.GetBorder(3).GetPointEnd().isEqualTo(AcGePoint3d(0, 0, 0)));
  AcGePoint3dArray vertices;
  a.GetVertexs(vertices);
  EXPECT_EQ(vertices.length(), 4);
  EXPECT_TRUE(a.GetPlaneVct().isEqualTo(AcGeVector3d::kZAxis));
  CGeArea cw = areaOf({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  EXPECT_TRUE(cw.GetPlaneVct().isEqualTo(-AcGeVector3d::kZAxis));
  EXPECT_TRUE(a.GetBorder(9).IsNull());
}

TEST(GeArea, OpenPolylineIsClosedAndDegenerateRefused) {
  CGeArea open = areaOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
  EXPECT_EQ(open.GetBorderCount(), 4);
  EXPECT_NEAR(open.GetArea(), 100, 1e-9);
  AcDbPolyline line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  CGeArea flat;
  EXPECT_EQ(flat.ResignFrom(line), 0);
  EXPECT_TRUE(flat.IsEmpty());
}

TEST(GeArea, AreaCountsArcsExactly) {
  EXPECT_NEAR(square(0, 0, 10).GetArea(), 100, 1e-9);
  EXPECT_NEAR(roundedRight().GetArea(), 100 + 12.5 * kPi, 1e-9);
  EXPECT_NEAR(bittenRight().GetArea(), 100 - 12.5 * kPi, 1e-9);
}

// A bulge at most kStraightBulge is a straight side to the bit; a thin one above it adds its
// segment.
TEST(GeArea, AreaOfSidesAboutTheStraightBulge) {
  const double plain = square(0, 0, 10).GetArea();
  for (double bulge : {CGeBorder::kStraightBulge, -CGeBorder::kStraightBulge, CGeBorder::kStraightBulge / 2})
    EXPECT_EQ(bitsOf(areaOf({{0, 0, 0}, {10, 0, bulge}, {10, 10, 0}, {0, 10, 0}}).GetArea()), bitsOf(plain))
        << bulge;
  // A thin segment of bulge b over a chord c holds about b c^2 / 3 (two thirds of chord times
  // sagitta b c / 2).
  for (double bulge : {1e-4, -1e-4, 2e-6, -2e-6}) {
    const double area = areaOf({{0, 0, 0}, {10, 0, bulge}, {10, 10, 0}, {0, 10, 0}}).GetArea();
    EXPECT_NEAR(area - plain, bulge * 100.0 / 3.0, std::fabs(bulge) * 0.1) << bulge;
  }
}

TEST(GeArea, PointMembershipWithBulgesAndTolerance) {
  struct Case {
    const char *name;
    CGeArea area;
    AcGePoint3d pt;
    double tol;
    int out;
  };
  const Case cases[] = {
      {"inside square", square(0, 0, 10), {5, 5, 0}, 1e-6, 0},
      {"outside square", square(0, 0, 10), {15, 5, 0}, 1e-6, 1},
      {"on edge, tolerance 0", square(0, 0, 10), {10, 5, 0}, 0.0, 0},
      {"near edge within tolerance", square(0, 0, 10), {10.5, 5, 0}, 1.0, 0},
      {"near edge beyond tolerance", square(0, 0, 10), {10.5, 5, 0}, 1e-6, 1},
      {"inside the bulge", roundedRight(), {14, 5, 0}, 1e-6, 0},
      {"beyond the bulge", roundedRight(), {15.5, 5, 0}, 1e-6, 1},
      {"corner of the bulge's box", roundedRight(), {14.5, 9.5, 0}, 1e-6, 1},
      {"in the bite", bittenRight(), {8, 5, 0}, 1e-6, 1},
      {"beside the bite", bittenRight(), {6, 0.5, 0}, 1e-6, 0},
      {"centre of the bite, on its chord", bittenRight(), {10, 5, 0}, 1e-6, 1},
      {"centre of the bulge, on its chord", roundedRight(), {10, 5, 0}, 1e-6, 0},
      {"on the bite's arc", bittenRight(), {5, 5, 0}, 1e-9, 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.area.IsPtOut(c.pt, c.tol), c.out) << c.name;

  int index = -1;
  EXPECT_EQ(roundedRight().GetPtOn({15, 5, 0}, index, 1e-6), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(roundedRight().GetPtOn({14, 5, 0}, index, 1e-6), 0);
  AcGePoint3d closest;
  EXPECT_EQ(roundedRight().GetClosestPoint({20, 5, 0}, closest), 1);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(15, 5, 0), AcGeTol()));
  int nearest = -1;
  EXPECT_EQ(roundedRight().GetClosestPoint({20, 5, 0}, nearest, closest), 1);
  EXPECT_EQ(nearest, 1);
  EXPECT_EQ(CGeArea().GetClosestPoint({20, 5, 0}, nearest, closest), 0);
  EXPECT_EQ(nearest, 1) << "an empty area leaves the index";
}

TEST(GeArea, CrossingsWithBordersAndAreas) {
  CGeArea a = roundedRight();
  AcGePoint3dArray pts;
  int n = 0;
  EXPECT_EQ(a.IntersectWith(CGeBorder({-5, 5, 0}, {20, 5, 0}), n, pts), 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(a.IntersectWith(CGeBorder({2, 2, 0}, {4, 4, 0}), n, pts), 0);
  EXPECT_EQ(a.IntersectWith(CGeBorder({0, 0, 0}, {-5, -5, 0}), n, pts), 1); // at a vertex, once
  EXPECT_EQ(square(0, 0, 10).IntersectWith(square(5, 5, 10), pts), 2);
  EXPECT_EQ(square(0, 0, 10).IntersectWith(square(20, 0, 10), pts), 0);
}

// Crossings of two outlines border by border: for each border of the other outline its
// crossings with this one, then each once in the answer.
AcGePoint3dArray crossingsBorderByBorder(const CGeArea &self, const CGeArea &other, double tol) {
  AcGePoint3dArray pts;
  for (int i = 0; i < other.GetBorderCount(); ++i) {
    AcGePoint3dArray crossings;
    int n = 0;
    self.IntersectWith(other.GetBorder(i), n, crossings, tol);
    for (const AcGePoint3d &h : crossings)
      if (std::none_of(pts.begin(), pts.end(),
                       [&](const AcGePoint3d &q) { return q.convert2d().distanceTo(h.convert2d()) <= tol; }))
        pts.append(h);
  }
  return pts;
}

CGeArea rectangle(double x0, double y0, double x1, double y1) {
  return areaOf({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

// The outlines, tolerances and offsets the crossing tables ask about: offsets around where the
// boxes of the ends part, twice the tolerance and a rounding margin.
const double kCrossingTols[] = {1.0, 0.0, 1e-6, 0.5, -1.0};
const double kCrossingNudges[] = {-1e-7, 0.0, 1e-7, -0.5, 0.5, 3.0, 200.0};
std::vector<CGeArea> crossingOutlines() {
  return {rectangle(0, 0, 1000, 200), roundedRight(), square(0, 0, 10),
          areaOf({{0, 0, 0}, {1000, 0, 0}, {1000, 200, 0.4}, {0, 200, 0}})};
}

// Outlines beside, over and across self, gap apart from the box of its ends.
std::vector<CGeArea> outlinesNear(const CGeArea &self, double gap) {
  const double slope = std::tan(kPi / 6);
  AcDbExtents box;
  for (int k = 0; k < self.GetBorderCount(); ++k) {
    box.addPoint(self.GetBorder(k).GetPointBegin());
    box.addPoint(self.GetBorder(k).GetPointEnd());
  }
  const double x1 = box.maxPoint().x, y1 = box.maxPoint().y;
  const double x0 = box.minPoint().x, y0 = box.minPoint().y;
  return {
      rectangle(x1 + gap, y0, x1 + gap + 50, y1),             // beyond the right side
      rectangle(x0 - 50 - gap, y0 - 30, x0 - gap, y1 + 30),   // beyond the left side
      rectangle(x0 + 5, y1 + gap, x0 + 25, y1 + gap + 300),   // above
      rectangle(x0 + 5, y0 - gap - 300, x0 + 25, y0 - gap),   // below
      rectangle(x1 - 20, y1 - 20, x1 + gap, y1 + gap),        // over a corner
      rectangle(x0 + 3, y0 - 100, x0 + 23, y1 + 100),         // across
      rectangle(x0, y0, x1, y1 + gap),                        // sharing sides
      areaOf({{x1 + gap, y0, 0}, {x1 + gap + 40, y0, 0}, {x1 + gap + 40, y1, 0}, {x1 + gap, y1, -0.3}}),
      areaOf({{x0 + 1, y1 + gap, 0}, {x0 + 60, y1 + gap, 0.2}, {x0 + 30, y1 + gap + 40, 0}}),
      // A slanted side whose carrier meets the bottom side's halfway across the gap: within
      // the tolerance of both while the gap is under twice it.
      areaOf({{x1 + gap, y0 + gap / 2 * slope, 0},
              {x1 + gap + 100, y0 + (gap / 2 + 100) * slope, 0},
              {x1 + gap, y0 + gap / 2 * slope + 100, 0}})};
}

// pts holds the points of want in its order, to the bit; compared numbers the case.
void expectSamePoints(const AcGePoint3dArray &pts, const AcGePoint3dArray &want, int compared) {
  for (int i = 0; i < want.length(); ++i) {
    EXPECT_EQ(pts[i].x, want[i].x) << compared << " " << i;
    EXPECT_EQ(pts[i].y, want[i].y) << compared << " " << i;
    EXPECT_EQ(pts[i].z, want[i].z) << compared << " " << i;
  }
}

TEST(GeArea, CrossingsOfTwoOutlines_AsBorderByBorderCrossingsGiveThem) {
  const std::vector<CGeArea> fixed = crossingOutlines();
  int compared = 0, crossed = 0;
  for (const CGeArea &self : fixed)
    for (double tol : kCrossingTols)
      for (double nudge : kCrossingNudges) {
        const double gap = 2.0 * std::max(tol, 0.0) + 1e-6 + nudge;
        const std::vector<CGeArea> others = outlinesNear(self, gap);
        for (const CGeArea &other : others) {
          AcGePoint3dArray pts;
          const AcGePoint3dArray want = crossingsBorderByBorder(self, other, tol);
          ASSERT_EQ(self.IntersectWith(other, pts, tol), want.length()) << compared;
          expectSamePoints(pts, want, compared);
          crossed += want.isEmpty() ? 0 : 1;
          ++compared;
        }
      }
  EXPECT_EQ(compared, 4 * 5 * 7 * 10);
  EXPECT_GT(crossed, compared / 4) << "the table crosses as well as parts";
  EXPECT_LT(crossed, compared) << "the table parts as well as crosses";
}

// A border's crossings with an outline are those of the border with each of the outline's
// borders in turn, each point once, to the bit.
TEST(GeArea, CrossingsWithABorder_AsItsCrossingWithEachBorderGivesThem) {
  int compared = 0, crossed = 0;
  for (const CGeArea &self : crossingOutlines())
    for (double tol : kCrossingTols)
      for (double nudge : kCrossingNudges)
        for (const CGeArea &other : outlinesNear(self, 2.0 * std::max(tol, 0.0) + 1e-6 + nudge))
          for (int b = 0; b < other.GetBorderCount(); ++b) {
            const CGeBorder border = other.GetBorder(b);
            AcGePoint3dArray want, hits;
            for (int k = 0; k < self.GetBorderCount(); ++k) {
              int n = 0;
              border.IntersectWith(self.GetBorder(k), n, hits, tol);
              for (const AcGePoint3d &h : hits)
                if (std::none_of(want.begin(), want.end(), [&](const AcGePoint3d &q) {
                      return q.convert2d().distanceTo(h.convert2d()) <= tol;
                    }))
                  want.append(h);
            }
            AcGePoint3dArray pts;
            int count = -1;
            ASSERT_EQ(self.IntersectWith(border, count, pts, tol), want.length()) << compared;
            EXPECT_EQ(count, want.length());
            expectSamePoints(pts, want, compared);
            crossed += want.isEmpty() ? 0 : 1;
            ++compared;
          }
  EXPECT_GT(crossed, 100);
  EXPECT_LT(crossed, compared);
}

TEST(GeArea, CoverSameAndIntersectOrCover) {
  struct Case {
    const char *name;
    CGeArea a, b;
    bool aCoversB, same, meet;
  };
  const Case cases[] = {
      {"inner square", square(0, 0, 10), square(2, 2, 3), true, false, true},
      {"same square", square(0, 0, 10), square(0, 0, 10), true, true, true},
      {"sharing an edge inside", square(0, 0, 10), square(0, 0, 5), true, false, true},
      {"overlapping", square(0, 0, 10), square(5, 5, 10), false, false, true},
      {"apart", square(0, 0, 10), square(20, 0, 10), false, false, false},
      {"touching at an edge", square(0, 0, 10), square(10, 0, 10), false, false, true},
      {"square covers its bitten self", square(0, 0, 10), bittenRight(), true, false, true},
      {"bulge sticks out", square(0, 0, 10), roundedRight(), false, false, true},
      {"rounded covers square", roundedRight(), square(0, 0, 10), true, false, true},
      {"inside the bite only", bittenRight(), square(7, 4, 2), false, false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.a.IsCover(c.b, 1e-6), c.aCoversB) << c.name;
    EXPECT_EQ(c.a.IsSame(c.b, 1e-6), c.same) << c.name;
    EXPECT_EQ(c.a.IsIntersectOrCover(c.b, 1e-6), c.meet) << c.name;
    EXPECT_EQ(c.b.IsIntersectOrCover(c.a, 1e-6), c.meet) << c.name;
  }
}

TEST(GeArea, PolylineRoundTrip) {
  AcDbPolyline poly;
  ASSERT_EQ(roundedRight().GetPoly(poly), 1);
  EXPECT_EQ(poly.numVerts(), 4u);
  EXPECT_TRUE(poly.closed());
  double bulge = 0;
  poly.getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 1.0);
  CGeArea back;
  ASSERT_EQ(back.ResignFrom(poly), 1);
  EXPECT_TRUE(back.IsSame(roundedRight()));
}

TEST(GeArea, SetFromBorders) {
  CArray<CGeBorder> borders;
  borders.Add(CGeBorder({0, 0, 0}, {10, 0, 0}));
  borders.Add(CGeBorder({10, 0, 0}, {0, 0, 0}, 1.0));
  CGeArea half;
  half.Set(borders);
  EXPECT_NEAR(half.GetArea(), 12.5 * kPi, 1e-9);
  EXPECT_EQ(half.IsPtOut({5, 4, 0}), 0);
  EXPECT_EQ(half.IsPtOut({5, -4, 0}), 1);
}

// Marking a border in place gives the area Set gives with that border marked, and leaves every
// other border, and an index out of range, as they were.
TEST(GeArea, MarkBorder_AsSetWithTheBorderMarked) {
  const CGeArea outline = areaOf({{0, 0, 0}, {6000, 0, 0.25}, {6000, 300, 0}, {0, 300, 0}});
  AcDbObjectId beam;
  beam.setFromOldId(4711);
  for (int i : {-1, 0, 2, 3, 4}) {
    SCOPED_TRACE(i);
    CGeArea marked = outline;
    marked.MarkBorder(i, beam, 7);
    CArray<CGeBorder> borders;
    for (int k = 0; k < outline.GetBorderCount(); ++k) {
      CGeBorder b = outline.BorderAt(k);
      if (k == i) {
        b.SetAttachObj(beam);
        b.SetTag1(7);
      }
      borders.Add(b);
    }
    CGeArea want;
    want.Set(borders);
    ASSERT_EQ(marked.GetBorderCount(), want.GetBorderCount());
    for (int k = 0; k < want.GetBorderCount(); ++k) {
      const CGeBorder &got = marked.BorderAt(k), &expected = want.BorderAt(k);
      EXPECT_EQ(got.GetAttachObj(), expected.GetAttachObj()) << k;
      EXPECT_EQ(got.GetTag1(), expected.GetTag1()) << k;
      const AcGePoint3d gb = got.GetPointBegin(), ge = got.GetPointEnd();
      const AcGePoint3d wb = expected.GetPointBegin(), we = expected.GetPointEnd();
      EXPECT_EQ(bitsOf({gb.x, gb.y, gb.z, ge.x, ge.y, ge.z, got.GetBulge()}),
                bitsOf({wb.x, wb.y, wb.z, we.x, we.y, we.z, expected.GetBulge()}))
          << k;
    }
    EXPECT_EQ(bitsOf(marked.GetArea()), bitsOf(outline.GetArea()));
  }
}
} // namespace

namespace {
TEST(GeArea, JoinWhenOutlinesMeet) {
  EXPECT_EQ(square(0, 0, 10).IsJoin(square(10, 0, 10)), 1); // end to end
  EXPECT_EQ(square(0, 0, 10).IsJoin(square(5, 5, 10)), 1);
  EXPECT_EQ(square(0, 0, 10).IsJoin(square(2, 2, 3)), 0); // inside, outlines apart
  EXPECT_EQ(square(0, 0, 10).IsJoin(square(10.5, 0, 10)), 0);
}
} // namespace

namespace {

// The border and winding tests point membership is made of, asked of every outline alike.
struct WindingArea : CGeArea {
  explicit WindingArea(const CGeArea &area) : CGeArea(area) {}
  int outByTheBorders(const AcGePoint3d &pt, double tol) const {
    if (IsEmpty())
      return 1;
    for (int i = 0; i < GetBorderCount(); ++i)
      if (GetBorder(i).IsPtOn(pt, tol))
        return 0;
    return Winding(pt) == 0 ? 1 : 0;
  }
};

CGeArea areaOfBorders(std::initializer_list<CGeBorder> borders) {
  CArray<CGeBorder> list;
  for (const CGeBorder &b : borders)
    list.Add(b);
  CGeArea area;
  area.Set(list);
  return area;
}

// The crossing a stable sort by distance from `from` leaves last: the farthest, the later of
// equals; none for no crossings.
std::optional<AcGePoint3d> lastByDistance(const AcGePoint3dArray &pts, const AcGePoint3d &from) {
  if (pts.isEmpty())
    return std::nullopt;
  std::vector<std::pair<double, AcGePoint3d>> keyed;
  for (const AcGePoint3d &p : pts)
    keyed.emplace_back(p.distanceTo(from), p);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  return keyed.back().second;
}

// A beam's outline of width w from a to b, as a ring beam's: side, end, side, end.
CGeArea beamOutline(const AcGePoint2d &a, const AcGePoint2d &b, double w) {
  const AcGeVector2d side = (b - a).normal().perpVector() * (w / 2);
  const AcGePoint2d p0 = a - side, p1 = b - side, p2 = b + side, p3 = a + side;
  return areaOf({{p0.x, p0.y, 0}, {p1.x, p1.y, 0}, {p2.x, p2.y, 0}, {p3.x, p3.y, 0}});
}

// A four-border outline at an elevation, border by border (each border's ends at its z).
CGeArea outlineAt(const CGeArea &area, const std::vector<double> &zs) {
  auto at = [&](int k) {
    const CGeBorder &b = area.GetBorder(k);
    AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
    p.z = q.z = zs[static_cast<std::size_t>(k) % zs.size()];
    return CGeBorder(p, q, b.GetBulge());
  };
  return areaOfBorders({at(0), at(1), at(2), at(3)});
}

// The crossings kept for the farthest from a point leave the crossing the whole list leaves last
// (the farthest, the later of those as far), to the bit, and none exactly when the whole list
// has none: beams meeting at a node at many angles and widths, from their ends' crossing and
// from elsewhere; outlines beside, over and across; squares turned about their common centre
// (eight crossings as far); tolerances up to where crossings within tol stand for each other in
// chains, zero, negative, not a number; outlines of arcs, at two elevations, of five borders.
TEST(GeArea, CrossingsFarthestFrom_LeaveTheCrossingTheWholeListLeavesLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    CGeArea self, other;
    std::vector<AcGePoint3d> froms;
  };
  std::vector<Case> cases;
  auto withCrossingsAsFroms = [&](const CGeArea &self, const CGeArea &other, std::vector<AcGePoint3d> froms) {
    AcGePoint3dArray all;
    self.IntersectWith(other, all, 1.0);
    for (const AcGePoint3d &p : all)
      froms.push_back(p);
    cases.push_back({self, other, std::move(froms)});
  };
  // Beams meeting at a node, as the L, T and cross joints of ring beams do; the ends' crossing
  // first, as the corner bars ask.
  std::uint64_t state = 0x853c49e6748fea9bull;
  auto uniform = [&](double lo, double hi) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<double>(state >> 11) * 0x1p-53;
  };
  for (int i = 0; i < 160; ++i) {
    const AcGePoint2d node(uniform(-1e5, 1e5), uniform(-1e5, 1e5));
    const double a = i < 40 ? (i % 4) * kPi / 2 : uniform(0, 2 * kPi);
    const double between = i % 5 == 0 ? kPi / 2 : uniform(0.05, kPi - 0.05);
    const double wa = i % 3 ? 300 : uniform(100, 600), wb = i % 7 ? 300 : uniform(100, 600);
    const double overshoot = i % 6 == 0 ? uniform(-200, 400) : 0.0;
    const AcGeVector2d da(std::cos(a), std::sin(a)), db(std::cos(a + between), std::sin(a + between));
    const CGeArea x = beamOutline(node + da * 6000, node - da * overshoot, wa);
    const CGeArea y = beamOutline(node + db * 6000, node - db * overshoot, wb);
    std::vector<AcGePoint3d> froms;
    AcGePoint3dArray ends;
    int n = 0;
    if (x.GetBorder(1).IntersectWith(y.GetBorder(1), n, ends, 1.0) > 0 ||
        x.GetBorder(1).IntersectWith(y.GetBorder(3), n, ends, 1.0) > 0)
      froms.push_back(ends[0]);
    froms.push_back({node.x, node.y, 0});
    froms.push_back({node.x + uniform(-900, 900), node.y + uniform(-900, 900), uniform(-1, 1) > 0 ? 0.0 : 40.0});
    withCrossingsAsFroms(y, x, froms);
  }
  for (const CGeArea &self : crossingOutlines())
    for (const CGeArea &other : outlinesNear(self, 0.5))
      withCrossingsAsFroms(self, other, {{0, 0, 0}, {500, 100, 0}, {-1e6, 3, 0}});
  for (int turn = 1; turn < 8; ++turn) {
    const double t = turn * kPi / 16;
    const CGeArea turned = areaOf({{100 * std::cos(t) - 100 * std::sin(t), 100 * std::sin(t) + 100 * std::cos(t), 0},
                                   {100 * std::cos(t) + 100 * std::sin(t), 100 * std::sin(t) - 100 * std::cos(t), 0},
                                   {-100 * std::cos(t) + 100 * std::sin(t), -100 * std::sin(t) - 100 * std::cos(t), 0},
                                   {-100 * std::cos(t) - 100 * std::sin(t), -100 * std::sin(t) + 100 * std::cos(t), 0}});
    withCrossingsAsFroms(square(-100, -100, 200), turned, {{0, 0, 0}, {0, 0, -3}, {1e-9, 0, 0}});
  }
  const CGeArea x = beamOutline({0, 0}, {6000, 0}, 300), y = beamOutline({150, -6000}, {150, 150}, 300);
  withCrossingsAsFroms(y, outlineAt(x, {0.0, 25.0}), {{150, 0, 0}});
  withCrossingsAsFroms(outlineAt(y, {7.0}), outlineAt(x, {7.0}), {{150, 0, 7}, {150, 0, 0}});
  withCrossingsAsFroms(y, areaOf({{0, -150, 0}, {6000, -150, 0.3}, {6000, 150, 0}, {0, 150, 0}}), {{150, 0, 0}});
  withCrossingsAsFroms(y, areaOf({{0, -150, 0}, {3000, -160, 0}, {6000, -150, 0}, {6000, 150, 0}, {0, 150, 0}}),
                       {{150, 0, 0}});
  withCrossingsAsFroms(y, x, {{nan, 0, 0}, {inf, 0, 0}, {150, 0, nan}, {150, -inf, 0}});

  const double tols[] = {1e-6, 0.0, 1.0, 0.5, 40.0, 150.0, 400.0, -1.0, nan, inf, 1e101};
  int compared = 0, leftOut = 0, crossed = 0;
  for (const Case &c : cases)
    for (const AcGePoint3d &from : c.froms)
      for (double tol : tols) {
        AcGePoint3dArray all, kept;
        c.self.IntersectWith(c.other, all, tol);
        ASSERT_EQ(c.self.CrossingsFarthestFrom(c.other, from, kept, tol) > 0, !all.isEmpty()) << compared;
        ASSERT_EQ(kept.length() > 0, !all.isEmpty()) << compared;
        const std::optional<AcGePoint3d> want = lastByDistance(all, from), got = lastByDistance(kept, from);
        if (want) {
          EXPECT_EQ(bitsOf({got->x, got->y, got->z}), bitsOf({want->x, want->y, want->z}))
              << compared << " tol " << tol << " from " << from.x << "," << from.y << "," << from.z;
          ++crossed;
        }
        leftOut += kept.length() < all.length() ? 1 : 0;
        ++compared;
      }
  EXPECT_GT(crossed, compared / 2);
  EXPECT_GT(leftOut, compared / 10) << "the table leaves crossings out";
}

// Boxes along the axes answer from their sides where a point lies plainly in or out: the answer
// is the border and winding tests' one for every box, start corner and sense, at the sides, at
// and about the tolerance, far off and not finite, and for outlines that only look like boxes.
TEST(GeArea, PointMembershipOfAxisBoxesAsTheBorderAndWindingTests) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::pair<std::string, CGeArea>> shapes;
  shapes.emplace_back("square", square(0, 0, 10));
  shapes.emplace_back("clockwise", areaOf({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}));
  shapes.emplace_back("starting up the side", areaOf({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}));
  shapes.emplace_back("starting at the top", areaOf({{10, 10, 0}, {0, 10, 0}, {0, 0, 0}, {10, 0, 0}}));
  shapes.emplace_back("long and thin", areaOf({{-3000, 400, 0}, {3000, 400, 0}, {3000, 400.25, 0}, {-3000, 400.25, 0}}));
  shapes.emplace_back("far off", areaOf({{1e7, 1e7, 0}, {1e7 + 10, 1e7, 0}, {1e7 + 10, 1e7 + 10, 0}, {1e7, 1e7 + 10, 0}}));
  shapes.emplace_back("tiny", areaOf({{0, 0, 0}, {1e-3, 0, 0}, {1e-3, 1e-3, 0}, {0, 1e-3, 0}}));
  shapes.emplace_back("negative zero corner", areaOf({{-0.0, -0.0, 0}, {10, -0.0, 0}, {10, 10, 0}, {-0.0, 10, 0}}));
  {
    AcDbPolyline raised;
    for (const AcGePoint2d &p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
      raised.addVertexAt(raised.numVerts(), p);
    raised.setClosed(true);
    raised.setElevation(300);
    CGeArea area;
    ASSERT_EQ(area.ResignFrom(raised), 1);
    shapes.emplace_back("raised", area);
  }
  shapes.emplace_back("a side sloping", areaOfBorders({CGeBorder({0, 0, 0}, {10, 0, 50}), CGeBorder({10, 0, 50}, {10, 10, 0}),
                                                       CGeBorder({10, 10, 0}, {0, 10, 0}), CGeBorder({0, 10, 0}, {0, 0, 0})}));
  // Not boxes along the axes: the tests alone answer.
  shapes.emplace_back("skewed by a hair", areaOf({{0, 0, 0}, {10, 1e-12, 0}, {10, 10, 0}, {0, 10, 0}}));
  shapes.emplace_back("turned", areaOf({{5, 0, 0}, {10, 5, 0}, {5, 10, 0}, {0, 5, 0}}));
  shapes.emplace_back("a side bulging a hair", areaOf({{0, 0, 0}, {10, 0, 1e-13}, {10, 10, 0}, {0, 10, 0}}));
  shapes.emplace_back("a side bulging", areaOf({{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 10, 0}}));
  shapes.emplace_back("five corners", areaOf({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  shapes.emplace_back("three corners", areaOf({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}));
  shapes.emplace_back("sides not chained", areaOfBorders({CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10, 0, 0}, {10, 10, 0}),
                                                          CGeBorder({10, 10, 0}, {0, 10, 0}), CGeBorder({0, 9, 0}, {0, 0, 0})}));
  shapes.emplace_back("a side set apart", areaOfBorders({CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({20, 0, 0}, {20, 10, 0}),
                                                         CGeBorder({10, 10, 0}, {0, 10, 0}), CGeBorder({0, 10, 0}, {0, 0, 0})}));
  shapes.emplace_back("sides running back", areaOfBorders({CGeBorder({0, 0, 0}, {10, 0, 0}), CGeBorder({10, 0, 0}, {10, 10, 0}),
                                                           CGeBorder({10, 10, 0}, {10, 0, 0}), CGeBorder({10, 0, 0}, {0, 0, 0})}));
  shapes.emplace_back("empty", CGeArea());

  const double tols[] = {-1.0, 0.0, 1e-6, 0.5, 1.0, 50.0, nan, inf};
  const double fractions[] = {-6.0, -0.1, -1e-3, 0.0, 1e-9, 0.25, 0.5, 0.999, 1.0, 1.05, 1.1, 7.0};
  const double nudges[] = {-50.0, -1.0, -0.5, -1e-6, -1e-9, 0.0, 1e-9, 1e-6, 0.5, 1.0, 50.0};
  int asked = 0;
  for (const auto &[name, area] : shapes) {
    const WindingArea tests(area);
    AcDbExtents box;
    const bool boxed = area.getGeomExtents(box) == Acad::eOk;
    const AcGePoint3d lo = boxed ? box.minPoint() : AcGePoint3d(0, 0, 0);
    const AcGePoint3d hi = boxed ? box.maxPoint() : AcGePoint3d(10, 10, 0);
    std::vector<AcGePoint3d> pts;
    for (double fx : fractions)
      for (double fy : fractions)
        pts.emplace_back(lo.x + fx * (hi.x - lo.x), lo.y + fy * (hi.y - lo.y), 0);
    // Across each side at the tolerances' distances, and about each corner.
    for (double d : nudges) {
      const double mx = (lo.x + hi.x) / 2, my = (lo.y + hi.y) / 2;
      pts.emplace_back(lo.x + d, my, 0);
      pts.emplace_back(hi.x + d, my, 0);
      pts.emplace_back(mx, lo.y + d, 0);
      pts.emplace_back(mx, hi.y + d, 7);
      pts.emplace_back(hi.x + d, hi.y + d, 0);
      pts.emplace_back(lo.x - d, hi.y + d, 0);
    }
    for (const AcGePoint3d &p : {AcGePoint3d(inf, 5, 0), AcGePoint3d(5, -inf, 0), AcGePoint3d(nan, 5, 0),
                                 AcGePoint3d(5, nan, 0), AcGePoint3d(5, 5, nan)})
      pts.push_back(p);
    for (const AcGePoint3d &pt : pts)
      for (double tol : tols) {
        ++asked;
        EXPECT_EQ(area.IsPtOut(pt, tol), tests.outByTheBorders(pt, tol))
            << name << " at " << pt.x << ", " << pt.y << " tol " << tol;
      }
  }
  EXPECT_GT(asked, 20000);
}

// A point on or just inside a box's side answers from the box when the tolerance is far above the
// rounding of the border tests: the answer is theirs for boxes near and far from the origin (where
// a unit in the last place grows past the tolerances), both senses, at the sides and corners, a
// few units in the last place and about the tolerance to either side.
TEST(GeArea, PointsAtTheSidesOfFarOffAxisBoxes_AsTheBorderAndWindingTests) {
  struct Shape {
    const char *name;
    double width, height;
    bool clockwise;
  } shapes[] = {{"beam along x", 6000, 300, false}, {"beam along y", 300, 6000, true}, {"thin", 6000, 0.25, false}};
  const double offsets[] = {0.0, -3e5, 1.2e5, 1e8, 9.99e8, 4e9, 2e10};
  auto ulps = [](double v, int n) {
    for (int i = 0; i < std::abs(n); ++i)
      v = std::nextafter(v, n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    return v;
  };
  int asked = 0, settledAtTheSides = 0;
  for (const Shape &shape : shapes)
    for (double offset : offsets) {
      const double x0 = offset, y0 = offset / 2, x1 = x0 + shape.width, y1 = y0 + shape.height;
      const CGeArea area = shape.clockwise ? areaOf({{x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}, {x0, y1, 0}})
                                           : areaOf({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
      const WindingArea tests(area);
      const double size = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
      const double rounding = 1e-12 * (1.0 + size);
      for (double tol : {0.0, 1e-13, rounding / 2, rounding, 2 * rounding, 1e-9, 1e-6, 1e-3, 1.0}) {
        // Across a side from a point on it: units in the last place, then fractions of the tolerance.
        std::vector<double> across;
        for (int n : {0, 1, -1, 4, -4, 1000, -1000})
          across.push_back(n);
        const double fractions[] = {0.5, 0.999, 1.0, 1.001, 2.0};
        auto crossed = [&](double v, std::size_t i, double inward) {
          if (i < 7)
            return ulps(v, static_cast<int>(across[i] * inward));
          const double f = fractions[(i - 7) / 2] * tol;
          return v + ((i - 7) % 2 == 0 ? inward * f : -inward * f);
        };
        const std::size_t steps = 7 + 2 * std::size(fractions);
        std::vector<AcGePoint3d> pts;
        for (double along : {0.0, 1e-9, 0.3, 0.5, 1.0}) {
          const double ax = x0 + along * (x1 - x0), ay = y0 + along * (y1 - y0);
          for (std::size_t i = 0; i < steps; ++i) {
            pts.emplace_back(ax, crossed(y0, i, 1.0), 0);
            pts.emplace_back(ax, crossed(y1, i, -1.0), 0);
            pts.emplace_back(crossed(x0, i, 1.0), ay, 0);
            pts.emplace_back(crossed(x1, i, -1.0), ay, 0);
          }
        }
        // Off each corner along its diagonal, just within and just beyond the tolerance.
        for (double f : {0.0, 0.7, 0.75})
          for (const AcGePoint3d &c : {AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y0, 0), AcGePoint3d(x1, y1, 0),
                                       AcGePoint3d(x0, y1, 0)}) {
            const double dx = c.x == x0 ? -1.0 : 1.0, dy = c.y == y0 ? -1.0 : 1.0;
            pts.emplace_back(c.x + dx * f * tol, c.y + dy * f * tol, 0);
            pts.emplace_back(c.x - dx * f * tol, c.y - dy * f * tol, 0);
          }
        for (const AcGePoint3d &pt : pts) {
          ++asked;
          const int want = tests.outByTheBorders(pt, tol);
          EXPECT_EQ(area.IsPtOut(pt, tol), want)
              << shape.name << " at " << offset << ": " << pt.x - x0 << ", " << pt.y - y0 << " tol " << tol;
          const double margin = tol + 1e-9 * (1.0 + size);
          const bool nearASide = !(pt.x > x0 + margin && pt.x < x1 - margin && pt.y > y0 + margin && pt.y < y1 - margin);
          if (nearASide && tessarel::geo::axisBoxPtOut(x0, y0, x1, y1, pt, tol) == 0)
            ++settledAtTheSides;
        }
      }
    }
  EXPECT_GT(asked, 50000);
  EXPECT_GT(settledAtTheSides, 10000);
}

} // namespace

namespace {
// The extents of an area are those of the polyline it makes, to the bit: straight outlines are
// boxed without one, everything else through it.
TEST(GeArea, Extents_ThoseOfItsPolylineToTheBit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto chain = [](std::initializer_list<AcGePoint3d> pts, double bulge = 0.0, int bulged = -1) {
    std::vector<AcGePoint3d> v(pts);
    std::vector<CGeBorder> list;
    for (std::size_t i = 0; i < v.size(); ++i)
      list.emplace_back(v[i], v[(i + 1) % v.size()], static_cast<int>(i) == bulged ? bulge : 0.0);
    return list;
  };
  std::vector<std::pair<std::string, std::vector<CGeBorder>>> cases;
  cases.emplace_back("square", chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
  cases.emplace_back("clockwise, below zero", chain({{-5, -5, 0}, {-5, -1, 0}, {-1, -1, 0}, {-1, -5, 0}}));
  cases.emplace_back("askew", chain({{0.1, 0.3, 0}, {7.7, -2.9, 0}, {9.25, 4.125, 0}, {-1e-9, 8, 0}}));
  cases.emplace_back("negative zeros", chain({{-0.0, -0.0, -0.0}, {5, -0.0, -0.0}, {5, 5, -0.0}, {-0.0, 5, -0.0}}));
  cases.emplace_back("negative zero corner, raised", chain({{-0.0, 1, 3}, {2, -0.0, 3}, {4, 4, 3}}));
  cases.emplace_back("vertices at other heights", chain({{0, 0, -7}, {1, 0, 2}, {1, 1, 9}}));
  cases.emplace_back("two borders", chain({{0, 0, 0}, {3, 4, 0}}));
  cases.emplace_back("one border", chain({{2, 3, 1}}));
  cases.emplace_back("repeated vertex", chain({{0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 6, 0}}));
  cases.emplace_back("far out", chain({{1e300, -1e300, 0}, {-1e300, 1e300, 0}, {1e-310, -1e-310, 0}}));
  cases.emplace_back("tiny bulge", chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1e-12, 1));
  cases.emplace_back("negative tiny bulge", chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, -1e-300, 2));
  cases.emplace_back("arc side", chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1.0, 1));
  cases.emplace_back("negative zero bulge", chain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, -0.0, 0));
  cases.emplace_back("not a number across", chain({{0, 0, 0}, {nan, 0, 0}, {10, 10, 0}}));
  // A coordinate not finite spoils the other one of its vertex in the world.
  cases.emplace_back("not a number up", chain({{0, 0, 0}, {20, nan, 0}, {10, 10, 0}}));
  cases.emplace_back("not a number high", chain({{0, 0, nan}, {10, 0, 0}, {10, 10, 0}}));
  cases.emplace_back("infinite", chain({{0, 0, 0}, {5, inf, 0}, {3, 1, 0}}));
  cases.emplace_back("infinite across", chain({{0, 0, 0}, {-inf, 7, 0}, {3, 1, 0}}));
  cases.emplace_back("infinitely high", chain({{0, 0, -inf}, {10, 0, 0}, {10, 10, 0}}));
  cases.emplace_back("not chained", chain({{0, 0, 0}, {10, 0, 0}}));
  cases.back().second.emplace_back(AcGePoint3d(20, 20, 0), AcGePoint3d(-3, 4, 0));
  cases.emplace_back("empty", std::vector<CGeBorder>());

  auto bits = [](const AcGePoint3d &p) { return bitsOf({p.x, p.y, p.z}); };
  for (const auto &[name, borders] : cases) {
    SCOPED_TRACE(name);
    CArray<CGeBorder> list;
    for (const CGeBorder &b : borders)
      list.Add(b);
    CGeArea area;
    area.Set(list);
    const AcDbExtents untouched(AcGePoint3d(-1, -2, -3), AcGePoint3d(4, 5, 6));
    AcDbExtents byPoly = untouched, byArea = untouched;
    AcDbPolyline poly;
    const Acad::ErrorStatus expected =
        area.GetPoly(poly) ? poly.getGeomExtents(byPoly) : Acad::eInvalidExtents;
    EXPECT_EQ(area.getGeomExtents(byArea), expected);
    EXPECT_EQ(bits(byArea.minPoint()), bits(byPoly.minPoint()));
    EXPECT_EQ(bits(byArea.maxPoint()), bits(byPoly.maxPoint()));
  }
}
} // namespace

namespace {
// An area read from points and bulges has the borders of the one read from the closed polyline
// of them (at the first point's elevation, a missing bulge 0), to the bit.
TEST(GeArea, FromPointsAndBulges_AsFromTheirClosedPolyline) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char *name;
    std::vector<AcGePoint3d> pts;
    std::vector<double> bulges;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 0, 0, 0}},
      {"raised, heights apart", {{0, 0, 5}, {10, 0, -3}, {10, 10, 9}, {0, 10, 0}}, {0, 0, 0, 0}},
      {"arcs", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0, 1.0, 0, -0.25}},
      {"closing arc", {{0, 0, 0}, {10, 0, 0}}, {0, 1.0}},
      {"fewer bulges", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {0.5}},
      {"no bulges", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {}},
      {"more bulges", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 0, 7, 7}},
      {"repeated point", {{0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {6, 6, 0}}, {0, 0, 0, 0, 0}},
      {"back to the start", {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 0, 0}}, {0, 0, 0, 0}},
      {"flat", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {0, 0, 0}},
      {"two points straight", {{0, 0, 0}, {5, 5, 0}}, {0, 0}},
      {"one point", {{3, 4, 0}}, {1.0}},
      {"none", {}, {}},
      {"not a number", {{0, 0, 0}, {nan, 0, 0}, {10, 10, 0}}, {0, 0, 0}},
      {"negative zeros", {{-0.0, -0.0, -0.0}, {4, -0.0, -0.0}, {4, 4, -0.0}}, {-0.0, 0, 0}},
  };
  auto same = [](const AcGePoint3d &a, const AcGePoint3d &b) {
    return bitsOf({a.x, a.y, a.z}) == bitsOf({b.x, b.y, b.z});
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    AcDbPolyline poly;
    for (std::size_t i = 0; i < c.pts.size(); ++i) {
      pts.append(c.pts[i]);
      poly.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(c.pts[i].x, c.pts[i].y),
                       i < c.bulges.size() ? c.bulges[i] : 0.0);
    }
    for (double b : c.bulges)
      bulges.append(b);
    if (!c.pts.empty())
      poly.setElevation(c.pts[0].z);
    poly.setClosed(true);
    // A reading replaces what the area held.
    CArray<CGeBorder> before;
    before.Add(CGeBorder({1, 1, 0}, {2, 1, 0}));
    before.Add(CGeBorder({2, 1, 0}, {1, 1, 0}, 1.0));
    CGeArea fromPoly, fromPoints;
    fromPoly.Set(before);
    fromPoints.Set(before);
    EXPECT_EQ(fromPoints.ResignFrom(pts, bulges), fromPoly.ResignFrom(poly));
    ASSERT_EQ(fromPoints.GetBorderCount(), fromPoly.GetBorderCount());
    for (int i = 0; i < fromPoly.GetBorderCount(); ++i) {
      const CGeBorder a = fromPoints.GetBorder(i), b = fromPoly.GetBorder(i);
      EXPECT_TRUE(same(a.GetPointBegin(), b.GetPointBegin())) << i;
      EXPECT_TRUE(same(a.GetPointEnd(), b.GetPointEnd())) << i;
      EXPECT_EQ(bitsOf(a.GetBulge()), bitsOf(b.GetBulge())) << i;
    }
  }
}
} // namespace

namespace {
// The area of a polyline as its segments give it: each segment a border (the closing one bent only
// when the polyline is closed), those of no length left out, refused with fewer than two or an
// area below the null length, the area as GetArea sums the kept borders.
int resignedBySegments(const AcDbPolyline &poly, std::vector<CGeBorder> &borders) {
  borders.clear();
  const unsigned n = poly.numVerts();
  for (unsigned i = 0; n >= 2 && i < n; ++i) {
    AcGePoint2d from, to;
    double bulge = 0.0;
    poly.getPointAt(i, from);
    poly.getPointAt((i + 1) % n, to);
    poly.getBulgeAt(i, bulge);
    const double z = poly.elevation();
    const CGeBorder border(AcGePoint3d(from.x, from.y, z), AcGePoint3d(to.x, to.y, z),
                           i + 1 < n || poly.isClosed() ? bulge : 0.0);
    if (!border.IsNull())
      borders.push_back(border);
  }
  CArray<CGeBorder, const CGeBorder &> kept;
  for (const CGeBorder &b : borders)
    kept.Add(b);
  CGeArea sum;
  sum.Set(kept);
  if (borders.size() < 2 || std::fabs(sum.GetArea()) < CGeBorder::kNullLength) {
    borders.clear();
    return 0;
  }
  return 1;
}
} // namespace

// Read from a polyline, an area keeps the segments that are borders of some length, summing its
// area on the way as GetArea sums it: the borders and the answer are the segment rule's, to the bit,
// open or closed, for outlines of no area, slivers, null sides, arcs and values not finite.
TEST(GeArea, FromAPolyline_AsItsSegmentsGiveIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<Vertex>> cases = {
      {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
      {{0, 0, 0}, {10, 0, 1.0}, {10, 10, 0}, {0, 10, -0.4}},
      {{0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {6, 6, 0}, {6, 6, 0}},
      {{0, 0, 0}, {1e-7, 0, 0}, {1e-7, 1e-7, 0}, {0, 1e-7, 0}},
      {{0, 0, 0}, {1000, 0, 0}, {1000, 1e-9, 0}, {0, 1e-9, 0}},
      {{0, 0, 0}, {1000, 0, 0}, {1000, 2e-9, 0}, {0, 2e-9, 0}},
      {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}},
      {{5, 6, 0}, {10, 6, 0}, {20, 6, 0}},
      {{0, 0, 0}, {1, 0, 0}, {1, 1e-6, 0}, {0, 1e-6, 0}},
      {{0, 0, 0}, {5, 5, 0}},
      {{0, 0, 0}, {5, 5, 1.0}},
      {{0, 0, 1.0}, {5, 5, 1.0}},
      {{3, 4, 1.0}},
      {},
      {{0, 0, 0}, {nan, 0, 0}, {10, 10, 0}},
      {{0, 0, 0}, {inf, 0, 0}, {10, 10, 0}},
      {{-0.0, -0.0, -0.0}, {4, -0.0, 0}, {4, 4, 0}},
      {{1e7, -3e6, 0}, {1e7 + 300, -3e6, 0}, {1e7 + 300, -3e6 + 0.5, 1e-11}, {1e7, -3e6 + 0.5, 0}},
      {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 6, 0}, {0, 4, 0}, {0, 0, 0}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k)
    for (bool closed : {true, false})
      for (double elevation : {0.0, -0.0, 250.0}) {
        SCOPED_TRACE(testing::Message() << "case " << k << (closed ? " closed" : " open") << " at " << elevation);
        AcDbPolyline poly;
        for (const Vertex &v : cases[k])
          poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
        poly.setClosed(closed);
        poly.setElevation(elevation);
        std::vector<CGeBorder> want;
        const int wantAnswer = resignedBySegments(poly, want);
        CGeArea area = square(1, 1, 1); // a reading replaces what the area held
        ASSERT_EQ(area.ResignFrom(poly), wantAnswer);
        ASSERT_EQ(area.GetBorderCount(), static_cast<int>(want.size()));
        for (int i = 0; i < area.GetBorderCount(); ++i) {
          const CGeBorder &got = area.BorderAt(i);
          for (const auto &[a, b] : {std::pair(got.GetPointBegin(), want[i].GetPointBegin()),
                                     std::pair(got.GetPointEnd(), want[i].GetPointEnd())})
            EXPECT_EQ(bitsOf({a.x, a.y, a.z}), bitsOf({b.x, b.y, b.z})) << i;
          EXPECT_EQ(bitsOf({got.GetBulge()}), bitsOf({want[i].GetBulge()})) << i;
        }
      }
}
