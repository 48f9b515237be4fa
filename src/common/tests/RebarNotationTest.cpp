/*
 * Checks the reading of rebar notations and the natural ordering of member names, where digits
 * compare as numbers. CompareStringsNatural sets the order; SortStringsNatural and NaturalOrder
 * must reproduce it by quicker ways. The larger tests therefore build lists from fixed seeds, sort
 * a copy with stableMergeSort and the plain comparison, and require the same sequence. Near
 * numbers can make the comparison non-transitive, so the merge sort has to keep every element
 * under any comparator. The remaining tests cover the small string list helpers.
 */
#include "common/RebarNotation.h"
#include "common/StableMergeSort.h"

#include "mfc/Arrays.h"
#include "suite/base/CParms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace CommonLogic;

namespace {

// Reads up to the first null, so it suits display and ordinary names; the tests with a null inside
// a string compare the CString values themselves.
std::wstring Str(const CString& text)
{
    return text.GetString();
}

// Expected values are kept as text, as the parser stores them; a count or spacing that the
// notation does not give is expected as "0".
struct NotationCase {
    const wchar_t* notation;
    const wchar_t* count;
    const wchar_t* grade;
    const wchar_t* diameter;
    const wchar_t* spacing;
};

TEST(ParseRebarNotation, ReadsCountGradeDiameterAndSpacing)
{
    // "10B12@150" splits into count 10, grade B, diameter 12 and spacing 150. "B125" has no
    // separator, so all its digits belong to the diameter and the spacing stays "0".
    const NotationCase cases[] = {
        {L"10B12@150", L"10", L"B", L"12", L"150"},
        {L"B12", L"0", L"B", L"12", L"0"},
        {L"A8-200", L"0", L"A", L"8", L"200"},
        {L"A8 -200", L"0", L"A", L"8", L"200"},
        {L"C12.5@100", L"0", L"C", L"12.5", L"100"},
        {L"B125", L"0", L"B", L"125", L"0"},
        {L"2G25", L"2", L"G", L"25", L"0"},
    };
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "notation " << Str(c.notation).size());
        CParms parms;
        ASSERT_EQ(1, ParseRebarNotation(c.notation, parms));
        ASSERT_EQ(5, parms.GetCount());
        const wchar_t* names[] = {L"VEXA", L"JB", L"d", L"jj", L"jmjj"};
        const wchar_t* captions[] = {L"数量", L"类型", L"直径", L"间距", L"加密间距"};
        // The one spacing in the notation fills both jj and jmjj, which is why c.spacing stands
        // twice.
        const wchar_t* values[] = {c.count, c.grade, c.diameter, c.spacing, c.spacing};
        // Only the grade entry has type 1; the four numeric entries have type 2.
        const int types[] = {2, 1, 2, 2, 2};
        for (int i = 0; i < 5; ++i) {
            const CParm& parm = parms.GetAt(i);
            EXPECT_EQ(names[i], Str(parm.GetParmName()));
            EXPECT_EQ(captions[i], Str(parm.GetParmCaption()));
            EXPECT_EQ(values[i], Str(parm.GetParmValue())) << Str(c.notation) << " entry " << i;
            EXPECT_EQ(types[i], parm.GetParmType());
        }
    }
}

TEST(ParseRebarNotation, TextOutsideTheGrammarGivesZeroAndAnEmptyList)
{
    // In turn: a letter that is no grade, empty text, a grade without a diameter, a separator with
    // no spacing after it, and a lower-case grade.
    for (const wchar_t* notation : {L"3H12", L"", L"B", L"10B12@", L"b12"}) {
        CParms parms;
        // An entry from earlier use must be gone after a failed parse as well.
        parms.Add(L"old", L"1", L"", 1);
        EXPECT_EQ(0, ParseRebarNotation(notation, parms)) << Str(notation);
        EXPECT_EQ(0, parms.GetCount()) << Str(notation);
    }
}

