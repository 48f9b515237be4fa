// Whether a member's outline is as good as a point is KvPoly::IsPointPoly's answer, whether or not
// its extents are needed to tell.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "calc/PointOutline.h"
#include "suite/geometry/KvPoly.h"

namespace {

// Each outline is built as a polyline, and IsPointOutline has to agree with KvPoly::IsPointPoly at
// a tolerance of 1 and of 0. The outlines vary size, position, elevation, bulge and normal, since
// each can affect the extents. The reference function supplies the expected answer.
TEST(PointOutline, IsPointOutline_AnswersAsIsPointPoly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Corner {
        double x, y, bulge = 0.0;
    };
    struct Outline {
        const char* name;
        std::vector<Corner> corners;
        double elevation = 0.0;
        bool flipped = false;
    };
    auto square = [](double x, double y, double size) {
        return std::vector<Corner>{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    };
    // Sizes sit just below, at and just above the tolerance of 1. The bulging chord has its
    // vertices only 0.5 apart, but a bulge of 4 gives a radius of 0.5 * 17 / 16 = 0.53, so the arc
    // is about 1.06 wide and the vertices alone mislead.
    const std::vector<Outline> outlines = {
        {"a column", square(6000, 6000, 500)},
        {"of no size", square(100, 100, 0)},
        {"half the tolerance", square(100, 100, 0.5)},
        {"the tolerance", square(100, 100, 1.0)},
        {"a hair over it", square(100, 100, 1.0000001)},
        {"thin and long", {{0, 0}, {3000, 0}, {3000, 0.5}, {0, 0.5}}},
        {"far from the origin", square(240000.25, 180000.5, 0.75)},
        {"raised", square(0, 0, 0.5), 3000.0},
        {"a small chord that bulges far", {{0, 0, 4.0}, {0.5, 0}}},
        {"seen from below", square(0, 0, 2.0), 0.0, true},
        {"seen from below, small", square(0, 0, 0.5), 0.0, true},
        {"one vertex", {{5, 5}}},
        {"none", {}},
        {"a vertex that is no number", {{0, 0}, {nan, 0}, {5000, 0}}},
    };
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.name);
        AcDbPolyline outline;
        for (const Corner& c : o.corners)
            outline.addVertexAt(outline.numVerts(), AcGePoint2d(c.x, c.y), c.bulge);
        // Outlines of one or two vertices stay open, so the bulging chord gets no second side back
        // to its start.
        outline.setClosed(o.corners.size() > 2);
        outline.setElevation(o.elevation);
        if (o.flipped)
            outline.setNormal(AcGeVector3d(0, 0, -1));
        // IsPointPoly answers with a number, and anything but 0 counts as a point.
        for (const double tol : {1.0, 0.0})
            EXPECT_EQ(IsPointOutline(outline, tol), KvPoly::IsPointPoly(outline, tol) != 0) << tol;
    }
}

} // namespace
