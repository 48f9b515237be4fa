// The rectangle-overlap index the calculation helpers gather members with.
#include "suite/calc/BoundIntersect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
