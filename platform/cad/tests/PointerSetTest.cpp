#include "editor/PointerSet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Pointers as a drawing's stubs lie: side by side in chunks of one object size, plus null.
std::vector<const void*> pointersOf(const std::vector<char>& memory, std::size_t stride, std::size_t count)
{
    std::vector<const void*> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(memory.data() + i * stride);
    return out;
}

// Every answer of the flat set against the node set (the rule it replaces) on the same sequence of
// questions and inserts.
TEST(PointerSet, AnswersAsANodeSetOnEverySequence)
{
    std::vector<char> memory(1 << 20);
    struct Case {
        std::string name;
        std::size_t stride, distinct, steps, expected;
        int nullEvery; // 0: no null
    };
    const std::vector<Case> cases = {
        {"empty table, nothing asked", 48, 1, 0, 0, 0},
        {"one pointer again and again", 48, 1, 200, 0, 0},
        {"stubs side by side, sized", 48, 5000, 20000, 5000, 0},
        {"stubs side by side, grown from nothing", 48, 5000, 20000, 0, 0},
        {"bytes side by side (low bits only differ)", 1, 3000, 12000, 16, 7},
        {"a power-of-two stride", 4096, 200, 2000, 0, 3},
        {"a large stride", 65536 / 4, 60, 600, 1, 0},
        {"null among them", 16, 500, 4000, 100, 2},
        {"more inserts than expected", 24, 9000, 30000, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<const void*> pool = pointersOf(memory, c.stride, c.distinct);
        std::mt19937 random(static_cast<unsigned>(c.distinct * 31 + c.stride));
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        tessarel::cad::PointerSet flat(c.expected);
        std::unordered_set<const void*> nodes;
        for (std::size_t step = 0; step < c.steps; ++step) {
            const void* p = c.nullEvery && step % static_cast<std::size_t>(c.nullEvery) == 0 ? nullptr : pool[pick(random)];
            ASSERT_EQ(flat.contains(p), nodes.count(p) == 1) << "step " << step;
            if (step % 3 != 2) {
                ASSERT_EQ(flat.insert(p), nodes.insert(p).second) << "step " << step;
            }
        }
        for (const void* p : pool)
            ASSERT_EQ(flat.contains(p), nodes.count(p) == 1);
        EXPECT_EQ(flat.contains(nullptr), nodes.count(nullptr) == 1);
    }
}

} // namespace
