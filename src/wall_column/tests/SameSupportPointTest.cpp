// Two support points of a wall line stand for one support as their distance says, whichever way
// the answer is found.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/AcGePoint3d.h"
#include "wall_column/QiangPlacementRun.h"

namespace {

// Compares SameSupportPoint with a plain distance test, strictly below 100, for offsets on and
// around that limit. Each pair is asked in both orders, since neither point has precedence. The
// offsets cover single axes, diagonals and a case of 60 along each axis, which is about 103.9 in
// all and so outside.
TEST(SameSupportPoint, AnswersAsTheDistanceBelowAHundred)
{
    const double below = std::nextafter(100.0, 0.0), above = std::nextafter(100.0, 200.0);
    const double diagonal = 100.0 / std::sqrt(2.0);
    struct Offset {
        const char* name;
        double dx, dy, dz;
    };
    const std::vector<Offset> offsets = {
        {"the same point", 0, 0, 0},
        {"a hundred along x", 100, 0, 0},
        {"just under a hundred along y", 0, below, 0},
        {"just over a hundred along z", 0, 0, above},
        {"a hundred back along x", -100, 0, 0},
        {"a hundred on the diagonal", diagonal, diagonal, 0},
        {"just inside on the diagonal", std::nextafter(diagonal, 0.0), std::nextafter(diagonal, 0.0), 0},
        {"just outside on the diagonal", std::nextafter(diagonal, 100.0), std::nextafter(diagonal, 100.0), 0},
        {"under a hundred along each axis, over in all", 60, 60, 60},
        {"a wall's length apart", 6000, 0, 0},
        {"a bay apart on the diagonal", 6000, 6000, 0},
        {"a hundred and a trifle along x", 100.0000001, 0, 0},
        {"below a hundred by a trifle along x", 99.9999999, 1e-3, 0},
    };
    // Near the origin and far from it, where the coordinates' rounding grows.
    for (const AcGePoint3d& base : {AcGePoint3d(0, 0, 0), AcGePoint3d(240000.5, 180000.25, 3000.0)}) {
        for (const Offset& o : offsets) {
            SCOPED_TRACE(std::string(o.name) + " from (" + std::to_string(base.x) + ", " + std::to_string(base.y) + ")");
            const AcGePoint3d other(base.x + o.dx, base.y + o.dy, base.z + o.dz);
            // The expected answer comes from the rounded coordinates, not from the offset's name.
            // Near 180000 neighbouring doubles lie about 3e-11 apart, so the offset just under a
            // hundred along y rounds to exactly 100 there and the answer turns to false, while
            // from the origin it is true.
            EXPECT_EQ(tessarel::wall_column::SameSupportPoint(base, other), base.distanceTo(other) < 100.0);
            EXPECT_EQ(tessarel::wall_column::SameSupportPoint(other, base), other.distanceTo(base) < 100.0);
        }
    }
}

} // namespace
