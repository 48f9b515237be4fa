/*
 * Pins how free text from a schedule cell becomes a range, a section size or a bar count. Each
 * table-driven test feeds literal texts through one parser and compares both the answer and the
 * outputs. Outputs are preset to a marker such as "old", 7.0 or "unset", so a parser that refuses
 * a text but still writes to its output is caught. The range tests also cover the numeric form and
 * the step that takes the two bounds out of a match.
 */
#include "tables/ScheduleValueParsers.h"
#include "tables/TableRge.h"

#include "suite/base/KvRegOpr.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ScheduleValueParsers, ParseRangeText_ReadsRangesAndSingleNumbers)
{
    struct Case {
        const wchar_t* text;
        int ok;
        const wchar_t* low;
        const wchar_t* high;
    };
    // A hyphen is a sign at the start and a separator between numbers: "0-3000" gives 0 and 3000,
    // while "-0.050~3.600" keeps its minus.
    const Case cases[] = {
        {L"3.600", 1, L"3.600", L"3.600"},
        {L"-0.050～3.600", 1, L"-0.050", L"3.600"},
        {L"-0.050~3.600", 1, L"-0.050", L"3.600"},
        {L" -0.050 － 3.600 ", 1, L"-0.050", L"3.600"},
        {L"0-3000", 1, L"0", L"3000"},
        {L"顶层", 0, L"old", L"old"},
        {L"1~2~3", 0, L"old", L"old"},
        {L"", 0, L"old", L"old"},
    };
    for (const Case& c : cases) {
        CString low = L"old", high = L"old";
        EXPECT_EQ(ParseRangeText(c.text, low, high), c.ok) << c.text;
        EXPECT_EQ(low, c.low) << c.text;
        EXPECT_EQ(high, c.high) << c.text;
    }
    double low = 7.0, high = 7.0;
    EXPECT_EQ(ParseRangeValues(L"-0.050～3.600", low, high), 1);
    EXPECT_DOUBLE_EQ(low, -0.05);
    EXPECT_DOUBLE_EQ(high, 3.6);
    // 330 nines exceed the largest double (about 1.8e308), so the text has the form of a number
    // but no finite value. One such end refuses the whole range and leaves both outputs at 7.0.
    const std::wstring huge(330, L'9');
    for (const std::wstring& text : {std::wstring(L"abc"), huge, L"-" + huge + L"~0", L"0~" + huge}) {
        low = high = 7.0;
        EXPECT_EQ(ParseRangeValues(text.c_str(), low, high), 0) << text.size();
        EXPECT_EQ(low, 7.0);
        EXPECT_EQ(high, 7.0);
    }
}

TEST(ScheduleValueParsers, RangeMatchWithOneOrThreeValuesIsNoRange)
{
    for (int count : {1, 3}) {
        CKvRegDataContainer items;
        std::vector<CString> values(count, CString(L"1"));
        items.Add(std::make_unique<CKvRegData>(values));
        CString low = L"old", high = L"old";
        EXPECT_EQ(tessarel::tables::RangeBoundsOf(items, low, high), 0) << count;
        EXPECT_EQ(low, L"old");
    }
    // Two matches are refused even though each holds a proper pair.
    CKvRegDataContainer twoItems;
    twoItems.Add(std::make_unique<CKvRegData>(std::vector<CString>{L"1", L"2"}));
    twoItems.Add(std::make_unique<CKvRegData>(std::vector<CString>{L"3", L"4"}));
    CString low, high;
    EXPECT_EQ(tessarel::tables::RangeBoundsOf(twoItems, low, high), 0);
}

TEST(ScheduleValueParsers, ExtractSizeText_KeepsNamesBeforeTheSizeApart)
{
    struct Case {
        const wchar_t* text;
        int allowSingle;
        const wchar_t* size; // "unset" when no output is written
    };
    // The digit of a name must not run into the size: "KL1 300x700" gives 300*700. A lone number
    // counts only with allowSingle, and the 1 of "KZ1" not even then.
    const Case cases[] = {
        {L"400 × 500", 0, L"400*500"},
        {L"KL 300x700", 0, L"300*700"},
        {L"KL1 300x700", 0, L"300*700"},
        {L"KL1 300 X 700", 0, L"300*700"},
        {L"300*700,200*400", 0, L"300*700"},
        {L"600", 1, L"600"},
        {L"600", 0, L"unset"},
        {L"D=800", 1, L"800"},
        {L"Z1 600", 1, L"600"},
        {L"Φ600", 1, L"600"},
        {L"KZ1", 1, L"unset"},
        {L"", 1, L"unset"},
    };
    for (const Case& c : cases) {
        CString size = L"unset";
        ExtractSizeText(c.text, size, c.allowSingle);
        EXPECT_EQ(size, c.size) << c.text;
    }
}

TEST(ScheduleValueParsers, CalcLiangGJ_YJ_MultipliesTheCount)
{
    // An x between two counts multiplies them, so 2x3b12 becomes 6B12. A star does not: g2*2c14 is
    // only upper-cased.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"2X3B12", L"6B12"}, {L"2x3b12", L"6B12"}, {L"4B12", L"4B12"},
        {L"g2*2c14", L"G2*2C14"}, {L"2*3", L"2*3"}, {L"2x3c16", L"6C16"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TableRge::CalcLiangGJ_YJ(text), expected) << text;
}
