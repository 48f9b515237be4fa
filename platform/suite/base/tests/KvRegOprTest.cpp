/*
 * Checks the regular-expression helpers that read reinforcement texts such as 10B12@150 and
 * elevation ranges such as 3.200~4.500. One group of calls takes a raw expression and gives back
 * its groups or its successive matches. The CheckValue calls take a rule instead, either as text
 * with samples between dollar signs or as a number, and can also fill a container with the parsed
 * parts. The cases are mostly tables run in a loop, and they cover refused texts as well as
 * accepted ones, including what is left in the output after a refusal.
 */
#include <gtest/gtest.h>

#include "mfc/Arrays.h"
#include "suite/base/KvRegOpr.h"

namespace {

// The bar notation pattern of the module: count, grade letter, diameter, spacing.
const wchar_t* const kBarNotation = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?";

} // namespace

// The diameter's digits are greedy and the spacing's separator is optional, so in "B125" the
// diameter takes all of 125 and the spacing stays empty. In "A8 -200" the blank belongs to the
// separator, which leaves 8 and 200.
TEST(CKvRegOpr, GetValueForSteel_BarNotationGroups)
{
    struct Case {
        const wchar_t* text;
        int matched;
        const wchar_t* count;
        const wchar_t* grade;
        const wchar_t* diameter;
        const wchar_t* spacing;
    };
    const Case cases[] = {
        {L"10B12@150", 1, L"10", L"B", L"12", L"150"},
        {L"B12", 1, L"", L"B", L"12", L""},
        {L"A8-200", 1, L"", L"A", L"8", L"200"},
        {L"A8 -200", 1, L"", L"A", L"8", L"200"},
        {L"C12.5@100", 1, L"", L"C", L"12.5", L"100"},
        {L"B125", 1, L"", L"B", L"125", L""},
        {L"3H12", 0, L"", L"", L"", L""},
        {L"2B18 ", 0, L"", L"", L"", L""}, // the whole text must match
        {L"", 0, L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        CKvWhat what;
        ASSERT_EQ(CKvRegOpr::getValueForSteel(kBarNotation, c.text, what, 0), c.matched) << c.text;
        // The groups are compared for matching texts only; what a refusal leaves in them is not
        // part of this test.
        if (!c.matched)
            continue;
        EXPECT_EQ(what[0], c.text);
        EXPECT_EQ(what[1], c.count) << c.text;
        EXPECT_EQ(what[2], c.grade) << c.text;
        EXPECT_EQ(what[3], c.diameter) << c.text;
        EXPECT_EQ(what[4], c.spacing) << c.text;
        // The pattern has four groups, so index 5 is past the last one and must answer empty text.
        EXPECT_EQ(what[5], L"");
    }
}

TEST(CKvRegOpr, GetValueForSteel_AtomicGroupsDoNotGiveBack)
{
    CKvWhat what;
    // a+ first takes all three letters, then gives one back for the final "a", which leaves "aa"
    // in the group. The atomic form below keeps all three, so the final "a" finds nothing and the
    // match fails.
    EXPECT_EQ(CKvRegOpr::getValueForSteel(L"(a+)a", L"aaa", what, 0), 1);
    EXPECT_EQ(what[1], L"aa");
    EXPECT_EQ(CKvRegOpr::getValueForSteel(L"(?>a+)a", L"aaa", what, 0), 0);
    // The atomic number takes 12.5 whole and leaves nothing for the closing ".5". Without the
    // atomic group, the next line gives the fraction back and matches as 12 followed by .5.
    EXPECT_EQ(CKvRegOpr::getValueForSteel(L"((?>\\d+(?:\\.\\d+)?))\\.5", L"12.5", what, 0), 0);
    EXPECT_EQ(CKvRegOpr::getValueForSteel(L"(\\d+(?:\\.\\d+)?)\\.5", L"12.5", what, 0), 1);
}

TEST(CKvRegOpr, GetValueForSteel_InvalidPatternAnswersZeroAndKeepsGroups)
{
    CKvWhat what;
    // A group set beforehand shows that the failed call leaves the old groups alone.
    what.SetGroups({L"kept"});
    EXPECT_EQ(CKvRegOpr::getValueForSteel(L"(\\d+", L"12", what, 0), 0);
    EXPECT_EQ(what[0], L"kept");
}

// A sample between dollar signs stands for its form, not its figures: $A6.5$ takes A8 and C6.5,
// but refuses 5A6.5 for its count, H8 for its letter and a lone A for its missing diameter. An
// empty rule takes any text.
TEST(CKvRegOpr, CheckValue_RuleTexts)
{
    struct Case {
        const wchar_t* rule;
        const wchar_t* text;
        int accepted;
    };
    // One item, then any number of further items, each led by "+" or "/". "A8@200+" is refused
    // because its sign has no item after it.
    const wchar_t* const wallRule =
        L"(($5A6.5@100$)|($A6.5@100$))((\\+|\\/)(($5A6.5@100$)|($A6.5@100$)))*";
    // The alternatives spell out the optional G, so the same text with N in its place is refused.
    const wchar_t* const sideBarRule = L"$5A6.5$|$G5A6.5$|$5A6.5@100$|$G5A6.5@100$|$GA6.5@100$";
    // In the last case the dollar sign is escaped and stands for itself instead of opening a
    // sample.
    const Case cases[] = {
        {L"", L"anything at all", 1},
        {L"$A6.5$", L"A8", 1},
        {L"$A6.5$", L"C6.5", 1},
        {L"$A6.5$", L"5A6.5", 0},
        {L"$A6.5$", L"H8", 0},
        {L"$A6.5$", L"A", 0},
        {L"$5A6.5$", L"2B18", 1},
        {L"$5A6.5$", L"B18", 0},
        {L"$5A6.5(4)$", L"4B20(4)", 1},
        {L"$5A6.5(4)$", L"4B20", 0},
        {L"$zhengshu$", L"12", 1},
        {L"$zhengshu$", L"1.5", 0},
        {wallRule, L"A6.5@100", 1},
        {wallRule, L"5A6.5@100+B8@200", 1},
        {wallRule, L"A8@200/2A10@150", 1},
        {wallRule, L"A8@", 0},
        {wallRule, L"A8@200+", 0},
        {sideBarRule, L"G4B12", 1},
        {sideBarRule, L"4B12", 1},
        {sideBarRule, L"GA8@200", 1},
        {sideBarRule, L"N4B12", 0},
        {L"(\\d+", L"12", 0}, // an invalid expression refuses
        {L"\\$\\d+", L"$12", 1},
    };
    // On failure the message also prints the expression the rule expands to, which shows whether
    // the expansion or the match went wrong.
    for (const Case& c : cases)
        EXPECT_EQ(CKvRegOpr::CheckValue(CString(c.rule), c.text), c.accepted)
            << c.rule << " / " << c.text << " -> " << CKvRegOpr::ExpandRule(c.rule).GetString();
    EXPECT_EQ(CKvRegOpr::CheckValue_Face(L"$5A6.5$", L"2B18"), 1);
}

TEST(CKvRegOpr, CheckValue_NumberedRules)
{
    struct Case {
        int rule;
        const wchar_t* text;
        int accepted;
    };
    // Rule 13 wants a count in every bar and a bar after each "+". Rule 38 wants exactly two
    // numbers, so 3.6 and 1~2~3 both fail. Number 999 refuses even a text that rule 13 takes.
    const Case cases[] = {
        {13, L"2B18", 1},       {13, L"2B18+3C20", 1}, {13, L"4C12.5", 1}, {13, L"B18", 0},
        {13, L"2B", 0},         {13, L"2H18", 0},      {13, L"2B18+", 0},  {38, L"3.200~4.500", 1},
        {38, L"-0.050-3.600", 1}, {38, L"3.6", 0},     {38, L"1~2~3", 0},  {41, L"G4B12", 1},
        {41, L"4B12", 1},       {41, L"X4B12", 0},     {999, L"2B18", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvRegOpr::CheckValue(c.rule, c.text), c.accepted) << c.rule << " " << c.text;
}

// A hyphen can be the divider or a minus sign. "-1--0.5" divides at its second hyphen and gives -1
// and -0.5, each bound keeping its own sign and its decimals as written.
TEST(CKvRegOpr, CheckValue_ElevationRangeGivesOneItemWithTwoBounds)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* low;
        const wchar_t* high;
    };
    const Case cases[] = {
        {L"3.200~4.500", L"3.200", L"4.500"},
        {L"-0.050-3.600", L"-0.050", L"3.600"},
        {L"3.600-3.600", L"3.600", L"3.600"},
        {L"-1--0.5", L"-1", L"-0.5"},
    };
    for (const Case& c : cases) {
        CKvRegDataContainer items;
        ASSERT_EQ(CKvRegOpr::CheckValue(38, c.text, items), 1) << c.text;
        ASSERT_EQ(items.GetSize(), 1);
        ASSERT_EQ(items.GetAt(0)->GetValues().size(), 2u);
        EXPECT_EQ(items.GetAt(0)->GetValues()[0], c.low);
        EXPECT_EQ(items.GetAt(0)->GetValues()[1], c.high);
    }
    CKvRegDataContainer items;
    // Filled by a good text first, so that the empty container after "abc" proves the old item was
    // dropped.
    CKvRegOpr::CheckValue(38, L"1~2", items);
    EXPECT_EQ(CKvRegOpr::CheckValue(38, L"abc", items), 0);
    EXPECT_EQ(items.GetSize(), 0); // emptied first
    EXPECT_EQ(items.GetAt(0), nullptr);
}

