/*
 * Checks plane geometry helpers on figures whose answers can be worked out by hand: lengths,
 * centres and bulges of arcs, signed distances along a direction, and outlines that are crossed,
 * offset or built as an arch. No drawing is opened; the outlines are local polylines, with
 * setRectangle supplying the corners and vertex reading one back. Lengths and areas are compared
 * within a small tolerance, while the int answers are compared exactly, as they carry either
 * success (1 or 0) or a count of crossings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector3d.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/geometry/GeBorder.h"
#include "TestPolylines.h"

namespace {

using testpolylines::setRectangle;

AcGePoint2d vertex(const AcDbPolyline& poly, unsigned int i)
{
    AcGePoint2d p;
    poly.getPointAt(i, p);
    return p;
}

} // namespace

TEST(KvFunGeo, LengthAndOrigin_HalfCircleAndStraight)
{
    AcGePoint3d a(0, 0, 0), b(2000, 0, 0);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle: chord 2000,
    // radius 1000, length 1000 pi. Bulge 0 is the straight segment itself.
    EXPECT_NEAR(KvFun::geo::GetLenth(a, b, 1.0), 1000.0 * std::numbers::pi, 1e-6);
    EXPECT_NEAR(KvFun::geo::GetLenth(a, b, 0.0), 2000.0, 1e-9);
    EXPECT_TRUE(KvFun::geo::GetOrigin(a, b, 1.0).isEqualTo(AcGePoint3d(1000, 0, 0)));
    // A quarter arc turning left from (0,0) to (1000,1000) has its centre at (0, 1000).
    EXPECT_TRUE(KvFun::geo::GetOrigin(a, AcGePoint3d(1000, 1000, 0), std::tan(std::numbers::pi / 8))
                    .isEqualTo(AcGePoint3d(0, 1000, 0)));
}

TEST(KvFunGeo, Bulge_CounterClockwiseAboutTheNormal)
{
    const AcGePoint3d c(0, 0, 0), east(1000, 0, 0), north(0, 1000, 0);
    // East to north is a quarter turn, so the bulge is tan(90/4 degrees) = tan(pi/8). North to
    // east goes on the same way round for 270 degrees, hence tan(3 pi/8) and not a negative
    // quarter turn.
    EXPECT_NEAR(KvFun::geo::GetBulge(east, north, c, AcGeVector3d::kZAxis), std::tan(std::numbers::pi / 8), 1e-12);
    EXPECT_NEAR(KvFun::geo::GetBulge(north, east, c, AcGeVector3d::kZAxis), std::tan(3 * std::numbers::pi / 8), 1e-12);
    // About the reversed normal the same two points are 270 degrees apart, and the sign turns
    // negative because that sweep is clockwise in plan.
    EXPECT_NEAR(KvFun::geo::GetBulge(east, north, c, -AcGeVector3d::kZAxis), -std::tan(3 * std::numbers::pi / 8),
                1e-12);
    // A point lying on the centre has no angle, so the answer is exactly 0.
    EXPECT_EQ(KvFun::geo::GetBulge(c, north, c, AcGeVector3d::kZAxis), 0.0);
}

TEST(KvFunGeo, ProjectionDist_SignedAlongDirectionInPlan)
{
    AcGePoint3d base(100, 100, 0);
    // The first case steps (300, 800, 50) from the base; only the 300 along x counts.
    struct Case {
        AcGeVector3d dir;
        AcGePoint3d pt;
        double expected;
    } cases[] = {
        {{1, 0, 0}, {400, 900, 50}, 300.0},
        {{-10, 0, 0}, {400, 900, 0}, -300.0},   // against the direction, unit length not needed
        {{0, 1, 5}, {100, 50, 0}, -50.0},       // the direction's z does not count
        {{0, 0, 1}, {500, 500, 0}, 0.0},        // no plan direction
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KvFun::geo::GetProjectionDist(base, c.dir, c.pt), c.expected, 1e-9);
}

TEST(CKVGeoOpr, IntersectPoly_EachCrossingOnceAlsoAtVertices)
{
    AcDbPolyline square;
    setRectangle(square, 0, 0, 1000, 1000);
    AcGePoint3dArray pts;
    // A centre line ending inside crosses the outline once.
    EXPECT_EQ(CKVGeoOpr::IntersectPoly(square, CGeBorder({-500, 500, 0}, {500, 500, 0}), pts), 1);
    EXPECT_TRUE(pts[0].isEqualTo(AcGePoint3d(0, 500, 0)));
    // A diagonal through two corners: each corner once though two edges meet there.
    EXPECT_EQ(CKVGeoOpr::IntersectPoly(square, CGeBorder({-100, -100, 0}, {1100, 1100, 0}), pts), 2);
    AcDbPolyline other;
    setRectangle(other, 500, 500, 1500, 1500);
    // The squares overlap in one corner and cross at (1000, 500) and (500, 1000).
    EXPECT_EQ(CKVGeoOpr::IntersectPoly(square, other, pts), 2);
    // A segment wholly inside touches no edge, so being within the outline is not a crossing.
    EXPECT_EQ(CKVGeoOpr::IntersectPoly(square, CGeBorder({200, 200, 0}, {300, 300, 0}), pts), 0);
}

TEST(CKVGeoOpr, MoveSimplePoly_OutwardsPositiveInwardsNegativeWhicheverWayRound)
{
    AcDbPolyline ccw, cw;
    setRectangle(ccw, 0, 0, 1000, 400);
    for (int i = 3; i >= 0; --i)
        cw.addVertexAt(cw.numVerts(), vertex(ccw, static_cast<unsigned int>(i)));
    // A new polyline is open; without this the reversed copy would lack its fourth edge.
    cw.setClosed(true);
    for (const AcDbPolyline* poly : {&ccw, &cw}) {
        AcDbPolyline grown, shrunk;
        ASSERT_EQ(CKVGeoOpr::MoveSimplePoly_Spec(*poly, 50, grown), 1);
        ASSERT_EQ(CKVGeoOpr::MoveSimplePoly_Spec(*poly, -5.0, shrunk), 1);
        double area = 0;
        grown.getArea(area);
        // Every side moves, so each dimension changes by twice the distance: 1000 + 2*50 by 400 +
        // 2*50.
        EXPECT_NEAR(area, 1100.0 * 500.0, 1e-6);
        shrunk.getArea(area);
        EXPECT_NEAR(area, 990.0 * 390.0, 1e-6);
    }
    // Shrinking past the middle fails and leaves the outline as it was.
    AcDbPolyline poly;
    setRectangle(poly, 0, 0, 1000, 400);
    // The middle is only 200 from the long sides, so 300 inwards leaves no outline.
    EXPECT_EQ(CKVGeoOpr::MoveSimplePoly_Spec(poly, -300), 0);
    EXPECT_TRUE(vertex(poly, 2).isEqualTo(AcGePoint2d(1000, 400)));
}

TEST(CKVGeoOpr, MovePoly_PerEdgeLengthensTheEndsOnly)
{
    // A beam outline whose sides 0-1 and 2-3 are the long ones.
    AcDbPolyline beam;
    setRectangle(beam, 0, 0, 6000, 300);
    // Entry i moves the edge that starts at vertex i. The 5s thus belong to the ends at x = 6000
    // and x = 0, and the beam grows to 6010 at unchanged width.
    AcGeDoubleArray dists;
    for (double d : {0.0, 5.0, 0.0, 5.0})
        dists.append(d);
    ASSERT_EQ(CKVGeoOpr::MovePoly_Spec(beam, dists), 1);
    ASSERT_EQ(beam.numVerts(), 4u);
    EXPECT_TRUE(vertex(beam, 0).isEqualTo(AcGePoint2d(-5, 0)));
    EXPECT_TRUE(vertex(beam, 2).isEqualTo(AcGePoint2d(6005, 300)));
}

TEST(CKVGeoOpr, GongPoly_ArchRisesByItsHeightInTheProfile)
{
    AcDbPolyline poly;
    AcGePoint3d s(0, 0, 3000), e(8000, 0, 3000);
    ASSERT_EQ(CKVGeoOpr::GetGongPoly(s, e, 1000, poly), 1);
    ASSERT_EQ(poly.numVerts(), 2u);
    EXPECT_FALSE(poly.closed());
    // The elevation of the end points becomes y in the profile.
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0, 3000)));
    EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(8000, 3000)));
    double bulge = 0;
    poly.getBulgeAt(0, bulge);
    CGeBorder arc({0, 3000, 0}, {8000, 3000, 0}, bulge);
    EXPECT_NEAR(arc.GetPointLCent().y, 4000.0, 1e-6);
    // The arch's centre as the arch-span measure finds it.
    AcGePoint3d o = KvFun::geo::GetOrigin({0, 3000, 0}, {8000, 3000, 0}, bulge);
    // With c = 8000 and h = 1000 this is (16000000 + 1000000) / 2000 = 8500, which puts the centre
    // at (4000, -4500).
    EXPECT_NEAR(o.distanceTo(AcGePoint3d(0, 3000, 0)), 8500.0, 1e-6); // r = (c^2/4 + h^2) / 2h

    EXPECT_EQ(CKVGeoOpr::GetGongPoly(s, e, 0.0, poly), 0);
    EXPECT_EQ(CKVGeoOpr::GetGongPoly(s, s, 1000, poly), 0);
}
