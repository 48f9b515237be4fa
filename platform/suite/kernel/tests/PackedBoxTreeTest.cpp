// The packed box tree and the run of boxes beside it, against a scan of every box with the
// box-meets-box test of Boost.Geometry (what the drawing index asked its R-tree before): each
// value met is found once, for trees of every depth, boxes that touch along a border or at a
// corner, points, boxes a float's step apart, and coordinates that are infinite or not numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>

#include "../src/PackedBoxTree.h"

namespace {

namespace bg = boost::geometry;
using tessarel::suite::kernel::PackedBox;
using tessarel::suite::kernel::PackedBoxRun;
using tessarel::suite::kernel::PackedBoxTree;
using tessarel::suite::kernel::PackedBoxValue;

using FloatBox = bg::model::box<bg::model::point<float, 2, bg::cs::cartesian>>;

FloatBox asBoost(const PackedBox& b)
{
    return FloatBox({b.minX, b.minY}, {b.maxX, b.maxY});
}

// Boxes on a floor of 1000 by 1000: most small, some long, some points, some on a common
// border or corner with a neighbour, some one float step away from one.
std::vector<PackedBoxValue> randomValues(std::size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> at(0.0f, 1000.0f), size(0.0f, 30.0f);
    std::vector<PackedBoxValue> values;
    for (std::uint32_t i = 0; i < count; ++i) {
        PackedBox b;
        b.minX = at(rng);
        b.minY = at(rng);
        switch (i % 7) {
        case 0: // a point
            b.maxX = b.minX;
            b.maxY = b.minY;
            break;
        case 1: // long along x
            b.maxX = b.minX + 600.0f;
            b.maxY = b.minY + 1.0f;
            break;
        case 2: // sharing the previous box's right border
            if (!values.empty()) {
                b.minX = values.back().box.maxX;
                b.minY = values.back().box.minY;
            }
            b.maxX = b.minX + size(rng);
            b.maxY = b.minY + size(rng);
            break;
        case 3: // a float step right of the previous box
            if (!values.empty()) {
                b.minX = std::nextafter(values.back().box.maxX, HUGE_VALF);
                b.minY = values.back().box.maxY; // and touching its top at a corner
            }
            b.maxX = b.minX + size(rng);
            b.maxY = b.minY + size(rng);
            break;
        default:
            b.maxX = b.minX + size(rng);
            b.maxY = b.minY + size(rng);
        }
        values.push_back(PackedBoxValue{b, i * 3 + 1});
    }
    return values;
}

// Query boxes: each value's own box, its corners, strips touching its borders and missing them
// by one float step, a few random ones, the whole floor and an empty (inverted) box.
std::vector<PackedBox> queriesAround(const std::vector<PackedBoxValue>& values, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<PackedBox> out{{-1e9f, -1e9f, 1e9f, 1e9f}, {600.0f, 600.0f, 400.0f, 400.0f}};
    std::uniform_real_distribution<float> at(-50.0f, 1050.0f), size(0.0f, 200.0f);
    for (int i = 0; i < 40; ++i) {
        const float x = at(rng), y = at(rng);
        out.push_back({x, y, x + size(rng), y + size(rng)});
    }
    for (std::size_t i = 0; i < values.size(); i += std::max<std::size_t>(1, values.size() / 60)) {
        const PackedBox b = values[i].box;
        const float below = std::nextafter(b.minX, -HUGE_VALF), above = std::nextafter(b.maxY, HUGE_VALF);
        out.push_back(b);
        out.push_back({b.maxX, b.maxY, b.maxX, b.maxY});
        out.push_back({b.minX - 10, b.minY, b.minX, b.maxY});
        out.push_back({b.minX - 10, b.minY, below, b.maxY});
        out.push_back({b.minX, above, b.maxX, above + 10});
        out.push_back({b.minX, b.maxY, b.maxX, b.maxY + 10});
    }
    return out;
}

std::vector<std::uint32_t> scanned(const std::vector<PackedBoxValue>& values, const PackedBox& q)
{
    std::vector<std::uint32_t> out;
    for (const PackedBoxValue& v : values)
        if (bg::intersects(asBoost(v.box), asBoost(q)))
            out.push_back(v.slot);
    std::sort(out.begin(), out.end());
    return out;
}

template <class Boxes>
std::vector<std::uint32_t> found(const Boxes& boxes, const PackedBox& q)
{
    std::vector<std::uint32_t> out;
    boxes.query(q, [&](std::uint32_t slot) { out.push_back(slot); });
    std::sort(out.begin(), out.end()); // a value found twice stays twice
    return out;
}

TEST(PackedBoxTree, TreesOfEveryDepth_FindWhatAScanOfTheBoxesFinds)
{
    for (std::size_t count : {0u, 1u, 15u, 16u, 17u, 255u, 256u, 257u, 4097u}) {
        const std::vector<PackedBoxValue> values = randomValues(count, static_cast<unsigned>(count) + 5);
        const PackedBoxTree tree(values);
        PackedBoxRun run;
        for (const PackedBoxValue& v : values)
            run.add(v);
        ASSERT_EQ(tree.size(), count);
        ASSERT_EQ(run.size(), count);
        int met = 0;
        for (const PackedBox& q : queriesAround(values, static_cast<unsigned>(count))) {
            const std::vector<std::uint32_t> expected = scanned(values, q);
            met += static_cast<int>(expected.size());
            ASSERT_EQ(found(tree, q), expected) << count << " values, query " << q.minX << ", " << q.minY << " - "
                                                << q.maxX << ", " << q.maxY;
            ASSERT_EQ(found(run, q), expected) << count << " values in a run";
        }
        if (count > 200) {
            EXPECT_GT(met, static_cast<int>(count)) << count;
        }
    }
}

TEST(PackedBoxTree, CoordinatesInfiniteOrNotNumbers_MeetAsTheBoxTestSaysTheyDo)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const PackedBox odd[] = {{nan, 10, 20, 20}, {0, 0, nan, nan}, {-inf, 5, inf, 6},
                             {500, -inf, 501, inf}, {inf, inf, inf, inf}, {nan, nan, nan, nan}};
    // Each odd box among ordinary ones, each pair of them (where the other would not widen their
    // node for it), and all of them together.
    std::vector<std::vector<PackedBoxValue>> floors;
    const std::uint32_t kinds = std::size(odd);
    for (std::uint32_t i = 0; i <= kinds; ++i)
        for (std::uint32_t k = i; k <= kinds; ++k) {
            std::vector<PackedBoxValue> values = randomValues(300, 77 + i);
            for (std::uint32_t j = 0; j < kinds; ++j)
                if (i == j || k == j || i == kinds)
                    values.insert(values.begin() + 37 * j, PackedBoxValue{odd[j], 10000 + j});
            floors.push_back(values);
        }
    for (const std::vector<PackedBoxValue>& values : floors) {
        const PackedBoxTree tree(values);
        std::vector<PackedBox> queries = queriesAround(values, 78);
        queries.insert(queries.end(), std::begin(odd), std::end(odd));
        // Strips beyond each side of the floor: only boxes reaching out of it meet them.
        queries.insert(queries.end(), {{-40, -40, -30, 1040}, {1030, -40, 1040, 1040}, {-40, -40, 1040, -30},
                                       {-40, 1030, 1040, 1040}, {-40, 12, -30, 14}});
        for (const PackedBox& q : queries)
            ASSERT_EQ(found(tree, q), scanned(values, q))
                << values.size() << " values, query " << q.minX << ", " << q.minY << " - " << q.maxX << ", " << q.maxY;
    }
}