TEST(CKvRegOpr, CheckValue_SideBarItemParts)
{
    CKvRegDataContainer items;
    ASSERT_EQ(CKvRegOpr::CheckValue(41, L"N6C16", items), 1);
    ASSERT_EQ(items.GetSize(), 1);
    // The container hands out items by their base type; the cast reaches the parts of a side bar,
    // here N, 6, C and 16.
    auto* bar = dynamic_cast<CKvRegDataYJGZJ*>(items.GetAt(0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetGzlxAsStr(), L"N");
    EXPECT_EQ(bar->GetPsAsStr(), L"6");
    EXPECT_EQ(bar->GetGjRankAsStr(), L"C");
    EXPECT_EQ(bar->GetDiaAsStr(), L"16");
}

namespace {

// Puts ";" after each item, the empty ones too, so a group that matched nothing still shows as
// ";;" and an empty array gives empty text.
CString joined(const CStringArray& items)
{
    CString out;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        out += items[i];
        out += L";";
    }
    return out;
}

} // namespace

// Grades and diameters run in parallel, one entry of each for every bar: "2B25+2B22" gives B, B
// and 25, 22.
TEST(CKvRegOpr, GetDiaAndJb_GradesAndDiametersOfEveryBar)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* grades;
        const wchar_t* diameters;
    };
    const Case cases[] = {
        {L"2B25+2B22", L"B;B;", L"25;22;"},
        {L"A8@100/200(2)", L"A;", L"8;"},
        {L"G4B12", L"B;", L"12;"}, // G4 is the construction-bar count, not a bar
        {L"4C12.5", L"C;", L"12.5;"},
        {L"2B25 2/2", L"B;", L"25;"},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        CStringArray diameters, grades;
        // An entry left from earlier use must be gone after the call, even for the empty text.
        diameters.Add(L"stale");
        int count = CKvRegOpr::GetDiaAndJb(c.text, diameters, grades);
        EXPECT_EQ(count, grades.GetSize());
        EXPECT_EQ(joined(grades), c.grades) << c.text;
        EXPECT_EQ(joined(diameters), c.diameters) << c.text;
    }
}

