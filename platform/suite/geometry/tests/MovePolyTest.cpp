// Offsetting closed outlines: straight edges move along their normals, arcs stay concentric,
// inwards or outwards by the sign, and an edge that would vanish makes the move fail.
#include "suite/geometry/MovePoly.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/KvPoly.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

void rect(AcDbPolyline &poly, double w, double h, bool clockwise = false, double rightBulge = 0) {
  poly.reset(false, 0);
  if (clockwise) {
    for (AcGePoint2d p :
         {AcGePoint2d(0, 0), AcGePoint2d(0, h), AcGePoint2d(w, h), AcGePoint2d(w, 0)})
      poly.addVertexAt(poly.numVerts(), p);
  } else {
    poly.addVertexAt(0, AcGePoint2d(0, 0));
    poly.addVertexAt(1, AcGePoint2d(w, 0), rightBulge);
    poly.addVertexAt(2, AcGePoint2d(w, h));
    poly.addVertexAt(3, AcGePoint2d(0, h));
  }
  poly.setClosed(true);
}

double areaOf(const AcDbPolyline &poly) {
  CGeArea a;
  EXPECT_EQ(a.ResignFrom(poly), 1);
  return a.GetArea();
}

TEST(MovePoly, ShrinksAndGrowsEitherOrientation) {
  struct Case {
    const char *name;
    bool clockwise;
    double offset, area;
  };
  const Case cases[] = {
      {"shrink ccw", false, -5, 90 * 40},
      {"shrink cw", true, -5, 90 * 40},
      {"grow ccw", false, 10, 120 * 70},
  };
  for (const Case &c : cases) {
    AcDbPolyline poly, moved;
    rect(poly, 100, 50, c.clockwise);
    ASSERT_EQ(CMovePoly::MovePolyClosed(poly, c.offset, moved, 1, 0.087, 1.0), 1) << c.name;
    EXPECT_EQ(moved.numVerts(), 4u) << c.name;
    EXPECT_NEAR(areaOf(moved), c.area, 1e-6) << c.name;
  }
}

TEST(MovePoly, PerEdgeOffsetsAndArcs) {
  AcDbPolyline poly, moved;
  rect(poly, 100, 50);
  AcGeDoubleArray offsets;
  for (double d : {0.0, 10.0, 0.0, 0.0})
    offsets.append(d); // only the right edge moves out
  ASSERT_EQ(CMovePoly::MovePolyClosed(poly, offsets, moved, 1, 0.087, 1.0), 1);
  EXPECT_NEAR(areaOf(moved), 110 * 50, 1e-6);

  rect(poly, 100, 50, false, 1.0); // right side a half circle of radius 25
  ASSERT_EQ(CMovePoly::MovePolyClosed(poly, -5.0, moved, 1, 0.087, 1.0), 1);
  // The arc stays about (100, 25) with radius 20 and meets the moved edges at x = 100.
  double expected = 95 * 40 + kPi * 20 * 20 / 2;
  EXPECT_NEAR(areaOf(moved), expected, 1.0);
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  KvPoly::GetPlPtAndBugle(moved, pts, bulges);
  bool hasArc = false;
  for (double b : bulges)
    hasArc = hasArc || b != 0.0;
  EXPECT_TRUE(hasArc);
}

TEST(MovePoly, FailsWhenAnEdgeVanishes) {
  AcDbPolyline poly, moved;
  rect(poly, 100, 8);
  moved.addVertexAt(0, AcGePoint2d(1, 1));
  EXPECT_EQ(CMovePoly::MovePolyClosed(poly, -5.0, moved, 1, 0.087, 1.0), 0);
  EXPECT_EQ(moved.numVerts(), 1u); // untouched
}
} // namespace
