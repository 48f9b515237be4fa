/*
 * Pins down the C runtime functions of win32/Crt.h: number parsing, case-blind comparison and
 * bounded copying, along with the wide-character library behaviour they are compared with. Most
 * tests check fixed inputs against written answers; the bit-for-bit test generates texts and takes
 * the C library's own parser as reference.
 */
#include "win32/Crt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <string>
#include <vector>

TEST(Crt, WtoiReadsLeadingDigitsAfterBlanksElseZero)
{
    struct Case {
        const wchar_t* text;
        int want;
    };
    // Covers where reading stops and what overflow does: a blank after the sign ends the number
    // before it starts, and values out of range stop at the nearest limit instead of wrapping.
    const Case cases[] = {
        {L"42", 42},
        {L"  \t-17mm", -17},
        {L"+8", 8},
        {L"3.9", 3},
        {L"12abc", 12},
        {L"abc", 0},
        {L"", 0},
        {L"- 5", 0},
        {L"Φ12", 0}, // a grade letter first: no number
        {L"99999999999", INT_MAX},
        {L"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(_wtoi(c.text), c.want) << "input " << testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(_wtoi(nullptr), 0);
    EXPECT_EQ(_wtol(L"99999999999"), 2147483647L); // long is 32 bits on Windows
    // The value is -2^40, too large for 32 bits, so a result narrowed on the way would show.
    EXPECT_EQ(_wtoi64(L" -1099511627776x"), -1099511627776LL);
}

TEST(Crt, WtofAndWcstodReadPointAndExponent)
{
    struct Case {
        const wchar_t* text;
        double want;
        size_t consumed; // characters wcstod reads
    };
    // The consumed count includes leading blanks: "  -0.25m" gives 7, two blanks and five
    // characters. Where no number is found it is 0, as the end pointer stays at the start.
    const Case cases[] = {
        {L"1.5", 1.5, 3},
        {L"  -0.25m", -0.25, 7},
        {L"1e3", 1000.0, 3},
        {L"2.5E-2x", 0.025, 6},
        {L".5", 0.5, 2},
        {L"12.", 12.0, 3},
        {L"3e", 3.0, 1}, // an exponent without digits is not read
        {L"abc", 0.0, 0},
        {L"12a34", 12.0, 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.want);
        wchar_t* end = nullptr;
        EXPECT_DOUBLE_EQ(std::wcstod(c.text, &end), c.want);
        EXPECT_EQ(static_cast<size_t>(end - c.text), c.consumed) << testing::PrintToString(std::wstring(c.text));
    }
    EXPECT_EQ(_wtof(nullptr), 0.0);
}

// Bit for bit (sign of zero included) what wcstod reads in the "C" locale, for texts of every
// form: plain decimals of up to 17 digits with the point anywhere, and the forms wcstod reads
// otherwise (blanks, exponent, hex, infinity, trailing text).
TEST(Crt, WtofAnswersAsWcstodBitForBit)
{
    // Includes values at the edge of what a double holds: 9007199254740993 is 2^53 + 1, which has
    // no exact double and must round.
    std::vector<std::wstring> texts = {
        L"", L"0", L"-0", L"+0", L"-0.0", L"600", L"-120", L".5", L"5.", L".", L"-.", L"+", L"-", L"+.5",
        L"0.1", L"0.2", L"0.3", L"0.7", L"1.1", L"2.675", L"1.005", L"4.35", L"00012.50", L"1200.00",
        L"123456789012345", L"1234567890123456", L"9007199254740993", L"0.000000000000001",
        L"0.0000000000000001", L"999999999999999", L"99999999999999.9", L"9999999999999999",
        L".999999999999999", L"1e3", L"1E-2", L"3e", L"12.e5", L"0x1A", L"0X10", L"0x", L"inf",
        L"-infinity", L"nan", L" 12", L"\t-3.5", L"12a", L"1.2.3", L"--1", L"+-1", L"1,5", L"1.5p3",
        L"\xFF11\xFF12", L"(600)", L"600mm", L"-.000000000000001"};
    const std::wstring digits = L"90817263544536271809";
    for (std::size_t length = 1; length <= 17; ++length)
        for (std::size_t point = 0; point <= length; ++point)
            for (const wchar_t* sign : {L"", L"-"}) {
                // The start offset cycles through 0, 1 and 2, so texts begin with 9, 0 or 8.
                // Length 4 takes "0817", and point 2 makes it "08.17". The furthest reach is 2 +
                // 17 = 19 of the 20 digits, so no text comes out short.
                std::wstring text = sign + digits.substr(length % 3, length);
                text.insert(std::wcslen(sign) + point, L".");
                texts.push_back(text);
                // Changes the last character to 5 for a second rounding case. Where the point came
                // last it is the point that goes: "0817." becomes "08175", a whole number one
                // digit longer.
                texts.push_back(text.substr(0, text.size() - 1) + L"5");
            }
    // Two-decimal amounts from 0.00 to 19.95. The tens digit is written separately so that 7 gives
    // "0.07" and not "0.7".
    for (int cents = 0; cents < 2000; cents += 7)
        texts.push_back(std::to_wstring(cents / 100) + L"." + std::to_wstring(cents % 100 / 10) +
                        std::to_wstring(cents % 10));
    // An explicit locale keeps the reference independent of the program's current one, which could
    // use another decimal point.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    for (const std::wstring& text : texts) {
        const double want = wcstod_l(text.c_str(), nullptr, cLocale);
        const double got = _wtof(text.c_str());
        // Compared as bits because == holds 0.0 and -0.0 equal and a NaN unequal to itself, and
        // the list has texts for both.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
            << testing::PrintToString(text) << " read " << got << " for " << want;
    }
    freelocale(cLocale);
}

TEST(Crt, IswdigitKnowsOnlyTheAsciiDigits)
{
    EXPECT_TRUE(std::iswdigit(L'0'));
    EXPECT_TRUE(std::iswdigit(L'9'));
    EXPECT_FALSE(std::iswdigit(L'\xFF11')); // full-width one
    EXPECT_FALSE(std::iswdigit(L'.'));
    EXPECT_FALSE(std::iswdigit(L'一'));
}

TEST(Crt, WcsicmpFoldsAsciiLettersToLowerCase)
{
    EXPECT_EQ(_wcsicmp(L"CGridCtrl", L"cgridctrl"), 0);
    // The difference in the third letter decides. Without folding, 'a' against 'A' would already
    // give the opposite sign.
    EXPECT_LT(_wcsicmp(L"abc", L"ABD"), 0);
    EXPECT_GT(_wcsicmp(L"abcd", L"ABC"), 0);
    EXPECT_GT(_wcsicmp(L"a", L"_"), 0); // compared as lower case: 'a' > '_' though 'A' < '_'
    EXPECT_NE(_wcsicmp(L"梁", L"板"), 0);
}

TEST(Crt, WcscpySRefusesTextsThatDoNotFit)
{
    // Room for three characters and the terminator: "abc" just fits, while "abcd" needs five
    // places and leaves the buffer empty, not cut short.
    wchar_t buffer[4] = L"xyz";
    EXPECT_EQ(wcscpy_s(buffer, L"abc"), 0);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(wcscpy_s(buffer, L"abcd"), ERANGE);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(wcscpy_s(buffer, 4, nullptr), EINVAL);
    EXPECT_EQ(wcscpy_s(nullptr, 4, L"a"), EINVAL);
}
