// The grid of small boxes answers a query with the values an R-tree holding the same boxes gives,
// each once: boxes inside cells, across their edges, beyond the grid on every side (filed in a
// batch, left out one at a time), points, lines, the widest filed; queries inside, across, beyond
// and around the whole grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../src/BoxGrid.h"
#include "GridAnswers.h"

namespace {

using namespace gridtest;
using Grid = tessarel::suite::kernel::BoxGrid<Key, int>;

TEST(BoxGridTest, AnswersAsAnRtreeOfTheSameBoxes)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> where(700.0, 2300.0), side(0.0, 2.0 * kCell);
    std::vector<Key> random;
    for (int i = 0; i < 400; ++i) {
        const double x = where(rng), y = where(rng) + 1000.0;
        random.push_back(box(x, y, x + side(rng), y + side(rng)));
    }
    const NamedBoxes cases[] = {
        {"inside one cell", {box(1010, 2010, 1020, 2020), box(1150, 2150, 1199, 2199)}},
        {"across cell edges", {box(1090, 2090, 1110, 2110), box(1100, 2100, 1300, 2300), box(1199.99, 2000, 1200.01, 2000)}},
        {"on the edges exactly", {box(1100, 2100, 1100, 2100), box(1200, 2000, 1200, 2200)}},
        {"beyond every side", {box(500, 2500, 510, 2510), box(2500, 2500, 2510, 2510), box(1500, 1500, 1510, 1510),
                               box(1500, 3500, 1510, 3510), box(-1e9, -1e9, -1e9 + 50, -1e9 + 50), box(1e9, 1e9, 1e9 + 1, 1e9 + 1)}},
        {"points and lines", {box(1234.5, 2345.6, 1234.5, 2345.6), box(1000, 2500, 1200, 2500), box(1500, 2000, 1500, 2200)}},
        {"the widest filed", {box(1000, 2000, 1200, 2200), box(1750, 2750, 1950, 2950), box(1050, 2050, 1051, 2051)}},
        {"random", random},
    };
    const std::vector<Key> queries = queriesAroundTheGrid();
    // Filed one at a time, or as one batch cell by cell.
    for (const bool batch : {false, true})
        for (const NamedBoxes& c : cases) {
            const std::string what = std::string(c.what) + (batch ? ", as a batch" : "");
            Grid grid;
            grid.reset(kX0, kY0, kCell, 10);
            std::vector<Grid::Value> values = valuesOf<Grid::Value>(c.boxes);
            if (batch) {
                std::vector<Grid::Value> left = values;
                ASSERT_TRUE(grid.putBatch(left, 1e9)) << what;
                EXPECT_TRUE(left.empty()) << what;
            } else {
                // One at a time, a box whose low corner lies beyond the grid is left out.
                std::vector<Grid::Value> filed;
                for (const Grid::Value& v : values) {
                    const Point& low = v.first.min_corner();
                    const bool within = low.get<0>() >= kX0 && low.get<0>() < kX0 + 10 * kCell &&
                                        low.get<1>() >= kY0 && low.get<1>() < kY0 + 10 * kCell;
                    ASSERT_EQ(grid.put(v), within) << what << " " << v.second;
                    if (within)
                        filed.push_back(v);
                }
                values = filed;
            }
            ASSERT_EQ(grid.size(), values.size());
            for (std::size_t q = 0; q < std::size(queries); ++q)
                EXPECT_EQ(gridAnswer(grid, queries[q]), treeAnswer(values, queries[q])) << what << ", query " << q;
            for (const Grid::Value& v : values)
                EXPECT_EQ(gridAnswer(grid, v.first), treeAnswer(values, v.first)) << what << ", query of box " << v.second;
        }
}

// A batch files what put files and hands back the rest, in the batch's order; a batch that crowds
// a few cells is refused whole.
TEST(BoxGridTest, Batch_HandsBackWhatPutLeavesOut_RefusesACrowd)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Grid::Value> mixed = {
        {box(1010, 2010, 1020, 2020), 0}, {box(1000, 2000, 1200.5, 2010), 1},     {box(1500, 2500, 1700, 2700), 2},
        {box(1000, 2000, 1010, 2200.5), 3}, {Key(Point(-inf, 2000), Point(1000, 2010)), 4}, {box(500, 2500, 510, 2510), 5},
    };
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    std::vector<Grid::Value> left = mixed;
    ASSERT_TRUE(grid.putBatch(left, 1e9));
    std::vector<int> leftOut;
    for (const Grid::Value& v : left)
        leftOut.push_back(v.second);
    EXPECT_EQ(leftOut, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(gridAnswer(grid, box(-2e9, -2e9, 2e9, 2e9)), (std::vector<int>{0, 2, 5}));

    // 40 boxes in one cell and 8 in cells of their own: a box's cell holds (40 * 40 + 8) / 48 =
    // 33.5 on the average over the boxes, which a limit of 33.5 allows.
    std::vector<Grid::Value> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.emplace_back(box(1010 + i, 2010, 1011 + i, 2011), i);
    for (int i = 0; i < 8; ++i)
        crowd.emplace_back(box(1105 + 100 * (i % 4), 2305 + 100 * (i / 4), 1110 + 100 * (i % 4), 2310 + 100 * (i / 4)),
                           40 + i);
    for (const double limit : {8.0, 33.4}) {
        Grid g;
        g.reset(kX0, kY0, kCell, 10);
        std::vector<Grid::Value> batch = crowd;
        EXPECT_FALSE(g.putBatch(batch, limit)) << limit;
        EXPECT_EQ(g.size(), 0u) << limit;
        ASSERT_EQ(batch.size(), crowd.size()) << limit;
        for (std::size_t i = 0; i < batch.size(); ++i)
            EXPECT_EQ(batch[i].second, crowd[i].second) << limit;
    }
    Grid spread;
    spread.reset(kX0, kY0, kCell, 10);
    std::vector<Grid::Value> batch = crowd;
    ASSERT_TRUE(spread.putBatch(batch, 33.5));
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(spread.size(), crowd.size());
}

