// The rectangle index: which regions meet a rectangle, touching counted, the excluded id left out,
// each id once in the order first added.
#include "suite/kernel/RegionIntersect.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Regions added in rounds between questions answer as a scan of every rectangle does: touching
// counts, the excluded id is left out, each id once in the order first added.
TEST(RegionIntersect, GetIntersects_AgreesWithAScanOfEveryRectangleAcrossRoundsOfAdding)
{
    struct Added {
        int id;
        CRegionIntersect::Rect rect;
    };
    std::vector<Added> added;
    auto scan = [&added](CRegionIntersect::Rect q, int excluded) {
        auto lo = [](double a, double b) { return a < b ? a : b; };
        auto hi = [](double a, double b) { return a < b ? b : a; };
        std::vector<int> ids;
        for (const Added& a : added) {
            const bool meets = lo(a.rect.minX, a.rect.maxX) <= hi(q.minX, q.maxX) &&
                               lo(q.minX, q.maxX) <= hi(a.rect.minX, a.rect.maxX) &&
                               lo(a.rect.minY, a.rect.maxY) <= hi(q.minY, q.maxY) &&
                               lo(q.minY, q.maxY) <= hi(a.rect.minY, a.rect.maxY);
            if (meets && a.id != excluded && std::find(ids.begin(), ids.end(), a.id) == ids.end())
                ids.push_back(a.id);
        }
        return ids;
    };
    CRegionIntersect index;
    EXPECT_EQ(meeting(index, {0, 0, 1, 1}, -1), std::vector<int>{});
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    // Rounds of 0, 1, 3, 40 and 300 regions on a grid of 10, so that edges and corners touch,
    // some of no size, some given with their bounds swapped, ids repeating.
    for (int round : {0, 1, 3, 40, 300}) {
        for (int i = 0; i < round; ++i) {
            const double x = 10.0 * next(30), y = 10.0 * next(30);
            const double w = 10.0 * next(4), h = 10.0 * next(4);
            const Added a{next(60), next(5) == 0 ? CRegionIntersect::Rect{x + w, y + h, x, y}
                                                 : CRegionIntersect::Rect{x, y, x + w, y + h}};
            added.push_back(a);
            index.AddRegion(a.id, a.rect);
        }
        for (int q = 0; q < 60; ++q) {
            const double x = 10.0 * next(32) - 10.0, y = 10.0 * next(32) - 10.0;
            const CRegionIntersect::Rect rect{x, y, x + 10.0 * next(5), y + 10.0 * next(5)};
            const int excluded = next(3) == 0 ? next(60) : -7;
            EXPECT_EQ(meeting(index, rect, excluded), scan(rect, excluded)) << round << " " << q;
        }
    }
}

} // namespace
