// Region analysis: outlines that touch or overlap join into one large area; separate ones stay
// apart; intersections give the common pieces. Arcs enter as short chords, so areas compare
// within the chord error.
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/AreaAnalyseOpr.h"

#include "../src/AreaOprFast_Refinement.h"
#include "BitsOf.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr double kPi = std::numbers::pi;

// The two members run in step: list holds the raw pointers the analysis takes, owned keeps the
// polylines alive. When owned grows it moves the unique_ptrs, not the polylines, so pointers
// already in list stay valid for as long as the struct lives. A polyline added from outside must
// go into both.
struct Outlines {
  std::vector<std::unique_ptr<AcDbPolyline>> owned;
  AcArray<AcDbPolyline *> list;

  // With positive w and h the corners run counter-clockwise from the lower left. The bulge sits on
  // vertex 1, so it shapes the edge going up the right side, and a positive one swells outwards by
  // bulge * h / 2: h = 10 with bulge 1 gives a half circle reaching 5 beyond x0 + w.
  void add(double x0, double y0, double w, double h, double rightBulge = 0.0) {
    auto poly = std::make_unique<AcDbPolyline>();
    poly->addVertexAt(0, AcGePoint2d(x0, y0));
    poly->addVertexAt(1, AcGePoint2d(x0 + w, y0), rightBulge);
    poly->addVertexAt(2, AcGePoint2d(x0 + w, y0 + h));
    poly->addVertexAt(3, AcGePoint2d(x0, y0 + h));
    poly->setClosed(true);
    // The raw pointer has to be taken before the move below, which leaves poly null.
    list.append(poly.get());
    owned.push_back(std::move(poly));
  }
  // Takes the points as they are, with straight edges and a closing one from last to first, so
  // collinear, NaN and infinite vertices reach the analysis unchanged.
  void addPoints(const std::vector<std::pair<double, double>> &points) {
    auto poly = std::make_unique<AcDbPolyline>();
    for (const auto &[x, y] : points)
      poly->addVertexAt(poly->numVerts(), AcGePoint2d(x, y));
    poly->setClosed(true);
    list.append(poly.get());
    owned.push_back(std::move(poly));
  }
};

// Every border's ends and bulge, piece after piece, to the bit.
std::vector<std::uint64_t> bitsOfPieces(const CArray<CGeArea> &pieces) {
  std::vector<std::uint64_t> bits;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    // The border count goes in front of each piece's values, so that the same run of borders
    // divided differently among the pieces does not compare equal.
    bits.push_back(static_cast<std::uint64_t>(pieces[i].GetBorderCount()));
    for (int b = 0; b < pieces[i].GetBorderCount(); ++b) {
      const CGeBorder &border = pieces[i].BorderAt(b);
      const AcGePoint3d p = border.GetPointBegin(), q = border.GetPointEnd();
      // Comparing bit patterns instead of doubles lets a NaN match itself and tells -0.0 from 0.0,
      // neither of which == would do.
      for (double v : {p.x, p.y, p.z, q.x, q.y, q.z, border.GetBulge()})
        bits.push_back(bitsOf(v));
    }
  }
  return bits;
}

// The return value is a flag here, not a count: the case with two separate areas also expects 1.
// An empty list gives 0.
TEST(AreaOprFast, LargeAreasJoinTouchingAndOverlappingOutlines) {
  struct Case {
    const char *name;
    std::vector<std::vector<double>> rects; // x, y, w, h
    int areas;
    double firstArea;
  };
  // Overlapping squares share 5 x 5, so the union is 100 + 100 - 25 = 175. An outline inside
  // another adds nothing and leaves no hole, hence one area of 100. The separate pair has a gap of
  // 1 between x = 10 and x = 11.
  const Case cases[] = {
      {"two slabs sharing an edge", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1, 200},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1, 175},
      {"apart", {{0, 0, 10, 10}, {11, 0, 10, 10}}, 2, 100},
      {"one inside another", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 1, 100},
  };
  for (const Case &c : cases) {
    Outlines in;
    for (const auto &r : c.rects)
      in.add(r[0], r[1], r[2], r[3]);
    CArray<CGeArea> areas;
    EXPECT_EQ(CAreaOprFast::AnalyseAreas_Large(in.list, areas, 0), 1) << c.name;
    // Asserted rather than expected, because the next line reads areas[0].
    ASSERT_EQ(areas.GetSize(), c.areas) << c.name;
    EXPECT_NEAR(areas[0].GetArea(), c.firstArea, 1e-6) << c.name;
  }
  CArray<CGeArea> none;
  EXPECT_EQ(CAreaOprFast::AnalyseAreas_Large(AcArray<AcDbPolyline *>(), none, 0), 0);
}