TEST(CompareStringsNatural, OrdersNumbersByValue)
{
    // Each pair is compared both ways round. False both ways means the strings count as equal, and
    // no case expects true both ways.
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool aFirst;
        bool bFirst;
    };
    const Case cases[] = {
        {L"KZ2", L"KZ10", true, false},
        {L"KZ1", L"KZ01", true, false},      // equal numbers: the shorter first
        {L"L1.10", L"L1.5", true, false},    // 1.1 < 1.5
        {L"KZ1E2", L"KZ99", false, true},    // 1E2 reads as 100
        {L"KZ1E2", L"KZ101", true, false},
        {L"A", L"a", true, false},
        {L"", L"A", true, false},
        {L"", L"", false, false},
        {L"KZ", L"KZ1", true, false},
        {L"KL2", L"KZ1", true, false},       // letters decide before the numbers
        {L"L1.00001", L"L1.00002", false, false}, // closer than 1e-4: equal numbers, equal lengths
        {L"\u00e9", L"z", false, true},      // code units, not letters of a language
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.aFirst, CompareStringsNatural(c.a, c.b)) << Str(c.a) << " < " << Str(c.b);
        EXPECT_EQ(c.bFirst, CompareStringsNatural(c.b, c.a)) << Str(c.b) << " < " << Str(c.a);
    }
}

std::vector<std::wstring> Sorted(const std::vector<const wchar_t*>& input)
{
    CStringArray array;
    for (const wchar_t* text : input)
        array.Add(text);
    std::vector<std::wstring> out;
    for (const CString& text : SortStringsNatural(array))
        out.push_back(Str(text));
    return out;
}

TEST(SortStringsNatural, SortsMemberNamesByTheirNumbers)
{
    // The letters put KL before KZ. Within KZ the values run 1, 1, 3, 100: the shorter "KZ1" goes
    // before "KZ01", and "KZ1E2" reads as 100.
    EXPECT_EQ((std::vector<std::wstring>{L"", L"KL1", L"KL2", L"KL10", L"KZ1", L"KZ01", L"KZ3",
                                         L"KZ1E2"}),
              Sorted({L"KZ1E2", L"KL10", L"KZ3", L"", L"KZ1", L"KL2", L"KZ01", L"KL1"}));
}

TEST(SortStringsNatural, EqualStringsKeepTheirInputOrder)
{
    // "L1.00001" and "L1.00002" compare equal, so they stay as given.
    EXPECT_EQ((std::vector<std::wstring>{L"L1.00002", L"L1.00001", L"L2"}),
              Sorted({L"L2", L"L1.00002", L"L1.00001"}));
}

TEST(SortStringsNatural, NonTransitiveNearNumbersSortWithoutFault)
{
    // 1.00000 ~ 1.00006 ~ 1.00012 but 1.00000 < 1.00012: not a strict weak ordering.
    std::vector<const wchar_t*> input;
    const wchar_t* near[] = {L"L1.00012", L"L1.00006", L"L1.00000", L"L1.00018", L"L1.00024"};
    // Gives 40 copies of each near number, 29 of "L9" and 19 of "K1", 248 strings in all, enough
    // for many merges over inconsistent answers.
    for (int round = 0; round < 200; ++round) {
        input.push_back(near[round % 5]);
        if (round % 7 == 0)
            input.push_back(L"L9");
        if (round % 11 == 0)
            input.push_back(L"K1");
    }
    const std::vector<std::wstring> sorted = Sorted(input);
    ASSERT_EQ(input.size(), sorted.size());
    // The sequence among the near numbers is not fixed by the comparison, so only the contents are
    // compared: nothing lost and nothing doubled.
    std::vector<std::wstring> expectedMultiset(input.begin(), input.end());
    std::vector<std::wstring> gotMultiset = sorted;
    std::sort(expectedMultiset.begin(), expectedMultiset.end());
    std::sort(gotMultiset.begin(), gotMultiset.end());
    EXPECT_EQ(expectedMultiset, gotMultiset);
    // Where the order is consistent it holds: every "K1" before every "L", every "L9" last.
    const auto firstL = std::find_if(sorted.begin(), sorted.end(),
                                     [](const std::wstring& s) { return s[0] == L'L'; });
    EXPECT_TRUE(std::all_of(sorted.begin(), firstL, [](const std::wstring& s) { return s == L"K1"; }));
    const auto firstL9 = std::find(sorted.begin(), sorted.end(), L"L9");
    EXPECT_TRUE(std::all_of(firstL9, sorted.end(), [](const std::wstring& s) { return s == L"L9"; }));
}

