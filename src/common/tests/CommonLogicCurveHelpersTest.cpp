/*
 * Checks the curve and point helpers against results worked out by hand, mostly on the unit circle
 * or on short axis-parallel segments. All but the last test work on plain values or on entities
 * that live in memory only, so the test itself deletes the curves it is handed. The chained
 * borders are read by object id and therefore need the drawing fixture.
 */
#include "common/CommonLogic_CurveHelpers.h"

#include "CommonLogicDrawing.h"

#include "cad/AcDbArc.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeBorder.h"

#include <cmath>
#include <numbers>

using namespace CommonLogic;

namespace {

constexpr double kPi = std::numbers::pi;

// A bulge is the tangent of a quarter of the swept angle, positive when counter-clockwise. A half
// circle gives tan(45°) = 1, a quarter tan(22.5°), about 0.414, and three quarters tan(67.5°),
// about 2.414.
TEST(GetArcBulge3Pt, MinorMajorAndClockwiseArcs)
{
    struct Case {
        AcGePoint3d start, middle, end;
        double bulge;
    };
    // About 0.7071, which puts (r, r) on the unit circle at 45 degrees, between the ends of the
    // quarter arc.
    const double r = std::sqrt(0.5);
    // The middle point need not be halfway: in the three-quarter case it lies at 180 of the 270
    // degrees. It only settles which way round the arc goes.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 1.0},                      // half circle, counter-clockwise
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, -1.0},                     // the same, clockwise
        {{1, 0, 0}, {r, r, 0}, {0, 1, 0}, std::tan(kPi / 8)},         // quarter
        {{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, std::tan(3 * kPi / 8)},   // three quarters
        {{0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, -std::tan(3 * kPi / 8)},  // three quarters, clockwise
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.bulge, GetArcBulge3Pt(c.start, c.middle, c.end), 1e-9) << c.bulge;
}

TEST(MakeSegmentCurve, ArcAboveTheToleranceElseAFlatLine)
{
    // Bulge 1 over a chord of length 2 is a half circle about the origin with radius 1, running
    // from angle 0 to pi.
    AcDbCurve* curve = MakeSegmentCurve(AcGePoint3d(1, 0, 0), AcGePoint3d(-1, 0, 0), 1.0, 0.0001);
    auto* arc = AcDbArc::cast(curve);
    ASSERT_NE(nullptr, arc);
    EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_NEAR(1.0, arc->radius(), 1e-9);
    EXPECT_NEAR(0.0, arc->startAngle(), 1e-9);
    EXPECT_NEAR(kPi, arc->endAngle(), 1e-9);
    // The curve was never added to a drawing, so the test owns it.
    delete curve;

    // The bulge 0.00001 is below the tolerance 0.0001, so a line comes back. Both ends had z = 5,
    // and the line lies at z = 0.
    curve = MakeSegmentCurve(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 5), 0.00001, 0.0001);
    auto* line = AcDbLine::cast(curve);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(AcGePoint3d(10, 0, 0), line->endPoint());
    delete curve;
}

TEST(ExplodePolyToCurves, OneCurvePerSegmentTheClosingOneToo)
{
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(0, 0));
    // A vertex's bulge belongs to the segment that starts there, so the arc runs from vertex 1 to
    // vertex 2 and is curves[1].
    poly.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    poly.addVertexAt(2, AcGePoint2d(10, 10));
    // Closing adds the segment from the last vertex back to the first: three vertices give three
    // curves instead of two.
    poly.setClosed(true);
    AcArray<AcDbCurve*> curves;
    ASSERT_EQ(1, ExplodePolyToCurves(poly, curves));
    ASSERT_EQ(3, curves.length());
    EXPECT_NE(nullptr, AcDbLine::cast(curves[0]));
    EXPECT_NE(nullptr, AcDbArc::cast(curves[1]));
    EXPECT_NE(nullptr, AcDbLine::cast(curves[2]));
    for (int i = 0; i < curves.length(); ++i)
        delete curves[i];

    // One vertex makes no segment, so the answer is 0 and there is nothing to delete.
    AcDbPolyline single;
    single.addVertexAt(0, AcGePoint2d(0, 0));
    AcArray<AcDbCurve*> none;
    EXPECT_EQ(0, ExplodePolyToCurves(single, none));
}

