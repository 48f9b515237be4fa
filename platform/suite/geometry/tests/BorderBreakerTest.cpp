/*
 * Checks how CLineBreaker splits drawn curves into borders: one curve's segments stay whole even
 * where they cross each other, while different curves cut one another. The fixture stores entities
 * in a database's model space and returns their ids; a test passes these to AppendId, then calls
 * BreakAll for the pieces. The last test chains borders into a polyline without a database.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "cad/AcDbArc.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/BorderBreaker.h"
#include "suite/geometry/KvDbPLine.h"

namespace {

class BorderBreakerTest : public ::testing::Test {
protected:
  // The entity must come from new: once appended it belongs to the database, so it is closed here,
  // not deleted, and can be opened again by id.
  AcDbObjectId append(AcDbEntity *entity) {
    AcDbBlockTableRecord *space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }
  AcDbDatabase db;
};

} // namespace

TEST_F(BorderBreakerTest, OneShape_BreaksIntoItsOwnSegmentsEvenWhereTheyCross) {
  // A hooked bar whose last segment crosses its first: still three segments.
  auto *bar = new AcDbPolyline;
  bar->addVertexAt(0, AcGePoint2d(0, 0));
  bar->addVertexAt(1, AcGePoint2d(1000, 0));
  bar->addVertexAt(2, AcGePoint2d(1000, 500));
  bar->addVertexAt(3, AcGePoint2d(500, -200));
  AcDbObjectId id = append(bar);
  CLineBreaker breaker;
  EXPECT_EQ(breaker.AppendId(id), 3);
  CArray<CGeBorder> borders;
  ASSERT_EQ(breaker.BreakAll(borders), 3);
  EXPECT_NEAR(borders[0].GetLength(), 1000.0, 1e-9);
  EXPECT_EQ(borders[2].GetAttachObj(), id);
}

TEST_F(BorderBreakerTest, DifferentCurves_CutEachOtherAtCrossingsNotAtTouchingEnds) {
  AcDbObjectId a = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2000, 0, 0)));
  AcDbObjectId b = append(new AcDbLine(AcGePoint3d(500, -500, 0), AcGePoint3d(500, 500, 0)));
  // A half circle from (2000, 0) round to (0, 0) above the first line: it only touches its ends.
  AcDbObjectId c = append(new AcDbArc(AcGePoint3d(1000, 0, 0), 1000.0, 0.0, std::numbers::pi));
  CLineBreaker breaker;
  EXPECT_EQ(breaker.AppendId(a) + breaker.AppendId(b) + breaker.AppendId(c), 3);
  CArray<CGeBorder> pieces;
  // Line a splits at x = 500 into 500 and 1500, b into two halves, and the arc stays whole: 2 + 2
  // + 1 = 5. There the arc is about 866 high, above b's end at 500.
  ASSERT_EQ(breaker.BreakAll(pieces), 5);
  EXPECT_NEAR(pieces[0].GetLength(), 500.0, 1e-9);
  EXPECT_NEAR(pieces[1].GetLength(), 1500.0, 1e-9);
  EXPECT_EQ(pieces[1].GetAttachObj(), a);
  EXPECT_NEAR(pieces[4].GetLength(), 1000.0 * std::numbers::pi, 1e-6);
  EXPECT_TRUE(pieces[4].GetPointLCent().isEqualTo(AcGePoint3d(1000, 1000, 0)));
}

TEST_F(BorderBreakerTest, AppendId_NothingFromOtherObjectsOrNullIds) {
  CLineBreaker breaker;
  EXPECT_EQ(breaker.AppendId(AcDbObjectId()), 0);
  // This id is valid but names a block table record, not a curve.
  EXPECT_EQ(breaker.AppendId(db.modelSpaceId()), 0);
  CArray<CGeBorder> pieces;
  EXPECT_EQ(breaker.BreakAll(pieces), 0);
}

TEST(KvDbPLine, TakesTheChainOfASpan) {
  CArray<CGeBorder> chain;
  chain.Add(CGeBorder({0, 0, 0}, {3000, 0, 0}));
  chain.Add(CGeBorder({3000, 0, 0}, {6000, 0, 0}, 0.2));
  KvDbPLine outline;
  // The two borders share the point at 3000, so they give three vertices, not four.
  EXPECT_EQ(AreaOpr::GetPlFromBorder(chain, outline), 3);
}
