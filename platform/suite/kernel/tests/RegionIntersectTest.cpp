// The rectangle index: which regions meet a rectangle, touching counted, the excluded id left out,
// each id once in the order first added.
#include "suite/kernel/RegionIntersect.h"

#include <gtest/gtest.h>

#include <vector>

#include "cad/AcDbExtents.h"

namespace {

std::vector<int> meeting(const CRegionIntersect& index, CRegionIntersect::Rect rect, int excluded)
{
    AcArray<int> ids;
    const int count = index.GetIntersects(rect, excluded, ids);
    EXPECT_EQ(count, ids.length());
    return std::vector<int>(ids.begin(), ids.end());
}

TEST(RegionIntersect, GetIntersects_TouchingCountsExcludedLeftOutEachIdOnceInOrderAdded)
{
    CRegionIntersect index;
    index.AddRegion(7, {10, 10, 20, 20});
    index.AddRegion(3, {0, 0, 5, 5});
    index.AddRegion(-1, {4, 4, 12, 12});
    index.AddRegion(3, {30, 0, 40, 5}); // a second rectangle of 3
    index.AddRegion(5, {21, 21, 25, 25});

    struct Case {
        const char* name;
        CRegionIntersect::Rect rect;
        int excluded;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"overlap and touch at a corner", {5, 5, 10, 10}, 99, {7, 3, -1}},
        {"the excluded id is left out", {5, 5, 10, 10}, -1, {7, 3}},
        {"bounds given in any order", {10, 10, 5, 5}, -1, {7, 3}},
        {"two rectangles of one id give it once", {0, 0, 35, 2}, -1, {3}},
        {"nothing near", {100, 100, 110, 110}, -1, {}},
        {"a point on an edge", {20, 15, 20, 15}, -1, {7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(meeting(index, c.rect, c.excluded), c.ids) << c.name;
}

TEST(RegionIntersect, FromExtents_TakesThePlanCorners)
{
    const CRegionIntersect::Rect r = CRegionIntersect::FromExtents(AcDbExtents(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)));
    EXPECT_EQ(r.minX, 1);
    EXPECT_EQ(r.minY, 2);
    EXPECT_EQ(r.maxX, 4);
    EXPECT_EQ(r.maxY, 5);
}

} // namespace
