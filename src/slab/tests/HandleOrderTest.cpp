// The positions of a list in handle order are those a sort of (handle, position) pairs gives,
// on lists made of runs in drawing order, reversed, shuffled, with an id repeated and with null
// ids.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbXrecord.h"
#include "slab/HandleOrder.h"

namespace {

// The order as first written: every (handle, position) pair sorted.
std::vector<int> SortedPairs(const AcArray<AcDbObjectId>& ids)
{
    std::vector<std::pair<std::uint64_t, int>> keyed;
    for (int i = 0; i < ids.length(); ++i)
        keyed.emplace_back(ids[i].handle().value(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> positions;
    for (const auto& [handle, at] : keyed)
        positions.push_back(at);
    return positions;
}

TEST(HandleOrder, PositionsAreThoseOfASortOfHandleAndPosition)
{
    const auto db = std::make_unique<AcDbDatabase>(false, true);
    std::vector<AcDbObjectId> made(60);
    for (AcDbObjectId& id : made) {
        auto* record = new AcDbXrecord;
        ASSERT_EQ(db->addAcDbObject(id, record), Acad::eOk);
        record->close();
    }
    // A list is positions into made (-1 the null id); runs count from their first position to
    // their last, either way.
    auto runs = [](std::initializer_list<std::pair<int, int>> bounds) {
        std::vector<int> list;
        for (const auto& [from, to] : bounds)
            for (int i = from, step = from <= to ? 1 : -1; i != to + step; i += step)
                list.push_back(i);
        return list;
    };
    std::vector<int> shuffled = runs({{0, 59}});
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::vector<int> shuffledThenInOrder = shuffled;
    for (int i = 0; i < 60; ++i)
        shuffledThenInOrder.push_back(i);
    const struct Case {
        const char* what;
        std::vector<int> list;
    } cases[] = {
        {"empty", {}},
        {"one", {5}},
        {"in drawing order", runs({{0, 59}})},
        {"reversed", runs({{59, 0}})},
        {"two kinds, each in drawing order", runs({{0, 58}, {1, 59}})},
        {"three runs interleaved", runs({{10, 20}, {0, 30}, {5, 15}})},
        {"an odd number of runs", runs({{3, 9}, {0, 2}, {10, 12}, {1, 4}, {40, 41}})},
        {"one id twice in a row", {4, 4, 5, 6}},
        {"one id in two runs", {1, 2, 8, 0, 2, 9}},
        {"all one id", {3, 3, 3, 3}},
        {"null ids first, inside and last", {-1, 2, 3, -1, 1, -1}},
        {"shuffled", shuffled},
        {"shuffled, then in order", shuffledThenInOrder},
    };
    for (const Case& c : cases) {
        AcArray<AcDbObjectId> ids;
        for (int at : c.list)
            ids.append(at < 0 ? AcDbObjectId() : made[static_cast<std::size_t>(at)]);
        EXPECT_EQ(banjinorder::PositionsByHandle(ids), SortedPairs(ids)) << c.what;
    }
}

} // namespace
