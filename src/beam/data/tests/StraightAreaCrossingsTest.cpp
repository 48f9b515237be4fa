// The crossings found border by border are the general intersection's, point for point and in
// its order, wherever they are given: areas of straight borders or with an arc, lines across,
// along a border, through a corner, missing, areas thin, tiny, far out, raised.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/data/StraightAreaCrossings.h"
#include "cad/AcDbPolyline.h"
#include "CrossingsCase.h"
#include "suite/geometry/GeArea.h"

namespace {

using crossings_case::box;
using crossings_case::Vertex;

CGeArea areaOf(const std::vector<Vertex>& vertices, double elevation)
{
    AcDbPolyline poly;
    crossings_case::outlineOf(poly, vertices, true, elevation);
    CGeArea area;
    area.ResignFrom(poly);
    return area;
}

TEST(StraightAreaCrossings, GivesWhatTheGeneralIntersectionGives)
{
    const double r = std::sqrt(0.5);
    // decided: the crossings are plain, found border by border; else left to the general one.
    struct Case {
        bool decided;
        std::vector<Vertex> outline;
        AcGePoint3d at;
        AcGeVector3d dir;
        double elevation = 0.0;
    };
    const std::vector<Case> cases = {
        // A column's outline crossed along and across a span from its end point.
        {true, box(-50, -50, 50, 50), {0, 0, 0}, {1, 0, 0}},
        {true, box(-50, -50, 50, 50), {0, 0, 0}, {0, -1, 0}},
        {true, box(5950, -250, 6250, 250), {6000, 0, 0}, {-1, 0, 0}},
        {true, box(-50, -50, 50, 50), {10, 20, 0}, {r, r, 0}},
        {true, box(-50, -50, 50, 50), {0, 0, 3000}, {0.6, 0.8, 0}, 3000.0},
        {true, box(1e6 - 250, -1e6 - 250, 1e6 + 250, -1e6 + 250), {1e6, -1e6, 0}, {1, 0, 0}},
        {true, {{0, 0}, {100, 0}, {50, 80}}, {20, 10, 0}, {0, 1, 0}},
        {true, box(-50, -50, 50, 50), {0, 200, 0}, {1, 0, 0}},
        {true, box(-50, -50, 50, 50), {0, 0, 0}, {1, 1e-3, 0}},
        // Through a corner, along a border, near a corner, nearly along a border.
        {false, box(-50, -50, 50, 50), {0, 0, 0}, {r, r, 0}},
        {false, box(-50, -50, 50, 50), {0, 50, 0}, {1, 0, 0}},
        {false, box(-50, -50, 50, 50), {0, 50.0004, 0}, {1, 0, 0}},
        {false, box(-50, -50, 50, 50), {0, 0, 0}, {1, 1e-9, 0}},
        {false, box(-50, -50, 50, 50), {49.9996, 0, 0}, {0, 1, 0}},
        // Thin and tiny areas, a border with an arc, a line too short to be one.
        {true, box(0, 0, 6000, 0.0005), {3000, 0, 0}, {0, 1, 0}},
        {false, box(0, 0, 0.002, 0.002), {0.001, 0.001, 0}, {1, 0, 0}},
        {false, {{0, 0, 0.0}, {100, 0, 0.4}, {100, 100, 0.0}, {0, 100, 0.0}}, {50, 50, 0}, {1, 0, 0}},
        {false, box(-50, -50, 50, 50), {0, 0, 0}, {1e-7, 0, 0}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case& k = cases[c];
        const CGeArea area = areaOf(k.outline, k.elevation);
        ASSERT_GT(area.GetBorderCount(), 0) << "case " << c;
        const CGeBorder line(k.at, k.at + k.dir);
        AcGePoint3dArray general, pts;
        for (int i = 0; i < area.GetBorderCount(); ++i) {
            line.IntersectWith(area.GetBorder(i), 3, 0, 1e-6, pts);
            for (int p = 0; p < pts.length(); ++p)
                general.append(pts[p]);
        }
        AcGePoint3dArray byBorder;
        byBorder.append(AcGePoint3d(-1, -1, -1));
        crossings_case::expectSameCrossings(c, k.decided, StraightAreaCrossings(area, k.at, k.dir, byBorder), general,
                                            byBorder);
    }
}

} // namespace