// A shared curved edge must cancel even though the two outlines store it with opposite direction
// and opposite bulge sign.
TEST(AreaOprFast, ArcEdgeSharedInOppositeDirectionsJoins) {
  Outlines in;
  in.add(0, 0, 10, 10, 1.0); // right side bulges out to x = 15
  // The neighbour's left side is the same arc drawn the other way round, bulging into it.
  auto poly = std::make_unique<AcDbPolyline>();
  poly->addVertexAt(0, AcGePoint2d(10, 0));
  poly->addVertexAt(1, AcGePoint2d(20, 0));
  poly->addVertexAt(2, AcGePoint2d(20, 10));
  // This bulge belongs to the closing edge, which runs down from (10, 10) to (10, 0). Travelling
  // down, a negative bulge swells towards positive x, so the arc reaches x = 15 just as the first
  // outline's does.
  poly->addVertexAt(3, AcGePoint2d(10, 10), -1.0);
  poly->setClosed(true);
  in.list.append(poly.get());
  in.owned.push_back(std::move(poly));
  CArray<CGeArea> areas;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in.list, areas, 0), 1);
  ASSERT_EQ(areas.GetSize(), 1);
  // The half disc of 12.5 * pi that the left outline gains is what the right one lacks, so the sum
  // is 200. The tolerance is far below the chord error of such an arc, so the test passes when
  // both sides of the arc are cut at matching points and the error cancels.
  EXPECT_NEAR(areas[0].GetArea(), 200, 1e-6);
}

TEST(AreaOprFast, IntersectAreaGivesCommonPieces) {
  Outlines in;
  in.add(0, 0, 10, 10, 1.0);
  in.add(10, 0, 10, 10);
  CGeArea rounded, right;
  rounded.ResignFrom(*in.list[0]);
  right.ResignFrom(*in.list[1]);
  CArray<CGeArea> pieces;
  ASSERT_EQ(CAreaOprFast::IntersectArea(rounded, right, pieces), 1);
  // The arc has radius 5 and lies within the second square, so the common part is pi * 25 / 2,
  // about 39.27. Chords cut slightly inside the arc, which is what the wide tolerance allows for.
  EXPECT_NEAR(pieces[0].GetArea(), 12.5 * kPi, 0.05); // the half disc, as chords
  CGeArea far;
  Outlines other;
  other.add(50, 50, 5, 5);
  far.ResignFrom(*other.list[0]);
  // The far square starts at x = 50 while the rounded outline ends at x = 15, so there is no
  // common piece and the answer is 0. The same pieces array is passed again, still holding the
  // earlier result.
  EXPECT_EQ(CAreaOprFast::IntersectArea(rounded, far, pieces), 0);
}

