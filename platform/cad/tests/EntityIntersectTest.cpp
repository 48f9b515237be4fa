// intersectWith between the platform's curves in each extension mode, as the module intersects
// outlines with lines, rays and arcs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "cad/AcDbArc.h"
#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRay.h"

namespace {

std::vector<AcGePoint3d> crossings(const AcDbEntity& a, const AcDbEntity& b, AcDb::Intersect mode)
{
    AcGePoint3dArray points;
    EXPECT_EQ(a.intersectWith(&b, mode, points), Acad::eOk);
    std::vector<AcGePoint3d> result(points.asArrayPtr(), points.asArrayPtr() + points.length());
    std::sort(result.begin(), result.end(), [](const AcGePoint3d& p, const AcGePoint3d& q) {
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    return result;
}

bool same(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& expected)
{
    if (got.size() != expected.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].distanceTo(expected[i]) > 1e-7)
            return false;
    }
    return true;
}

std::string text(const std::vector<AcGePoint3d>& points)
{
    std::string s;
    for (const AcGePoint3d& p : points)
        s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s.empty() ? "none" : s;
}

} // namespace

TEST(EntityIntersectTest, LineAndLine_InEachMode)
{
    AcDbLine self(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbLine farAbove(AcGePoint3d(20, 5, 0), AcGePoint3d(20, 10, 0)); // x = 20, y from 5 to 10
    AcDbLine crossing(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
    AcDbLine shortOfSelf(AcGePoint3d(5, 2, 0), AcGePoint3d(5, 8, 0)); // stops above the line
    AcDbLine parallel(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0));
    struct Case {
        const char* name;
        const AcDbLine& other;
        AcDb::Intersect mode;
        std::vector<AcGePoint3d> expected;
    } cases[] = {
        {"crossing segments", crossing, AcDb::kOnBothOperands, {{5, 0, 0}}},
        {"argument short of this", shortOfSelf, AcDb::kOnBothOperands, {}},
        {"argument extended", shortOfSelf, AcDb::kExtendArg, {{5, 0, 0}}},
        {"only this extended", shortOfSelf, AcDb::kExtendThis, {}},
        {"this must reach the argument", farAbove, AcDb::kExtendThis, {}},
        {"both extended", farAbove, AcDb::kExtendBoth, {{20, 0, 0}}},
        {"parallel lines never cross", parallel, AcDb::kExtendBoth, {}},
    };
    for (const Case& c : cases) {
        std::vector<AcGePoint3d> got = crossings(self, c.other, c.mode);
        EXPECT_TRUE(same(got, c.expected)) << c.name << ": " << text(got);
    }
}

TEST(EntityIntersectTest, LineAndArc_PointsWithinTheArcOrOnItsCircleWhenExtended)
{
    // The upper half of the circle of radius 10 about the origin.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, std::numbers::pi);
    AcDbLine horizontal(AcGePoint3d(-20, 6, 0), AcGePoint3d(20, 6, 0));
    AcDbLine below(AcGePoint3d(-20, -6, 0), AcGePoint3d(20, -6, 0));
    EXPECT_TRUE(same(crossings(horizontal, arc, AcDb::kOnBothOperands), {{-8, 6, 0}, {8, 6, 0}}));
    EXPECT_TRUE(same(crossings(below, arc, AcDb::kOnBothOperands), {}));
    EXPECT_TRUE(same(crossings(below, arc, AcDb::kExtendArg), {{-8, -6, 0}, {8, -6, 0}}));
    EXPECT_TRUE(same(crossings(arc, below, AcDb::kExtendThis), {{-8, -6, 0}, {8, -6, 0}}));
    AcDbLine tangent(AcGePoint3d(-5, 10, 0), AcGePoint3d(5, 10, 0));
    EXPECT_TRUE(same(crossings(tangent, arc, AcDb::kOnBothOperands), {{0, 10, 0}})) << "a tangent touches once";
}

TEST(EntityIntersectTest, PolylineWithBulgeAndLine_CrossesStraightAndArcSegments)
{
    // A square 0..100 whose right side bulges out to x = 150.
    AcDbPolyline outline;
    outline.addVertexAt(0, AcGePoint2d(0, 0));
    outline.addVertexAt(1, AcGePoint2d(100, 0), 1.0);
    outline.addVertexAt(2, AcGePoint2d(100, 100));
    outline.addVertexAt(3, AcGePoint2d(0, 100));
    outline.setClosed(true);
    AcDbLine across(AcGePoint3d(-50, 50, 0), AcGePoint3d(200, 50, 0));
    EXPECT_TRUE(same(crossings(outline, across, AcDb::kOnBothOperands), {{0, 50, 0}, {150, 50, 0}}));
    AcDbLine inside(AcGePoint3d(20, 50, 0), AcGePoint3d(60, 50, 0));
    EXPECT_TRUE(same(crossings(outline, inside, AcDb::kOnBothOperands), {}));
    EXPECT_TRUE(same(crossings(outline, inside, AcDb::kExtendArg), {{0, 50, 0}, {150, 50, 0}}));
    // Through a vertex: one point, not one per segment meeting there.
    AcDbLine diagonal(AcGePoint3d(-10, -10, 0), AcGePoint3d(50, 50, 0));
    EXPECT_TRUE(same(crossings(outline, diagonal, AcDb::kOnBothOperands), {{0, 0, 0}}));
}

TEST(EntityIntersectTest, RayAndPolyline_OnlyAheadOfTheBasePoint)
{
    AcDbPolyline square;
    for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100), AcGePoint2d(0, 100)})
        square.addVertexAt(square.numVerts(), v);
    square.setClosed(true);
    AcDbRay ray;
    ray.setBasePoint(AcGePoint3d(50, 50, 0));
    ray.setUnitDir(AcGeVector3d(1, 0, 0));
    EXPECT_TRUE(same(crossings(ray, square, AcDb::kOnBothOperands), {{100, 50, 0}}));
    EXPECT_TRUE(same(crossings(square, ray, AcDb::kOnBothOperands), {{100, 50, 0}}));
}

