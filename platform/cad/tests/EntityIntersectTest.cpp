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
#include "TestPolylines.h"

namespace {

// Asks a for its crossings with b and sorts them by x, then by y, so that the tests in this file
// do not depend on the order in which intersectWith finds points. a is "this" and b the argument,
// which decides what kExtendThis and kExtendArg lengthen. A failing status is reported, and the
// points gathered so far are still returned.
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

// Compares place by place, so the expected points must be listed in the sorted order of
// crossings(), as in (-8, 6) before (8, 6). The counts must agree first, so a point reported twice
// fails even though both copies lie at the right place. The limit of 1e-7 leaves room for rounding
// only.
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

// For failure messages only: z is left out, and an empty list reads "none" so that it stands out.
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
    // The endless line through it meets y = 0 at (20, 0), which is past the end of self at x = 10
    // and below this segment's start at y = 5. Extending self alone is therefore not enough, and
    // only kExtendBoth finds the point.
    AcDbLine farAbove(AcGePoint3d(20, 5, 0), AcGePoint3d(20, 10, 0)); // x = 20, y from 5 to 10
    AcDbLine crossing(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
    AcDbLine shortOfSelf(AcGePoint3d(5, 2, 0), AcGePoint3d(5, 8, 0)); // stops above the line
    AcDbLine parallel(AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0));
    struct Case {
        const char* name;
        // A reference, so the lines above must outlive the table.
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
        // self comes first in every row, so kExtendThis lengthens self and kExtendArg the other
        // line.
        std::vector<AcGePoint3d> got = crossings(self, c.other, c.mode);
        EXPECT_TRUE(same(got, c.expected)) << c.name << ": " << text(got);
    }
}

TEST(EntityIntersectTest, LineAndArc_PointsWithinTheArcOrOnItsCircleWhenExtended)
{
    // The upper half of the circle of radius 10 about the origin.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, std::numbers::pi);
    // At height 6 the circle of radius 10 has x = +-sqrt(100 - 36) = +-8. The line below it, at
    // -6, meets the same circle in the lower half, which the arc does not cover.
    AcDbLine horizontal(AcGePoint3d(-20, 6, 0), AcGePoint3d(20, 6, 0));
    AcDbLine below(AcGePoint3d(-20, -6, 0), AcGePoint3d(20, -6, 0));
    EXPECT_TRUE(same(crossings(horizontal, arc, AcDb::kOnBothOperands), {{-8, 6, 0}, {8, 6, 0}}));
    EXPECT_TRUE(same(crossings(below, arc, AcDb::kOnBothOperands), {}));
    EXPECT_TRUE(same(crossings(below, arc, AcDb::kExtendArg), {{-8, -6, 0}, {8, -6, 0}}));
    // The question of the line above with the operands swapped: the arc is now "this", so
    // kExtendThis is the mode that completes its circle.
    EXPECT_TRUE(same(crossings(arc, below, AcDb::kExtendThis), {{-8, -6, 0}, {8, -6, 0}}));
    AcDbLine tangent(AcGePoint3d(-5, 10, 0), AcGePoint3d(5, 10, 0));
    EXPECT_TRUE(same(crossings(tangent, arc, AcDb::kOnBothOperands), {{0, 10, 0}})) << "a tangent touches once";
}

