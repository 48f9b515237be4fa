#include "filer/JsonScanner.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

using tessarel::cad::JsonNumber;
using tessarel::cad::JsonScanner;

namespace {

// The length of the number that stands first in `text` (the rest of the block after it) when the
// quick reader takes it, 0 when not: its whole digits 1 to 18 without a leading zero, a fraction
// of at least one digit and at most 15 digits in all, no exponent, ending before the block does on
// no character a number goes on with.
std::size_t takenByItsRule(const std::string& text)
{
    std::size_t at = text[0] == '-' ? 1 : 0;
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    const std::size_t whole = at - first;
    if (whole == 0 || whole > 18 || (whole > 1 && text[first] == '0'))
        return 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionFirst = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == fractionFirst || whole + (at - fractionFirst) > 15)
            return 0;
    }
    return at < text.size() && !tessarel::cad::jsonchars::isWordChar(text[at]) ? at : 0;
}

// Numbers of every length of whole digits up to past 19, signed or not, with fractions of no,
// one, a few and many digits, each followed by what ends a number, what goes on with it or the
// block's end, at every distance from the block's end: the reader takes what its rule takes, to the
// value and kind the JSON library reads, and stops where the number ends.
TEST(JsonScannerNumber, TakesWhatItsRuleTakesAsTheLibraryReadsIt)
{
    const std::string digits = "9876543210987654321098";
    const char* const fractions[] = {"", ".0", ".25", ".5000", ".1234567890123", "."};
    // Besides the usual ends, the characters next to the digits: "/" and ":".
    const char* const afters[] = {",", "]", "}", " ", "e5", "x", "0", ".", "-", "/", ":", ""};
    int taken = 0;
    for (std::size_t length = 1; length <= 21; ++length) {
        for (const std::string& whole : {digits.substr(0, length), "1" + std::string(length - 1, '0'), "0" + digits.substr(0, length - 1)}) {
            for (const char* sign : {"", "-"}) {
                for (const char* fraction : fractions) {
                    const std::string number = sign + whole + fraction;
                    for (const char* after : afters) {
                        for (std::size_t padding = 0; padding <= 9; ++padding) {
                            const std::string text = number + after + std::string(*after ? padding : 0, ']');
                            const char* at = text.data();
                            JsonNumber n;
                            const bool took = JsonScanner::numberAt(at, text.data() + text.size(), n);
                            const std::size_t ruleLength = takenByItsRule(text);
                            ASSERT_EQ(took, ruleLength != 0) << text;
                            if (!took)
                                continue;
                            ++taken;
                            ASSERT_EQ(static_cast<std::size_t>(at - text.data()), ruleLength) << text;
                            const nlohmann::json read = nlohmann::json::parse(text.substr(0, ruleLength));
                            if (read.is_number_unsigned()) {
                                ASSERT_EQ(n.type, JsonNumber::Type::Unsigned) << text;
                                ASSERT_EQ(n.unsignedValue, read.get<std::uint64_t>()) << text;
                            } else if (read.is_number_integer()) {
                                ASSERT_EQ(n.type, JsonNumber::Type::Signed) << text;
                                ASSERT_EQ(n.signedValue, read.get<std::int64_t>()) << text;
                            } else {
                                ASSERT_EQ(n.type, JsonNumber::Type::Float) << text;
                                ASSERT_EQ(n.floatValue, read.get<double>()) << text;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(taken, 0);
}

} // namespace
