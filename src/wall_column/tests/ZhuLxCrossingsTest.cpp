// The crossings the column-type recognition asks of a column's boundary are those of the whole
// outline: the same points, bit for bit, in the same order, as area.intersectWith and an
// intersection with the line as a two-vertex polyline give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cad/AcDb.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "wall_column/ZhuLxCrossings.h"
#include "wall_column/tests/PlanPolylines.h"

namespace {

// A square column of side 2 * half about (x, y), turned by angle.
std::unique_ptr<AcDbPolyline> column(double x, double y, double half, double angle = 0.0)
{
    // For half 250 and angle 0 the corners stand 353.55 from the middle at 45, 135, 225 and 315
    // degrees, so they fall at (250, 250), (-250, 250), (-250, -250) and (250, -250),
    // counterclockwise and up to rounding.
    std::vector<PlanVertex> corners;
    for (int i = 0; i < 4; ++i) {
        const double a = angle + (0.25 + 0.5 * i) * 3.14159265358979323846;
        corners.push_back({x + half * std::sqrt(2.0) * std::cos(a), y + half * std::sqrt(2.0) * std::sin(a)});
    }
    return planPolyline(corners, true);
}

// The outer outline of a floor of bays x bays bays of 6000: a vertex at every column round it.
std::vector<PlanVertex> ringOfBays(int bays)
{
    // Each loop adds the corner its side starts from and stops short of the one it ends at, since
    // the next loop adds that. A ring of 5 bays so has 20 vertices and none twice; the closing
    // side runs from (0, 6000) back to (0, 0).
    std::vector<PlanVertex> ring;
    for (int i = 0; i < bays; ++i)
        ring.push_back({i * 6000.0, 0});
    for (int i = 0; i < bays; ++i)
        ring.push_back({bays * 6000.0, i * 6000.0});
    for (int i = bays; i > 0; --i)
        ring.push_back({i * 6000.0, bays * 6000.0});
    for (int i = bays; i > 0; --i)
        ring.push_back({0, i * 6000.0});
    return ring;
}

// Serves the failure message alone. Six decimals are printed, so two points that differ in their
// last bits can read the same here.
std::string text(const AcGePoint3dArray& points)
{
    std::string out;
    for (const AcGePoint3d& p : points)
        out += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
    return out;
}

// The same points, compared bit for bit, in the same order.
void expectSame(const AcGePoint3dArray& expected, const AcGePoint3dArray& got)
{
    // A failed ASSERT leaves this function, which keeps the loop from indexing past the shorter
    // array, but the calling test goes on with its next case.
    ASSERT_EQ(got.length(), expected.length()) << "expected " << text(expected) << " got " << text(got);
    for (int i = 0; i < got.length(); ++i) {
        // EXPECT_EQ on doubles allows no tolerance, unlike EXPECT_DOUBLE_EQ, so a crossing
        // computed by another route that ends one rounding step away fails.
        EXPECT_EQ(got[i].x, expected[i].x) << i;
        EXPECT_EQ(got[i].y, expected[i].y) << i;
        EXPECT_EQ(got[i].z, expected[i].z) << i;
    }
}

// Area outlines: bays and floors, arc sides, a repeated vertex, open, raised, seen from below.
std::vector<PlanShape> areaOutlines()
{
    // The third number of a vertex is the bulge of the side leaving it; the arc rises by bulge
    // times half the chord. On a side of 6000, 0.4 gives 1200 and 2.5 gives 7500, more than a half
    // circle. A positive bulge on the side along X puts the arc below it, outside the bay.
    return {
        {"bay", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"floor of 5 bays", ringOfBays(5), true},
        {"raised floor of 3 bays", ringOfBays(3), true, 3000.0},
        {"minor arc side", {{0, 0, 0.4}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"major arc side", {{0, 0, 2.5}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"arc closing side", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000, -0.3}}, true},
        {"nearly straight side", {{0, 0, 1e-9}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"repeated vertex", {{0, 0}, {3000, 0}, {3000, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"open outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, false},
        {"seen from below", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, true, 0.0, true},
    };
}

// Runs each column against each outline and takes area.intersectWith as the truth. Status, number
// of points, coordinates and order must all match, including where a column meets nothing.
TEST(ZhuLxCrossings, AreaSides_GiveTheWholeOutlinesCrossingsInItsOrder)
{
    const std::vector<PlanShape> areas = areaOutlines();
    struct Column {
        const char* name;
        double x, y, half, angle = 0.0;
    };
    // The positions follow from the outlines. The 2.5 arc has radius 3000 * (1 + 6.25) / 5 = 4350
    // and its centre at (3000, -3150), so its leftmost point is (-1350, -3150) and its lowest
    // (3000, -7500). The column turned by 45 degrees hangs a corner 250 * sqrt(2) below its
    // middle, just on y = 0. A position named for one outline is still tried on all the others.
    const std::vector<Column> columns = {
        {"on the first vertex", 0, 0, 250},
        {"on the second vertex", 6000, 0, 250},
        {"on the last vertex", 0, 6000, 250},
        {"across a side", 3000, 0, 250},
        {"across the closing side", 0, 3000, 250},
        {"across the middle of a bay row", 12000, 0, 250},
        {"turned across a side", 3000, 0, 250, 0.3},
        {"its edge on a side", 3000, 250, 250},
        {"its corner on a side", 3000, 250 * std::sqrt(2.0), 250, 0.7853981633974483},
        {"a hair off a side", 3000, 250 + 1e-7, 250},
        {"half a unit off a side", 3000, 250.5, 250},
        {"two units off a side", 3000, 252, 250},
        {"inside, clear of the sides", 3000, 3000, 250},
        {"outside, far", -9000, -9000, 250},
        {"over two sides and a vertex", 6000, 100, 400},
        {"larger than a bay", 3000, 3000, 4000},
        {"on the arc's top", 3000, -1200, 250},
        {"on the major arc's far side", 3000, -7500, 250},
        {"on the major arc's widest", -1350, -3150, 250},
        {"on the closing arc", -900, 3000, 250},
        {"inside, by the closing arc", 900, 3000, 250},
    };
    for (const PlanShape& a : areas) {
        std::unique_ptr<AcDbPolyline> area = planPolyline(a);
        // One AreaSides answers for all the columns of its area, so anything a query left behind
        // in it would show up as a wrong answer for a later column.
        const zhulx::AreaSides sides(*area);
        for (const Column& c : columns) {
            SCOPED_TRACE(std::string(a.name) + ", column " + c.name);
            std::unique_ptr<AcDbPolyline> boundary = column(c.x, c.y, c.half, c.angle);
            AcGePoint3dArray whole, near;
            // The area is the operand asked and the boundary the argument; the order of the
            // expected points is the one this way round gives.
            const Acad::ErrorStatus expected = area->intersectWith(boundary.get(), AcDb::kOnBothOperands, whole);
            AcDbExtents box;
            // The box must be the boundary's own extents, as it is handed to crossings along with
            // the boundary; without it the comparison below has no meaning, hence the ASSERT.
            ASSERT_EQ(boundary->getGeomExtents(box), Acad::eOk);
            EXPECT_EQ(sides.crossings(*boundary, box, near), expected);
            expectSame(whole, near);
        }
    }
}

// Whether two reals have the same bits (-0 apart from +0, any NaN the same as itself).
bool sameBits(double a, double b)
{
    // Done on the bytes, because == can make neither distinction, and the areas and points below
    // include values that are not finite.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compares paramAt with getParamAtPoint on points on, near and far from each outline. Both the
// status and the parameter must match, so a point the outline refuses has to be refused in the
// same way.
TEST(ZhuLxCrossings, AreaSides_PlacePointsAlongTheOutlineAsTheWholeOutlineDoes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<PlanShape> areas = areaOutlines();
    // Shapes where a side is hard to tell or there is none. In the one folding back, (4500, 0)
    // lies at 0.75 along the first side and halfway along the second, so parameters 0.75 and 1.5
    // both fit and the choice between them must be the outline's.
    const std::vector<PlanShape> more = {
        {"nearly straight long side", {{0, 0, 1e-5}, {60000, 0}, {60000, 6000}, {0, 6000}}, true},
        {"sides folding back", {{0, 0}, {6000, 0}, {3000, 0}, {3000, 6000}}, true},
        {"lens of two vertices", {{0, 0, 0.5}, {6000, 0, 0.5}}, true},
        {"far from the origin", {{1e7, 1e7}, {1e7 + 6000, 1e7}, {1e7 + 6000, 1e7 + 6000}, {1e7, 1e7 + 6000}}, true},
        {"too far for the sides", {{1e13, 0}, {1e13 + 6000, 0}, {1e13 + 6000, 6000}, {1e13, 6000}}, true},
        {"a vertex not finite", {{0, 0}, {nan, 0}, {6000, 6000}, {0, 6000}}, true},
        {"a bulge not finite", {{0, 0, inf}, {6000, 0}, {6000, 6000}, {0, 6000}}, true},
        {"one vertex", {{100, 100}}, true},
    };
    areas.insert(areas.end(), more.begin(), more.end());
    // Along each side at these fractions, then moved off by these distances across each axis.
    const double fractions[] = {0.0, 1e-12, 0.25, 0.5, 1.0 - 1e-12, 1.0};
    // Along a side parallel to X the first shift slides the point on the line, past the vertex
    // near the ends, and the second lifts it off; the steps grow from below a millionth to 1.5, so
    // agreement is checked at the limit of being on the outline as well as well off it.
    const double offsets[] = {0.0, 4e-7, -4e-7, 1e-6, 2e-6, 0.5, -0.99, 1.5};
    for (const PlanShape& a : areas) {
        std::unique_ptr<AcDbPolyline> area = planPolyline(a);
        const zhulx::AreaSides sides(*area);
        // Points not tied to a side: outside, the middle of a bay, not finite, very far, and one
        // raised above the origin.
        std::vector<AcGePoint3d> points = {{-9000, -9000, 0}, {3000, 3000, 0},   {nan, 0, 0},
                                           {0, inf, 0},       {1e15, 0, 0},      {0, 0, 700}};
        const unsigned count = area->numVerts();
        for (unsigned i = 0; i < count; ++i)
            for (double t : fractions) {
                AcGePoint3d on;
                // Side i covers the parameters i to i + 1. A parameter the outline gives no point
                // for, such as one past the end of an open outline, is skipped. A side with all
                // six fractions accepted adds 6 * 8 * 2 = 96 points.
                if (area->getPointAtParam(i + t, on) != Acad::eOk)
                    continue;
                for (double d : offsets) {
                    points.push_back(on + AcGeVector3d(d, 0, 0));
                    points.push_back(on + AcGeVector3d(0, d, 0));
                }
            }
        for (const AcGePoint3d& pt : points) {
            SCOPED_TRACE(std::string(a.name) + ", point " + std::to_string(pt.x) + ", " + std::to_string(pt.y));
            // Both start from the same odd value, so if neither call writes a result they still
            // agree, and if just one does the difference shows.
            double expected = -7.0, got = -7.0;
            EXPECT_EQ(sides.paramAt(pt, got), area->getParamAtPoint(pt, expected));
            EXPECT_TRUE(sameBits(got, expected)) << "expected " << expected << " got " << got;
        }
    }
}

// Checks first which polylines are taken as a straight line, then that such a line crosses a
// column exactly as its polyline does.
TEST(ZhuLxCrossings, StraightLine_CrossesAColumnAsItsPolylineDoes)
{
    struct Line {
        const char* name;
        std::vector<PlanVertex> vertices;
        bool closed = false;
        bool straight = true; // taken as one AcDbLine
    };
    // Two vertices, an open polyline and no bulge are what make a line here. A bulge of 1e-9,
    // closing the two vertices or a third vertex rules it out, while two equal vertices still
    // count. Coordinates of 250 lie on the edges of the unturned column below.
    const std::vector<Line> lines = {
        {"through the column", {{-1000, 0}, {1000, 0}}},
        {"ending inside it", {{0, 0}, {6000, 0}}},
        {"starting outside, ending on its edge", {{-3000, 250}, {250, 250}}},
        {"along its edge", {{-1000, 250}, {1000, 250}}},
        {"through a corner", {{-1000, -1000}, {1000, 1000}}},
        {"touching a corner", {{250, 250}, {1000, 250}}},
        {"slanted, clear", {{-1000, 600}, {1000, 900}}},
        {"backwards", {{6000, 0}, {-6000, 0}}},
        {"of no length inside", {{10, 10}, {10, 10}}},
        {"an arc", {{-1000, 0, 0.3}, {1000, 0}}, false, false},
        {"a nearly straight arc", {{-1000, 0, 1e-9}, {1000, 0}}, false, false},
        {"closed", {{-1000, 0}, {1000, 0}}, true, false},
        {"of three vertices", {{-1000, 0}, {0, 100}, {1000, 0}}, false, false},
    };
    const std::unique_ptr<AcDbPolyline> boundaries[] = {column(0, 0, 250), column(0, 0, 250, 0.4)};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        std::unique_ptr<AcDbPolyline> poly = planPolyline(l.vertices, l.closed);
        const std::unique_ptr<AcDbLine> line = zhulx::StraightLineOf(*poly);
        // StraightLineOf and StraightEndsOf must accept the same polylines. These are ASSERTs
        // because both results are dereferenced further down.
        ASSERT_EQ(line != nullptr, l.straight);
        const std::optional<zhulx::StraightLine> ends = zhulx::StraightEndsOf(*poly);
        ASSERT_EQ(ends.has_value(), l.straight);
        if (!line)
            continue;
        // The ends go into point arrays in start, end order so that expectSame can compare them;
        // swapped ends would fail.
        AcGePoint3dArray fromEnds, fromLine;
        fromEnds.append(ends->start);
        fromEnds.append(ends->end);
        fromLine.append(line->startPoint());
        fromLine.append(line->endPoint());
        expectSame(fromLine, fromEnds);
        // The boundary is asked both times, with only the argument changing from polyline to line,
        // so any difference comes from the way the line is represented.
        for (const auto& boundary : boundaries) {
            AcGePoint3dArray asPolyline, asLine;
            EXPECT_EQ(boundary->intersectWith(line.get(), AcDb::kOnBothOperands, asLine),
                      boundary->intersectWith(poly.get(), AcDb::kOnBothOperands, asPolyline));
            expectSame(asPolyline, asLine);
        }
    }
    // A line raised off the plan keeps its height in the line; the crossings lie at the column's.
    std::unique_ptr<AcDbPolyline> raised = planPolyline({{-1000, 0}, {1000, 0}}, false);
    // At 500 the line no longer shares the column's height of 0. As expectSame compares z too, a
    // crossing that took the line's height in one of the two results would fail.
    raised->setElevation(500);
    const std::unique_ptr<AcDbLine> line = zhulx::StraightLineOf(*raised);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->startPoint().z, 500);
    AcGePoint3dArray asPolyline, asLine;
    boundaries[0]->intersectWith(raised.get(), AcDb::kOnBothOperands, asPolyline);
    boundaries[0]->intersectWith(line.get(), AcDb::kOnBothOperands, asLine);
    expectSame(asPolyline, asLine);
    // A line not in the plan is left to its polyline.
    raised->setNormal(AcGeVector3d(0, 1, 0));
    EXPECT_FALSE(zhulx::StraightLineOf(*raised));
}

// Checks a yes or no answer: crossedBy must be true exactly when intersectWith succeeds with at
// least one point. Fixed lines aim at edges, corners and margins, and generated ones fill in the
// positions between.
TEST(ZhuLxCrossings, ColumnSides_TellACrossingAsTheIntersectionDoes)
{
    struct Boundary {
        const char* name;
        std::unique_ptr<AcDbPolyline> poly;
        double x, y, half; // where the lines are drawn about
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Filled one by one because a Boundary owns its polyline through a unique_ptr and an
    // initializer list would have to copy it.
    std::vector<Boundary> boundaries;
    boundaries.push_back({"square", column(0, 0, 250), 0, 0, 250});
    boundaries.push_back({"turned square", column(6000, 0, 250, 0.4), 6000, 0, 250});
    boundaries.push_back({"far out", column(3e7, -2e7, 200), 3e7, -2e7, 200});
    boundaries.push_back({"beyond sure coordinates", column(2e8, 0, 250), 2e8, 0, 250});
    boundaries.push_back({"as far as 1e12", column(1e12, 1e12, 250), 1e12, 1e12, 250});
    boundaries.push_back({"smaller than the margin", column(0, 0, 0.004), 0, 0, 0.004});
    // Corners lie on a circle of radius 250, the first on the X axis. With 8 or 12 sides one also
    // falls at 90 degrees, so the line drawn at one half above the middle touches a corner here
    // instead of running along an edge.
    auto polygon = [](int sides) {
        std::vector<PlanVertex> corners;
        for (int i = 0; i < sides; ++i)
            corners.push_back({250 * std::cos(6.283185307179586 * i / sides), 250 * std::sin(6.283185307179586 * i / sides)});
        return planPolyline(corners, true);
    };
    boundaries.push_back({"eight sides", polygon(8), 0, 0, 250});
    boundaries.push_back({"twelve sides", polygon(12), 0, 0, 250});
    // The upper right quarter is cut out, which puts the inner corner at (0, 0). Lines drawn from
    // the middle therefore start on the outline, and the one along X follows an edge.
    boundaries.push_back({"L-shaped", planPolyline({{-250, -250}, {250, -250}, {250, 0}, {0, 0}, {0, 250}, {-250, 250}}, true), 0, 0, 250});
    // The negative bulge bends this side inwards: its middle lies 0.5 * 250 = 125 above the chord,
    // at y = -125.
    boundaries.push_back({"arc side", planPolyline({{-250, -250, -0.5}, {250, -250}, {250, 250}, {-250, 250}}, true), 0, 0, 250});
    boundaries.push_back({"nearly straight side", planPolyline({{-250, -250, 1e-13}, {250, -250}, {250, 250}, {-250, 250}}, true), 0, 0, 250});
    // The side at x = -250 is missing. The line across the open side, from x = -125 to -375, meets
    // nothing, while its swapped and mirrored forms cross sides that are there.
    boundaries.push_back({"open", planPolyline({{-250, -250}, {250, -250}, {250, 250}, {-250, 250}}, false), 0, 0, 250});
    boundaries.push_back({"repeated vertex", planPolyline({{-250, -250}, {250, -250}, {250, -250}, {250, 250}, {-250, 250}}, true), 0, 0, 250});
    boundaries.push_back({"raised", planPolyline({{-250, -250}, {250, -250}, {250, 250}, {-250, 250}}, true, 3000.0), 0, 0, 250});
    boundaries.push_back({"seen from below", planPolyline({{-250, -250}, {250, -250}, {250, 250}, {-250, 250}}, true, 0.0, true), 0, 0, 250});
    boundaries.push_back({"one vertex", planPolyline({{0, 0}}, true), 0, 0, 250});
    boundaries.push_back({"a vertex no number", planPolyline({{-250, -250}, {nan, -250}, {250, 250}, {-250, 250}}, true), 0, 0, 250});
    boundaries.push_back({"none", std::make_unique<AcDbPolyline>(), 0, 0, 250});

    struct Line {
        const char* name;
        double x0, y0, x1, y1; // in halves of the column about its middle
    };
    // Dividing by 250 turns these into halves: on a column of half 250 they are 1e-7, 0.005 and
    // 0.02 units, and on other columns they scale with the half.
    const double in = 1e-7 / 250, out = 0.005 / 250, clear = 0.02 / 250;
    // At half 250 the line ending a hair short stops at x = -250.0000001. The two slanted lines
    // meet the upper edge at its middle: one rises 0.08 over 8 halves, the other only 0.02 over
    // 48, so it stays close to the edge for its whole width.
    const std::vector<Line> lines = {
        {"through", -4, 0, 4, 0},
        {"from the middle on", 0, 0, 24, 0},
        {"up from the middle", 0, 0, 0, 24},
        {"through the corners", -4, -4, 4, 4},
        {"along an edge", -4, 1, 4, 1},
        {"ending on an edge", -12, 0.5, -1, 0.5},
        {"ending a hair short of an edge", -12, 0.5, -1 - in, 0.5},
        {"ending a hair beyond an edge", -12, 0.5, -1 + in, 0.5},
        {"ending within the margin beyond an edge", -12, 0.5, -1 + out, 0.5},
        {"ending just beyond the margin", -12, 0.5, -1 + clear, 0.5},
        {"passing a hair outside", -4, 1 + in, 4, 1 + in},
        {"passing a hair inside", -4, 1 - in, 4, 1 - in},
        {"at a shallow angle", -24, 0.99, 24, 1.01},
        {"at the least sure angle", -4, 0.96, 4, 1.04},
        {"clear of it", -4, 2, 4, 3},
        {"of no length inside", 0.1, 0.1, 0.1, 0.1},
        {"backwards", 24, 0, -24, 0},
        {"through the chord, not the arc", 0, 0, 0, -1.1},
        {"across the open side", -0.5, 0, -1.5, 0},
        {"from a corner out", 1, 1, 3, 2},
    };
    auto ask = [](const Boundary& b, const AcGePoint3d& from, const AcGePoint3d& to) {
        const AcDbLine line(from, to);
        const zhulx::ColumnSides sides(*b.poly);
        AcGePoint3dArray points;
        // A failed intersection counts as no crossing, whatever points it may have left, and
        // crossedBy has to answer the same in both its forms, by the line and by its ends.
        const bool old = b.poly->intersectWith(&line, AcDb::kOnBothOperands, points) == Acad::eOk && points.length() > 0;
        EXPECT_EQ(sides.crossedBy(line), old)
            << b.name << ": (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
        EXPECT_EQ(sides.crossedBy(zhulx::StraightLine{from, to}), old)
            << b.name << " by its ends: (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
    };
    for (const Boundary& b : boundaries) {
        // Places a point given in halves about the column's middle: for the turned square at 6000,
        // u = -4 gives x = 6000 - 4 * 250 = 5000.
        auto at = [&](double u, double v, double z = 0.0) { return AcGePoint3d(b.x + u * b.half, b.y + v * b.half, z); };
        for (const Line& l : lines) {
            SCOPED_TRACE(l.name);
            ask(b, at(l.x0, l.y0), at(l.x1, l.y1));
            // Swapping x and y aims the same line at the neighbouring edges, and the negated form
            // below at the opposite ones, there also raised by 500 above the plan.
            ask(b, at(l.y0, l.x0), at(l.y1, l.x1));
            ask(b, at(-l.x0, -l.y0, 500.0), at(-l.x1, -l.y1, 500.0));
        }
        ask(b, at(0, 0), AcGePoint3d(nan, b.y, 0));
        ask(b, at(0, 0), AcGePoint3d(std::numeric_limits<double>::infinity(), b.y, 0));
        ask(b, AcGePoint3d(-1e13, b.y, 0), AcGePoint3d(1e13, b.y, 0));
        // Lines about the column, and lines ending at a fraction of the margin off each edge.
        unsigned seed = 7;
        auto next = [&] {
            seed = seed * 1103515245u + 12345u;
            return static_cast<double>((seed >> 8) & 0xffff) / 65535.0;
        };
        for (int i = 0; i < 300; ++i)
            ask(b, at(6 * next() - 3, 6 * next() - 3), at(6 * next() - 3, 6 * next() - 3));
        for (int i = 0; i < 200; ++i) {
            // The offset reaches twice 0.005 either way, so at half 250 the line ends within 0.01
            // of an edge. The remainder of i by 4 picks the edge: 0 lower, 1 upper, 2 left, 3
            // right, which gives 50 lines to each.
            const double along = 2 * next() - 1, off = (next() - 0.5) * 4 * out;
            const double edge = (i % 2 ? 1 : -1) * (1 + off);
            ask(b, at(3 * (2 * next() - 1), 4), i % 4 < 2 ? at(along, edge) : at(edge, along));
        }
    }
}

} // namespace
