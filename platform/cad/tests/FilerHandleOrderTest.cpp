#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cad/HandleOrder.h"

namespace {

using Items = std::vector<std::pair<std::uint64_t, std::string>>;

// Distinct handles, each with its own payload, in the order given.
Items itemsOf(const std::vector<std::uint64_t>& handles)
{
    Items items;
    for (std::uint64_t h : handles)
        items.emplace_back(h, "object " + std::to_string(h));
    return items;
}

std::vector<std::uint64_t> shuffled(std::vector<std::uint64_t> handles, unsigned seed)
{
    std::mt19937 rng(seed);
    std::shuffle(handles.begin(), handles.end(), rng);
    return handles;
}

std::vector<std::uint64_t> run(std::uint64_t first, std::size_t count, std::uint64_t step)
{
    std::vector<std::uint64_t> handles;
    for (std::size_t i = 0; i < count; ++i)
        handles.push_back(first + i * step);
    return handles;
}

std::vector<std::uint64_t> randomHandles(std::size_t count, std::uint64_t below, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::vector<std::uint64_t> handles;
    while (handles.size() < count) {
        const std::uint64_t h = below ? rng() % below : rng();
        if (std::find(handles.begin(), handles.end(), h) == handles.end())
            handles.push_back(h);
    }
    return handles;
}

} // namespace

// Sorting by handle digit by digit gives the order a comparison sort gives, each handle keeping
// its own payload: short lists and long ones, on either side of the length where the digits take
// over, handles in one digit or spread over every digit of 64 bits, digits all alike in the low
// rounds or only in the high ones, already in order, reversed and shuffled.
TEST(FilerHandleOrderTest, GivesTheOrderOfAComparisonSort)
{
    const std::uint64_t top = ~std::uint64_t{0};
    const std::vector<std::pair<const char*, std::vector<std::uint64_t>>> cases = {
        {"none", {}},
        {"one", {7}},
        {"two reversed", {9, 3}},
        {"63 shuffled", shuffled(run(1, 63, 1), 1)},
        {"64 shuffled", shuffled(run(1, 64, 1), 2)},
        {"65 reversed", [] { auto h = run(1, 65, 1); std::reverse(h.begin(), h.end()); return h; }()},
        {"a floor's handles, in order", run(0x20, 40000, 1)},
        {"a floor's handles, shuffled", shuffled(run(0x20, 40000, 1), 3)},
        {"a floor's handles, reversed", [] { auto h = run(0x20, 5000, 3); std::reverse(h.begin(), h.end()); return h; }()},
        {"one low digit for all", shuffled(run(2048, 3000, 2048), 4)},
        {"only the highest digit differs", shuffled(run(0, 300, std::uint64_t{1} << 55), 5)},
        {"the largest handles", shuffled(run(top - 999, 1000, 1), 6)},
        {"across 32 bits", shuffled(run((std::uint64_t{1} << 32) - 500, 1000, 1), 7)},
        {"random 64-bit", randomHandles(3000, 0, 8)},
        {"random below 2^20", randomHandles(3000, std::uint64_t{1} << 20, 9)},
        {"random below 100", randomHandles(90, 100, 10)},
    };
    for (const auto& [name, handles] : cases) {
        SCOPED_TRACE(name);
        Items sorted = itemsOf(handles);
        Items expected = sorted;
        std::sort(expected.begin(), expected.end());
        tessarel::cad::sortByHandle(sorted);
        EXPECT_EQ(sorted, expected);
    }
}