TEST(EntityIntersectTest, PolylineWithBulgeAndLine_CrossesStraightAndArcSegments)
{
    // A square 0..100 whose right side bulges out to x = 150.
    AcDbPolyline outline;
    testpolylines::setSquareWithRoundRightSide(outline, 100);
    // At half height the line meets the left side at (0, 50) and the bulge at its farthest point,
    // (150, 50). A side treated as its straight chord would give (100, 50) instead.
    AcDbLine across(AcGePoint3d(-50, 50, 0), AcGePoint3d(200, 50, 0));
    EXPECT_TRUE(same(crossings(outline, across, AcDb::kOnBothOperands), {{0, 50, 0}, {150, 50, 0}}));
    // Both ends lie inside the outline, so the segment crosses nothing, and extending it finds the
    // same two points as the long line.
    AcDbLine inside(AcGePoint3d(20, 50, 0), AcGePoint3d(60, 50, 0));
    EXPECT_TRUE(same(crossings(outline, inside, AcDb::kOnBothOperands), {}));
    EXPECT_TRUE(same(crossings(outline, inside, AcDb::kExtendArg), {{0, 50, 0}, {150, 50, 0}}));
    // Through a vertex: one point, not one per segment meeting there.
    AcDbLine diagonal(AcGePoint3d(-10, -10, 0), AcGePoint3d(50, 50, 0));
    // The line stops at (50, 50), inside the outline, so the corner at the origin is the only
    // place it meets.
    EXPECT_TRUE(same(crossings(outline, diagonal, AcDb::kOnBothOperands), {{0, 0, 0}}));
}

TEST(EntityIntersectTest, RayAndPolyline_OnlyAheadOfTheBasePoint)
{
    AcDbPolyline square;
    // Adding at numVerts() puts each vertex after the last, so the corners keep the order of the
    // list.
    for (AcGePoint2d v : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 100), AcGePoint2d(0, 100)})
        square.addVertexAt(square.numVerts(), v);
    square.setClosed(true);
    AcDbRay ray;
    // The base point is the centre of the square, so a line through it would also hit the left
    // side at (0, 50). Neither query extends anything, and the ray must stay one-sided both as
    // "this" and as the argument.
    ray.setBasePoint(AcGePoint3d(50, 50, 0));
    ray.setUnitDir(AcGeVector3d(1, 0, 0));
    EXPECT_TRUE(same(crossings(ray, square, AcDb::kOnBothOperands), {{100, 50, 0}}));
    EXPECT_TRUE(same(crossings(square, ray, AcDb::kOnBothOperands), {{100, 50, 0}}));
}

TEST(EntityIntersectTest, CircleAndOpenPolyline_ExtendingThePolylinesEndSegments)
{
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10.0);
    // The stub reaches only from -3 to 3, inside the circle of radius 10. Extended, its single
    // side grows at both ends, as it is the first and the last side at once, and meets the circle
    // at x = -10 and x = 10.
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
    // A null argument has its own status, while for the entity without geometry below any status
    // but eOk will do.
    EXPECT_EQ(line.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
    AcDbEntity* none = nullptr;
    // Adds nothing to the base class, so it stands for an entity that offers no curve to
    // intersect.
    class Bare : public AcDbEntity {
    } bare;
    none = &bare;
    EXPECT_NE(line.intersectWith(none, AcDb::kOnBothOperands, points), Acad::eOk);
    // Both failing calls were given this list, so neither may have appended to it.
    EXPECT_EQ(points.length(), 0);
}

TEST(EntityIntersectTest, ArcAndBulgedSegment_CrossWhereBothCirclesMeetWithinBoth)
{
    // A half circle of radius 5 about (5, 0), above the X axis, as a polyline segment.
    AcDbPolyline bulged;
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees, and a
    // positive one runs counterclockwise. From (10, 0) to (0, 0) that goes over the top, through
    // (5, 5).
    bulged.addVertexAt(0, AcGePoint2d(10, 0), 1.0);
    bulged.addVertexAt(1, AcGePoint2d(0, 0));
    // The circle of radius 5 about (10, 0) meets that circle at (7.5, +-4.33): the arc keeps the
    // upper point only, the whole circle both (the lower one is off the bulged segment).
    double h = std::sqrt(25.0 - 6.25);
    // The two centres are 5 apart and both radii are 5, so the circles meet halfway, at x = 7.5
    // and 2.5 from each centre, with h = sqrt(18.75), about 4.33. Seen from (10, 0) the upper
    // point lies at 120 degrees, within this arc's 90 to 180.
    AcDbArc upper(AcGePoint3d(10, 0, 0), 5.0, std::numbers::pi / 2, std::numbers::pi);
    AcDbCircle circle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 5.0);
    EXPECT_TRUE(same(crossings(bulged, upper, AcDb::kOnBothOperands), {{7.5, h, 0}}));
    EXPECT_TRUE(same(crossings(bulged, circle, AcDb::kOnBothOperands), {{7.5, h, 0}}));
    // Extending the arc adds the lower point to it, but the bulged segment is the argument and
    // stays as it is, so that point is still refused.
    EXPECT_TRUE(same(crossings(upper, bulged, AcDb::kExtendThis), {{7.5, h, 0}}));
}

