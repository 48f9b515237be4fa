// Polylines with bulges: points, parameters, distances, closest points, areas, offsets and edits,
// as the module's outline and rebar code asks them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "PointAssertions.h"
#include "PolylineAssertions.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGeLineSeg2d.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePlane.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A closed outline: the square 100 x 100 whose right side bulges out in a half circle of radius
// 50 about (100, 50), drawn counter-clockwise from the origin.
std::unique_ptr<AcDbPolyline> roundedOutline()
{
    auto p = std::make_unique<AcDbPolyline>();
    p->addVertexAt(0, AcGePoint2d(0, 0));
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is tan(45°), a half circle.
    // It is kept at the vertex where its side starts, and being positive it runs counter-clockwise
    // from (100, 0) through (150, 50) to (100, 100).
    p->addVertexAt(1, AcGePoint2d(100, 0), 1.0);
    p->addVertexAt(2, AcGePoint2d(100, 100));
    p->addVertexAt(3, AcGePoint2d(0, 100));
    p->setClosed(true);
    return p;
}

} // namespace

TEST(EntityPolylineTest, PointsParamsAndDistances_FollowTheArcSegments)
{
    auto p = roundedOutline();
    double endParam = 0;
    ASSERT_EQ(p->getEndParam(endParam), Acad::eOk);
    // The whole part of a parameter counts vertices and the fraction runs along the side after
    // them. Four vertices closed make four sides, so the end is 4, not 3.
    EXPECT_EQ(endParam, 4.0);

    AcGePoint3d pt;
    ASSERT_EQ(p->getPointAtParam(1.5, pt), Acad::eOk);
    // Half way along side 1 is the outermost point of the half circle, its centre (100, 50) moved
    // by the radius 50 in x.
    EXPECT_TRUE(near(pt, AcGePoint3d(150, 50, 0)));
    double param = 0;
    ASSERT_EQ(p->getParamAtPoint(AcGePoint3d(150, 50, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);
    // (50, 100) is half way along side 2, which runs from (100, 100) to (0, 100), hence 2.5.
    ASSERT_EQ(p->getParamAtPoint(AcGePoint3d(50, 100, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 2.5, 1e-12);

    double dist = 0;
    ASSERT_EQ(p->getDistAtParam(2.0, dist), Acad::eOk);
    // The straight bottom is 100 long and the half circle 50π, about 257.08 together; the middle
    // of the arc, used below, lies at 100 + 25π, about 178.54.
    EXPECT_NEAR(dist, 100 + 50 * kPi, 1e-9);
    ASSERT_EQ(p->getDistAtPoint(AcGePoint3d(150, 50, 0), dist), Acad::eOk);
    EXPECT_NEAR(dist, 100 + 25 * kPi, 1e-9);
    ASSERT_EQ(p->getParamAtDist(100 + 25 * kPi, param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);

    AcGePoint3d start, end;
    p->getStartPoint(start);
    p->getEndPoint(end);
    EXPECT_TRUE(near(start, end)) << "a closed polyline ends where it starts";
    // Past the end parameter 4 the answer is an error; being closed does not make the parameter
    // wrap round to 0.5.
    EXPECT_EQ(p->getPointAtParam(4.5, pt), Acad::eInvalidInput);
}

TEST(EntityPolylineTest, ParamAtPoint_FailsOffTheCurve)
{
    auto p = roundedOutline();
    double param = -1;
    // The points are one inside, the arc's centre, one 0.001 outside the arc and one left of the
    // outline. The centre also lies on the chord from (100, 0) to (100, 100), so taking the side
    // as straight would wrongly accept it.
    for (AcGePoint3d off : {AcGePoint3d(50, 50, 0), AcGePoint3d(100, 50, 0), AcGePoint3d(150.001, 50, 0),
                            AcGePoint3d(-1, 0, 0)}) {
        EXPECT_EQ(p->getParamAtPoint(off, param), Acad::eInvalidInput) << off.x << "," << off.y;
    }
    // A failed call leaves the caller's value as it was; param still holds the -1 it started with.
    EXPECT_EQ(param, -1.0);
}

TEST(EntityPolylineTest, ClosestPoint_OnArcsAndLines_AndBeyondTheEndsWhenExtended)
{
    auto p = roundedOutline();
    AcGePoint3d closest;
    ASSERT_EQ(p->getClosestPointTo(AcGePoint3d(200, 50, 0), closest), Acad::eOk);
    EXPECT_TRUE(near(closest, AcGePoint3d(150, 50, 0)));
    ASSERT_EQ(p->getClosestPointTo(AcGePoint3d(160, 130, 0), closest), Acad::eOk);
    // From the centre (100, 50) the point lies at (60, 80), a distance of 100, so the nearest
    // point of the circle is half of that away from the centre: (100 + 30, 50 + 40). It is 50
    // away, the arc's end (100, 100) about 67.
    EXPECT_TRUE(near(closest, AcGePoint3d(130, 90, 0))) << "on the half circle, nearer than its end";
    ASSERT_EQ(p->getClosestPointTo(AcGePoint3d(40, -7, 0), closest), Acad::eOk);
    EXPECT_TRUE(near(closest, AcGePoint3d(40, 0, 0)));

    AcDbPolyline open;
    open.addVertexAt(0, AcGePoint2d(0, 0));
    open.addVertexAt(1, AcGePoint2d(10, 0));
    // The last argument chooses whether the line goes on past its ends. The foot of the
    // perpendicular from (25, 3) is (25, 0), beyond the end at x = 10, so without extension the
    // end vertex itself is the answer.
    ASSERT_EQ(open.getClosestPointTo(AcGePoint3d(25, 3, 0), closest, false), Acad::eOk);
    EXPECT_TRUE(near(closest, AcGePoint3d(10, 0, 0)));
    ASSERT_EQ(open.getClosestPointTo(AcGePoint3d(25, 3, 0), closest, true), Acad::eOk);
    EXPECT_TRUE(near(closest, AcGePoint3d(25, 0, 0)));
}

TEST(EntityPolylineTest, Area_CountsTheBulges)
{
    auto p = roundedOutline();
    double area = 0;
    ASSERT_EQ(p->getArea(area), Acad::eOk);
    // The half disc adds π · 50² / 2, about 3927, to the square's 10000; with the bulge's sign
    // turned the same amount is taken away, leaving about 6073.
    EXPECT_NEAR(area, 100 * 100 + kPi * 50 * 50 / 2, 1e-6);

    p->setBulgeAt(1, -1.0); // the half circle bites into the square instead
    ASSERT_EQ(p->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 100 * 100 - kPi * 50 * 50 / 2, 1e-6);

    // The signed sum over these corners would be -600, so the answer has to be its absolute value.
    AcDbPolyline clockwise; // orientation does not change the area
    for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(0, 30), AcGePoint2d(20, 30), AcGePoint2d(20, 0)})
        clockwise.addVertexAt(clockwise.numVerts(), v);
    clockwise.setClosed(true);
    ASSERT_EQ(clockwise.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 600.0, 1e-9);
}

TEST(EntityPolylineTest, VertexEdits_InsertRemoveBulgeWidthAndIndexErrors)
{
    AcDbPolyline p;
    p.addVertexAt(0, AcGePoint2d(0, 0));
    p.addVertexAt(1, AcGePoint2d(20, 0));
    // Inserting at index 1 puts the new vertex between the two and moves (20, 0) to index 2. The
    // values after the point are the bulge, the start width and the end width.
    p.addVertexAt(1, AcGePoint2d(10, 5), 0.5, 2.0, 3.0);
    ASSERT_EQ(p.numVerts(), 3u);
    AcGePoint2d v;
    p.getPointAt(1, v);
    EXPECT_EQ(v, AcGePoint2d(10, 5));
    double bulge = 0, w0 = 0, w1 = 0;
    p.getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 0.5);
    EXPECT_EQ(p.setWidthsAt(2, 4.0, 6.0), Acad::eOk);
    p.getWidthsAt(2, w0, w1);
    EXPECT_EQ(w1, 6.0);
    EXPECT_EQ(p.segType(1), AcDbPolyline::kArc);
    EXPECT_EQ(p.segType(0), AcDbPolyline::kLine);
    EXPECT_EQ(p.segType(2), AcDbPolyline::kPoint) << "the last vertex of an open polyline";

    // Two vertices remain, at 0 and 1, so index 2 is the first one out of range for the calls that
    // follow.
    EXPECT_EQ(p.removeVertexAt(1), Acad::eOk);
    EXPECT_EQ(p.numVerts(), 2u);
    EXPECT_EQ(p.getPointAt(2, v), Acad::eInvalidIndex);
    EXPECT_EQ(p.setBulgeAt(5, 1.0), Acad::eInvalidIndex);
    EXPECT_EQ(p.removeVertexAt(2), Acad::eInvalidIndex);
    // Index 0 exists, so the refusal comes from the negative width and not from the index.
    EXPECT_EQ(p.setWidthsAt(0, -1.0, 0.0), Acad::eNegativeValueNotAllowed);

    double endParam = 0;
    p.getEndParam(endParam);
    // Two open vertices make one side. Closing adds the side back to the start, so the end
    // parameter goes from 1 to 2 without a vertex being added.
    EXPECT_EQ(endParam, 1.0);
    p.setClosed(true);
    p.getEndParam(endParam);
    EXPECT_EQ(endParam, 2.0);
}

TEST(EntityPolylineTest, SegmentsAsGeometry_LineAndArcOfTheirVertices)
{
    auto p = roundedOutline();
    AcGeCircArc2d arc;
    ASSERT_EQ(p->getArcSegAt(1, arc), Acad::eOk);
    EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(100, 50), AcGeTol()));
    EXPECT_NEAR(arc.radius(), 50.0, 1e-9);
    // Asking for the wrong kind of segment answers the same error as an index out of range, so a
    // caller has to look at segType to tell the two apart.
    EXPECT_EQ(p->getArcSegAt(0, arc), Acad::eInvalidIndex) << "segment 0 is straight";
    AcGeLineSeg2d line;
    // Side 3 runs from (0, 100) back to vertex 0 and exists only because the outline is closed.
    ASSERT_EQ(p->getLineSegAt(3, line), Acad::eOk) << "the closing segment";
    EXPECT_EQ(line.endPoint(), AcGePoint2d(0, 0));
}

