// Whether a member's outline crosses itself is KvPoly::IsSelfIntersect's answer for every outline,
// whether or not it is one whose sides need no intersecting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "calc/OutlineSelfIntersect.h"
#include "suite/geometry/KvPoly.h"

namespace {

// The test builds each outline as a polyline and requires OutlineSelfIntersects to agree with
// KvPoly::IsSelfIntersect. The list mixes plain four-sided bands with shapes that differ from them
// by one trait: a crossing, a reflex or repeated corner, an arc, another number of corners, or an
// open end. The reference gives the expected answer, so the names describe shapes and not results.
struct Corner {
    double x, y, bulge = 0.0;
};

TEST(OutlineSelfIntersect, AnswersAsThePairwiseIntersectionOfTheSides)
{
    const double c = std::cos(0.6), s = std::sin(0.6);
    // Turns a point by 0.6 radians and moves it far from the origin, so the sides are no longer
    // parallel to the axes and the coordinates carry rounding.
    auto turned = [&](double x, double y) { return Corner{100000 + x * c - y * s, 50000 + x * s + y * c}; };
    struct Outline {
        const char* name;
        std::vector<Corner> corners;
        bool closed = true;
    };
    // The bow tie's long sides meet at (3000, 150). A bulge of -1.5 on a chord of 6000 rises 1.5 *
    // 3000 = 4500 above it, well past the far side at 300, whereas a bulge of 0.3 curves away from
    // the band.
    const std::vector<Outline> outlines = {
        {"a beam's band", {{0, -150}, {6000, -150}, {6000, 150}, {0, 150}}},
        {"the band clockwise", {{0, 150}, {6000, 150}, {6000, -150}, {0, -150}}},
        {"a turned band far out", {turned(0, -100), turned(8000, -100), turned(8000, 100), turned(0, 100)}},
        {"a trapezium", {{0, 0}, {6000, 0}, {5000, 400}, {1000, 400}}},
        {"a band a micron wide", {{0, 0}, {6000, 0}, {6000, 1e-6}, {0, 1e-6}}},
        {"a band a millimetre wide", {{0, 0}, {6000, 0}, {6000, 1}, {0, 1}}},
        {"a band of no width", {{0, 0}, {6000, 0}, {6000, 0}, {0, 0}}},
        {"a bow tie", {{0, 0}, {6000, 300}, {6000, 0}, {0, 300}}},
        {"a dart", {{0, 0}, {3000, 1000}, {6000, 0}, {3000, 3000}}},
        {"a nearly straight corner", {{0, 0}, {3000, 1}, {6000, 0}, {3000, 3000}}},
        {"a short side", {{0, 0}, {6000, 0}, {6000, 0.5}, {0, 300}}},
        {"a repeated corner", {{0, 0}, {6000, 0}, {6000, 0}, {6000, 300}, {0, 300}}},
        {"an arced side", {{0, 0, 0.3}, {6000, 0}, {6000, 300}, {0, 300}}},
        {"an arc crossing the far side", {{0, 0, -1.5}, {6000, 0}, {6000, 300}, {0, 300}}},
        {"a nearly straight arc", {{0, 0, 1e-13}, {6000, 0}, {6000, 300}, {0, 300}}},
        {"three corners", {{0, 0}, {6000, 0}, {3000, 3000}}},
        {"five corners", {{0, 0}, {6000, 0}, {6000, 300}, {3000, 500}, {0, 300}}},
        {"five corners crossing", {{0, 0}, {6000, 0}, {0, 300}, {3000, -500}, {6000, 300}}},
        {"open", {{0, 0}, {6000, 0}, {6000, 300}, {0, 300}}, false},
        {"open and crossing", {{0, 0}, {6000, 300}, {6000, 0}, {0, 300}}, false},
    };
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.name);
        AcDbPolyline outline;
        for (std::size_t i = 0; i < o.corners.size(); ++i)
            outline.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(o.corners[i].x, o.corners[i].y),
                                o.corners[i].bulge);
        // Closing adds the side from the last corner to the first. The open bow tie still crosses
        // without it, as its first and third sides do the crossing.
        outline.setClosed(o.closed);
        EXPECT_EQ(OutlineSelfIntersects(outline), KvPoly::IsSelfIntersect(outline));
    }
}

} // namespace
