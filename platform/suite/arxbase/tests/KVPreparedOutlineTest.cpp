// An outline prepared once answers every point and border as the one-shot operations on the same
// polyline do: points on the outline, within and beyond the tolerance, beyond the box, round
// sides, outlines too small to be areas, and borders through vertices or along sides.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector3d.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/geometry/GeBorder.h"

namespace {

// Builds a closed polyline from plane points. Bulges may be fewer than the points: sides past the
// end of the list get 0 and are straight. A test that needs an open outline reopens the result
// itself.
std::unique_ptr<AcDbPolyline> outline(std::vector<AcGePoint2d> pts, std::vector<double> bulges = {})
{
    auto poly = std::make_unique<AcDbPolyline>();
    for (unsigned i = 0; i < pts.size(); ++i)
        poly->addVertexAt(i, pts[i], i < bulges.size() ? bulges[i] : 0.0);
    poly->setClosed(true);
    return poly;
}

// The prepared outline meets the border where the one-shot crossing of the polyline does.
void expectCrossingsAsOneShot(const CKVPreparedOutline& prepared, const AcDbPolyline& poly, const CGeBorder& border,
                              const std::string& what)
{
    AcGePoint3dArray got, want;
    EXPECT_EQ(prepared.IntersectWith(border, got), CKVGeoOpr::IntersectPoly(poly, border, want)) << what;
    // A fatal failure here leaves only this helper, before the loop could index past the shorter
    // array. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so that their own test stops too.
    ASSERT_EQ(got.length(), want.length()) << what;
    for (int i = 0; i < got.length(); ++i)
        EXPECT_TRUE(got[i].isEqualTo(want[i])) << what;
}

TEST(CKVPreparedOutline, AnswersAsTheOneShotOperations)
{
    std::vector<std::pair<std::string, std::unique_ptr<AcDbPolyline>>> shapes;
    shapes.emplace_back("square", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise. With -1 the
    // side from (0, 0) to (1000, 0) becomes a half circle of radius 500 through (500, 500).
    shapes.emplace_back("round bottom", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {-1.0}));
    // Bulge 3 gives an arc of about 286 degrees. Its height over the chord is 3 * 500 = 1500, so
    // it reaches down to (500, -1500), far outside a box drawn round the two vertices alone.
    shapes.emplace_back("major arc", outline({{0, 0}, {1000, 0}}, {3.0, 0.0}));
    shapes.emplace_back("triangle far away", outline({{1e6, 1e6}, {1e6 + 500, 1e6}, {1e6, 1e6 + 300}}));
    shapes.emplace_back("one vertex", outline({{10, 10}}));
    shapes.emplace_back("flat", outline({{0, 0}, {1000, 0}, {500, 0}}));
    {
        auto below = outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        // The vertices are given in the polyline's own plane, so with the normal turned to -Z they
        // can no longer be read directly as world x and y.
        below->setNormal(AcGeVector3d(0, 0, -1));
        shapes.emplace_back("seen from below", std::move(below));
    }
    const double tols[] = {-1.0, 0.0, 1e-6, 1.0, 50.0};
    // The values lie on both sides of the tolerances around the sides at 0 and 1000: -50 and -50.5
    // for a tolerance of 50, 1e-7 for 1e-6, 1000.5 for 1, and 1051 just past 1050.
    const double coords[] = {-600, -50.5, -50, -1, -1e-7, 0, 1e-7, 1, 10, 500, 999, 1000, 1000.5, 1051, 1700};
    const std::vector<CGeBorder> borders = {
        CGeBorder({-500, 500, 0}, {500, 500, 0}),     // into the square
        CGeBorder({-100, -100, 0}, {1100, 1100, 0}),  // through two corners
        CGeBorder({-100, 0, 0}, {1100, 0, 0}),        // along a side
        CGeBorder({200, 200, 0}, {300, 300, 0}),      // inside, meeting nothing
        CGeBorder({500, -800, 0}, {500, 2000, 0}),    // across the round side
        CGeBorder({5, 5, 0}, {5, 5, 0}),              // null
        CGeBorder({1e6 - 1, 1e6 + 100, 0}, {1e6 + 900, 1e6 + 100, 0}),
    };
    for (const auto& [name, poly] : shapes) {
        const CKVPreparedOutline prepared(*poly);
        // The coordinates are written for shapes near the origin. The far triangle starts at (1e6,
        // 1e6), so the same shift goes on both x and y to keep the points close to its sides.
        const double dx = name == "triangle far away" ? 1e6 : 0.0;
        for (double x : coords)
            for (double y : coords) {
                const AcGePoint3d pt(x + dx, y + dx, 0);
                const std::string at = name + " at " + std::to_string(x) + ", " + std::to_string(y);
                EXPECT_EQ(prepared.IsPtIn(pt), CKVGeoOpr::IsPtIn(pt, *poly)) << at;
                for (double tol : tols)
                    EXPECT_EQ(prepared.IsPtOut(pt, tol), CKVGeoOpr::IsPtOut(pt, *poly, tol)) << at << " tol " << tol;
            }
        // Borders are not shifted as the points are. The last one is meant for the far triangle:
        // it enters at x = 1e6 and leaves through the sloping side at about 1e6 + 333, where that
        // side is 100 high.
        for (std::size_t b = 0; b < borders.size(); ++b)
            ASSERT_NO_FATAL_FAILURE(
                expectCrossingsAsOneShot(prepared, *poly, borders[b], name + " border " + std::to_string(b)));
    }
}

TEST(CKVPreparedOutline, BordersAsTheOneShotOperationOfOpenRaisedAndRepeatedVertexOutlines)
{
    std::vector<std::pair<std::string, std::unique_ptr<AcDbPolyline>>> shapes;
    {
        // The fourth bulge belongs to the side from the last vertex back to the first. Once the
        // polyline is opened that side is gone while the bulge stays, and both operations must
        // treat this alike.
        auto open = outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0.0, 0.0, 0.0, 0.7});
        open->setClosed(false);
        shapes.emplace_back("open", std::move(open));
    }
    {
        auto raised = outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0.0, 0.4, 0.0, -0.3});
        raised->setElevation(2500.0);
        shapes.emplace_back("raised, round closing side", std::move(raised));
    }
    // This outline has a side of length zero in the middle; the next one has it at the closing
    // side, where the last vertex already lies on the first.
    shapes.emplace_back("repeated vertex", outline({{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    shapes.emplace_back("last on first", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
    // The first two borders differ only in height, 0 and 2500, so the raised outline is met once
    // by a border below its plane and once by one within it.
    const std::vector<CGeBorder> borders = {
        CGeBorder({-500, 500, 0}, {1500, 500, 0}),
        CGeBorder({-500, 500, 2500}, {1500, 500, 2500}),
        CGeBorder({-100, -100, 0}, {1100, 1100, 0}),
        CGeBorder({-300, 900, 0}, {300, 1300, 0}),
        CGeBorder({1000, -100, 0}, {1000, 1100, 0}),
    };
    for (const auto& [name, poly] : shapes) {
        const CKVPreparedOutline prepared(*poly);
        // The second round repeats the same questions to the same object, so an answer that
        // depended on being the first one asked would show up here.
        for (int round = 0; round < 2; ++round) // the borders are taken once, then kept
            for (std::size_t b = 0; b < borders.size(); ++b)
                ASSERT_NO_FATAL_FAILURE(
                    expectCrossingsAsOneShot(prepared, *poly, borders[b], name + " border " + std::to_string(b)));
        for (const AcGePoint3d& pt : {AcGePoint3d(500, 500, 0), AcGePoint3d(0, 1000, 0), AcGePoint3d(-1, 500, 0)})
            EXPECT_EQ(prepared.IsPtIn(pt), CKVGeoOpr::IsPtIn(pt, *poly)) << name;
    }
}

// A point the box test puts beyond the outline grown by a reach is out of it and farther than the
// reach from every point of it, as the one-shot operations measure: round sides bulging past the
// vertices, major arcs, far-off and raised outlines, points just past the reach and not finite.
TEST(CKVPreparedOutline, PointBeyondTheBoxIsOutAndOutOfReach)
{
    std::vector<std::pair<std::string, std::unique_ptr<AcDbPolyline>>> shapes;
    shapes.emplace_back("square", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    shapes.emplace_back("round bottom", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {-1.0}));
    shapes.emplace_back("round top, minor", outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0, 0, 0.3}));
    shapes.emplace_back("major arc", outline({{0, 0}, {1000, 0}}, {3.0, 0.0}));
    shapes.emplace_back("concave", outline({{0, 0}, {1000, 0}, {1000, 1000}, {500, 200}, {0, 1000}}));
    shapes.emplace_back("far away", outline({{1e7, 1e7}, {1e7 + 400, 1e7}, {1e7 + 400, 1e7 + 400}, {1e7, 1e7 + 400}}));
    {
        auto raised = outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {0.0, 0.4, 0.0, -0.3});
        raised->setElevation(2500.0);
        shapes.emplace_back("raised", std::move(raised));
    }
    {
        auto below = outline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        below->setNormal(AcGeVector3d(0, 0, -1));
        shapes.emplace_back("seen from below", std::move(below));
    }
    const double inf = std::numeric_limits<double>::infinity();
    // The offsets bracket the reaches used below: 4.9, 5 and 5.001 for a reach of 5, and 504.9,
    // 505 and 505.001 for 505, on both sides of the starting point.
    const double offsets[] = {-2000, -520, -505.001, -505, -504.9, -5.001, -5, -4.9, -1e-6, 0,
                              1e-6,  4.9,  5,        5.001, 504.9, 505,  505.001, 520, 3000};
    int beyond = 0;
    for (const auto& [name, poly] : shapes) {
        const CKVPreparedOutline prepared(*poly);
        AcGePoint2d first;
        poly->getPointAt(0, first);
        std::vector<AcGePoint3d> pts;
        // Offsets are taken from the first vertex and from the point 1000 further along both axes,
        // which is the opposite corner of the plain square. That makes 19 * 19 * 2 = 722 points a
        // shape before the non-finite ones.
        for (double x : offsets)
            for (double y : offsets)
                for (double fx : {0.0, 1.0})
                    pts.emplace_back(first.x + fx * 1000 + x, first.y + fx * 1000 + y, 0);
        for (const AcGePoint3d& pt : {AcGePoint3d(inf, 0, 0), AcGePoint3d(0, -inf, 0),
                                      AcGePoint3d(std::nan(""), 0, 0), AcGePoint3d(0, 0, inf)})
            pts.push_back(pt);
        for (const AcGePoint3d& pt : pts)
            for (double reach : {1e-6, 5.0, 505.0}) {
                // The promise runs one way only. A point that is not reported beyond may still be
                // out of the outline, so nothing is checked for it.
                if (!prepared.IsBeyond(pt, reach))
                    continue;
                ++beyond;
                const std::string at = name + " at " + std::to_string(pt.x) + ", " + std::to_string(pt.y) +
                                       " reach " + std::to_string(reach);
                EXPECT_EQ(1, CKVGeoOpr::IsPtOut(pt, *poly, reach)) << at;
                AcGePoint3d closest;
                // The distance is compared only if a closest point was found, as the list also
                // holds infinite and NaN points.
                if (poly->getClosestPointTo(pt, closest, false) == Acad::eOk) {
                    // Written as "not less than" so that a NaN distance, which compares false with
                    // everything, does not count as a failure.
                    EXPECT_FALSE(closest.distanceTo(pt) < reach) << at;
                }
            }
        // Within the box nothing is beyond, nor a point that is not a number.
        EXPECT_FALSE(prepared.IsBeyond(AcGePoint3d(first.x + 1, first.y + 1, 0), 0.0)) << name;
        EXPECT_FALSE(prepared.IsBeyond(AcGePoint3d(std::nan(""), std::nan(""), 0), 1.0)) << name;
    }
    // Without this count the test would also pass if IsBeyond returned false for every point,
    // since the loop would then skip them all.
    EXPECT_GT(beyond, 1000); // the table reaches past the boxes
}

} // namespace