// A cell holds at most kMostInCell values, put one at a time or in a batch: a query near a
// cluster of boxes, or near a floor grown past the grid, reads no more than that a cell. A batch
// files the other cells' values and hands back the crowded cell's.
TEST(BoxGridTest, ACellHoldsAtMostItsLimit)
{
    const std::uint32_t most = Grid::kMostInCell;
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    for (std::uint32_t i = 0; i < most; ++i)
        ASSERT_TRUE(grid.put(Grid::Value(box(1010, 2010, 1011, 2011), static_cast<int>(i)))) << i;
    EXPECT_FALSE(grid.put(Grid::Value(box(1020, 2020, 1021, 2021), -1)));
    EXPECT_TRUE(grid.put(Grid::Value(box(1110, 2010, 1111, 2011), -2))); // the next cell
    EXPECT_EQ(grid.size(), most + 1);

    // A batch of one cell past the limit and a few spread: the spread ones filed, the crowded
    // cell's handed back in the batch's order; a cell partly filled already counts its own.
    std::vector<Grid::Value> batch;
    for (std::uint32_t i = 0; i <= most; ++i)
        batch.emplace_back(box(1510, 2510, 1511, 2511), static_cast<int>(i));
    for (int i = 0; i < 4; ++i)
        batch.emplace_back(box(1005 + 200 * i, 2805, 1006 + 200 * i, 2806), 100 + i);
    batch.emplace_back(box(1115, 2015, 1116, 2016), 200);
    Grid fresh;
    fresh.reset(kX0, kY0, kCell, 10);
    for (std::uint32_t i = 0; i + 1 < most; ++i)
        ASSERT_TRUE(fresh.put(Grid::Value(box(1110, 2010, 1111, 2011), 1000 + static_cast<int>(i))));
    batch.emplace_back(box(1120, 2020, 1121, 2021), 201);
    std::vector<Grid::Value> left = batch;
    ASSERT_TRUE(fresh.putBatch(left, 1e9));
    std::vector<int> handedBack;
    for (const Grid::Value& v : left)
        handedBack.push_back(v.second);
    std::vector<int> expected;
    for (std::uint32_t i = 0; i <= most; ++i)
        expected.push_back(static_cast<int>(i));
    expected.insert(expected.end(), {200, 201});
    EXPECT_EQ(handedBack, expected);
    EXPECT_EQ(gridAnswer(fresh, box(1000, 2800, 2000, 2900)), (std::vector<int>{100, 101, 102, 103}));
    EXPECT_TRUE(gridAnswer(fresh, box(1500, 2500, 1600, 2600)).empty());
}

TEST(BoxGridTest, LeavesOutWhatItCannotFile)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Key b;
        bool filed;
    };
    const Case cases[] = {
        {"two cells wide", box(1000, 2000, 1200, 2200), true},
        {"wider than two cells", box(1000, 2000, 1200.5, 2010), false},
        {"taller than two cells", box(1000, 2000, 1010, 2200.5), false},
        {"infinite", Key(Point(-inf, 2000), Point(1000, 2010)), false},
        {"not a number", Key(Point(nan, 2000), Point(1000, 2010)), false},
        {"inverted", box(1100, 2100, 1000, 2000), true},
    };
    for (const Case& c : cases) {
        Grid grid;
        grid.reset(kX0, kY0, kCell, 10);
        EXPECT_EQ(grid.put(Grid::Value(c.b, 1)), c.filed) << c.what;
        EXPECT_EQ(grid.size(), c.filed ? 1u : 0u) << c.what;
    }
    // A grid without cells files nothing, and one set up again holds nothing and files anew.
    Grid none;
    none.reset(kX0, kY0, 0.0, 10);
    EXPECT_FALSE(none.put(Grid::Value(box(1010, 2010, 1020, 2020), 1)));
    EXPECT_TRUE(gridAnswer(none, box(0, 0, 3000, 4000)).empty());
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    ASSERT_TRUE(grid.put(Grid::Value(box(1010, 2010, 1020, 2020), 1)));
    grid.reset(kX0, kY0, kCell, 10);
    EXPECT_TRUE(gridAnswer(grid, box(0, 0, 3000, 4000)).empty());
    EXPECT_TRUE(grid.put(Grid::Value(box(1010, 2010, 1020, 2020), 2)));
    EXPECT_EQ(gridAnswer(grid, box(0, 0, 3000, 4000)), std::vector<int>{2});
}

} // namespace