namespace {

// Two segments' crossing by the carriers' crossing point kept when it lies within 1e-6 of both
// segments (the test of every segment pair, with no box test before it).
std::vector<AcGePoint3d> segmentCrossingByCarriers(const AcGePoint2d& a0, const AcGePoint2d& a1,
                                                   const AcGePoint2d& b0, const AcGePoint2d& b1)
{
    // A distance in drawing units, applied both past the ends of a segment and to the side of it.
    constexpr double tol = 1e-6;
    auto cross = [](const AcGeVector2d& u, const AcGeVector2d& v) { return u.x * v.y - u.y * v.x; };
    auto within = [&](const AcGePoint2d& p0, const AcGePoint2d& p1, const AcGePoint2d& pt) {
        AcGeVector2d d = p1 - p0;
        double len = d.length();
        // A segment of no length has no direction to divide by, so the point is compared with its
        // one place.
        if (len == 0.0)
            return pt.distanceTo(p0) <= tol;
        // The position along the segment as a fraction, 0 at p0 and 1 at p1.
        double s = (pt - p0).dotProduct(d) / (len * len);
        // tol / len turns the distance into a fraction of the length: on a segment 100 long the
        // fraction may go 1e-8 past either end, which is 1e-6 in the drawing.
        if (s < 0.0 - tol / len || s > 1.0 + tol / len)
            return false;
        return std::abs(cross(d, pt - p0)) / len <= tol;
    };
    AcGeVector2d da = a1 - a0, db = b1 - b0;
    double denom = cross(da, db);
    // Dividing the cross product by both lengths leaves the sine of the angle between the
    // segments. Scaling the limit instead gives the same test for short and long segments, and the
    // zero check catches a segment without length.
    double scale = da.length() * db.length();
    if (scale == 0.0 || std::abs(denom) <= 1e-12 * scale)
        return {};
    // The point is worked out along the first segment. The test below compares it with ==, so
    // another form of this formula, or the two segments swapped, could differ in the last bits and
    // fail.
    AcGePoint2d pt = a0 + da * (cross(b0 - a0, db) / denom);
    if (!within(a0, a1, pt) || !within(b0, b1, pt))
        return {};
    return {AcGePoint3d(pt.x, pt.y, 0.0)};
}

} // namespace

