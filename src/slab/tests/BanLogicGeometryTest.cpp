// Slab grouping by plane and by elevation model, the enclosing rectangle at an angle and the
// neighbours in a cyclic point list.
#include <gtest/gtest.h>

#include "slab/tests/SlabFloor.h"

namespace {

using SlabGeometry = SlabFloor;
using tessarel::suite::SlabTop;

// A top given by its elevation alone, with an empty point list; the sloped rows below pass three
// points instead.
SlabTop level(double top) { return {top, {}, false}; }


TEST_F(SlabGeometry, GroupByPlane_TouchingSlabsOfOnePlaneShareARun)
{
    // In the row within 1.0, the first plane climbs from 3000 to 3100 at x = 1000, where the
    // second starts at 3100.5, so they miss each other by 0.5 and still count as one plane. The
    // row of 3000 and 2900 misses by 100 and gives no group.
    const struct {
        const char* what;
        SlabTop a, b;
        double gap; // between the slabs along X
        int answer;
        int runs;
    } cases[] = {
        {"touching, one elevation", level(3000), level(3000), 0, 1, 1},
        {"touching, two elevations", level(3000), level(2900), 0, 0, 0},
        {"flat and sloped", level(3000), {3000, {{1000, 0, 3000}, {2000, 0, 3200}, {2000, 1000, 3200}}, false}, 0, 0, 0},
        {"sloped within 1.0 of one plane", {0, {{0, 0, 3000}, {1000, 0, 3100}, {1000, 1000, 3100}}, false},
         {0, {{1000, 0, 3100.5}, {2000, 0, 3200}, {2000, 1000, 3200}}, false}, 0, 1, 1},
        {"coplanar, apart", level(3000), level(3000), 500, 0, 0},
    };
    const int slabCom = component(401);
    for (const auto& c : cases) {
        // The pointer difference is the row's index, which puts the rows 10000 apart along X so
        // that slabs of different rows cannot touch.
        const double x = 10000.0 * (&c - cases);
        const AcDbObjectIdArray pair = ids({slab(slabCom, rect(x, 0, x + 1000, 1000), c.a),
                                            slab(slabCom, rect(x + 1000 + c.gap, 0, x + 2000 + c.gap, 1000), c.b)});
        // Both groupings get the same pair and a fresh result list, and must agree in answer and
        // number of groups.
        for (int form = 0; form < 2; ++form) {
            CArray<AcDbObjectIdArray> groups;
            const int answer = form ? logic().GroupBanByBG(20, pair, groups) : logic().GroupBanByPlane(20, pair, groups);
            EXPECT_EQ(answer, c.answer) << c.what << (form ? " (elevation model)" : " (elevation points)");
            EXPECT_EQ(groups.GetSize(), c.runs) << c.what;
            if (c.runs == 1) {
                EXPECT_EQ(groups[0], pair) << c.what;
            }
        }
    }
}

TEST_F(SlabGeometry, GroupByPlane_OneSlabIsOneGroup)
{
    const AcDbObjectIdArray one = ids({slab(component(401), rect(0, 0, 1000, 1000))});
    CArray<AcDbObjectIdArray> groups;
    // A lone slab is a group without touching anything, whereas two coplanar slabs 500 apart give
    // none.
    EXPECT_EQ(logic().GroupBanByPlane(20, one, groups), 1);
    ASSERT_EQ(groups.GetSize(), 1);
    EXPECT_EQ(groups[0], one);
}

TEST_F(SlabGeometry, RectByAngle_AtZeroIsTheExtentsFromMaxCornerCounterClockwise)
{
    const AcDbObjectId s = slab(component(401), {{{0, 0, 0}}, {{4000, 0, 0}}, {{4000, 1000, 0}}, {{1000, 3000, 0}}});
    AcGePoint3dArray corners;
    ASSERT_EQ(logic().GetRectByAngle(s, 0.0, corners), 1);
    ASSERT_EQ(corners.length(), 4);
    // The corner (0, 3000) is no vertex of the slab: the outline spans 4000 by 3000, and its
    // extents are what is returned.
    const AcGePoint3d want[] = {{4000, 3000, 0}, {0, 3000, 0}, {0, 0, 0}, {4000, 0, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(corners[i].isEqualTo(want[i], AcGeTol())) << i << ": " << corners[i].x << ", " << corners[i].y;
    EXPECT_EQ(logic().GetRectByAngle(AcDbObjectId(), 0.0, corners), 0);
}

TEST_F(SlabGeometry, NeighbourPoint_TakesTheListAsACycle)
{
    AcGePoint3dArray pts;
    for (double x : {0.0, 1.0, 2.0})
        pts.append(AcGePoint3d(x, 0, 0));
    // With three points, the one after index 2 is index 0 and the one before index 0 is index 2. A
    // point missing from the list, here x = 9, gets the first point as its next and the last as
    // its previous.
    const struct {
        AcGePoint3d at;
        int next;
        double want;
    } cases[] = {{{2, 0, 0}, 1, 0}, {{0, 0, 0}, 0, 2}, {{1, 0, 0}, 1, 2}, {{1, 0, 0}, 0, 0},
                 {{9, 0, 0}, 1, 0}, {{9, 0, 0}, 0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(logic().GetNeighbourPoint(pts, c.at, c.next).x, c.want) << c.at.x << " next " << c.next;
    // An empty list has no neighbour to give, so the point asked about comes back.
    EXPECT_TRUE(logic().GetNeighbourPoint(AcGePoint3dArray(), {5, 5, 0}, 1).isEqualTo({5, 5, 0}));
}

} // namespace