TEST(PackedBoxTree, ValuesGivenBack_AreTheValuesItWasMadeOf_RunInTheOrderAdded)
{
    for (std::size_t count : {0u, 1u, 16u, 17u, 1000u}) {
        std::vector<PackedBoxValue> values = randomValues(count, 9);
        PackedBoxRun run;
        for (const PackedBoxValue& v : values)
            run.add(v);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(run.at(i).slot, values[i].slot);
            EXPECT_EQ(run.at(i).box.maxX, values[i].box.maxX);
            EXPECT_EQ(run.at(i).box.minY, values[i].box.minY);
        }
        std::vector<PackedBoxValue> back{PackedBoxValue{{1, 2, 3, 4}, 99999}}; // appended to, not replaced
        PackedBoxTree(values).valuesTo(back);
        ASSERT_EQ(back.size(), count + 1);
        EXPECT_EQ(back[0].slot, 99999u);
        auto bySlot = [](const PackedBoxValue& a, const PackedBoxValue& b) { return a.slot < b.slot; };
        std::sort(values.begin(), values.end(), bySlot);
        std::sort(back.begin() + 1, back.end(), bySlot);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(back[i + 1].slot, values[i].slot);
            EXPECT_EQ(back[i + 1].box.minX, values[i].box.minX);
            EXPECT_EQ(back[i + 1].box.minY, values[i].box.minY);
            EXPECT_EQ(back[i + 1].box.maxX, values[i].box.maxX);
            EXPECT_EQ(back[i + 1].box.maxY, values[i].box.maxY);
        }
    }
}

// The curve's place of every point of the grid, by two bits of x and y at a time from a table,
// against the step by step rule (a quadrant at a time, reflecting and swapping what is left), and
// as a curve: every place taken once, each place a unit step from the one before.
TEST(PackedBoxTree, PlacesAlongTheCurve_AsTheStepByStepRule_OneUnitStepApart)
{
    using tessarel::suite::kernel::packed::hilbertPlace;
    using tessarel::suite::kernel::packed::kGridBits;
    constexpr std::uint32_t side = 1u << kGridBits;
    auto stepByStep = [](std::uint32_t x, std::uint32_t y) {
        std::uint32_t place = 0;
        for (std::uint32_t s = side / 2; s > 0; s /= 2) {
            const std::uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
            place += s * s * ((3 * rx) ^ ry);
            if (ry == 0) {
                if (rx == 1) {
                    x = side - 1 - x;
                    y = side - 1 - y;
                }
                std::swap(x, y);
            }
        }
        return place;
    };
    std::vector<std::uint32_t> pointAt(side * side, ~0u);
    for (std::uint32_t x = 0; x < side; ++x)
        for (std::uint32_t y = 0; y < side; ++y) {
            const std::uint32_t place = hilbertPlace(x, y);
            ASSERT_EQ(place, stepByStep(x, y)) << x << ", " << y;
            ASSERT_LT(place, side * side);
            ASSERT_EQ(pointAt[place], ~0u) << "place " << place << " taken twice";
            pointAt[place] = x << kGridBits | y;
        }
    for (std::uint32_t place = 1; place < side * side; ++place) {
        const int dx = int(pointAt[place] >> kGridBits) - int(pointAt[place - 1] >> kGridBits);
        const int dy = int(pointAt[place] & (side - 1)) - int(pointAt[place - 1] & (side - 1));
        ASSERT_EQ(std::abs(dx) + std::abs(dy), 1) << "from place " << place - 1;
    }
}

} // namespace