// The intersection of an outline well inside an axis-aligned rectangle is taken without the
// overlay: every case answers as the overlay of the two outlines does, piece by piece and every
// border's ends to the bit. Outlines: vertex lists with bulges, either way round, from any corner.
TEST(AreaOprFast, IntersectArea_AnswersAsTheOverlayOfTheTwoOutlines) {
  using Vertices = std::vector<std::vector<double>>; // x, y, bulge to the next
  // The third number of a vertex is optional and counts as a straight edge when left out. The
  // level z is set as the polyline's elevation before the area is built from it.
  auto areaOf = [](const Vertices &vs, double z = 0.0) {
    AcDbPolyline poly;
    for (unsigned i = 0; i < vs.size(); ++i)
      poly.addVertexAt(i, AcGePoint2d(vs[i][0], vs[i][1]), vs[i].size() > 2 ? vs[i][2] : 0.0);
    poly.setClosed(true);
    poly.setElevation(z);
    CGeArea area;
    area.ResignFrom(poly);
    return area;
  };
  // Takes two opposite corners, unlike Outlines::add, which takes a corner and a size.
  auto rect = [](double x0, double y0, double x1, double y1) {
    return Vertices{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  };
  // Works on its own copy, reversing first and rotating after: corners A B C D with from = 1
  // become B C D A, or C B A D when reversed. A bulge stays with its vertex, so after a reversal
  // it shapes another edge; that does no harm here, as both computations are given the same
  // outline.
  auto turned = [](Vertices vs, int from, bool reversed) {
    if (reversed)
      std::reverse(vs.begin(), vs.end());
    std::rotate(vs.begin(), vs.begin() + from, vs.end());
    return vs;
  };
  // Hides the function of the same name above within this test and leaves out the bulge, so
  // borders are compared by their ends alone.
  auto bitsOfPieces = [](const CArray<CGeArea> &pieces) {
    std::vector<std::uint64_t> bits;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
      bits.push_back(static_cast<std::uint64_t>(pieces[i].GetBorderCount()));
      for (int b = 0; b < pieces[i].GetBorderCount(); ++b)
        for (const AcGePoint3d &p : {pieces[i].GetBorder(b).GetPointBegin(), pieces[i].GetBorder(b).GetPointEnd()})
          for (double v : {p.x, p.y, p.z})
            bits.push_back(bitsOf(v));
    }
    return bits;
  };
  // The first outline is a and the second b; z is the level of both.
  struct Case {
    std::string name;
    Vertices a, b;
    double z = 0.0;
  };
  const Vertices slab = rect(0, 0, 3000, 3000);
  // The cases surround the conditions for the short way: clearly inside, touching a side or
  // corner, equal, swapped, crossing, apart, and a second outline that is not an axis-aligned
  // rectangle. In the turned square |x| + |y| is at most 1000, so the small rectangle starting at
  // (500, 500) lies within its bounding box yet merely touches it at that corner; a test on boxes
  // alone would answer wrongly.
  std::vector<Case> cases = {
      {"shrunk slab inside", rect(5, 5, 2995, 2995), slab},
      {"inside, touching one side", rect(0, 5, 2995, 2995), slab},
      {"inside, a corner on a side", {{0, 1500}, {1500, 5}, {2995, 1500}, {1500, 2995}}, slab},
      {"equal", slab, slab},
      {"the rectangle inside the outline", slab, rect(5, 5, 2995, 2995)},
      {"overlapping", rect(1000, 1000, 4000, 2000), slab},
      {"apart", rect(4000, 0, 5000, 1000), slab},
      {"a triangle inside", {{100, 100}, {2900, 100}, {1500, 2900}}, slab},
      {"an L inside", {{10, 10}, {2000, 10}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {10, 2000}}, slab},
      {"an arc inside", {{100, 100, 0.5}, {2000, 100}, {2000, 2000}, {100, 2000}}, slab},
      {"an arc reaching out", {{100, 100, 2.0}, {2900, 100}, {2900, 2000}, {100, 2000}}, slab},
      {"inside a turned square", rect(-100, -100, 100, 100), {{0, -1000}, {1000, 0}, {0, 1000}, {-1000, 0}}},
      {"in a turned square's box, out of it", rect(500, 500, 900, 900), {{0, -1000}, {1000, 0}, {0, 1000}, {-1000, 0}}},
      {"inside an outline with an arc", rect(10, 10, 20, 20), {{0, 0}, {100, 0, 0.3}, {100, 100}, {0, 100}}},
      {"a hair inside", rect(1e-6, 1e-6, 3000 - 1e-6, 3000 - 1e-6), slab},
      {"a hundredth inside", rect(0.01, 0.01, 2999.99, 2999.99), slab},
      {"a tenth inside", rect(0.1, 0.1, 2999.9, 2999.9), slab},
      {"a sliver inside", rect(10, 10, 2990, 10 + 2e-6), slab},
      {"far from the origin", rect(3e5 + 5, 2e5 + 5, 3e5 + 2995, 2e5 + 2995), rect(3e5, 2e5, 3e5 + 3000, 2e5 + 3000)},
      {"at a level", rect(5, 5, 2995, 2995), slab, 500.0},
  };
  // Four starting corners in both directions, applied once to the inner outline and once to the
  // rectangle, give 16 cases that must not depend on how an outline was drawn.
  for (int from = 0; from < 4; ++from)
    for (bool reversed : {false, true}) {
      cases.push_back({"inside, from corner " + std::to_string(from) + (reversed ? " reversed" : ""),
                       turned(rect(5, 5, 2995, 2995), from, reversed), slab});
      cases.push_back({"the rectangle from corner " + std::to_string(from) + (reversed ? " reversed" : ""),
                       rect(5, 5, 2995, 2995), turned(slab, from, reversed)});
    }
  // The fixed seed makes a failing round reproducible by its number with the same standard
  // library.
  std::mt19937 random(23);
  // The range goes 500 beyond the slab on each side, so the rounds mix rectangles inside it with
  // ones that cross or miss it.
  std::uniform_real_distribution<double> at(-500, 3500);
  for (int round = 0; round < 300; ++round) {
    double x0 = at(random), x1 = at(random), y0 = at(random), y1 = at(random);
    // Adding 1 to the larger coordinates keeps each rectangle at least 1 wide and high, however
    // close the two draws are.
    Vertices a = rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
    // Every third round appends a third number to one vertex, which areaOf reads as its bulge.
    // Round 6, for example, curves the edge that leaves vertex 2.
    if (round % 3 == 0)
      a[static_cast<std::size_t>(round % 4)].push_back(0.2);
    cases.push_back({"random " + std::to_string(round), turned(a, round % 4, round % 2 == 1), slab});
  }
  // Shrunk slabs whose sides come near the slab's, down to the grid.
  std::uniform_real_distribution<double> exponent(-7, 1);
  for (int round = 0; round < 200; ++round) {
    // Drawing the exponent evenly spreads the gaps over all scales from 1e-7 to 10; drawing the
    // gap itself would hardly ever give a tiny one.
    const double d[4] = {std::pow(10, exponent(random)), std::pow(10, exponent(random)), std::pow(10, exponent(random)),
                         std::pow(10, exponent(random))};
    // round % 4 and (round / 4) % 4 together go through all 16 pairs of starting corners every 16
    // rounds.
    cases.push_back({"near the sides " + std::to_string(round),
                     turned(rect(d[0], d[1], 3000 - d[2], 3000 - d[3]), round % 4, round % 2 == 1),
                     turned(slab, (round / 4) % 4, round % 3 == 0)});
  }
  // Counts the cases whose answer is the whole first outline.
  int inside = 0;
  for (const Case &c : cases) {
    const CGeArea a = areaOf(c.a, c.z), b = areaOf(c.b, c.z);
    CArray<CGeArea> fast, overlay;
    const int found = CAreaOprFast::IntersectArea(a, b, fast);
    // The overlay serves as the reference: both the return value and the pieces must agree with
    // it, including for cases where nothing is common.
    EXPECT_EQ(found, tessarel::geo::intersectedPieces(a, b, overlay)) << c.name;
    EXPECT_EQ(bitsOfPieces(fast), bitsOfPieces(overlay)) << c.name;
    // The checks on found and the size come first, so fast[0] is read only when there is a piece.
    // An area within a thousandth of the first outline's counts as the outline itself.
    inside += found == 1 && fast.GetSize() == 1 && std::fabs(fast[0].GetArea() - a.GetArea()) < 1e-3 * a.GetArea();
  }
  // Guards against a hollow pass: if both ways answered nothing, every comparison above would
  // still succeed.
  EXPECT_GT(inside, 20);
}

