// The farthest point of an outline in a plan direction: vertices, and arcs bulging beyond them.
#include "suite/geometry/KvPoly.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 1000 square whose top edge may bulge.
std::unique_ptr<AcDbPolyline> makeSquare(double bulgeOfTopEdge) {
  auto poly = std::make_unique<AcDbPolyline>();
  poly->addVertexAt(0, AcGePoint2d(0, 0));
  poly->addVertexAt(1, AcGePoint2d(1000, 0));
  // A bulge belongs to the segment that leaves its vertex, so this one shapes the edge from vertex
  // 2 to vertex 3. The outline runs counter-clockwise, so a positive bulge swells outwards,
  // towards larger y.
  poly->addVertexAt(2, AcGePoint2d(1000, 1000), bulgeOfTopEdge);
  poly->addVertexAt(3, AcGePoint2d(0, 1000));
  poly->setClosed(true);
  poly->setElevation(50);
  return poly;
}


TEST(KvPolyFarPoint, TheVertexFarthestAlongTheDirection) {
  AcGePoint3d far;
  // In plan the vertices score x + y: 0, 1000, 2000 and 1000, so vertex 2 wins. The 5 in z must
  // not count, and the point's own z comes from the polyline's elevation.
  ASSERT_EQ(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(1, 1, 5), far), 1);
  EXPECT_NEAR(far.x, 1000, 1e-9);
  EXPECT_NEAR(far.y, 1000, 1e-9);
  EXPECT_NEAR(far.z, 50, 1e-9) << "on the outline's elevation";
  // Vertices 0 and 3 both lie at x 0. The later one may not replace the earlier on an equal score,
  // or y would read 1000.
  ASSERT_EQ(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(-1, 0, 0), far), 1);
  EXPECT_NEAR(far.x, 0, 1e-9);
  EXPECT_NEAR(far.y, 0, 1e-9) << "the first of the tied vertices";
}

TEST(KvPolyFarPoint, AnArcBulgingBeyondItsEnds) {
  AcGePoint3d far;
  // A half circle over the top edge, from (1000, 1000) to (0, 1000) round (500, 1500).
  ASSERT_EQ(KvPoly::GetFarPoint(*makeSquare(1.0), AcGeVector3d(0, 1, 0), far), 1);
  EXPECT_NEAR(far.x, 500, 1e-6);
  EXPECT_NEAR(far.y, 1500, 1e-6);
}

TEST(KvPolyFarPoint, NoVerticesOrNoDirection_LeaveThePointAlone) {
  // The point starts away from the origin, so that a failed call which cleared or wrote it would
  // show.
  AcGePoint3d far(7, 7, 7);
  EXPECT_EQ(KvPoly::GetFarPoint(AcDbPolyline(), AcGeVector3d(1, 0, 0), far), 0);
  EXPECT_EQ(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(0, 0, 1), far), 0);
  EXPECT_EQ(far.x, 7);
}

TEST(KvPolyFarPoint, DistanceFormReadsHowFarThePointLies) {
  // The square's left edge lies at x 0: nothing to the left of the origin; moved left by 200, 200.
  EXPECT_NEAR(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(-1, 0, 0)), 0, 1e-9);
  auto square = makeSquare(0);
  for (unsigned i = 0; i < square->numVerts(); ++i) {
    AcGePoint2d pt;
    square->getPointAt(i, pt);
    square->setPointAt(i, AcGePoint2d(pt.x - 200, pt.y));
  }
  EXPECT_NEAR(KvPoly::GetFarPoint(*square, AcGeVector3d(-1, 0, 0)), 200, 1e-9);
  // The right edge now lies at x 800. Without bringing the direction to unit length first, the
  // result would be 1600.
  EXPECT_NEAR(KvPoly::GetFarPoint(*square, AcGeVector3d(2, 0, 0)), 800, 1e-9) << "the direction's length counts not";
  // A 0 is thus ambiguous in this form: it also comes back for a point level with the origin. The
  // form with a point tells the two apart by its return value.
  EXPECT_EQ(KvPoly::GetFarPoint(AcDbPolyline(), AcGeVector3d(1, 0, 0)), 0);
}

TEST(KvPolyOrientation, CounterClockwiseOutlinesAnd1OnlyForThem) {
  auto square = makeSquare(0);
  EXPECT_EQ(KvPoly::IsConterClock(*square), 1);
  AcDbPolyline reversed;
  for (int i = 3; i >= 0; --i) {
    AcGePoint2d pt;
    square->getPointAt(static_cast<unsigned>(i), pt);
    reversed.addVertexAt(reversed.numVerts(), pt);
  }
  reversed.setClosed(true);
  EXPECT_EQ(KvPoly::IsConterClock(reversed), 0);
  // Two vertices: only the arcs enclose anything (a half circle below the chord, a flatter arc
  // back above it).
  AcDbPolyline lens;
  // The half circle adds about 392,700 to the signed area and the arc of bulge -0.2, 100 high,
  // takes about 67,200 away, so the sum stays positive. The vertices alone would give 0.
  lens.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  lens.addVertexAt(1, AcGePoint2d(1000, 0), -0.2);
  lens.setClosed(true);
  EXPECT_EQ(KvPoly::IsConterClock(lens), 1);
  // A 0 does not prove a clockwise outline, since an empty one gives it too.
  EXPECT_EQ(KvPoly::IsConterClock(AcDbPolyline()), 0);
}

TEST(KvPolyCreate, PointsAndBulgesMakeANewPolylineOrNone) {
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  pts.append(AcGePoint3d(0, 0, 30));
  bulges.append(0.5);
  EXPECT_EQ(KvPoly::CreatePoly(pts, bulges, 1), nullptr) << "one point";
  pts.append(AcGePoint3d(1000, 0, 30));
  EXPECT_EQ(KvPoly::CreatePoly(pts, bulges, 1), nullptr) << "a bulge missing";
  bulges.append(0.0);
  // The caller owns the new polyline, which belongs to no drawing, so a unique_ptr deletes it.
  std::unique_ptr<AcDbPolyline> poly(KvPoly::CreatePoly(pts, bulges, 1));
  ASSERT_NE(poly, nullptr);
  EXPECT_TRUE(poly->isClosed());
  EXPECT_EQ(poly->numVerts(), 2u);
  EXPECT_EQ(poly->elevation(), 30);
  double bulge = 0;
  poly->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.5);
  std::unique_ptr<AcDbPolyline> open(KvPoly::CreatePoly(pts, bulges, 0));
  EXPECT_FALSE(open->isClosed());
}

} // namespace