// Groups that take no part keep their place as empty text, so positions stay fixed. In
// "300<=h<700" the sixth group, the second "=", is empty and 700 is still the seventh; a plain "h"
// also gives seven entries. A refused text empties the array.
TEST(CKvRegOpr, GetValue_GivesEveryGroupOfAWholeMatch)
{
    const wchar_t* const header = L"(\\d+)?(<)?(=)?(\\w+)?(<)?(=)?(\\d+)?";
    CStringArray parts;
    ASSERT_EQ(CKvRegOpr::getValue(header, L"300<=h<700", parts), 1);
    EXPECT_EQ(joined(parts), L"300;<;=;h;<;;700;");
    ASSERT_EQ(CKvRegOpr::getValue(header, L"h", parts), 1);
    EXPECT_EQ(parts.GetSize(), 7);
    EXPECT_EQ(CKvRegOpr::getValue(L"KZ([1-9]\\d*)", L"KZ0", parts), 0);
    EXPECT_EQ(parts.GetSize(), 0);
}

// The search goes on behind each match, so 1300*700 is found whole and 300*700 is not reported as
// well. Finding nothing empties the array.
TEST(CKvRegOpr, SearchValue_MatchesInOrder)
{
    CStringArray matches;
    EXPECT_EQ(CKvRegOpr::searchValue(L"\\d+\\*\\d+", L"KL1300*700,200*400", matches, 0), 2);
    EXPECT_EQ(joined(matches), L"1300*700;200*400;");
    EXPECT_EQ(CKvRegOpr::searchValue(L"\\d+\\*\\d+", L"600", matches, 0), 0);
    EXPECT_EQ(matches.GetSize(), 0);
}

TEST(CKvRegOpr, ElevationRangeItem_AsStringArray)
{
    CKvRegDataContainer items;
    ASSERT_EQ(CKvRegOpr::CheckValue(38, L"3.200~4.500", items), 1);
    CStringArray values;
    items.GetAt(0)->GetDataAsStrArr(values);
    EXPECT_EQ(joined(values), L"3.200;4.500;");
}