TEST(EntityPolylineTest, OffsetCurves_AtZeroCopyAndOutwardGrow)
{
    auto p = roundedOutline();
    AcDbVoidPtrArray curves;
    ASSERT_EQ(p->getOffsetCurves(0.0, curves), Acad::eOk);
    ASSERT_EQ(curves.length(), 1);
    // The array holds plain void pointers to new objects that the caller has to delete; the
    // unique_ptr takes each one over as soon as it is known to be there.
    std::unique_ptr<AcDbPolyline> copy(static_cast<AcDbPolyline*>(curves[0]));
    ASSERT_EQ(copy->numVerts(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        AcGePoint2d a, b;
        double ba = 0, bb = 0;
        p->getPointAt(i, a);
        copy->getPointAt(i, b);
        p->getBulgeAt(i, ba);
        copy->getBulgeAt(i, bb);
        // Compared exactly, since at distance nought the vertices and bulges must come through
        // unchanged and not merely close.
        EXPECT_EQ(a, b) << i;
        EXPECT_EQ(ba, bb) << i;
    }
    EXPECT_TRUE(copy->isClosed());

    // A counter-clockwise outline grows to the right of its direction.
    AcDbPolyline square;
    for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100), AcGePoint2d(0, 100)})
        square.addVertexAt(square.numVerts(), v);
    square.setClosed(true);
    AcDbVoidPtrArray grown;
    ASSERT_EQ(square.getOffsetCurves(10.0, grown), Acad::eOk);
    std::unique_ptr<AcDbPolyline> bigger(static_cast<AcDbPolyline*>(grown[0]));
    double area = 0;
    bigger->getArea(area);
    // Each side moves out by 10, so the width and height grow by 20 to 120. The corner (0, 0) goes
    // to (-10, -10) and is still vertex 0.
    EXPECT_NEAR(area, 120.0 * 120.0, 1e-6);
    AcGePoint2d corner;
    bigger->getPointAt(0, corner);
    EXPECT_TRUE(corner.isEqualTo(AcGePoint2d(-10, -10), AcGeTol()));

    AcDbVoidPtrArray rounded;
    ASSERT_EQ(p->getOffsetCurves(10.0, rounded), Acad::eOk);
    std::unique_ptr<AcDbPolyline> roundedBigger(static_cast<AcDbPolyline*>(rounded[0]));
    AcGePoint3d far;
    // The outermost point of the half circle moves from x = 150 to 160 and still answers to
    // parameter 1.5, so the sides have kept their order.
    ASSERT_EQ(roundedBigger->getPointAtParam(1.5, far), Acad::eOk);
    EXPECT_TRUE(near(far, AcGePoint3d(160, 50, 0), 1e-9)) << "the half circle's radius grew by 10";
}

