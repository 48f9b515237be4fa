// The grid of long boxes answers a query with the values an R-tree holding the same boxes gives,
// each once however many cells it crosses: lines across and along the whole grid and beyond it,
// boxes on cell edges exactly, a float's step short of them, points and lines of no width,
// filed one at a time or as a batch; queries inside, across, beyond, around and inverted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../src/SpanGrid.h"
#include "GridAnswers.h"

namespace {

using namespace gridtest;
using Grid = tessarel::suite::kernel::SpanGrid<Key, int>;

TEST(SpanGridTest, AnswersAsAnRtreeOfTheSameBoxes_EachOnce)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> where(700.0, 2300.0), length(300.0, 1800.0), width(0.0, 40.0);
    std::vector<Key> random;
    for (int i = 0; i < 200; ++i) {
        const double x = where(rng), y = where(rng) + 1000.0, l = length(rng), w = width(rng);
        random.push_back(i % 2 ? box(x, y, x + l, y + w) : box(x, y, x + w, y + l));
    }
    const float step = std::nextafter(1200.0f, 0.0f);
    const NamedBoxes cases[] = {
        {"across and along the whole grid", {box(900, 2050, 2100, 2060), box(1050, 1900, 1060, 3100), box(1000, 2000, 2000, 2000)}},
        {"beyond every side", {box(-1e9, 2500, 1e9, 2510), box(1500, -1e9, 1510, 1e9), box(2100, 2100, 9000, 2110),
                               box(500, 3100, 3000, 3200), box(-500, 1000, 800, 1900), box(2500, 3500, 2600, 9000)}},
        {"on cell edges exactly", {box(1100, 2100, 1900, 2100), box(1200, 2000, 1200, 3000), box(1100, 2200, 1300, 2400)}},
        {"a float's step short of an edge", {box(1000, 2000, step, 2900), box(1050, 2050, 1950, 2000.0f + step - 1000.0f)}},
        {"points and lines of no width", {box(1234.5, 2345.6, 1234.5, 2345.6), box(1000, 2500, 1800, 2500),
                                          box(1500, 2000, 1500, 2900), box(2000, 3000, 2000, 3000)}},
        {"the whole grid", {box(1000, 2000, 2000, 3000), box(0, 0, 5000, 5000)}},
        {"random long boxes", random},
    };
    // Besides those around any grid: a point a float's step short of a cell edge, and boxes
    // inverted both ways and one way.
    std::vector<Key> queries = queriesAroundTheGrid();
    queries.insert(queries.end(), {box(step, 2500, step, 2500), box(1900, 2900, 1100, 2100), box(1505, 2000, 1495, 3000)});
    for (const bool batch : {false, true})
        for (const NamedBoxes& c : cases) {
            const std::string what = std::string(c.what) + (batch ? ", as a batch" : ", one at a time");
            Grid grid;
            grid.reset(kX0, kY0, kCell, 10);
            std::vector<Grid::Value> values = valuesOf<Grid::Value>(c.boxes);
            if (batch) {
                ASSERT_TRUE(grid.putBatch(values, 1e9)) << what;
            } else {
                // One at a time, a box crossing a full cell is left out (the random ones fill some).
                std::vector<Grid::Value> filed;
                for (const Grid::Value& v : values)
                    if (grid.put(v, 100))
                        filed.push_back(v);
                if (c.boxes.size() < 100) {
                    ASSERT_EQ(filed.size(), values.size()) << what;
                }
                values = filed;
            }
            ASSERT_EQ(grid.size(), values.size()) << what;
            for (std::size_t q = 0; q < std::size(queries); ++q)
                EXPECT_EQ(gridAnswer(grid, queries[q]), treeAnswer(values, queries[q])) << what << ", query " << q;
            for (const Grid::Value& v : values)
                EXPECT_EQ(gridAnswer(grid, v.first), treeAnswer(values, v.first)) << what << ", query of box " << v.second;
        }
}

// Filed one at a time after a batch, the values of both answer together; a cell's values from
// either stay in its answer.
TEST(SpanGridTest, PutAfterABatch_AnswersBoth)
{
    std::vector<Grid::Value> first = {{box(900, 2050, 2100, 2060), 0}, {box(1050, 1900, 1060, 3100), 1}};
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    ASSERT_TRUE(grid.putBatch(first, 1e9));
    std::vector<Grid::Value> all = first;
    for (const Grid::Value& v : {Grid::Value(box(1000, 2055, 1900, 2058), 2), Grid::Value(box(1055, 2000, 1058, 2900), 3)}) {
        ASSERT_TRUE(grid.put(v, 10));
        all.push_back(v);
    }
    std::vector<Grid::Value> more = {{box(1040, 2040, 1070, 2070), 4}};
    ASSERT_TRUE(grid.putBatch(more, 1e9));
    all.push_back(more[0]);
    for (const Key& q : {box(1050, 2050, 1060, 2060), box(1000, 2000, 2000, 3000), box(1500, 2055, 1500, 2055),
                         box(1055, 2500, 1055, 2500)})
        EXPECT_EQ(gridAnswer(grid, q), treeAnswer(all, q));
}

