// The grid of member boxes answers which boxes meet a box as the extents index's tree does:
// beams of a floor and boxes of every size, touching, flat, far off, not finite.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cad/AcDbExtents.h"
#include "common/ExtentsGrid.h"
#include "common/ExtentsIndex.h"

namespace {

AcDbExtents box(double x0, double y0, double x1, double y1)
{
    return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

AcDbExtents grown(const AcDbExtents& b, double by)
{
    return box(b.minPoint().x - by, b.minPoint().y - by, b.maxPoint().x + by, b.maxPoint().y + by);
}

TEST(ExtentsGrid, MeetingAsTheExtentsIndexAnswers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-20000.0, 20000.0), size(0.0, 9000.0);
    std::vector<AcDbExtents> beams;
    // Ring beams along the edges of 6000 bays, 300 wide, ending at the nodes' middles.
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < 5; ++c) {
            beams.push_back(box(6000.0 * c - 150, 6000.0 * r - 150, 6000.0 * (c + 1) + 150, 6000.0 * r + 150));
            beams.push_back(box(6000.0 * r - 150, 6000.0 * c - 150, 6000.0 * r + 150, 6000.0 * (c + 1) + 150));
        }
    std::vector<AcDbExtents> mixed = beams;
    for (int i = 0; i < 200; ++i) {
        const double x = at(random), y = at(random);
        mixed.push_back(box(x, y, x + size(random) * (i % 7 == 0 ? 0.0 : 1.0), y + size(random) * (i % 11 == 0 ? 0.0 : 0.1)));
    }
    mixed.push_back(box(29850, 29850, 29850, 29850)); // a point on a beam's corner
    mixed.push_back(box(-1e7, -5, 1e7, 5));            // across everything
    mixed.push_back(box(-1e7, -1e7, 1e7, 1e7));        // over everything: an inverted box meets it
    std::vector<AcDbExtents> withNan = beams;
    withNan.push_back(box(0, 0, nan, 10));
    std::vector<AcDbExtents> withInf = beams;
    withInf.push_back(box(-inf, 0, 10, 10));
    std::vector<AcDbExtents> inverted = beams;
    inverted.push_back(box(10, 10, 0, 0));
    const std::vector<std::pair<std::string, std::vector<AcDbExtents>>> sets = {
        {"beams", beams}, {"mixed", mixed}, {"with nan", withNan}, {"with inf", withInf}, {"inverted", inverted}, {"none", {}},
        {"one point", {box(3, 3, 3, 3)}}};

    std::vector<AcDbExtents> queries;
    for (const AcDbExtents& b : mixed)
        for (double by : {0.0, 2.0, -1.0})
            queries.push_back(grown(b, by));
    for (double gap : {-1e-9, 0.0, 1e-9})
        queries.push_back(box(30150 + gap, 0, 40000, 100)); // touching the right column of beams
    queries.push_back(box(1e9, 1e9, 2e9, 2e9));             // far off
    queries.push_back(box(-inf, -inf, inf, inf));
    queries.push_back(box(nan, 0, 10, 10));
    queries.push_back(box(5000, 5000, -5000, -5000)); // inverted
    queries.push_back(AcDbExtents());                 // empty

    int met = 0, asked = 0;
    for (const auto& [name, boxes] : sets) {
        CommonLogic::CExtentsIndex tree;
        CommonLogic::CExtentsGrid grid;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            tree.Insert(static_cast<int>(i), boxes[i]);
            grid.Insert(static_cast<int>(i), boxes[i]);
        }
        for (std::size_t k = 0; k < queries.size(); ++k) {
            const std::vector<int> want = tree.Meeting(queries[k]);
            EXPECT_EQ(grid.Meeting(queries[k]), want) << name << ", query " << k;
            met += want.empty() ? 0 : 1;
            ++asked;
        }
    }
    EXPECT_GT(met, asked / 4);
    EXPECT_LT(met, asked);
}

// A grid cleared and filed anew answers as one filed only with the new boxes, also after it
// answered through the tree for a box that was not finite.
TEST(ExtentsGrid, ClearedAndFiledAgain_AnswersAsTheNewBoxesAlone)
{
    CommonLogic::CExtentsGrid grid;
    grid.Insert(0, box(0, 0, 6000, 300));
    grid.Insert(1, box(0, 0, std::numeric_limits<double>::quiet_NaN(), 300));
    EXPECT_EQ(grid.Meeting(box(100, 100, 200, 200)), std::vector<int>{0});
    grid.Clear();
    EXPECT_TRUE(grid.Meeting(box(100, 100, 200, 200)).empty());
    CommonLogic::CExtentsIndex tree;
    for (int i = 0; i < 30; ++i) {
        const AcDbExtents b = box(500.0 * i, 50000, 500.0 * i + 400, 50400);
        grid.Insert(i, b);
        tree.Insert(i, b);
    }
    for (const AcDbExtents& q : {box(100, 100, 200, 200), box(0, 50000, 1000, 50100), box(-1e6, -1e6, 1e6, 1e6),
                                 box(14500, 50400, 14500, 50400)})
        EXPECT_EQ(grid.Meeting(q), tree.Meeting(q));
}

} // namespace