// Open two-vertex lines, as walls and beams give them: x0, y0, x1, y1 and the bulge.
struct Lines {
  // As in Outlines, the pointers in list depend on owned staying alive and are appended in the
  // same order.
  std::vector<std::unique_ptr<AcDbPolyline>> owned;
  AcArray<AcDbPolyline *> list;

  // The polyline is left open, so each one is a single segment; the bulge on vertex 0 shapes it.
  void add(double x0, double y0, double x1, double y1, double bulge = 0.0) {
    auto poly = std::make_unique<AcDbPolyline>();
    poly->addVertexAt(0, AcGePoint2d(x0, y0), bulge);
    poly->addVertexAt(1, AcGePoint2d(x1, y1));
    list.append(poly.get());
    owned.push_back(std::move(poly));
  }
  // Four separate lines, each starting where the one before ends, running counter-clockwise.
  // Nothing but their meeting ends makes them a square.
  void square(double x0, double y0, double size) {
    add(x0, y0, x0 + size, y0);
    add(x0 + size, y0, x0 + size, y0 + size);
    add(x0 + size, y0 + size, x0, y0 + size);
    add(x0, y0 + size, x0, y0);
  }
};

// Lines have no inside of their own, so areas arise only from what they enclose together. Free
// ends, links and inner divisions must not show up in the result.
TEST(AreaOprFast, LinesEncloseTheOuterOutlineOfEachSeparateGroup) {
  struct Case {
    const char *name;
    std::vector<std::vector<double>> lines; // x0, y0, x1, y1, bulge
    std::vector<double> areas;              // each area's size, in the order given
  };
  // The overhanging lines run 1 past each corner, yet the area is 10 x 10. The link between the
  // two squares encloses nothing, so it neither joins them nor adds area: 4 x 4 each. The inner
  // square vanishes in the outer 100.
  const Case cases[] = {
      {"four lines overhanging at the corners", {{-1, 0, 11, 0}, {10, -1, 10, 11}, {11, 10, -1, 10}, {0, 11, 0, -1}}, {100}},
      {"a square split in two by a line and a free end", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}, {5, 0, 5, 10}, {10, 5, 15, 5}}, {100}},
      {"two squares linked by one line", {{0, 0, 4, 0}, {4, 0, 4, 4}, {4, 4, 0, 4}, {0, 4, 0, 0}, {4, 2, 10, 2}, {10, 0, 14, 0}, {14, 0, 14, 4}, {14, 4, 10, 4}, {10, 4, 10, 0}}, {16, 16}},
      {"a square inside another", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}, {4, 4, 6, 4}, {6, 4, 6, 6}, {6, 6, 4, 6}, {4, 6, 4, 4}}, {100}},
      {"a collinear overlap and a half-circle side", {{0, 0, 10, 0}, {5, 0, 10, 0}, {10, 0, 10, 10, 1.0}, {10, 10, 0, 10}, {0, 10, 0, 0}}, {100 + 12.5 * kPi}},
      {"three lines enclose nothing", {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}}, {}},
  };
  for (const Case &c : cases) {
    Lines in;
    for (const auto &l : c.lines)
      in.add(l[0], l[1], l[2], l[3], l.size() > 4 ? l[4] : 0.0);
    CArray<CGeArea> areas;
    EXPECT_EQ(CAreaOprFast::AnalyseAreas_Large(in.list, areas, 0), c.areas.empty() ? 0 : 1) << c.name;
    // The counts must agree before the loop uses one index for both lists.
    ASSERT_EQ(areas.GetSize(), static_cast<INT_PTR>(c.areas.size())) << c.name;
    for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
      // The half-circle side is held to 1e-6 as well, so this outline has no room for the chord
      // error that the intersection test allows.
      EXPECT_NEAR(areas[i].GetArea(), c.areas[i], 1e-6) << c.name;
      EXPECT_GT(areas[i].GetPlaneVct().z, 0.0) << c.name << ": counter-clockwise";
    }
  }
}

