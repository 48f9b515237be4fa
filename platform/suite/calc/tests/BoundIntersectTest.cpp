// The rectangle-overlap index the calculation helpers gather members with.
#include "suite/calc/BoundIntersect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(CBoundIntersect, ReportsEveryRegionWithItsOverlappingRegionsTouchingIncluded)
{
    CBoundIntersect index;
    index.AddRegion(0, 0, 0, 100, 100);
    index.AddRegion(1, 200, 0, 300, 100);
    index.AddRegion(7, 100, 100, 150, 150);       // touches region 0 at a corner
    index.AddRegion(5, 250, 50, 260, 60);         // inside region 1
    index.AddRegion(9, 1000, 1000, 900, 900);     // bounds given in reverse, alone
    index.AddRegion(1LL << 40, 120, 10, 130, 20); // between 0 and 1, alone

    KvArray<_boundInItem> items;
    items.Add(_boundInItem{42, {1}});
    index.GetInBound(items);
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0].id, 0);
    EXPECT_THAT(items[0].ids, ElementsAre(7));
    EXPECT_EQ(items[1].id, 1);
    EXPECT_THAT(items[1].ids, ElementsAre(5));
    EXPECT_EQ(items[2].id, 7);
    EXPECT_THAT(items[2].ids, ElementsAre(0));
    EXPECT_EQ(items[3].id, 5);
    EXPECT_THAT(items[3].ids, ElementsAre(1));
}

TEST(CBoundIntersect, EmptyIndexReportsNothing)
{
    CBoundIntersect index;
    KvArray<_boundInItem> items;
    index.GetInBound(items);
    EXPECT_EQ(items.GetSize(), 0);
}

// What GetInBound answers, told only of the first count regions and only of the later ones.
std::vector<_boundInItem> firstAgainstLaterByAllPairs(const CBoundIntersect& index, std::size_t count,
                                                      const std::vector<std::int64_t>& added)
{
    KvArray<_boundInItem> all;
    index.GetInBound(all);
    const auto position = [&](std::int64_t id) {
        return static_cast<std::size_t>(std::find(added.begin(), added.end(), id) - added.begin());
    };
    std::vector<_boundInItem> kept;
    for (INT_PTR k = 0; k < all.GetSize(); ++k) {
        if (position(all[k].id) >= count)
            continue;
        _boundInItem item{all[k].id, {}};
        for (std::int64_t id : all[k].ids)
            if (position(id) >= count)
                item.ids.push_back(id);
        if (!item.ids.empty())
            kept.push_back(item);
    }
    return kept;
}

TEST(CBoundIntersect, FirstRegionsAgainstTheLaterOnesAnswerAsAllPairsFiltered)
{
    std::mt19937 random(51);
    // Coordinates on a coarse grid, so that shared edges, corners and equal rectangles are common;
    // some rectangles are points or lines, some given with their bounds reversed.
    std::uniform_int_distribution<int> coordinate(0, 12), size(0, 4), shape(0, 5);
    for (int floor = 0; floor < 300; ++floor) {
        const std::size_t regions = static_cast<std::size_t>(floor % 40);
        CBoundIntersect index;
        std::vector<std::int64_t> added;
        for (std::size_t r = 0; r < regions; ++r) {
            const double x = coordinate(random) * 50.0, y = coordinate(random) * 50.0;
            double w = size(random) * 50.0, h = size(random) * 50.0;
            switch (shape(random)) {
            case 0: w = h = 0; break; // a point
            case 1: h = 0; break;     // a line
            case 2: w = -w; break;    // reversed bounds
            default: break;
            }
            // Ids out of the order added, one far past 32 bits.
            const std::int64_t id = r == 3 ? (std::int64_t{1} << 40) : static_cast<std::int64_t>((r * 7919) % 10007);
            index.AddRegion(id, x, y, x + w, y + h);
            added.push_back(id);
        }
        const std::size_t allButLast = regions - std::min<std::size_t>(regions, 1);
        for (std::size_t count : {std::size_t{0}, std::size_t{1}, regions / 3, regions / 2, allButLast, regions,
                                  regions + 5}) {
            SCOPED_TRACE("floor " + std::to_string(floor) + ", first " + std::to_string(count));
            const std::vector<_boundInItem> expected = firstAgainstLaterByAllPairs(index, count, added);
            KvArray<_boundInItem> items;
            items.Add(_boundInItem{42, {1}});
            index.GetInBoundOfFirst(count, items);
            ASSERT_EQ(static_cast<std::size_t>(items.GetSize()), expected.size());
            for (std::size_t k = 0; k < expected.size(); ++k) {
                EXPECT_EQ(items[static_cast<INT_PTR>(k)].id, expected[k].id);
                EXPECT_EQ(items[static_cast<INT_PTR>(k)].ids, expected[k].ids);
            }
        }
    }
}

TEST(CBoundIntersect, FirstRegionsPairWithLaterOnesOnlyTouchingIncluded)
{
    CBoundIntersect index;
    index.AddRegion(10, 0, 0, 100, 100);
    index.AddRegion(11, 50, 50, 60, 60);      // a first region inside another: not paired with it
    index.AddRegion(12, 500, 500, 600, 600);  // meets no later region
    index.AddRegion(20, 100, 100, 150, 150);  // touches region 10 at a corner
    index.AddRegion(21, 55, 55, 56, 56);      // in both 10 and 11
    index.AddRegion(22, 80, 80, 90, 90);      // with 21: later regions are not paired together
    index.AddRegion(23, 700, 700, 800, 800);  // alone

    KvArray<_boundInItem> items;
    index.GetInBoundOfFirst(3, items);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_EQ(items[0].id, 10);
    EXPECT_THAT(items[0].ids, ElementsAre(20, 21, 22));
    EXPECT_EQ(items[1].id, 11);
    EXPECT_THAT(items[1].ids, ElementsAre(21));
}

} // namespace
