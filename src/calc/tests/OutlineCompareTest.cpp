// Two outlines are the same vertex for vertex as KvPoly::IsFullSame says, whether or not their
// vertices are equal outright.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "cad/AcDbPolyline.h"
#include "calc/OutlineCompare.h"
#include "suite/geometry/KvPoly.h"

namespace {

// The tests hold OutlinesFullSame to the answers of KvPoly::IsFullSame over pairs of outlines.
// Each pair is built into two polylines and compared in both argument orders, at a tolerance of 1
// and of 0. No expected answer is written down; the reference function supplies it, so a new pair
// needs only its corners.
struct Corner {
    double x, y, bulge = 0.0;
};

void fill(AcDbPolyline& poly, const std::vector<Corner>& corners, bool closed)
{
    for (const Corner& c : corners)
        poly.addVertexAt(poly.numVerts(), AcGePoint2d(c.x, c.y), c.bulge);
    poly.setClosed(closed);
}

TEST(OutlineCompare, OutlinesFullSame_AnswersAsIsFullSame)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Corner> band = {{0, -150}, {6000, -150}, {6000, 150, 0.2}, {0, 150}};
    struct Pair {
        const char* name;
        std::vector<Corner> other;
        bool closed = true;
        std::vector<Corner> first = {};
    };
    // The differences lie on both sides of the tolerance of 1: corners move by 0.5 and 2, bulges
    // by 0.9 - 0.2 = 0.7 and 1.5 - 0.2 = 1.3. Negative zero equals zero with other bits, while a
    // NaN differs from itself with the same bits, so neither a bytewise nor a plain comparison
    // alone settles both.
    const std::vector<Pair> pairs = {
        {"the same", band},
        {"a corner moved within the tolerance", {{0, -150}, {6000.5, -150}, {6000, 150, 0.2}, {0, 150}}},
        {"a corner moved beyond it", {{0, -150}, {6002, -150}, {6000, 150, 0.2}, {0, 150}}},
        {"another bulge within it", {{0, -150}, {6000, -150}, {6000, 150, 0.9}, {0, 150}}},
        {"another bulge beyond it", {{0, -150}, {6000, -150}, {6000, 150, 1.5}, {0, 150}}},
        {"open", band, false},
        {"a corner fewer", {{0, -150}, {6000, -150}, {6000, 150, 0.2}}},
        {"the corners turned round", {{6000, -150}, {6000, 150, 0.2}, {0, 150}, {0, -150}}},
        {"negative zero", {{-0.0, -150}, {6000, -150}, {6000, 150, 0.2}, {-0.0, 150}},
         true, {{0.0, -150}, {6000, -150}, {6000, 150, 0.2}, {0.0, 150}}},
        {"a corner that is no number", {{nan, -150}, {6000, -150}, {6000, 150, 0.2}, {0, 150}},
         true, {{nan, -150}, {6000, -150}, {6000, 150, 0.2}, {0, 150}}},
        {"no corners", {}, true, {}},
    };
    for (const Pair& p : pairs) {
        // A pair without a first outline is compared with the band. If both are empty, the empty
        // one is kept, so that "no corners" compares two empty outlines.
        const std::vector<Corner>& first = p.first.empty() && p.other.size() ? band : p.first;
        AcDbPolyline a, b;
        fill(a, first, true);
        fill(b, p.other, p.closed);
        for (const double tol : {1.0, 0.0}) {
            SCOPED_TRACE(std::string(p.name) + ", tolerance " + std::to_string(tol));
            // IsFullSame answers with a number, and only 1 counts as the same.
            EXPECT_EQ(OutlinesFullSame(a, b, tol), KvPoly::IsFullSame(a, b, tol) == 1);
            EXPECT_EQ(OutlinesFullSame(b, a, tol), KvPoly::IsFullSame(b, a, tol) == 1);
        }
    }
}

} // namespace