TEST(AreaOprFast, LinesOutline_HasAVertexWhereALineMeetsIt) {
  Lines in;
  in.square(0, 0, 10);
  in.add(5, 0, 5, 10); // meets the bottom and the top
  CArray<CGeArea> areas;
  ASSERT_EQ(CAreaOprFast::AnalyseAreas_Large(in.list, areas, 0), 1);
  ASSERT_EQ(areas.GetSize(), 1);
  // The inner line splits the bottom and the top in two, giving 4 + 2 = 6 borders, while the line
  // itself is not part of the outline. The count is what shows the split, since (5, 0) lies on an
  // undivided bottom edge too.
  EXPECT_EQ(areas[0].GetBorderCount(), 6);
  EXPECT_TRUE(areas[0].IsPtOn(AcGePoint3d(5, 0, 0)));
}
// This class takes areas instead of polylines, and its answer for two resulting outlines is 2,
// where the function of the same name in CAreaOprFast answers 1.
TEST(AreaAnalyseOpr, OuterOutlineOfEachPieceInEitherMode) {
  Outlines outlines;
  outlines.add(0, 0, 1000, 1000);
  outlines.add(1000, 0, 1000, 1000);
  outlines.add(5000, 0, 500, 500);
  CArray<CGeArea> areas;
  for (int i = 0; i < outlines.list.length(); ++i) {
    CGeArea area;
    area.ResignFrom(*outlines.list[i]);
    areas.Add(area);
  }
  for (int mode : {0, 1}) {
    CArray<CGeArea> result;
    // The leftover entry shows that the result is emptied before it is filled; otherwise the size
    // would be 3.
    result.Add(CGeArea());
    ASSERT_EQ(CAreaAnalyseOpr::AnalyseAreas_Large(areas, result, mode), 2) << mode;
    ASSERT_EQ(result.GetSize(), 2) << "emptied first";
    // Summing avoids relying on the order of the outlines: the joined pair gives 2,000,000 and the
    // small square 250,000.
    double total = 0;
    for (INT_PTR i = 0; i < result.GetSize(); ++i)
      total += result[i].GetArea();
    EXPECT_NEAR(total, 2000.0 * 1000.0 + 500.0 * 500.0, 1e-6) << mode;
  }
  CArray<CGeArea> none;
  EXPECT_EQ(CAreaAnalyseOpr::AnalyseAreas_Large(CArray<CGeArea>(), none, 0), 0);
}

