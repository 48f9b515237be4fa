// The hanger build's end test reads how often a line crosses a beam outline grown by the end
// margin off the outline itself: it must count what the grown outline itself counts, and leave
// every case it cannot settle plainly to it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "beam/commands/AutoBuildDiaoJin.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/geometry/GeBorder.h"

namespace {

constexpr double kGrow = 50.0;
constexpr double kPi = 3.141592653589793;

// poly becomes a width x height rectangle turned by angle about the centre, its vertices
// clockwise or not.
void Rectangle(AcDbPolyline& poly, AcGePoint2d centre, double width, double height, double angle = 0.0,
               bool clockwise = false)
{
    const AcGeVector2d u(std::cos(angle), std::sin(angle)), w(-std::sin(angle), std::cos(angle));
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        const double* c = corners[clockwise ? 3 - i : i];
        poly.addVertexAt(poly.numVerts(), centre + u * (c[0] * width / 2) + w * (c[1] * height / 2), 0.0);
    }
    poly.setClosed(true);
}

// What the end test counted before: the crossings with the prepared grown outline; -1 when the
// outline does not grow.
int CountOnGrownOutline(const AcDbPolyline& outline, const CGeBorder& line)
{
    AcDbPolyline grown;
    if (!CKVGeoOpr::MoveSimplePoly_Spec(outline, kGrow, grown))
        return -1;
    AcGePoint3dArray pts;
    return CKVPreparedOutline(grown).IntersectWith(line, pts);
}

CGeBorder Line(double x0, double y0, double x1, double y1, double bulge = 0.0)
{
    return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
}

