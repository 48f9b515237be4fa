#pragma once
// The decimal digits of an unsigned number, two at a time from a table: the exports write most of
// a floor's numbers so, without the library's general conversion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tessarel {

// Writes the digits of v at buf, which has room for ten; answers their end.
inline char* putDecimalDigits(char* buf, std::uint32_t v)
{
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (std::size_t i = 0; i < 100; ++i) {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return pairs;
    }();
    const int digits = v < 100000u ? (v < 100u ? (v < 10u ? 1 : 2) : v < 1000u ? 3 : v < 10000u ? 4 : 5)
                                   : v < 10000000u ? (v < 1000000u ? 6 : 7)
                                   : v < 100000000u ? 8
                                   : v < 1000000000u ? 9
                                                     : 10;
    char* const end = buf + digits;
    char* at = end;
    for (; v >= 100; v /= 100) {
        at -= 2;
        std::memcpy(at, &kPairs[2 * (v % 100)], 2);
    }
    if (v >= 10)
        std::memcpy(at - 2, &kPairs[2 * v], 2);
    else
        at[-1] = static_cast<char>('0' + v);
    return end;
}

} // namespace tessarel
