// What the calculation reads of members beyond their outline: the pieces of a door-frame wall,
// the facing and centre of an opening, the single pits of a pit object and a member's level.
#include "EntityTestSupport.h"
#include "cad/AcDbExtents.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcMembers.h"

namespace enttest {
namespace {

// The lower left and upper right corners in plan; z is dropped.
struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const AcDbPolyline& poly)
{
    AcDbExtents e;
    poly.getGeomExtents(e);
    return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
}

// Compares extents only, so the order of the vertices and the point where the outline starts do
// not matter. The label tells which of several outlines in a test failed.
void expectBox(const AcDbPolyline& poly, Box expected, const char* what)
{
    const Box got = boxOf(poly);
    EXPECT_NEAR(got.x0, expected.x0, 1e-6) << what;
    EXPECT_NEAR(got.y0, expected.y0, 1e-6) << what;
    EXPECT_NEAR(got.x1, expected.x1, 1e-6) << what;
    EXPECT_NEAR(got.y1, expected.y1, 1e-6) << what;
}

// A door-frame wall along y from (0, 0) to (0, 4000), 300 thick, 3000 high, its hole 1200 wide
// and 2000 high standing 500 above its bottom.
std::unique_ptr<CKvAcMKQ> frameWall()
{
    // The wall is not put into a drawing, so the caller owns it and can use it without opening it.
    auto wall = std::make_unique<CKvAcMKQ>();
    CKvAcMKQ& mkq = *wall;
    mkq.SetBorder(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4000, 0)));
    mkq.SetWidth(300);
    mkq.SetDiBG(-3000);
    mkq.SetDingBG(0);
    mkq.SetRfqWidth(1200);
    mkq.SetRfqHeight(2000);
    mkq.SetRfqBottom(500);
    return wall;
}

TEST(CalcReadings, DoorFrameWallIsTwoPolesAndTwoBandsAroundItsHole)
{
    auto wall = frameWall();
    CKvAcMKQ& mkq = *wall;
    // The insertion point is the middle of the axis, and the hole is centred there: 1200 wide
    // around y = 2000, it runs from 1400 to 2600. The poles take what is left on either side, 0 to
    // 1400 and 2600 to 4000.
    EXPECT_EQ(mkq.GetInsertPt(), AcGePoint3d(0, 2000, 0));
    EXPECT_TRUE(mkq.GetVctX().isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(mkq.GetVctY().isEqualTo(-AcGeVector3d::kXAxis)) << "the axis's left normal";
    AcDbPolyline outline, left, right, top, bottom, hole, face;
    AcGePoint3d pt;
    ASSERT_TRUE(mkq.GetBoundWithPt(outline, pt));
    EXPECT_EQ(pt, mkq.GetInsertPt());
    expectBox(outline, {-150, 0, 150, 4000}, "outline");
    ASSERT_TRUE(mkq.GetLeftPolePoly(left));
    expectBox(left, {-150, 0, 150, 1400}, "pole at the start");
    ASSERT_TRUE(mkq.GetRightPolePoly(right));
    expectBox(right, {-150, 2600, 150, 4000}, "pole at the end");
    double above = 0, below = 0;
    // Both bands cover the same box in plan, that of the hole, so only the heights returned beside
    // them tell them apart.
    ASSERT_TRUE(mkq.GetTopPoly(top, above));
    ASSERT_TRUE(mkq.GetBtmPoly(bottom, below));
    expectBox(top, {-150, 1400, 150, 2600}, "band above");
    expectBox(bottom, {-150, 1400, 150, 2600}, "band below");
    EXPECT_EQ(above, 500) << "3000 high, less 500 below and 2000 of hole";
    EXPECT_EQ(below, 500);
    // The point (100, 1000) falls on the axis at (0, 1000), and half the hole's width to each side
    // gives y from 400 to 1600.
    ASSERT_TRUE(mkq.GetHolePolyForRFQ(AcGePoint3d(100, 1000, 0), hole));
    expectBox(hole, {-150, 400, 150, 1600}, "hole at the axis point nearest the point");
    // This outline is in the wall's own face: x is the distance along the axis and y the height
    // above the wall's bottom, so the hole stands from 500 to 500 + 2000 = 2500.
    ASSERT_TRUE(mkq.GetSpecialHolePly(pt, face));
    expectBox(face, {1400, 500, 2600, 2500}, "hole on the wall's face");
    EXPECT_EQ(mkq.GetJmDirc(), 0);
}

TEST(CalcReadings, HoleAsWideAsTheWallLeavesNoPoles)
{
    auto wall = frameWall();
    CKvAcMKQ& mkq = *wall;
    // The hole is now as long as the axis, so each pole would have length 0; the getters answer 0
    // and leave the polylines empty.
    mkq.SetRfqWidth(4000);
    // 500 below and 3500 of hole make 4000 in a wall 3000 high, which would leave -1000 above; the
    // height is held at 0 and the band is still given.
    mkq.SetRfqHeight(3500);
    AcDbPolyline left, right, top;
    // Starts at -1 so that the 0 expected below must have been written by the call.
    double above = -1;
    EXPECT_EQ(mkq.GetLeftPolePoly(left), 0);
    EXPECT_EQ(mkq.GetRightPolePoly(right), 0);
    EXPECT_EQ(left.numVerts(), 0u);
    ASSERT_TRUE(mkq.GetTopPoly(top, above));
    EXPECT_EQ(above, 0) << "a hole reaching over the top leaves no band of negative height";
}

TEST(CalcReadings, OpeningCentreAndFacing)
{
    CKvAcDoor door;
    door.SetBorder(CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(2000, 0, 0)));
    EXPECT_EQ(door.GetLCenter(), AcGePoint3d(1500, 0, 0));
    EXPECT_EQ(door.GetKQDirc(), 0);
    door.SetKQDirc(3);
    EXPECT_EQ(door.GetKQDirc(), 3);
}

