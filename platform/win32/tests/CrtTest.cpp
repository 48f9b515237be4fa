#include "win32/Crt.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

TEST(Crt, WtoiReadsLeadingDigitsAfterBlanksElseZero)
{
    struct Case {
        const wchar_t* text;
        int want;
    };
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
    EXPECT_EQ(_wtoi64(L" -1099511627776x"), -1099511627776LL);
}

TEST(Crt, WtofAndWcstodReadPointAndExponent)
{
    struct Case {
        const wchar_t* text;
        double want;
        size_t consumed; // characters wcstod reads
    };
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
    EXPECT_LT(_wcsicmp(L"abc", L"ABD"), 0);
    EXPECT_GT(_wcsicmp(L"abcd", L"ABC"), 0);
    EXPECT_GT(_wcsicmp(L"a", L"_"), 0); // compared as lower case: 'a' > '_' though 'A' < '_'
    EXPECT_NE(_wcsicmp(L"梁", L"板"), 0);
}

TEST(Crt, WcscpySRefusesTextsThatDoNotFit)
{
    wchar_t buffer[4] = L"xyz";
    EXPECT_EQ(wcscpy_s(buffer, L"abc"), 0);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(wcscpy_s(buffer, L"abcd"), ERANGE);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(wcscpy_s(buffer, 4, nullptr), EINVAL);
    EXPECT_EQ(wcscpy_s(nullptr, 4, L"a"), EINVAL);
}