TEST(EntityPolylineTest, TransformBy_MovesVerticesAndKeepsTheShape)
{
    auto p = roundedOutline();
    ASSERT_EQ(p->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0))), Acad::eOk);
    AcGePoint3d pt;
    p->getPointAtParam(1.5, pt);
    // (150, 50) moved by (10, 20).
    EXPECT_TRUE(near(pt, AcGePoint3d(160, 70, 0)));

    // Mirrored in the plane x = 0, the bulge still bulges outwards and the area stays.
    ASSERT_EQ(p->transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
    // The point (160, 70) mirrors to (-160, 70) under the same parameter, so the mirroring keeps
    // the order of the vertices.
    p->getPointAtParam(1.5, pt);
    EXPECT_TRUE(near(pt, AcGePoint3d(-160, 70, 0)));
    double area = 0;
    p->getArea(area);
    EXPECT_NEAR(area, 100 * 100 + kPi * 50 * 50 / 2, 1e-6);
    double param = 0;
    EXPECT_EQ(p->getParamAtPoint(AcGePoint3d(-160, 70, 0), param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-9);

    ASSERT_EQ(p->transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
    p->getArea(area);
    // Lengths double and the area grows by 2², to about 55708; the tolerance is wider than above
    // to go with the larger number.
    EXPECT_NEAR(area, 4 * (100 * 100 + kPi * 50 * 50 / 2), 1e-5);
}

TEST(EntityPolylineTest, ReverseCurve_RunsTheOtherWayOverTheSameShape)
{
    // The middle vertex is the interesting one. The side 0 to 1 becomes the side from new vertex 1
    // to new vertex 2, so its data moves to index 1, its bulge changes sign because the arc is run
    // the other way, and its start and end widths change places.
    AcDbPolyline p;
    p.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 2.0);
    p.addVertexAt(1, AcGePoint2d(10, 0));
    p.addVertexAt(2, AcGePoint2d(10, 10));
    ASSERT_EQ(p.reverseCurve(), Acad::eOk);
    AcGePoint2d v;
    double bulge = 0, w0 = 0, w1 = 0;
    p.getPointAt(0, v);
    EXPECT_EQ(v, AcGePoint2d(10, 10));
    p.getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, -0.5);
    p.getWidthsAt(1, w0, w1);
    EXPECT_EQ(w0, 2.0);
    EXPECT_EQ(w1, 1.0);
}