TEST(AreaOprFast, SmallestPiecesOfOverlappingOutlines_EqualOutlinesOnce) {
  struct Case {
    const char *name;
    std::vector<std::vector<double>> rects; // x, y, w, h
    std::vector<double> areas;              // of the pieces, sorted
  };
  // Two squares overlapping by half give three strips 500 wide, 5e5 each. The cross gives its
  // centre and four arms, 1e6 each. A ring is reported by its outer outline, so it counts 9e6 and
  // not 8e6, and the pieces' areas may add up to more than the ground covered.
  const Case cases[] = {
      {"one outline", {{0, 0, 1000, 1000}}, {1e6}},
      {"equal outlines count once", {{0, 0, 1000, 1000}, {0, 0, 1000, 1000}}, {1e6}},
      {"two overlapping: each alone and their common part",
       {{0, 0, 1000, 1000}, {500, 0, 1000, 1000}},
       {5e5, 5e5, 5e5}},
      {"apart", {{0, 0, 1000, 1000}, {3000, 0, 1000, 2000}}, {1e6, 2e6}},
      {"touching along an edge", {{0, 0, 1000, 1000}, {1000, 0, 1000, 1000}}, {1e6, 1e6}},
      {"one inside another: the inner piece and the ring by its outer outline",
       {{0, 0, 3000, 3000}, {1000, 1000, 1000, 1000}},
       {1e6, 9e6}},
      {"cross of an X and a Y bar",
       {{0, 1000, 3000, 1000}, {1000, 0, 1000, 3000}},
       {1e6, 1e6, 1e6, 1e6, 1e6}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outlines in;
    for (const auto &r : c.rects)
      in.add(r[0], r[1], r[2], r[3]);
    CArray<CGeArea> pieces;
    EXPECT_EQ(CAreaOprFast::AnalyseAreas_Smallest(in.list, pieces), 1);
    std::vector<double> areas;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
      areas.push_back(pieces[i].GetArea());
    // The expected areas are listed in ascending order, so the order in which pieces are found
    // does not matter here.
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
      EXPECT_NEAR(areas[i], c.areas[i], 1e-3);
  }
  Outlines none;
  CArray<CGeArea> pieces;
  EXPECT_EQ(CAreaOprFast::AnalyseAreas_Smallest(none.list, pieces), 0);
}

// Outlines whose boxes share no more than the snapping grid's area are pieces of their own at
// once; any other set is refined outline by outline. Either way the pieces, their order and
// their points are those of the refinement of every outline.
TEST(AreaOprFast, SmallestPieces_AreThoseOfRefiningEveryOutline) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    std::vector<std::vector<double>> rects; // x, y, w, h, bulge of the right edge
    std::vector<std::vector<std::pair<double, double>>> polys;
  };
  // The two grid cases sit on either side of the limit: boxes sharing 1e-6 x 0.5 = 5e-7 and boxes
  // sharing 2e-6 x 1 = 2e-6. A bulge of 0.5 on an edge of 1000 reaches 250 out, into the
  // neighbour's box. The two triangles have overlapping boxes but lie apart: one keeps x + y up to
  // 1000, the other starts at 1050.
  std::vector<Case> cases = {
      {"apart", {{0, 0, 1000, 1000}, {3000, 0, 1000, 2000}}, {}},
      {"corners touching only", {{0, 0, 1000, 1000}, {1000, 1000, 1000, 1000}, {0, 2000, 1000, 1000}}, {}},
      {"boxes sharing half the grid's area", {{0, 0, 1, 1}, {1 - 1e-6, 0, 1, 0.5}}, {}},
      {"boxes sharing twice the grid's area", {{0, 0, 1, 1}, {1 - 2e-6, 0, 1, 1}}, {}},
      {"overlapping", {{0, 0, 1000, 1000}, {500, 0, 1000, 1000}}, {}},
      {"one inside another", {{0, 0, 3000, 3000}, {1000, 1000, 1000, 1000}}, {}},
      {"equal outlines", {{0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {1000, 0, 1000, 1000}}, {}},
      {"bulging edges beside each other", {{0, 0, 1000, 1000, 0.4}, {1500, 0, 1000, 1000, -0.3}}, {}},
      {"a bulge reaching into the next box", {{0, 0, 1000, 1000, 0.5}, {1000, 0, 1000, 1000}}, {}},
      {"boxes overlapping, outlines apart",
       {},
       {{{0, 0}, {1000, 0}, {0, 1000}}, {{1000, 50}, {1000, 1000}, {50, 1000}}}},
      {"an outline of no area across another", {{500, 0, 1000, 1000}}, {{{0, 0}, {1000, 1000}, {2000, 2000}}}},
      {"a tiny outline apart", {{0, 0, 1000, 1000}}, {{{2000, 0}, {2000.001, 0}, {2000, 0.001}}}},
      {"a NaN vertex", {{0, 0, 1000, 1000}}, {{{2000, 0}, {3000, 0}, {kNaN, 1000}}}},
      {"an infinite vertex", {{0, 0, 1000, 1000}}, {{{2000, 0}, {3000, 0}, {3000, kInf}}}},
      {"equal outlines between others", {{0, 0, 1000, 1000}, {2000, 0, 1000, 1000}, {0, 0, 1000, 1000}, {2000, 0, 1000, 1000}}, {}},
      {"a zero of either sign", {{-0.0, 0, 1000, 1000}, {0, -0.0, 1000, 1000}, {0, 0, 1000, 1000}}, {}},
      {"equal once snapped to the grid", {{0, 0, 1000, 1000}, {1e-8, 0, 1000, 1000}, {0, 0, 1000 + 3e-7, 1000}}, {}},
      {"one outline drawn from another corner", {{0, 0, 1000, 1000}}, {{{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}}},
      {"a NaN outline between equal ones",
       {{0, 0, 1000, 1000}, {0, 0, 1000, 1000}},
       {{{2000, 0}, {kNaN, 0}, {2000, 1000}}, {{2000, 0}, {kNaN, 0}, {2000, 1000}}, {{5000, 0}, {6000, 0}, {5000, 1000}}}},
  };
  // Outlines after a NaN one, equal to some before it: the map holds those kept so far.
  cases.push_back({"equal ones after a NaN",
                   {{0, 0, 1000, 1000}, {3000, 0, 1000, 1000}, {0, 0, 1000, 1000}},
                   {{{2000, 0}, {kNaN, 500}, {2000, 1000}}, {{3000, 0}, {4000, 0}, {4000, 1000}, {3000, 1000}}}});
  // 36 slabs whose neighbours share whole edges but no area.
  Case grid{"a grid of slabs sharing edges", {}, {}};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      grid.rects.push_back({i * 1000.0, j * 1000.0, 1000, 1000});
  cases.push_back(grid);
  // The 300 outlines all lie on x = 0, each reaching 1000 up and starting 1 above the last, so
  // their zero-width boxes overlap heavily without sharing area. The slab ends at x = -1000, clear
  // of them.
  Case crowded{"crowded: lines of no area along one line, and a slab", {{-2000, 0, 1000, 1000}}, {}};
  for (int i = 0; i < 300; ++i)
    crowded.polys.push_back({{0, i * 1.0}, {0, i + 500.0}, {0, i + 1000.0}});
  cases.push_back(crowded);
  std::mt19937 random(51);
  for (int round = 0; round < 90; ++round) {
    Case c{"random rectangles on a coarse grid", {}, {}};
    // Later rounds draw from few places, so that many outlines are equal.
    std::uniform_int_distribution<int> count(1, 30), at(0, round < 60 ? 20 : 3), size(1, round < 60 ? 4 : 2);
    for (int n = count(random); n > 0; --n)
      c.rects.push_back({at(random) * 500.0, at(random) * 500.0, size(random) * 500.0, size(random) * 500.0,
                         round % 3 == 0 ? 0.25 : 0.0});
    cases.push_back(c);
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outlines in;
    // Rectangles go in before point lists, so the order within a case is fixed by this and matters
    // where equal outlines come before or after a NaN one.
    for (const auto &r : c.rects)
      in.add(r[0], r[1], r[2], r[3], r.size() > 4 ? r[4] : 0.0);
    for (const auto &points : c.polys)
      in.addPoints(points);
    CArray<CGeArea> pieces, refined;
    // A leftover entry again checks the emptying: were it kept, the sizes below would differ.
    pieces.Add(CGeArea());
    const int answer = CAreaOprFast::AnalyseAreas_Smallest(in.list, pieces);
    EXPECT_EQ(answer, tessarel::geo::refinedSmallestPieces(in.list, refined));
    ASSERT_EQ(pieces.GetSize(), refined.GetSize());
    // Uses the function at the top, so bulges are compared along with the ends, and the order of
    // pieces counts.
    EXPECT_EQ(bitsOfPieces(pieces), bitsOfPieces(refined));
  }
}

} // namespace
