// Polyline helpers: bands along borders (arcs offset, not approximated), self-crossing, vertex
// cleaning, extension and sameness.
#include "suite/geometry/KvPoly.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>
#include <numbers>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;

// The bulge describes the segment from this vertex to the next: the tangent of a quarter of the
// arc's angle, positive when it turns counter-clockwise, 0 for a line, 1 for a half circle.
struct Vertex {
  double x, y, bulge;
};

// Resetting first drops the vertices of an earlier fill, so one polyline can serve several shapes
// in a test.
void fill(AcDbPolyline &poly, std::initializer_list<Vertex> vertices, bool closed) {
  poly.reset(false, 0);
  for (const Vertex &v : vertices)
    poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  poly.setClosed(closed);
}

AcGePoint2d vertex(const AcDbPolyline &poly, unsigned int i) {
  AcGePoint2d p;
  poly.getPointAt(i, p);
  return p;
}

TEST(KvPoly, GenByBorderMoveBuildsBandLeftThenRight) {
  AcDbPolyline band;
  // Left and right are seen along the border from begin to end: travelling towards +x, left 10
  // gives y 10 and right 30 gives y -30. The area is 100 * (10 + 30) = 4000.
  ASSERT_EQ(KvPoly::GenByBorderMove(CGeBorder({0, 0, 0}, {100, 0, 0}), 10, 30, band), 1);
  ASSERT_EQ(band.numVerts(), 4u);
  EXPECT_TRUE(band.closed());
  EXPECT_TRUE(vertex(band, 0).isEqualTo({0, 10}));
  EXPECT_TRUE(vertex(band, 1).isEqualTo({100, 10}));
  EXPECT_TRUE(vertex(band, 2).isEqualTo({100, -30}));
  EXPECT_TRUE(vertex(band, 3).isEqualTo({0, -30}));
  CGeArea area;
  ASSERT_EQ(area.ResignFrom(band), 1);
  EXPECT_NEAR(area.GetArea(), 4000, 1e-9);

  // Upper half circle of radius 100: the band is the ring between radii 90 and 110.
  CGeBorder arc({100, 0, 0}, {-100, 0, 0}, 1.0);
  // The half circle runs counter-clockwise, so its left side faces the centre: left 10 gives
  // radius 90 and right 10 gives radius 110. Chords in place of arcs would miss the area by far
  // more than 1e-6.
  ASSERT_EQ(KvPoly::GenByBorderMove(arc, 10, 10, band), 1);
  ASSERT_EQ(area.ResignFrom(band), 1);
  EXPECT_NEAR(area.GetArea(), kPi * (110 * 110 - 90 * 90) / 2, 1e-6);
  EXPECT_EQ(area.IsPtOut({0, 100, 0}), 0);
  EXPECT_EQ(area.IsPtOut({0, 80, 0}), 1);
  // Moving 150 towards the centre of an arc of radius 100 leaves no arc to draw, so the call must
  // refuse with 0.
  EXPECT_EQ(KvPoly::GenByBorderMove(arc, 150, 10, band), 0);
}