TEST(HasDistinctVertices, CoincidentVerticesCountAsOne)
{
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_EQ(0, HasDistinctVertices(poly));
    // A gap of 1e-7 still counts as the same point; the vertex one unit away below is the first
    // distinct one.
    poly.addVertexAt(1, AcGePoint2d(1, 1 + 1e-7));
    EXPECT_EQ(0, HasDistinctVertices(poly));
    poly.addVertexAt(2, AcGePoint2d(2, 1));
    EXPECT_EQ(1, HasDistinctVertices(poly));
}

TEST(PolyStartTangent, StraightAndArcFirstSegments)
{
    AcDbPolyline poly;
    AcGeVector3d dir;
    // No vertices yet, hence no first segment and no tangent.
    EXPECT_EQ(0, GetPolyStartTangent(poly, AcGePoint3d(), dir));
    poly.addVertexAt(0, AcGePoint2d(0, 0));
    poly.addVertexAt(1, AcGePoint2d(10, 0));
    ASSERT_EQ(1, GetPolyStartTangent(poly, AcGePoint3d(0, 0, 0), dir));
    // The direction of a straight segment keeps its length, here 10; it is not a unit vector.
    EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(10, 0, 0)));

    // Counter-clockwise half circle from (1,0) to (-1,0): at (1,0) it runs along +y.
    AcDbPolyline arc;
    arc.addVertexAt(0, AcGePoint2d(1, 0), 1.0);
    arc.addVertexAt(1, AcGePoint2d(-1, 0));
    ASSERT_EQ(1, GetPolyStartTangent(arc, AcGePoint3d(1, 0, 0), dir));
    EXPECT_NEAR(0.0, dir.x, 1e-9);
    EXPECT_NEAR(1.0, dir.y, 1e-9);
}

TEST(PointHelpers, MoveRotateAndExtents)
{
    AcGePoint3d pt(1, 1, 0);
    EXPECT_EQ(AcGePoint3d(3, 1, 0), MovePointBy(pt, AcGeVector3d(2, 0, 0)));
    // The point is moved in place as well as returned, so the next move starts from (3, 1).
    EXPECT_EQ(AcGePoint3d(3, 1, 0), pt);
    AcGeVector3d dir(0, 4, 0);
    EXPECT_TRUE(MovePointAlong(pt, dir, 2.0).isEqualTo(AcGePoint3d(3, 3, 0)));
    // The direction is changed too: its length becomes the distance moved, so (0, 4) turns into
    // (0, 2).
    EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(0, 2, 0)));

    // ref at 90 degrees: v turns by -90 degrees.
    AcGeVector3d v(1, 0, 0);
    RotateByVectorAngle(v, AcGeVector3d(0, 5, 0));
    EXPECT_NEAR(0.0, v.x, 1e-9);
    EXPECT_NEAR(-1.0, v.y, 1e-9);

    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    // A single point spans no extents, so even that same point is not inside.
    EXPECT_EQ(0, IsPtInPointsExtents(AcGePoint3d(0, 0, 0), pts));
    pts.append(AcGePoint3d(10, 5, 0));
    EXPECT_EQ(1, IsPtInPointsExtents(AcGePoint3d(10, 5, 0), pts)); // bounds included
    EXPECT_EQ(0, IsPtInPointsExtents(AcGePoint3d(10.01, 5, 0), pts));
}

class ChainedBorderEnds : public CommonLogicDrawing {};

TEST_F(ChainedBorderEnds, TurnsEachBorderToFollowThePreviousEnd)
{
    AcDbObjectIdArray ids;
    ids.append(append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
    ids.append(append(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(10, 0, 0)))); // runs back
    ids.append(append(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0))));
    AcGePoint3dArray begins, ends;
    AcArray<int> kept;
    ASSERT_EQ(1, GetChainedBorderEnds(ids, begins, ends, kept));
    ASSERT_EQ(3, kept.length());
    // 1 means the border kept its direction and 0 that it was turned. The second line is drawn
    // from (10,10) to (10,0), but the first one ended at (10,0), so its ends are swapped.
    EXPECT_EQ(1, kept[0]);
    EXPECT_EQ(0, kept[1]);
    EXPECT_EQ(1, kept[2]);
    EXPECT_EQ(AcGePoint3d(10, 0, 0), begins[1]);
    EXPECT_EQ(AcGePoint3d(10, 10, 0), ends[1]);

    ids.append(append(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0)))); // null border
    AcGePoint3dArray b2, e2;
    AcArray<int> k2;
    // One border without length makes the whole chain fail, though the three before it are good.
    EXPECT_EQ(0, GetChainedBorderEnds(ids, b2, e2, k2));
}

} // namespace
