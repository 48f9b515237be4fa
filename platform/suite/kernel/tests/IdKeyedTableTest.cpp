// The open table of values by id answers as a map of the same keys through insertions, erasures
// and the rehashes they cause, with erased places taken again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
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

// Keys as databases hand them out, and as they pile up where a table's slots are picked from the
// key's own bits: runs, gaps, strides of a power of two (so keys a table's length apart), stub
// tickets (the slot above 24 bits of use) with reused slots, keys past the 24 bits, keys next to
// the marker of an erased place, and a run handed out backwards. Each case grows the table past
// several rehashes, erases every other key, un-erases them into the places erased, grows again
// while erased places stand, erases the last key put in, and empties the table; a map of the same
// keys answers alongside at every step, for those keys and for keys beside them it mostly does not
// hold.
TEST(IdKeyedTable, KeyPatternsAnswerAsAMapThroughGrowthErasureAndReuse)
{
    constexpr std::uint64_t kUse = std::uint64_t(1) << 24;
    struct Case {
        const char* name;
        std::function<std::uint64_t(std::uint64_t)> key; // the i-th key handed out, i from 0
    };
    const Case cases[] = {
        {"a run of handles", [](std::uint64_t i) { return 1 + i; }},
        {"handles three apart", [](std::uint64_t i) { return 100 + 3 * i; }},
        {"handles 64 apart", [](std::uint64_t i) { return 64 + 64 * i; }},
        {"handles 4096 apart", [](std::uint64_t i) { return 4096 * (i + 1); }},
        {"pairs a power of two apart", [](std::uint64_t i) { return 1 + i / 2 + (i % 2) * (std::uint64_t(1) << 20); }},
        {"tickets of new stubs", [=](std::uint64_t i) { return (1 + i) * kUse + 1; }},
        {"tickets of stubs used again", [=](std::uint64_t i) { return (1 + i / 3) * kUse + 1 + i % 3; }},
        {"tickets of a slot's every use", [=](std::uint64_t i) { return 5 * kUse + 1 + i; }},
        {"handles across 24 bits", [=](std::uint64_t i) { return kUse - 600 + i; }},
        {"handles past 40 bits", [](std::uint64_t i) { return (std::uint64_t(1) << 40) + 7 * i; }},
        {"keys by the erased marker", [](std::uint64_t i) { return ~std::uint64_t(0) - 1 - i; }},
        {"a run handed out backwards", [](std::uint64_t i) { return 5000 - i; }},
    };
    constexpr std::uint64_t kCount = 1500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdKeyedTable<int> table;
        std::map<std::uint64_t, int> map;
        const auto put = [&](std::uint64_t key, int value) {
            const auto [held, placed] = table.insert(key, value);
            const auto [kept, added] = map.emplace(key, value);
            ASSERT_NE(held, nullptr) << key;
            ASSERT_EQ(placed, added) << key;
            ASSERT_EQ(*held, kept->second) << key;
        };
        const auto agrees = [&](const char* stage) {
            SCOPED_TRACE(stage);
            ASSERT_EQ(table.size(), map.size());
            // The keys handed out, and keys beside them, a table's length or more away: most are
            // not held, and their probes start inside the runs the held keys fill.
            for (std::uint64_t i = 0; i < 2 * kCount + 1; ++i)
                for (const std::uint64_t key : {c.key(i), c.key(i) ^ 1, c.key(i) + 16384, c.key(i) + (std::uint64_t(1) << 20),
                                                c.key(i) + kUse}) {
                    const int* found = table.find(key);
                    const auto it = map.find(key);
                    ASSERT_EQ(found != nullptr, it != map.end()) << key;
                    if (found) {
                        ASSERT_EQ(*found, it->second) << key;
                    }
                }
            std::map<std::uint64_t, int> met;
            table.forEach([&](std::uint64_t k, int& v) { EXPECT_TRUE(met.emplace(k, v).second) << k; });
            ASSERT_EQ(met, map);
        };
        for (std::uint64_t i = 0; i < kCount; ++i)
            put(c.key(i), static_cast<int>(i));
        agrees("grown");
        for (std::uint64_t i = 0; i < kCount; i += 2)
            ASSERT_EQ(table.erase(c.key(i)), map.erase(c.key(i)) == 1);
        agrees("every other erased");
        for (std::uint64_t i = 0; i < kCount; i += 2)
            put(c.key(i), -static_cast<int>(i));
        agrees("un-erased");
        for (std::uint64_t i = 1; i < kCount; i += 2)
            ASSERT_TRUE(table.erase(c.key(i)));
        for (std::uint64_t i = 1; i < kCount; i += 2)
            map.erase(c.key(i));
        for (std::uint64_t i = kCount; i < 2 * kCount; ++i)
            put(c.key(i), static_cast<int>(i));
        agrees("grown past erased places");
        const std::uint64_t last = c.key(2 * kCount - 1);
        ASSERT_TRUE(table.erase(last));
        ASSERT_FALSE(table.erase(last));
        map.erase(last);
        agrees("last erased");
        for (const auto& [key, value] : map)
            ASSERT_TRUE(table.erase(key));
        map.clear();
        agrees("emptied");
        ASSERT_TRUE(table.empty());
        put(last, 1);
        agrees("the last put in again");
    }
}

} // namespace
