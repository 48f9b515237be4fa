// A number's decimal digits written from the table are the library's: for every length up to the
// largest 32-bit number, on both sides of each power of ten, and for a spread of others.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "win32/DecimalDigits.h"

TEST(DecimalDigitsTest, DigitsAreTheLibrarysForEveryLength)
{
    std::vector<std::uint32_t> values;
    for (std::uint32_t v = 0; v <= 10000; ++v)
        values.push_back(v);
    for (std::uint64_t power = 10; power <= std::numeric_limits<std::uint32_t>::max(); power *= 10)
        for (std::uint64_t v : {power - 1, power, power + 1, 5 * power, 10 * power - 1})
            if (v <= std::numeric_limits<std::uint32_t>::max())
                values.push_back(static_cast<std::uint32_t>(v));
    values.push_back(std::numeric_limits<std::uint32_t>::max());
    std::uint32_t pick = 5;
    for (int i = 0; i < 100000; ++i) {
        pick = pick * 1103515245u + 12345u;
        values.push_back(pick >> (pick % 24));
    }
    for (std::uint32_t v : values) {
        char expected[16], written[16];
        const std::string library(expected, std::to_chars(expected, expected + sizeof expected, v).ptr);
        const std::string ours(written, tessarel::putDecimalDigits(written, v));
        ASSERT_EQ(ours, library) << v;
    }
}
