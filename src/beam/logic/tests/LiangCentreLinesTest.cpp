// Beams' centre lines: the parallel rule with the lines' directions read before answers as the
// rule on the lines themselves.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "beam/logic/LiangCentreLines.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

AcGePoint3d polar(const AcGePoint3d& from, double length, double radians)
{
    return AcGePoint3d(from.x + length * std::cos(radians), from.y + length * std::sin(radians), from.z);
}

TEST(LiangCentreLines, ParallelWithDirectionsReadBefore_AsOnTheLines)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<CGeBorder> lines = {
        CGeBorder({0, 0, 0}, {6000, 0, 0}),
        CGeBorder({6000, 0, 0}, {0, 0, 0}),          // the other way
        CGeBorder({0, 300, 0}, {3000, 300, 5}),      // beside it, raised at one end
        CGeBorder({0, 0, 0}, {0, 6000, 0}),          // across
        CGeBorder({0, 0, 0}, {1e-7, 0, 0}),          // null
        CGeBorder({5, 5, 0}, {5, 5, 0}),             // a point
        CGeBorder({0, 0, 0}, {6000, 0, 0}, 0.2),     // arcs
        CGeBorder({0, 0.5, 0}, {6000, 0.5, 0}, 0.2), // centres 0.5 apart
        CGeBorder({0, 0, 0}, {6000, 0, 0}, -0.2),
        CGeBorder({0, 3000, 0}, {6000, 3000, 0}, 0.2), // its direction the first arc's, far apart
        CGeBorder({0, 0, 0}, {6000, 0, 0}, 0.02),      // leaves the axis within the angle
        CGeBorder({0, 0, 0}, {6000, 0, 0}, 1e-11),   // a bulge too small to be an arc
        CGeBorder({0, 0, 0}, {nan, 0, 0}),
        CGeBorder({0, 0, 0}, {1e300, 1e300, 0}),
    };
    // Directions about the rule's angle, either way round.
    for (double d : {0.0, 0.05, 0.0869, 0.087, 0.0871, 0.1, kPi / 2, kPi - 0.087, kPi - 0.0869, kPi - 0.0871, kPi})
        for (double sign : {1.0, -1.0}) {
            const AcGePoint3d from(100, -40, 0);
            lines.emplace_back(from, polar(from, 4500, sign * d));
        }
    int parallel = 0;
    for (const CGeBorder& a : lines)
        for (const CGeBorder& b : lines) {
            const bool expected = CLiangCentreLines::Parallel(a, b);
            EXPECT_EQ(CLiangCentreLines::Parallel(a, CLiangCentreLines::DirectionOf(a), b, CLiangCentreLines::DirectionOf(b)),
                      expected)
                << a.GetPointEnd().x << "," << a.GetPointEnd().y << " bulge " << a.GetBulge() << " / "
                << b.GetPointEnd().x << "," << b.GetPointEnd().y << " bulge " << b.GetBulge();
            parallel += expected ? 1 : 0;
        }
    EXPECT_GT(parallel, 100);
}

} // namespace