TEST(StableMergeSort, AnyComparatorKeepsEveryElement)
{
    std::mt19937 random(7);
    std::vector<int> items(1000);
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = static_cast<int>(i);
    // The answers ignore the arguments and may contradict each other, which std::sort would not
    // allow; the merge sort must still end and keep all 1000 items.
    tessarel::stableMergeSort(items, [&](int, int) { return random() % 2 == 0; });
    // Sorted back, the items must again read 0 to 999, so a lost or repeated one shows up as a
    // mismatch.
    std::sort(items.begin(), items.end());
    for (size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(static_cast<int>(i), items[i]);
}

TEST(FindStringIndex, AnswersTheFirstEqualElementCaseSensitively)
{
    const std::vector<CString> strings = {L"KZ1", L"kz2", L"KZ2", L"KZ2"};
    EXPECT_EQ(2, FindStringIndex(strings, L"KZ2"));
    EXPECT_EQ(1, FindStringIndex(strings, L"kz2"));
    EXPECT_EQ(-1, FindStringIndex(strings, L"KZ3"));
}

TEST(CopyStringsToArray, ReplacesTheArrayContents)
{
    CStringArray array;
    array.Add(L"old");
    // The answer is 1 for a list with strings in it, not the number copied: two strings also give
    // 1.
    EXPECT_EQ(1, CopyStringsToArray({L"a", L"b"}, array));
    ASSERT_EQ(2, array.GetSize());
    EXPECT_EQ(L"b", Str(array.GetAt(1)));
    // An empty list answers 0 but still empties the array.
    EXPECT_EQ(0, CopyStringsToArray({}, array));
    EXPECT_EQ(0, array.GetSize());
}

} // namespace

TEST(SortStringsNatural, GivesTheOrderOfSortingByTheComparisonItself)
{
    // Numbers read once per string must order exactly as the comparison reads them each time:
    // decimals, exponents, hexadecimal, near numbers, empty strings and repeats.
    const wchar_t* pieces[] = {L"KZ", L"1", L"10", L"2.5", L"1e2", L"0x1A", L"1.00004", L"1.00009", L"", L"-", L"b", L"09"};
    std::mt19937 random(11);
    CStringArray array;
    std::vector<CString> expected;
    for (int i = 0; i < 400; ++i) {
        CString text;
        // Joins none to three pieces; with none the name is empty.
        for (int p = static_cast<int>(random() % 4); p > 0; --p)
            text += pieces[random() % std::size(pieces)];
        array.Add(text);
        expected.push_back(text);
    }
    // Both lists start in the same order and both sorts are stable, so even strings that compare
    // equal must end up in the same places.
    tessarel::stableMergeSort(expected, CompareStringsNatural);

    EXPECT_EQ(SortStringsNatural(array), expected);
}

TEST(SortStringsNatural, PrefixAndWholeNumberNamesSortAsTheComparisonDoes)
{
    // Names of a text and a whole number (leading zeros, repeats, large values, prefixes that
    // are prefixes of others or sort around the digits), empty names; then the same with names
    // of other shapes among them: decimals, text after the number, numbers too long to be exact.
    const wchar_t* prefixes[] = {L"KZ", L"K", L"KZa", L"Z", L"", L"K!", L"\u67f1", L"\uE000", L"\U00010000"};
    const wchar_t* numbers[] = {L"1", L"01", L"001", L"2", L"10", L"0", L"00", L"999999999999999", L"000000000000001"};
    // As doubles, 9999999999999999 and 10000000000000000 are the same value, so this pair tests
    // names whose digits differ but whose numbers do not.
    const wchar_t* others[] = {L"KZ1a", L"KZ", L"1.5", L"KZ1E2", L"L2-3", L"KZ9999999999999999",
                               L"KZ10000000000000000", L"KZ0000000000000001"};
    for (bool mixed : {false, true}) {
        std::mt19937 random(mixed ? 5 : 3);
        CStringArray array;
        std::vector<CString> expected;
        for (int i = 0; i < 1000; ++i) {
            CString text;
            // Of 20 shapes, 0 gives an empty name and, in the mixed pass, 1 gives one of the
            // others. The rest below 10 take a listed number, and 10 to 19 a number from 0 to 4999
            // with up to two extra leading zeros.
            const unsigned shape = random() % 20;
            if (shape == 0) {
                text = L"";
            } else if (mixed && shape == 1) {
                text = others[random() % std::size(others)];
            } else {
                text = prefixes[random() % std::size(prefixes)];
                if (shape < 10)
                    text += numbers[random() % std::size(numbers)];
                else
                    text += (std::wstring(random() % 3, L'0') + std::to_wstring(random() % 5000)).c_str();
            }
            array.Add(text);
            expected.push_back(text);
        }
        tessarel::stableMergeSort(expected, CompareStringsNatural);

        EXPECT_EQ(SortStringsNatural(array), expected) << (mixed ? "mixed shapes" : "prefix and number only");
    }
}

