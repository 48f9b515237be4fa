// Points in order along a wall line are in KvFun::ent::SortPoints's order, bit for bit, whichever
// way the order is found.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "wall_column/QiangLineOrder.h"
#include "wall_column/tests/PlanPolylines.h"

namespace {

// Runs two sorters over the same points, KvFun::ent::SortPoints and SortAlongLine, and demands
// identical coordinates at each position. The table of line shapes is crossed with a table of
// point sets, so a new row in either is tried against the whole of the other. Points are built
// from a foot and an offset relative to the chord from first to last vertex. The first sorter's
// answer serves as the expected one, so no order is written out by hand.
TEST(QiangLineOrder, SortAlongLine_OrdersPointsAsTheLinesParametersDo)
{
    const std::vector<PlanShape> lines = {
        {"long, along x", {{0, 0}, {240000, 0}}},
        {"long, against x", {{240000, 0}, {0, 0}}},
        {"along y", {{6000, 0}, {6000, 6000}}},
        {"slanted, far from the origin", {{100000, 200000}, {130000, 210000}}},
        {"raised", {{0, 0}, {6000, 0}}, false, 3000.0},
        {"shorter than the margin", {{0, 0}, {1e-5, 0}}},
        {"of no length", {{500, 500}, {500, 500}}},
        {"an arc", {{0, 0, 0.3}, {6000, 0}}},
        {"a nearly straight arc", {{0, 0, 1e-13}, {6000, 0}}},
        {"closed", {{0, 0}, {6000, 0}}, true},
        {"of three vertices", {{0, 0}, {3000, 100}, {6000, 0}}},
        {"seen from below", {{0, 0}, {6000, 0}}, false, 0.0, true},
    };
    // Points by their foot along the line from its first vertex (a fraction of its chord, or
    // millimetres past an end when `past` is set) and their offset across it.
    struct At {
        double along;
        double across = 0.0;
        int past = 0; // -1: along is millimetres before the start, 1: after the end
    };
    struct Points {
        const char* name;
        std::vector<At> at;
    };
    // A fraction scales with the chord: the step of 1e-6 / 6000 is a micron on a 6000 line but
    // 4e-5 on the 240000 one.
    const std::vector<Points> cases = {
        {"in order", {{0.25}, {0.75}}},
        {"against the order", {{0.75}, {0.25}}},
        {"the same point", {{0.5}, {0.5}}},
        {"a micron apart along", {{0.5}, {0.5 + 1e-6 / 6000}}},
        {"across each other at one foot", {{0.5, 1e-6}, {0.5, -1e-6}}},
        {"a little apart, off the line", {{0.4, 3e-7}, {0.41, -4e-7}}},
        {"one just before the start", {{1e-7, 0, -1}, {0.5}}},
        {"both before the start, far apart", {{100, 0, -1}, {200, 0, -1}}},
        {"both after the end", {{1e-7, 0, 1}, {5e-7, 0, 1}}},
        {"on the ends", {{1.0}, {0.0}}},
        {"a hair inside the ends", {{1.0 - 1e-12}, {1e-12}}},
        {"three", {{0.9}, {0.1}, {0.5}}},
        {"one", {{0.3}}},
    };
    for (const PlanShape& l : lines) {
        const std::unique_ptr<AcDbPolyline> poly = planPolyline(l);
        const AcDbPolyline& line = *poly;
        const PlanVertex& a = l.vertices.front();
        // For the arcs and the three-vertex line the points follow the chord, not the curve: at
        // 0.5 the foot is (3000, 0), 100 from the middle vertex.
        const PlanVertex& b = l.vertices.back();
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // A line of no length has no direction, so x stands in for it and the division by zero is
        // avoided.
        const double ux = length > 0 ? dx / length : 1.0, uy = length > 0 ? dy / length : 0.0;
        for (const Points& c : cases) {
            SCOPED_TRACE(std::string(l.name) + ", " + c.name);
            AcGePoint3dArray expected;
            for (const At& at : c.at) {
                const double foot = at.past < 0 ? -at.along : at.past > 0 ? length + at.along : at.along * length;
                expected.append(AcGePoint3d(a.x + ux * foot - uy * at.across, a.y + uy * foot + ux * at.across,
                                            l.elevation));
            }
            // Copied before the first sort, so both sorters start from the same input order; that
            // matters where points tie.
            AcGePoint3dArray got = expected;
            KvFun::ent::SortPoints(expected, line);
            tessarel::wall_column::SortAlongLine(got, line);
            ASSERT_EQ(got.length(), expected.length());
            for (int i = 0; i < got.length(); ++i) {
                // Exact comparison is intended: a tolerance of a micron would let two swapped
                // points pass as equal.
                EXPECT_EQ(got[i].x, expected[i].x) << i;
                EXPECT_EQ(got[i].y, expected[i].y) << i;
                EXPECT_EQ(got[i].z, expected[i].z) << i;
            }
        }
    }
}

} // namespace