TEST(KvPoly, PolyDircFollowsTheTurnOfTheOutline) {
  AcDbPolyline poly;
  fill(poly, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  EXPECT_TRUE(KvPoly::GetPolyDirc(poly).isEqualTo(AcGeVector3d(0, 0, 1)));
  fill(poly, {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, false);
  EXPECT_TRUE(KvPoly::GetPolyDirc(poly).isEqualTo(AcGeVector3d(0, 0, -1))) << "open: closed by a line";
  // A single vertex encloses nothing and has no turn; the answer falls back to +Z and not to a
  // zero vector, so callers still get a usable direction.
  fill(poly, {{0, 0, 0}}, true);
  EXPECT_TRUE(KvPoly::GetPolyDirc(poly).isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST(KvPoly, PointPolyWithinTolerance) {
  AcDbPolyline poly;
  // Width 0.5 and height 0.9 are within 1.0, though the first and third vertices lie about 1.03
  // apart. The greatest distance between vertices is therefore not the measure.
  fill(poly, {{0, 0, 0}, {0.5, 0, 0}, {0.5, 0.9, 0}}, true);
  EXPECT_EQ(KvPoly::IsPointPoly(poly, 1.0), 1);
  EXPECT_EQ(KvPoly::IsPointPoly(poly, 0.1), 0);
  // A half circle over a short chord bulges beyond the tolerance.
  fill(poly, {{0, 0, 1.0}, {0.5, 0, 1.0}}, true);
  EXPECT_EQ(KvPoly::IsPointPoly(poly, 0.4), 0);
  // No vertices at all also counts as a point.
  EXPECT_EQ(KvPoly::IsPointPoly(AcDbPolyline(), 1.0), 1);
}

TEST(KvPoly, SelfIntersection) {
  struct Case {
    const char *name;
    std::initializer_list<Vertex> vertices;
    bool closed, crosses;
  };
  // Neighbours share a vertex, which is no crossing, but they may meet again. The arc of bulge 1
  // from (0, 0) to (10, 0) runs below its chord round (5, 0), and the line from (10, 0) to (5,
  // -10) cuts it a second time at (8, -4). Doubling back counts as well, since the segments
  // overlap beyond their common vertex.
  const Case cases[] = {
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, false},
      {"bow tie", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true, true},
      {"open zigzag", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, -5, 0}}, false, true},
      {"doubling back", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false, true},
      {"repeated vertex", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, false},
      {"line cutting back across an arc", {{0, 0, 1.0}, {10, 0, 0}, {5, -10, 0}}, false, true},
      {"arc bulging outwards", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 3.0}}, true, false},
      {"arc biting in", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, -1.0}}, true, false},
  };
  for (const Case &c : cases) {
    AcDbPolyline poly;
    fill(poly, c.vertices, c.closed);
    EXPECT_EQ(KvPoly::IsSelfIntersect(poly), c.crosses) << c.name;
  }
}

// Every pair of segments crossed, neighbours excused at their shared vertex only.
bool crossesPairByPair(const AcDbPolyline &poly) {
  std::vector<CGeBorder> s;
  const unsigned n = poly.numVerts();
  // An open chain has one segment fewer than vertices. The n > 1 test also leaves out an empty
  // polyline, for which the unsigned n - 1 would wrap round to a huge number.
  for (unsigned i = 0; n > 1 && i < (poly.closed() ? n : n - 1); ++i) {
    AcGePoint2d a, b;
    double bulge = 0.0;
    poly.getPointAt(i, a);
    poly.getPointAt((i + 1) % n, b);
    poly.getBulgeAt(i, bulge);
    s.emplace_back(a.convert3d(), b.convert3d(), bulge);
  }
  // Segments without length go before the pairs are formed. The excuse for neighbours below rests
  // on j == i + 1, and a repeated vertex would otherwise put a null segment between two that
  // really join.
  std::erase_if(s, [](const CGeBorder &b) { return b.IsNull(); });
  for (std::size_t i = 0; i < s.size(); ++i)
    for (std::size_t j = i + 1; j < s.size(); ++j) {
      AcGePoint3dArray pts;
      int count = 0;
      s[i].IntersectWith(s[j], count, pts, 1e-6);
      // A meeting point is excused only within 1e-6 of the joint: the end of segment i for its
      // successor, or the begin of the first segment for the last one of a closed outline. A
      // second point of the same pair still counts as a crossing.
      for (const AcGePoint3d &p : pts)
        if (!(j == i + 1 && p.distanceTo(s[i].GetPointEnd()) <= 1e-6) &&
            !(poly.closed() && i == 0 && j == s.size() - 1 && p.distanceTo(s[i].GetPointBegin()) <= 1e-6))
          return true;
    }
  return false;
}