// The places of strings held elsewhere: the order SortStringsNatural gives, equal strings by
// their places, for names of one shape (the counting path) and of any shape; and whether a
// string holds a null before its end, wherever it stands.
TEST(NaturalOrder, PlacesTheStringsAsSortStringsNaturalOrdersThemAndKeepsEqualOnesInPlaceOrder)
{
    using namespace std::string_literals;
    // Passes the length explicitly, since building a CString from a bare pointer would stop at the
    // first null and lose what these cases are about.
    auto held = [](std::initializer_list<std::wstring> texts) {
        std::vector<CString> out;
        for (const std::wstring& text : texts)
            out.emplace_back(text.data(), static_cast<int>(text.size()));
        return out;
    };
    std::mt19937 random(7);
    auto drawn = [&](bool anyShape) {
        const wchar_t* prefixes[] = {L"KZ", L"KL", L"", L"\u67f1"};
        const wchar_t* others[] = {L"KZ1a", L"1.5", L"L2-3", L"KZ1E2"};
        std::vector<CString> texts;
        for (int i = 0; i < 300; ++i) {
            CString text = prefixes[random() % std::size(prefixes)];
            // Four prefixes and 40 numbers make at most 160 names, so 300 draws are sure to
            // contain repeats, which the check on equal strings needs.
            text += std::to_wstring(random() % 40).c_str();
            texts.push_back(anyShape && random() % 5 == 0 ? CString(others[random() % std::size(others)]) : text);
        }
        return texts;
    };
    const struct {
        std::vector<CString> texts;
        bool nullInside;
    } lists[] = {
        {{}, false},
        {{L"KZ10", L"KZ2", L"", L"KZ2", L"KL1", L""}, false},
        {{L"L2", L"L1.00002", L"L1.00001"}, false},
        {drawn(false), false},
        {drawn(true), false},
        {held({L"KZ2", L"K\0Z1"s, L"KZ1"}), true},      // in a prefix: the counting path
        {held({L"KZ2", L"KZ1\0"s, L"KZ\0"s}), true},    // after the digits: any shape
        {held({L"KZ2", L"KZ", L"KZ1", L"\0"s}), true},   // no digits, then a null alone
        {held({L"KZ2", L"KZ12", L"KZ1"}), false},
    };
    for (const auto& [texts, nullInside] : lists) {
        CStringArray array;
        // Holds pointers into texts, which stays unchanged for the whole pass.
        std::vector<const CString*> places;
        for (const CString& text : texts) {
            array.Add(text);
            places.push_back(&text);
        }
        // Starts at the opposite of the expected answer, so the call has to write the flag in both
        // cases, also for the empty list.
        bool foundNull = !nullInside;
        const std::vector<size_t> order = NaturalOrder(places, foundNull);
        EXPECT_EQ(foundNull, nullInside) << texts.size() << " strings";
        std::vector<CString> placed;
        for (size_t i : order)
            placed.push_back(texts.at(i));
        EXPECT_EQ(placed, SortStringsNatural(array)) << texts.size() << " strings";
        // Sorted, the places must read 0, 1, 2 and so on, which shows that none is repeated or
        // left out.
        std::vector<size_t> sortedPlaces = order;
        std::sort(sortedPlaces.begin(), sortedPlaces.end());
        for (size_t i = 0; i < sortedPlaces.size(); ++i)
            ASSERT_EQ(sortedPlaces[i], i) << "each place once";
        for (size_t i = 1; i < order.size(); ++i) {
            // Neither string coming before the other means they are equal, and then the earlier
            // place must come first.
            if (!CompareStringsNatural(placed[i - 1], placed[i]) && !CompareStringsNatural(placed[i], placed[i - 1])) {
                EXPECT_LT(order[i - 1], order[i]) << Str(placed[i]);
            }
        }
    }
}
