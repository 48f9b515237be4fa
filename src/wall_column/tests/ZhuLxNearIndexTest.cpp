// The column-type recognition finds the lines near a column, and the columns near an area, through
// a grid of extents: the same indices, in the same order, as the region index it replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/AcDbExtents.h"
#include "common/ExtentsGrid.h"
#include "suite/kernel/RegionIntersect.h"

namespace {

TEST(ZhuLxNearIndex, ExtentsGridMeetsAsTheRegionIndex)
{
    struct Box {
        double x0, y0, x1, y1;
    };
    // Wall and beam lines of a grid floor (boxes of no width), columns about the nodes, an area.
    std::vector<Box> filed;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j < 6; ++j) {
            filed.push_back({i * 6000.0, j * 6000.0, i * 6000.0, (j + 1) * 6000.0});
            filed.push_back({j * 6000.0, i * 6000.0, (j + 1) * 6000.0, i * 6000.0});
        }
    filed.push_back({-250, -250, 250, 250});
    filed.push_back({17750, 5750, 18250, 6250});
    filed.push_back({0, 0, 36000, 36000});
    filed.push_back({3000, 3000, 3000, 3000}); // a point
    const std::vector<std::pair<const char*, Box>> asked = {
        {"a column on a node", {5750, 5750, 6250, 6250}},
        {"a column touching a line with its edge", {6000, 100, 6500, 600}},
        {"a column touching a node with its corner", {6000, 6000, 6500, 6500}},
        {"a column clear of every line", {2000, 2000, 2500, 2500}},
        {"a column outside the floor", {-9000, -9000, -8500, -8500}},
        {"a box of no size on a line", {6000, 3000, 6000, 3000}},
        {"a bay's area", {6000, 6000, 12000, 12000}},
        {"the whole floor", {-1, -1, 36001, 36001}},
        {"a box far larger than the cells", {-1e6, -1e6, 1e6, 1e6}},
    };
    CRegionIntersect regions;
    CommonLogic::CExtentsGrid grid;
    for (std::size_t i = 0; i < filed.size(); ++i) {
        const Box& b = filed[i];
        regions.AddRegion(static_cast<int>(i), {b.x0, b.y0, b.x1, b.y1});
        grid.Insert(static_cast<int>(i), AcDbExtents(AcGePoint3d(b.x0, b.y0, 0), AcGePoint3d(b.x1, b.y1, 0)));
    }
    for (const auto& [name, q] : asked) {
        SCOPED_TRACE(name);
        AcArray<int> expected;
        regions.GetIntersects({q.x0, q.y0, q.x1, q.y1}, -1, expected);
        const std::vector<int>& got = grid.Meeting(AcDbExtents(AcGePoint3d(q.x0, q.y0, 0), AcGePoint3d(q.x1, q.y1, 0)));
        ASSERT_EQ(static_cast<int>(got.size()), expected.length());
        for (int i = 0; i < expected.length(); ++i)
            EXPECT_EQ(got[static_cast<std::size_t>(i)], expected[i]) << i;
    }
}

} // namespace