TEST(AutoBuildDiaoJinGrown, PlainCases_CountAsTheGrownOutline_TheRestAreLeftToIt)
{
    // A secondary beam 250 wide along y from 0 to 6000: grown, x -175..175 and y -50..6050.
    AcDbPolyline beam, open, bulged, five;
    for (AcDbPolyline* poly : {&beam, &open, &bulged, &five})
        Rectangle(*poly, AcGePoint2d(0, 3000), 250, 6000);
    open.setClosed(false);
    bulged.setBulgeAt(1, 0.1);
    AcDbPolyline slanted; // a parallelogram
    for (const AcGePoint2d& pt : {AcGePoint2d(0, 0), AcGePoint2d(250, 0), AcGePoint2d(300, 6000), AcGePoint2d(50, 6000)})
        slanted.addVertexAt(slanted.numVerts(), pt, 0.0);
    slanted.setClosed(true);
    five.addVertexAt(2, AcGePoint2d(125, 3000), 0.0);
    struct Case {
        const char* name;
        const AcDbPolyline* outline;
        CGeBorder line;
        int plain; // the count read off the outline, -1 where it is left to the grown outline
    };
    const Case cases[] = {
        {"inside", &beam, Line(0, 100, 0, 5000), 0},
        {"inside near the grown ends", &beam, Line(0, -49, 0, 6049), 0},
        {"ending in it from beyond its end", &beam, Line(0, 3000, 0, 9000), 1},
        {"ending in it from the side", &beam, Line(-3000, 10, 0, 10), 1},
        {"ending in it, slanted", &beam, Line(-3000, 2000, 100, 2100), 1},
        {"through both sides", &beam, Line(-3000, 0, 3000, 0), 2},
        {"through both ends", &beam, Line(0, -100, 0, 7000), 2},
        {"through, slanted", &beam, Line(-1000, 1000, 1000, 3000), 2},
        {"apart", &beam, Line(500, 0, 500, 6000), 0},
        {"apart beyond a corner", &beam, Line(176, 6100, 300, 6051), 0},
        {"an end near a grown side", &beam, Line(-3000, 0, 175.3, 0), -1},
        {"an end on a grown side", &beam, Line(175, 0, 3000, 0), -1},
        {"an end just inside a grown side", &beam, Line(174.7, 10, 3000, 10), -1},
        {"apart, near a grown side", &beam, Line(175.2, 0, 175.2, 6000), -1},
        {"along a grown side", &beam, Line(175, -1000, 175, 7000), -1},
        {"through a grown corner", &beam, Line(125, 6100, 225, 6000), -1},
        {"through, near a grown corner", &beam, Line(-3000, 6049.8, 3000, 6049.8), -1},
        {"ending in it, leaving near a grown corner", &beam, Line(0, 6000, 350, 6099.6), -1},
        {"ending in it, leaving at a shallow angle", &beam, Line(174.4, 0, 175.6, 3000), -1},
        {"an arc", &beam, Line(-3000, 0, 3000, 0, 0.2), -1},
        {"a short line", &beam, Line(0, 0, 0, 0.4), -1},
        {"an open outline", &open, Line(-3000, 0, 3000, 0), -1},
        {"a bulged outline", &bulged, Line(-3000, 0, 3000, 0), -1},
        {"not square", &slanted, Line(-3000, 10, 3000, 10), -1},
        {"five vertices", &five, Line(-3000, 10, 3000, 10), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int plain = CAutoBuildDiaoJin::CrossingsOfGrownOutline(*c.outline, kGrow, c.line);
        EXPECT_EQ(plain, c.plain);
        if (plain >= 0) {
            EXPECT_EQ(plain, CountOnGrownOutline(*c.outline, c.line));
        }
    }
}

TEST(AutoBuildDiaoJinGrown, TurnedOutlinesAndLinesAroundThem_EveryPlainCountIsTheGrownOutlines)
{
    // Rectangles turned every way, clockwise or not, near and far from the origin; lines with
    // ends scattered about and beyond them, many of them meeting the grown sides at a few points
    // chosen to fall on or next to its sides and corners.
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int plainCounts[3] = {}, leftOver = 0;
    for (int shape = 0; shape < 200; ++shape) {
        const double far = shape % 2 ? 2e5 : 0.0;
        const AcGePoint2d centre(far + 1000 * unit(random), far - 1000 * unit(random));
        const double width = 10 + 600 * unit(random), height = 10 + 8000 * unit(random);
        const double angle = shape % 5 == 0 ? 0.0 : 2 * kPi * unit(random);
        AcDbPolyline outline;
        Rectangle(outline, centre, width, height, angle, shape % 3 == 0);
        const AcGeVector2d u(std::cos(angle), std::sin(angle)), w(-std::sin(angle), std::cos(angle));
        const double a = width / 2 + kGrow, b = height / 2 + kGrow;
        // A point in the rectangle's axes: about it, or on or next to a grown side or corner.
        auto point = [&](int kind) {
            double x = (2 * unit(random) - 1) * 2 * a, y = (2 * unit(random) - 1) * 2 * b;
            const double offsets[] = {0.0, 1e-7, -1e-7, 0.3, -0.3, 0.5, -0.5, 0.7, -0.7};
            const double off = offsets[random() % 9];
            if (kind == 1)
                x = (x < 0 ? -a : a) + off;
            else if (kind == 2)
                y = (y < 0 ? -b : b) + off;
            else if (kind == 3) {
                x = (x < 0 ? -a : a) + off;
                y = (y < 0 ? -b : b) + offsets[random() % 9];
            }
            const AcGePoint2d pt = centre + u * x + w * y;
            return AcGePoint3d(pt.x, pt.y, 0);
        };
        for (int k = 0; k < 100; ++k) {
            const CGeBorder line(point(random() % 4), point(k % 3 ? 0 : static_cast<int>(random() % 4)));
            if (line.IsNull())
                continue;
            const int plain = CAutoBuildDiaoJin::CrossingsOfGrownOutline(outline, kGrow, line);
            if (plain < 0) {
                ++leftOver;
                continue;
            }
            ++plainCounts[plain];
            ASSERT_EQ(plain, CountOnGrownOutline(outline, line))
                << "shape " << shape << " line " << k << " (" << line.GetPointBegin().x << ", " << line.GetPointBegin().y
                << ") - (" << line.GetPointEnd().x << ", " << line.GetPointEnd().y << ")";
        }
    }
    // Every kind of answer is met often, and so are the cases left to the grown outline.
    for (int count : plainCounts)
        EXPECT_GT(count, 1000);
    EXPECT_GT(leftOver, 1000);
}

} // namespace