TEST(SpanGridTest, LeavesOutWhatItCannotFile)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Key b;
        std::size_t most;
        bool valid, filed;
    };
    const Case cases[] = {
        {"a row of cells", box(1000, 2000, 1999, 2010), 10, true, true},
        {"more cells than it may cross", box(1000, 2000, 1999, 2110), 19, true, false},
        {"as many as it may", box(1000, 2000, 1999, 2110), 20, true, true},
        {"infinite", Key(Point(-inf, 2000), Point(1000, 2010)), 1000, false, false},
        {"not a number", Key(Point(nan, 2000), Point(1000, 2010)), 1000, false, false},
        {"inverted", box(1100, 2100, 1000, 2000), 1000, false, false},
    };
    for (const Case& c : cases) {
        Grid grid;
        grid.reset(kX0, kY0, kCell, 10);
        EXPECT_EQ(grid.cellsCrossed(c.b) != 0, c.valid) << c.what;
        EXPECT_EQ(grid.put(Grid::Value(c.b, 1), c.most), c.filed) << c.what;
        EXPECT_EQ(grid.size(), c.filed ? 1u : 0u) << c.what;
        // A batch, which may cross any number of cells, is filed whole or not at all.
        const std::vector<Grid::Value> batch = {Grid::Value(c.b, 2), Grid::Value(box(1510, 2510, 1520, 2520), 3)};
        Grid other;
        other.reset(kX0, kY0, kCell, 10);
        EXPECT_EQ(other.putBatch(batch, 1e9), c.valid) << c.what;
        EXPECT_EQ(other.size(), c.valid ? 2u : 0u) << c.what;
        EXPECT_EQ(gridAnswer(other, box(1515, 2515, 1515, 2515)).size(), c.valid ? 1u : 0u) << c.what;
    }
    // A grid without cells files nothing, and one set up again holds nothing and files anew.
    Grid none;
    none.reset(kX0, kY0, 0.0, 10);
    EXPECT_FALSE(none.put(Grid::Value(box(1010, 2010, 1020, 2020), 1), 100));
    EXPECT_TRUE(gridAnswer(none, box(0, 0, 3000, 4000)).empty());
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    ASSERT_TRUE(grid.put(Grid::Value(box(1010, 2010, 1020, 2020), 1), 100));
    grid.reset(kX0, kY0, kCell, 10);
    EXPECT_TRUE(gridAnswer(grid, box(0, 0, 3000, 4000)).empty());
    EXPECT_TRUE(grid.put(Grid::Value(box(1010, 2010, 1020, 2020), 2), 100));
    EXPECT_EQ(gridAnswer(grid, box(0, 0, 3000, 4000)), std::vector<int>{2});
}

// A cell takes at most kMostInCell filings one at a time, and a batch whose filings crowd their
// cells is refused whole: lines close together across the grid would be read by every query near
// them. A batch's crowding counts what its cells hold already.
TEST(SpanGridTest, ACrowdedCellOrBatchIsRefused)
{
    const std::uint32_t most = Grid::kMostInCell;
    Grid grid;
    grid.reset(kX0, kY0, kCell, 10);
    for (std::uint32_t i = 0; i < most; ++i)
        ASSERT_TRUE(grid.put(Grid::Value(box(1010, 2010 + i * 0.1, 1980, 2010 + i * 0.1), static_cast<int>(i)), 10)) << i;
    EXPECT_FALSE(grid.put(Grid::Value(box(1010, 2050, 1980, 2050), -1), 10)); // the same row of cells
    EXPECT_FALSE(grid.put(Grid::Value(box(1550, 2050, 1550, 2950), -2), 10)); // one full cell on its way
    EXPECT_TRUE(grid.put(Grid::Value(box(1010, 2150, 1980, 2150), -3), 10));  // the next row
    EXPECT_EQ(grid.size(), most + 1);

    // 20 lines in one row of 10 cells and 9 in the other rows, one each: a filing's cell holds
    // (200 * 20 + 90 * 1) / 290 = 14.103 on the average.
    std::vector<Grid::Value> lines;
    for (int i = 0; i < 20; ++i)
        lines.emplace_back(box(1000, 2005 + i, 1999, 2005 + i), i);
    for (int i = 0; i < 9; ++i)
        lines.emplace_back(box(1000, 2150 + 100 * i, 1999, 2150 + 100 * i), 20 + i);
    for (const double crowd : {10.0, 14.1}) {
        Grid g;
        g.reset(kX0, kY0, kCell, 10);
        EXPECT_FALSE(g.putBatch(lines, crowd)) << crowd;
        EXPECT_EQ(g.size(), 0u) << crowd;
    }
    Grid spread;
    spread.reset(kX0, kY0, kCell, 10);
    ASSERT_TRUE(spread.putBatch(lines, 14.11));
    EXPECT_EQ(gridAnswer(spread, box(1500, 2000, 1500, 3000)), treeAnswer(lines, box(1500, 2000, 1500, 3000)));
    // Into cells holding 10 each already, 10 more are 20 a filing.
    Grid filled;
    filled.reset(kX0, kY0, kCell, 10);
    const std::vector<Grid::Value> ten(lines.begin(), lines.begin() + 10), more(lines.begin() + 10, lines.begin() + 20);
    ASSERT_TRUE(filled.putBatch(ten, 10.0));
    EXPECT_FALSE(filled.putBatch(more, 19.9));
    EXPECT_TRUE(filled.putBatch(more, 20.0));
}

} // namespace