// Segments whose boxes lie a little apart, touch or overlap cross exactly where the carriers'
// crossing within both segments says, as lines and as sides of polylines.
TEST(EntityIntersectTest, SegmentsNearEachOther_CrossAsTheCarriersCrossingWithinBoth)
{
    // Negative gaps push the segments into each other, positive ones pull them apart. The values
    // crowd around the tolerance of 1e-6, with 9e-7 just inside it and 1.1e-6 just outside, and
    // the far ends of the list are clear hits and misses.
    const double gaps[] = {-1.0, -1e-6, 0.0, 1e-7, 9e-7, 1e-6, 1.1e-6, 2e-6, 3e-6, 4e-6, 8e-6, 1e-5, 1.0};
    const double tilts[] = {0.0, 1e-7, 0.3, -2.0};
    struct Shape {
        const char* name;
        // The first segment is fixed for each shape and only the second one moves.
        AcGePoint2d a0, a1;
        // The other segment, placed by the gap g and the tilt t.
        AcGePoint2d (*b0)(double g, double t);
        AcGePoint2d (*b1)(double g, double t);
    };
    // In "beyond the end" with no tilt the second segment stands at x = 100 + g and the carriers
    // meet at (100 + g, 0). A gap of 9e-7 keeps that point and 1.1e-6 drops it. The lambdas
    // capture nothing, which is what lets them be stored as plain function pointers.
    const Shape shapes[] = {
        {"beyond the end", {0, 0}, {100, 0}, [](double g, double t) { return AcGePoint2d(100 + g, -5 - t); },
         [](double g, double t) { return AcGePoint2d(100 + g + t, 5); }},
        {"short of the side", {0, 0}, {100, 0}, [](double g, double) { return AcGePoint2d(50, g); },
         [](double g, double t) { return AcGePoint2d(50 + t, 10 + g); }},
        {"below the start", {3, 7}, {3, 70}, [](double g, double t) { return AcGePoint2d(-4, 7 - g - t); },
         [](double g, double) { return AcGePoint2d(10, 7 - g); }},
        {"slanted corner to corner", {0, 0}, {40, 30}, [](double g, double) { return AcGePoint2d(40 + g, 30 + g); },
         [](double g, double t) { return AcGePoint2d(80 + g, 30 + g - 40 * t); }},
        {"far coordinates", {1e5, 2e5}, {1e5 + 6000, 2e5}, [](double g, double) { return AcGePoint2d(1e5 + 6000 + g, 2e5 - 300); },
         [](double g, double t) { return AcGePoint2d(1e5 + 6000 + g + t, 2e5 + 300); }},
    };
    // Five shapes, thirteen gaps and four tilts make 260 pairs, each asked once as lines and once
    // as polylines.
    for (const Shape& shape : shapes) {
        for (double g : gaps) {
            for (double t : tilts) {
                const AcGePoint2d b0 = shape.b0(g, t), b1 = shape.b1(g, t);
                const std::vector<AcGePoint3d> expected = segmentCrossingByCarriers(shape.a0, shape.a1, b0, b1);
                AcDbLine a(AcGePoint3d(shape.a0.x, shape.a0.y, 0), AcGePoint3d(shape.a1.x, shape.a1.y, 0));
                AcDbLine b(AcGePoint3d(b0.x, b0.y, 0), AcGePoint3d(b1.x, b1.y, 0));
                AcGePoint3dArray points;
                ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, points), Acad::eOk);
                // An ASSERT, as the loop below reads expected at every index of points. The gap
                // and tilt in the message name the failing pair.
                ASSERT_EQ(points.length(), static_cast<int>(expected.size())) << shape.name << " g=" << g << " t=" << t;
                for (int i = 0; i < points.length(); ++i)
                    EXPECT_TRUE(points[i].x == expected[i].x && points[i].y == expected[i].y)
                        << shape.name << " g=" << g << " t=" << t;
                // The same segments as one side of each of two polylines.
                AcDbPolyline pa, pb;
                pa.addVertexAt(0, shape.a0);
                pa.addVertexAt(1, shape.a1);
                pb.addVertexAt(0, b0);
                pb.addVertexAt(1, b1);
                // A new list, because intersectWith appends and the points found for the lines
                // would otherwise be counted again.
                AcGePoint3dArray sides;
                ASSERT_EQ(pa.intersectWith(&pb, AcDb::kOnBothOperands, sides), Acad::eOk);
                ASSERT_EQ(sides.length(), static_cast<int>(expected.size())) << shape.name << " g=" << g << " t=" << t;
                for (int i = 0; i < sides.length(); ++i)
                    EXPECT_TRUE(sides[i].x == expected[i].x && sides[i].y == expected[i].y)
                        << shape.name << " g=" << g << " t=" << t;
            }
        }
    }
}