TEST_F(EntityTest, SinglePitsKeepOutlineBottomAndSlopesBesideTheirDepth)
{
    auto* pits = new CKvAcSTJSJ;
    // The two overloads store different things: this one a depth and a handle without an outline,
    // the other a whole data object with a bottom and slopes but no depth.
    pits->AppendSingleJSJ(-2300, L"2A");
    CKvSingleJSJData pit;
    pit.m_outline.SetPoly(*rectangle(0, 0, 1000, 800));
    pit.m_mjHandle = L"2B";
    pit.m_bottom = -2600;
    // Two different slopes, so that a change in their order would be seen.
    pit.m_pitches.append(0.5);
    pit.m_pitches.append(0.25);
    pits->AppendSingleJSJ(pit);
    const AcDbObjectId id = reloaded(append(pits));

    Opened<CKvAcSTJSJ> back(id);
    ASSERT_TRUE(back.get());
    ASSERT_EQ(back->GetSingleJSJNum(), 2);
    EXPECT_EQ(back->GetDepthAt(0), -2300);
    EXPECT_EQ(back->GetDepthAt(1), 0) << "a pit given by its outline carries no depth value";
    CKvSingleJSJData first, second;
    ASSERT_TRUE(back->GetSingleJSJDataAt(0, first));
    AcDbPolyline none;
    EXPECT_EQ(first.GetPLine().GetPoly(none), 0);
    EXPECT_EQ(first.GetMjHdl(), CString(L"2A"));
    ASSERT_TRUE(back->GetSingleJSJDataAt(1, second));
    AcDbPolyline outline;
    ASSERT_TRUE(second.GetPLine().GetPoly(outline));
    EXPECT_TRUE(outline.isClosed());
    expectBox(outline, {0, 0, 1000, 800}, "outline");
    EXPECT_EQ(second.GetBottomBG(), -2600);
    AcGeDoubleArray slopes;
    second.GetPitches(slopes);
    ASSERT_EQ(slopes.length(), 2);
    EXPECT_EQ(slopes[1], 0.25);

    // With two pits the valid indexes are 0 and 1. An index just past either end answers 0 and
    // leaves the output as it was, which the 7 shows.
    CKvSingleJSJData untouched;
    untouched.m_bottom = 7;
    EXPECT_EQ(back->GetSingleJSJDataAt(2, untouched), 0);
    EXPECT_EQ(back->GetSingleJSJDataAt(-1, untouched), 0);
    EXPECT_EQ(untouched.m_bottom, 7);
}

TEST_F(EntityTest, LevelIsZeroUntilSetAndIsFiled)
{
    auto* column = new CKvAcPole;
    EXPECT_EQ(column->GetLevel(), 0);
    column->SetLevel(2);
    const AcDbObjectId id = reloaded(append(column));
    Opened<CKvAcPole> back(id);
    ASSERT_TRUE(back.get());
    EXPECT_EQ(back->GetLevel(), 2);
}

} // namespace
} // namespace enttest
