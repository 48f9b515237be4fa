// The open table of values by id answers as a map of the same keys through insertions, erasures
// and the rehashes they cause, with erased places taken again.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "suite/kernel/IdKeyedTable.h"

namespace {

using tessarel::suite::kernel::IdKeyedTable;

TEST(IdKeyedTable, AnswersAsAMapOfTheSameKeys)
{
    std::mt19937_64 random(7);
    // Tickets come in runs (a floor's members) and a few far off; key 1 stands for released ids.
    auto draw = [&]() -> std::uint64_t {
        const std::uint64_t pick = random() % 10;
        if (pick == 0)
            return 1;
        if (pick == 1)
            return random() | 2;
        return 2 + random() % 3000;
    };
    IdKeyedTable<int> table;
    std::unordered_map<std::uint64_t, int> map;
    for (int step = 0; step < 60000; ++step) {
        const std::uint64_t key = draw();
        switch (random() % 4) {
        case 0:
        case 1: {
            const int value = static_cast<int>(random() % 1000);
            const auto [held, placed] = table.insert(key, value);
            const auto [kept, added] = map.emplace(key, value);
            ASSERT_EQ(placed, added) << "step " << step;
            ASSERT_EQ(*held, kept->second) << "step " << step;
            break;
        }
        case 2:
            ASSERT_EQ(table.erase(key), map.erase(key) == 1) << "step " << step;
            break;
        default: {
            const int* found = table.find(key);
            const auto it = map.find(key);
            ASSERT_EQ(found != nullptr, it != map.end()) << "step " << step;
            if (found) {
                ASSERT_EQ(*found, it->second) << "step " << step;
            }
        }
        }
        ASSERT_EQ(table.size(), map.size()) << "step " << step;
        if (step % 5000 == 4999) {
            // Every value held is met once, under its key.
            std::unordered_map<std::uint64_t, int> met;
            table.forEach([&](std::uint64_t k, int& v) { ASSERT_TRUE(met.emplace(k, v).second) << "step " << step; });
            ASSERT_EQ(map, met) << "step " << step;
        }
        if (step % 20000 == 19999) {
            // Emptied by erasure, the table holds nothing and fills again.
            for (const auto& [k, v] : map)
                ASSERT_TRUE(table.erase(k));
            map.clear();
            ASSERT_TRUE(table.empty());
        }
    }
    for (const auto& [key, value] : map)
        ASSERT_EQ(*table.find(key), value);
}

TEST(IdKeyedTable, HoldsNoNullKeyAndForgetsAllOnClear)
{
    IdKeyedTable<int> table;
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.insert(0, 5).first, nullptr);
    EXPECT_FALSE(table.erase(0));
    EXPECT_TRUE(table.empty());
    table.reserve(100);
    for (std::uint64_t key = 1; key <= 100; ++key)
        table.insert(key, static_cast<int>(key));
    ASSERT_EQ(table.size(), 100u);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(50), nullptr);
    EXPECT_TRUE(table.insert(50, 1).second);
}

} // namespace
