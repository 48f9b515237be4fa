// The grid of member boxes answers which boxes meet a box as the extents index's tree does:
// beams of a floor and boxes of every size, touching, flat, far off, not finite; and which lie
// inside a box.
#include <gtest/gtest.h>

#include <cmath>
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

using BoxSets = std::vector<std::pair<std::string, std::vector<AcDbExtents>>>;

// The sets of boxes filed and the boxes asked, for both questions.
struct Table {
    BoxSets sets;
    std::vector<AcDbExtents> queries;
};

Table table()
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
    // Many boxes in one place: equal ones, ones nested in them, a row touching side by side.
    std::vector<AcDbExtents> crowded;
    for (int i = 0; i < 300; ++i)
        crowded.push_back(i % 3 == 0 ? box(100, 100, 500, 500) : i % 3 == 1 ? box(100 + i % 7, 100, 500 - i % 5, 500)
                                                                            : box(500.0 + 10 * (i % 40), 100, 510.0 + 10 * (i % 40), 500));
    // Small boxes packed in one cell by a far one: most of the cell is apart from each asked box.
    std::vector<AcDbExtents> clustered;
    for (int i = 0; i < 1000; ++i)
        clustered.push_back(box(3.0 * (i % 40), 3.0 * (i / 40), 3.0 * (i % 40) + 2, 3.0 * (i / 40) + 2));
    clustered.push_back(box(1e6, 1e6, 1e6 + 2, 1e6 + 2));
    // Points spread wide under a few boxes over all of them: each of those spans every cell.
    std::vector<AcDbExtents> underLarge;
    for (int i = 0; i < 990; ++i) {
        const double x = 1e6 * std::fmod(0.618034 * i, 1.0), y = 1e6 * std::fmod(0.414214 * i, 1.0);
        underLarge.push_back(box(x, y, x, y));
    }
    for (int i = 0; i < 10; ++i)
        underLarge.push_back(box(-10.0 * i, -10.0 * i, 1e6 + i, 1e6 + i));
    Table t;
    t.sets = {{"beams", beams},       {"mixed", mixed}, {"with nan", withNan},      {"with inf", withInf},
              {"inverted", inverted}, {"none", {}},     {"one point", {box(3, 3, 3, 3)}}, {"crowded", crowded},
              {"clustered", clustered}, {"under large", underLarge}};

    for (const std::vector<AcDbExtents>& filed : {mixed, crowded, clustered, underLarge})
        for (const AcDbExtents& b : filed)
            for (double by : {0.0, 2.0, -1.0})
                t.queries.push_back(grown(b, by));
    for (double gap : {-1e-9, 0.0, 1e-9}) {
        t.queries.push_back(box(30150 + gap, 0, 40000, 100));         // touching the right column of beams
        t.queries.push_back(box(-150 + gap, -150, 6150 - gap, 150));  // the first beam, a hair larger or smaller
        t.queries.push_back(box(100 + gap, 100, 900 - gap, 500));     // round the crowd
    }
    t.queries.push_back(box(3, 3, 3, 3));                // a point
    t.queries.push_back(box(1e9, 1e9, 2e9, 2e9));       // far off
    t.queries.push_back(box(-inf, -inf, inf, inf));
    t.queries.push_back(box(nan, 0, 10, 10));
    t.queries.push_back(box(5000, 5000, -5000, -5000)); // inverted
    t.queries.push_back(AcDbExtents());                 // empty
    return t;
}

// Every set filed in both, every query asked of both: the grid's answer and the tree's. More than
// one in answeredOneIn queries have answers, and some none.
template <class Ask>
void expectAsTheTree(const Ask& ask, int answeredOneIn)
{
    const Table t = table();
    int answered = 0, asked = 0;
    for (const auto& [name, boxes] : t.sets) {
        CommonLogic::CExtentsIndex tree;
        CommonLogic::CExtentsGrid grid;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            tree.Insert(static_cast<int>(i), boxes[i]);
            grid.Insert(static_cast<int>(i), boxes[i]);
        }
        for (std::size_t k = 0; k < t.queries.size(); ++k) {
            const auto [got, want] = ask(grid, tree, t.queries[k]);
            EXPECT_EQ(got, want) << name << ", query " << k;
            answered += want.empty() ? 0 : 1;
            ++asked;
        }
    }
    EXPECT_GT(answered, asked / answeredOneIn);
    EXPECT_LT(answered, asked);
}

TEST(ExtentsGrid, MeetingAsTheExtentsIndexAnswers)
{
    expectAsTheTree([](CommonLogic::CExtentsGrid& grid, const CommonLogic::CExtentsIndex& tree, const AcDbExtents& q) {
        return std::pair{grid.Meeting(q), tree.Meeting(q)};
    }, 4);
}

TEST(ExtentsGrid, WithinAsTheExtentsIndexAnswers)
{
    expectAsTheTree([](CommonLogic::CExtentsGrid& grid, const CommonLogic::CExtentsIndex& tree, const AcDbExtents& q) {
        return std::pair{grid.Within(q), tree.Within(q)};
    }, 20);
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
                                 box(14500, 50400, 14500, 50400)}) {
        EXPECT_EQ(grid.Meeting(q), tree.Meeting(q));
        EXPECT_EQ(grid.Within(q), tree.Within(q));
    }
}

} // namespace