TEST(EntityPolylineTest, GeomExtents_ReachTheVerticesAndTheArcsBulges)
{
    // bulges per vertex (index i bulges the segment from vertex i); the outline runs (0,0),
    // (100,0), (100,100), (0,100).
    struct Case {
        const char* name;
        double bulges[4];
        bool closed;
        AcGeVector3d normal;
        double elevation;
        AcGePoint3d min, max;
    };
    const AcGeVector3d up = AcGeVector3d::kZAxis, down = -AcGeVector3d::kZAxis;
    // A half circle on a side of 100 reaches 50 past it: the bottom to y = -50, the right side to
    // x = 150, the closing side to x = -50. In an open polyline the last vertex's bulge belongs to
    // no side, so it must not widen the box.
    const Case cases[] = {
        {"straight, open", {0, 0, 0, 0}, false, up, 0, {0, 0, 0}, {100, 100, 0}},
        {"straight, at a height", {0, 0, 0, 0}, true, up, 250, {0, 0, 250}, {100, 100, 250}},
        {"right side a half circle out", {0, 1, 0, 0}, true, up, 0, {0, 0, 0}, {150, 100, 0}},
        {"bottom a half circle out, open", {1, 0, 0, 0}, false, up, 0, {0, -50, 0}, {100, 100, 0}},
        {"closing side bulges only when closed", {0, 0, 0, 1}, false, up, 0, {0, 0, 0}, {100, 100, 0}},
        {"closing side out to the left", {0, 0, 0, 1}, true, up, 0, {-50, 0, 0}, {100, 100, 0}},
        {"a tiny bulge stays in the box", {0, 1e-14, 0, 0}, true, up, 0, {0, 0, 0}, {100, 100, 0}},
        // Seen from below, X runs the other way: the vertices land at x = 0 .. -100 and the half
        // circle still bulges outwards.
        {"seen from below", {0, 1, 0, 0}, true, down, 0, {-150, 0, 0}, {0, 100, 0}},
    };
    const AcGePoint2d corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const Case& c : cases) {
        AcDbPolyline p;
        for (unsigned i = 0; i < 4; ++i)
            p.addVertexAt(i, corners[i], c.bulges[i]);
        p.setClosed(c.closed);
        // Set after the vertices, whose coordinates are in the polyline's own plane. A new normal
        // therefore leaves the numbers alone and moves the points in the world.
        p.setNormal(c.normal);
        p.setElevation(c.elevation);
        AcDbExtents ext;
        ASSERT_EQ(p.getGeomExtents(ext), Acad::eOk) << c.name;
        EXPECT_TRUE(near(ext.minPoint(), c.min)) << c.name;
        EXPECT_TRUE(near(ext.maxPoint(), c.max)) << c.name;
    }

    AcDbPolyline single;
    single.addVertexAt(0, AcGePoint2d(7, 8));
    single.setElevation(3);
    AcDbExtents ext;
    // One vertex gives a box of no size at that point, lifted to the elevation. With no vertex
    // there is no box at all, and the call answers an error.
    ASSERT_EQ(single.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(near(ext.minPoint(), AcGePoint3d(7, 8, 3)));
    EXPECT_TRUE(near(ext.maxPoint(), AcGePoint3d(7, 8, 3)));
    EXPECT_EQ(AcDbPolyline().getGeomExtents(ext), Acad::eInvalidExtents);
}

