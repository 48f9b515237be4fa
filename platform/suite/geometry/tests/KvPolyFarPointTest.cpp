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
  poly->addVertexAt(2, AcGePoint2d(1000, 1000), bulgeOfTopEdge);
  poly->addVertexAt(3, AcGePoint2d(0, 1000));
  poly->setClosed(true);
  poly->setElevation(50);
  return poly;
}


TEST(KvPolyFarPoint, TheVertexFarthestAlongTheDirection) {
  AcGePoint3d far;
  ASSERT_EQ(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(1, 1, 5), far), 1);
  EXPECT_NEAR(far.x, 1000, 1e-9);
  EXPECT_NEAR(far.y, 1000, 1e-9);
  EXPECT_NEAR(far.z, 50, 1e-9) << "on the outline's elevation";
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
  AcGePoint3d far(7, 7, 7);
  EXPECT_EQ(KvPoly::GetFarPoint(AcDbPolyline(), AcGeVector3d(1, 0, 0), far), 0);
  EXPECT_EQ(KvPoly::GetFarPoint(*makeSquare(0), AcGeVector3d(0, 0, 1), far), 0);
  EXPECT_EQ(far.x, 7);
}

} // namespace