// Outlines of members far from the origin and near it, turning at right, sharp and shallow angles,
// doubling back, with repeated and nearly repeated vertices, arcs, and open chains.
TEST(KvPoly, SelfIntersectionAgreesWithTheCheckOfEveryPair) {
  // Several shapes sit close to the 1e-6 tolerance on purpose: vertices 1e-7 or 4e-7 off a line or
  // off another vertex, and a last square that is smaller than the tolerance altogether.
  const std::vector<std::vector<Vertex>> shapes = {
      {{0, 0, 0}, {6000, 0, 0}, {6000, 300, 0}, {0, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {0, 300, 0}, {6000, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {6000, 3, 0}, {1, 0.0000001, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {12000, 0.0000001, 0}, {6000, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {3000, 0, 0}, {3000, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {6000, 0.0000004, 0}, {6000, 300, 0}, {0, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {6000, 0, 0}, {6000, 300, 0}, {0, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {6000, 300, 0}, {3000, -1, 0}, {0, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0}, {5999, 600, 0}, {6001, 600, 0}, {0, 300, 0}},
      {{0, 0, 0}, {6000, 0, 0.5}, {6000, 300, 0}, {0, 300, -0.3}},
      {{0, 0, 0}, {6000, 0, 0}, {600, 5, 0}},
      {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {50, -20, 0}, {0, 100, 0}},
      {{0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {200, 10, 0}, {200, 110, 0}, {0, 110, 0}},
      {{0, 0, 0}, {1e-7, 0, 0}, {1e-7, 1e-7, 0}, {0, 1e-7, 0}},
  };
  // At 3e8 neighbouring doubles lie about 6e-8 apart, so details of 1e-7 are largely lost to
  // rounding. That is why the expected answer is taken from the finished polyline and not written
  // down per shape.
  const double offsets[] = {0.0, -2.5e5, 1.234e6, 3e8};
  const double angles[] = {0.0, 0.3, 1.5707963267948966, 2.9};
  int crossing = 0, total = 0;
  for (const std::vector<Vertex> &shape : shapes)
    for (double offset : offsets)
      for (double angle : angles)
        for (bool closed : {true, false}) {
          AcDbPolyline poly;
          for (const Vertex &v : shape) {
            const double x = v.x * std::cos(angle) - v.y * std::sin(angle) + offset;
            const double y = v.x * std::sin(angle) + v.y * std::cos(angle) - offset / 3;
            poly.addVertexAt(poly.numVerts(), AcGePoint2d(x, y), v.bulge);
          }
          poly.setClosed(closed);
          const bool expected = crossesPairByPair(poly);
          EXPECT_EQ(KvPoly::IsSelfIntersect(poly), expected)
              << "shape " << (&shape - shapes.data()) << " offset " << offset << " angle " << angle << " closed "
              << closed;
          crossing += expected;
          ++total;
        }
  // The loops make 14 * 4 * 4 * 2 = 448 outlines, so between 113 and 335 of them must cross. A
  // check that kept giving one answer could not pass unnoticed by agreeing with itself.
  EXPECT_GT(crossing, total / 4); // both answers are met
  EXPECT_LT(crossing, total * 3 / 4);
}

TEST(KvPoly, RemoveVertexNotNeedByMode) {
  struct Case {
    const char *name;
    std::initializer_list<Vertex> vertices;
    // The mode is a set of bits: 1 drops a vertex that repeats the one before it, 2 drops a middle
    // vertex lying on the line between its neighbours, and 3 does both.
    int mode, removed;
  };
  const Case cases[] = {
      {"repeat within tolerance", {{0, 0, 0}, {10, 0, 0}, {10.5, 0.5, 0}, {10, 10, 0}}, 1, 1},
      {"collinear middle", {{0, 0, 0}, {5, 0.5, 0}, {10, 0, 0}, {10, 10, 0}}, 2, 1},
      {"collinear kept in mode 1", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1, 0},
      {"both", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 3, 2},
      {"arc vertex kept", {{0, 0, 0}, {5, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, 3, 0},
      {"turning back kept", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, 10, 0}}, 2, 0},
  };
  for (const Case &c : cases) {
    AcDbPolyline poly;
    fill(poly, c.vertices, true);
    AcGeTol tol;
    // With a tolerance of 1.0 the vertex (10.5, 0.5), about 0.71 from (10, 0), is a repeat, and
    // (5, 0.5) lies on the chord below it. In "turning back kept" the vertex (10, 0) is on the
    // line of its neighbours but beyond the chord's end at (5, 0), so it stays.
    tol.setEqualPoint(1.0);
    unsigned int before = poly.numVerts();
    EXPECT_EQ(KvPoly::RemoveVertexNotNeed(poly, tol, c.mode), c.removed) << c.name;
    EXPECT_EQ(poly.numVerts(), before - c.removed) << c.name;
    EXPECT_TRUE(poly.closed()) << c.name;
  }
}

// The cleaning written out with the border's own questions, as the chord's foot and nearest
// point were once asked of it.
std::vector<Vertex> cleanedByBorders(std::vector<Vertex> v, bool closed, double d, int mode) {
  // Each removal gives the neighbours new partners, so the scan starts again from the first
  // vertex. It ends after a pass without change or when two vertices are left. The order matters:
  // dropping another vertex first can change which ones remain.
  for (bool changed = true; changed && v.size() > 2;) {
    changed = false;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n && !changed; ++i) {
      // The first vertex of an open chain has no predecessor, so it is never dropped. The last one
      // can go as a repeat, but the i + 1 < n test below keeps it from being judged as a middle
      // vertex.
      if (!closed && i == 0)
        continue;
      const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
      const AcGePoint3d at(v[i].x, v[i].y, 0.0);
      if ((mode & 1) && AcGePoint2d(v[prev].x, v[prev].y).distanceTo(AcGePoint2d(v[i].x, v[i].y)) <= d) {
        // The segment leaving the dropped vertex now starts at the previous one, so its bulge
        // moves there. The bulge overwritten belonged to the short segment that disappears.
        v[prev].bulge = v[i].bulge;
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else if ((mode & 2) && (closed || i + 1 < n) && std::fabs(v[prev].bulge) <= CGeBorder::kStraightBulge &&
                 std::fabs(v[i].bulge) <= CGeBorder::kStraightBulge) {
        const CGeBorder chord(AcGePoint3d(v[prev].x, v[prev].y, 0.0), AcGePoint3d(v[next].x, v[next].y, 0.0));
        // The foot must fall strictly inside the chord. At 0 or at the full length the outline
        // turns at that vertex, and dropping it could cut off a spike or a corner.
        const bool between = chord.GetDistAtExtend(at) > 0.0 && chord.GetDistAtExtend(at) < chord.GetLength();
        if (!chord.IsNull() && between && chord.GetClosestDist(at, 1) <= d) {
          v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
          changed = true;
        }
      }
    }
  }
  return v;
}

// Comparing bits tells 0.0 from -0.0 and lets a NaN equal an identical NaN; the == operator does
// neither.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Middle vertices at the tolerance and a few ulps either side of it, feet at the chord's ends,
// chords of no length, far and huge coordinates, NaN and infinite vertices, open and closed,
// each mode, and random outlines: the vertices kept are those the border's questions keep.
TEST(KvPoly, RemoveVertexNotNeed_KeepsWhatTheBordersQuestionsKeep) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<std::vector<Vertex>> shapes;
  // The chord is 10 long: off is the middle vertex's height over it and along is where its foot
  // falls, before, at, inside or past the ends. The finest steps survive only at the origin; at
  // 1e9 doubles are about 1.2e-7 apart, and 1e-12 vanishes.
  for (double off : {0.0, 1.0, std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), 0.999999, 1.000001, -1.0, 3.0})
    for (double along : {0.0, 1e-12, 5.0, 10.0 - 1e-12, 10.0, 12.0, -2.0})
      for (double at : {0.0, 123456.789, 1e9})
        shapes.push_back({{at, at, 0}, {at + along, at + off, 0}, {at + 10, at, 0}, {at + 10, at + 10, 0}});
  shapes.push_back({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {5, 5, 0}});
  shapes.push_back({{0, 0, 0}, {3, 1e-300, 0}, {0, 0, 0}, {5, 5, 0}});
  // A comparison with NaN is false, so the distance test of mode 1 must keep this vertex. A
  // rewrite that asks "greater than" and drops otherwise would lose it.
  shapes.push_back({{0, 0, 0}, {kNaN, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  shapes.push_back({{0, 0, 0}, {5, kInf, 0}, {10, 0, 0}, {10, 10, 0}});
  // A tiny bulge that is not 0 checks that both sides treat an almost straight segment alike.
  shapes.push_back({{0, 0, 0}, {5, 0.5, 1e-12}, {10, 0, 0}, {10, 10, 0}});
  shapes.push_back({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0.2, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}});
  // The fixed seed gives the same raw numbers on each run, so a failing shape can be met again.
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
  for (int r = 0; r < 300; ++r) {
    std::vector<Vertex> shape;
    // Shapes have 3 to 8 vertices. Rounding to whole numbers, halves or thirds makes repeated and
    // collinear vertices far likelier than raw coordinates would, and each fifth shape carries an
    // arc on its second vertex.
    for (int k = 0; k < 3 + r % 6; ++k)
      shape.push_back({std::round(coordinate(random)) / (1 + r % 3), std::round(coordinate(random)) / (1 + r % 3),
                       r % 5 == 0 && k == 1 ? 0.3 : 0.0});
    shapes.push_back(shape);
  }
  int dropped = 0;
  for (const std::vector<Vertex> &shape : shapes)
    for (bool closed : {true, false})
      for (int mode : {1, 2, 3})
        for (double d : {1.0, 0.0, 2.5}) {
          AcDbPolyline poly;
          poly.reset(false, 0);
          for (const Vertex &v : shape)
            poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
          poly.setClosed(closed);
          AcGeTol tol;
          tol.setEqualPoint(d);
          KvPoly::RemoveVertexNotNeed(poly, tol, mode);
          const std::vector<Vertex> expected = cleanedByBorders(shape, closed, d, mode);
          ASSERT_EQ(poly.numVerts(), expected.size()) << shape.size() << " vertices, mode " << mode << ", d " << d;
          dropped += static_cast<int>(shape.size() - expected.size());
          for (unsigned int i = 0; i < poly.numVerts(); ++i) {
            AcGePoint2d p;
            poly.getPointAt(i, p);
            double bulge = 0.0;
            poly.getBulgeAt(i, bulge);
            EXPECT_TRUE(sameBits(p.x, expected[i].x) && sameBits(p.y, expected[i].y) &&
                        sameBits(bulge, expected[i].bulge))
                << "vertex " << i << " of " << shape.size() << ", mode " << mode << ", d " << d;
          }
        }
  EXPECT_GT(dropped, 500); // both answers are met
}

TEST(KvPoly, ExtendPolyAtEitherEnd) {
  AcDbPolyline poly;
  fill(poly, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
  ASSERT_EQ(KvPoly::ExtendPoly(poly, 10000, 1), 1);
  ASSERT_EQ(KvPoly::ExtendPoly(poly, 10000, 0), 1);
  // Both ends move out along their own segments: from (0, 0) to x -10000, and from y 10 to 10010.
  // Indices 0 and 2 still name the ends, so the end vertices are moved and none is added.
  EXPECT_TRUE(vertex(poly, 0).isEqualTo({-10000, 0}));
  EXPECT_TRUE(vertex(poly, 2).isEqualTo({10, 10010}));
  AcDbPolyline closed;
  fill(closed, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
  // A closed outline has no end to extend, so the call fails.
  EXPECT_EQ(KvPoly::ExtendPoly(closed, 10, 1), 0);
}

TEST(KvPoly, SamenessAndCopies) {
  AcDbPolyline a, b, shifted, reversed;
  fill(a, {{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}, {0, 10, 0}}, true);
  KvPoly::AssignPoly(a, b);
  EXPECT_EQ(KvPoly::IsFullSame(a, b, 1.0), 1);
  fill(shifted, {{10, 0, 0.5}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true);
  // IsFullSame compares vertex by vertex from the first, so the same outline begun one vertex
  // later differs. IsSame accepts another starting vertex and the opposite direction.
  EXPECT_EQ(KvPoly::IsFullSame(a, shifted, 1.0), 0);
  EXPECT_TRUE(KvPoly::IsSame(a, shifted, 1e-6));
  // Walked backwards, the arc between (10, 0) and (10, 10) starts at (10, 10), so its bulge moves
  // to that vertex and changes sign.
  fill(reversed, {{0, 0, 0}, {0, 10, 0}, {10, 10, -0.5}, {10, 0, 0}}, true);
  EXPECT_TRUE(KvPoly::IsSame(a, reversed, 1e-6));
  // The vertices match those of the first outline and only the arc's bulge is missing, so
  // comparing points alone would wrongly call them the same.
  fill(b, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  EXPECT_FALSE(KvPoly::IsSame(a, b, 1e-6));

  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  EXPECT_EQ(KvPoly::GetPlPtAndBugle(a, pts, bulges), 4);
  EXPECT_EQ(bulges[1], 0.5);
}

// The points stay in the polyline's own plane at its elevation (a tilted one's are not taken to
// the world), each with its bulge, replacing whatever the arrays held.
TEST(KvPoly, GetPlPtAndBugleGivesEachVertexAtTheElevationWithItsBulge) {
  const struct {
    std::vector<Vertex> vertices;
    double elevation;
    AcGeVector3d normal;
  } cases[] = {
      {{}, 0.0, AcGeVector3d(0, 0, 1)},
      {{{3, -4, 0}}, 250.0, AcGeVector3d(0, 0, 1)},
      {{{0, 0, 0}, {10, 0, 0.5}, {10, 10, -1.0}, {-0.0, 10, 0}}, -40.0, AcGeVector3d(0, 0, 1)},
      {{{0, 0, 0.25}, {6, 0, 0}, {6, 2, 0}, {0, 2, 0}, {-1, 1, 0}, {-1, 0.5, 0}}, 7.5, AcGeVector3d(1, 0, 1)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertices.size() << " vertices at " << c.elevation);
    AcDbPolyline poly;
    for (const Vertex &v : c.vertices)
      poly.addVertexAt(poly.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    poly.setClosed(true);
    poly.setElevation(c.elevation);
    poly.setNormal(c.normal.normal());
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    // Stale entries go in first: a call that appended without clearing would return one point and
    // one bulge too many.
    pts.append(AcGePoint3d(1, 2, 3));
    bulges.append(9.0);
    ASSERT_EQ(KvPoly::GetPlPtAndBugle(poly, pts, bulges), static_cast<int>(c.vertices.size()));
    ASSERT_EQ(bulges.length(), pts.length());
    for (int i = 0; i < pts.length(); ++i) {
      const Vertex &v = c.vertices[static_cast<std::size_t>(i)];
      EXPECT_EQ(pts[i].x, v.x) << i;
      // Since -0.0 == 0.0 holds, only the sign bit shows that a coordinate was copied and not
      // recomputed.
      EXPECT_EQ(std::signbit(pts[i].x), std::signbit(v.x)) << i;
      EXPECT_EQ(pts[i].y, v.y) << i;
      EXPECT_EQ(pts[i].z, c.elevation) << i;
      EXPECT_EQ(bulges[i], v.bulge) << i;
    }
  }
}
} // namespace

namespace {
TEST(KvPoly, GetSubPolyBetweenProjectedPoints) {
  AcDbPolyline line;
  fill(line, {{0, 0, 0}, {100, 0, 1.0}, {100, 100, 0}, {0, 100, 0}}, false);
  AcDbPolyline part;
  // The given points need not lie on the line. (50, 5) drops to (50, 0), and (200, 50) goes to
  // (150, 50), the outermost point of the half circle round (100, 50). Between the two cuts only
  // the vertex (100, 0) remains, hence three vertices.
  ASSERT_EQ(KvPoly::GetSubPoly(line, {50, 5, 0}, {200, 50, 0}, part), 1);
  EXPECT_FALSE(part.closed());
  ASSERT_EQ(part.numVerts(), 3u);
  EXPECT_TRUE(vertex(part, 0).isEqualTo({50, 0}));
  EXPECT_TRUE(vertex(part, 2).isEqualTo({150, 50}, AcGeTol()));
  double bulge = 0;
  part.getBulgeAt(1, bulge);
  // The cut keeps 90 degrees of the arc, from (100, 0) to (150, 50). The bulge is the tangent of a
  // quarter of that, 22.5 degrees, or about 0.414.
  EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12); // a quarter of the half circle

  // The part runs from the first point to the second even against the line's own direction, and it
  // replaces what the polyline held before.
  ASSERT_EQ(KvPoly::GetSubPoly(line, {50, 110, 0}, {20, -5, 0}, part), 1); // backwards
  EXPECT_TRUE(vertex(part, 0).isEqualTo({50, 100}));
  EXPECT_TRUE(vertex(part, part.numVerts() - 1).isEqualTo({20, 0}));
  // Both points fall on (30, 0), so there is nothing between them and the call reports 0.
  EXPECT_EQ(KvPoly::GetSubPoly(line, {30, 1, 0}, {30, -1, 0}, part), 0);
}
} // namespace

namespace {

// A working drawing for the helpers that read or add entities.
class KvPolyDrawing : public ::testing::Test {
protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // The working database is a global pointer, while db dies with the fixture. Clearing it here
  // keeps later tests from reaching a database that no longer exists.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  AcDbDatabase db;
};

TEST(KvPoly, GetPtIndex_TheNearestSegmentClosingOneIncluded) {
  AcDbPolyline square;
  fill(square, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true);
  struct Case {
    double x, y;
    int index;
    double nx, ny;
  };
  // Index i means the segment from vertex i to the next, so 3 is the closing one from (0, 1000)
  // back to (0, 0). A search that stopped at the last vertex would miss it for the point (-50,
  // 500).
  for (const Case &c : {Case{500, -300, 0, 500, 0}, Case{1200, 400, 1, 1000, 400}, Case{-50, 500, 3, 0, 500}}) {
    AcGePoint3d nearest;
    EXPECT_EQ(KvPoly::GetPtIndex(square, AcGePoint3d(c.x, c.y, 0), nearest), c.index);
    EXPECT_TRUE(nearest.isEqualTo(AcGePoint3d(c.nx, c.ny, 0)));
  }
  AcDbPolyline empty;
  AcGePoint3d untouched(7, 7, 7);
  EXPECT_EQ(KvPoly::GetPtIndex(empty, AcGePoint3d(), untouched), -1);
  EXPECT_TRUE(untouched.isEqualTo(AcGePoint3d(7, 7, 7)));
}

TEST_F(KvPolyDrawing, ExplorePoly_OneLineOrArcPerSegmentOnTheSameTrack) {
  AcDbPolyline outline;
  // Five vertices give five segments, but the one between the two vertices at (1000, 1000) has no
  // length. The ids keep the outline's order without a gap: the arc is ids[1] and the closing line
  // ids[3].
  fill(outline, {{0, 0, 0}, {1000, 0, 1}, {1000, 1000, 0}, {1000, 1000, 0}, {0, 1000, 0}}, true);
  AcDbObjectIdArray ids;
  ASSERT_EQ(KvPoly::ExplorePoly(outline, ids), 4) << "the repeated vertex gives no entity";
  ASSERT_EQ(ids.length(), 4);
  AcDbArc *arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(1000, 500, 0)));
  EXPECT_NEAR(arc->radius(), 500, 1e-9);
  arc->close();
  AcDbLine *closing = nullptr;
  ASSERT_EQ(acdbOpenObject(closing, ids[3], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(closing->startPoint().isEqualTo(AcGePoint3d(0, 1000, 0)));
  EXPECT_TRUE(closing->endPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  closing->close();
}

TEST_F(KvPolyDrawing, SetClose_OnlyForAPolyline) {
  AcDbBlockTableRecord *space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // The entities are made with new because the database takes them over once they are appended;
  // nothing here deletes them.
  auto *poly = new AcDbPolyline;
  fill(*poly, {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}, false);
  auto *line = new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0));
  AcDbObjectId polyId, lineId;
  ASSERT_EQ(space->appendAcDbEntity(polyId, poly), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(lineId, line), Acad::eOk);
  // Appended entities stay open for write. They are closed here so that SetClose, which is given
  // only an id, can open them itself.
  poly->close();
  line->close();
  space->close();
  EXPECT_EQ(KvPoly::SetClose(polyId, 1), 1);
  EXPECT_EQ(KvPoly::SetClose(lineId, 1), 0);
  AcDbPolyline *read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, polyId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(read->closed());
  read->close();
}

} // namespace