// Vertices set at once make the polyline reset and addVertexAt for each make, and are read back at
// once as the getters read them one by one: from none to many vertices, over none or some before,
// with given, zero and negative widths (the constant width), with and without a constant width.
TEST(EntityPolylineTest, VerticesAtOnce_AreTheOnesAddedAndReadOneByOne)
{
    using Vertex = AcDbPolyline::Vertex;
    // The bulge follows i % 3 (straight, a quarter circle, a half circle the other way) and the
    // widths follow i % 4, so they meet in changing pairs. Vertex 1 is (-5.5, -0.25) with bulge
    // 0.41421356, start width 0.5 and end width -2.
    auto rowOf = [](unsigned n) {
        std::vector<Vertex> row;
        for (unsigned i = 0; i < n; ++i)
            row.push_back({AcGePoint2d(1.5 * i - 7, -0.25 * i * i), i % 3 == 1 ? 0.41421356 : (i % 3 == 2 ? -1.0 : 0.0),
                           i % 4 == 0 ? -1.0 : 0.5 * i, i % 4 == 1 ? -2.0 : (i % 4 == 2 ? 0.0 : 3.0)});
        return row;
    };
    for (unsigned n : {0u, 1u, 2u, 4u, 9u, 40u})
        for (unsigned before : {0u, 3u, 12u})
            for (double constantWidth : {0.0, 25.0})
                for (bool closed : {false, true}) {
                    const std::string what = "n " + std::to_string(n) + " before " + std::to_string(before) +
                                             " constant " + std::to_string(constantWidth) + (closed ? " closed" : "");
                    const std::vector<Vertex> row = rowOf(n);
                    AcDbPolyline added, set;
                    // Both polylines start from the same earlier state, whose bulges of 0.75 and
                    // widths of 9 must not show through in the new vertices.
                    for (AcDbPolyline* p : {&added, &set}) {
                        for (unsigned i = 0; i < before; ++i)
                            p->addVertexAt(i, AcGePoint2d(i, 100 + i), 0.75, 9.0, 9.0);
                        p->setConstantWidth(constantWidth);
                        p->setClosed(closed);
                    }
                    added.reset(false, 0);
                    // The index equals the number of vertices added so far, so each one goes to
                    // the end and the row keeps its order.
                    for (unsigned i = 0; i < n; ++i)
                        added.addVertexAt(i, row[i].point, row[i].bulge, row[i].startWidth, row[i].endWidth);
                    ASSERT_EQ(set.setVertices(row), Acad::eOk) << what;

                    ASSERT_EQ(set.numVerts(), added.numVerts()) << what;
                    EXPECT_EQ(set.closed(), closed) << what;
                    // Read at once as the getters of the one given each vertex in turn, and of itself.
                    EXPECT_TRUE(hasVertices(added, set.vertices())) << what;
                    EXPECT_TRUE(hasVertices(set, set.vertices())) << what;
                    double areaAdded = 0, areaSet = 0;
                    // Fewer than three vertices or an open outline are left out. The areas are
                    // compared exactly, since equal vertices go through the same arithmetic.
                    if (n > 2 && closed) {
                        added.getArea(areaAdded);
                        set.getArea(areaSet);
                        EXPECT_EQ(areaSet, areaAdded) << what;
                    }
                }
}