TEST(EntityIntersectTest, CircleAndOpenPolyline_ExtendingThePolylinesEndSegments)
{
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10.0);
    AcDbPolyline stub;
    stub.addVertexAt(0, AcGePoint2d(-3, 0));
    stub.addVertexAt(1, AcGePoint2d(3, 0));
    EXPECT_TRUE(same(crossings(stub, circle, AcDb::kOnBothOperands), {}));
    EXPECT_TRUE(same(crossings(stub, circle, AcDb::kExtendThis), {{-10, 0, 0}, {10, 0, 0}}));
}

TEST(EntityIntersectTest, AnEntityWithoutGeometryToIntersect_IsAFailure)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcGePoint3dArray points;
    EXPECT_EQ(line.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
    AcDbEntity* none = nullptr;
    class Bare : public AcDbEntity {
    } bare;
    none = &bare;
    EXPECT_NE(line.intersectWith(none, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
}

TEST(EntityIntersectTest, ArcAndBulgedSegment_CrossWhereBothCirclesMeetWithinBoth)
{
    // A half circle of radius 5 about (5, 0), above the X axis, as a polyline segment.
    AcDbPolyline bulged;
    bulged.addVertexAt(0, AcGePoint2d(10, 0), 1.0);
    bulged.addVertexAt(1, AcGePoint2d(0, 0));
    // The circle of radius 5 about (10, 0) meets that circle at (7.5, +-4.33): the arc keeps the
    // upper point only, the whole circle both (the lower one is off the bulged segment).
    double h = std::sqrt(25.0 - 6.25);
    AcDbArc upper(AcGePoint3d(10, 0, 0), 5.0, std::numbers::pi / 2, std::numbers::pi);
    AcDbCircle circle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5.0);
    EXPECT_TRUE(same(crossings(bulged, upper, AcDb::kOnBothOperands), {{7.5, h, 0}}));
    EXPECT_TRUE(same(crossings(bulged, circle, AcDb::kOnBothOperands), {{7.5, h, 0}}));
    EXPECT_TRUE(same(crossings(upper, bulged, AcDb::kExtendThis), {{7.5, h, 0}}));
}
