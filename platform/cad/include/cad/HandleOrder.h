#pragma once
// Items keyed by distinct handles put in handle order digit by digit (eleven bits a round, from
// the lowest; a round whose digit is the same for every item is skipped): a few passes over the
// list where a comparison sort makes log n, for the same order, as no two keys are equal.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessarel::cad {

template <class T>
void sortByHandle(std::vector<std::pair<std::uint64_t, T>>& items)
{
    constexpr int kDigitBits = 11;
    constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
    // Too few to pay for the digit tables.
    if (items.size() < 64) {
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return;
    }
    std::uint64_t anyBits = 0;
    for (const auto& item : items)
        anyBits |= item.first;
    std::vector<std::pair<std::uint64_t, T>> scratch(items.size());
    for (int shift = 0; shift < 64 && (anyBits >> shift) != 0; shift += kDigitBits) {
        std::array<std::size_t, kDigitMask + 1> starts{};
        for (const auto& item : items)
            ++starts[(item.first >> shift) & kDigitMask];
        if (starts[(items.front().first >> shift) & kDigitMask] == items.size())
            continue;
        std::size_t at = 0;
        for (std::size_t& start : starts)
            at += std::exchange(start, at);
        for (auto& item : items)
            scratch[starts[(item.first >> shift) & kDigitMask]++] = std::move(item);
        items.swap(scratch);
    }
}

} // namespace tessarel::cad
