/*
 * Tests CParms, an ordered list of named parameters whose values are read back as text or as
 * numbers. The tests cover adding, lookup by name, changing a value, joining lists and the
 * one-line summary.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>

#include "suite/base/CParms.h"

TEST(CParms, AddAndLookUpByName_KeepsOrderAndFirstOfAName)
{
    CParms parms;
    CParm count;
    count.SetParm(L"VEXA", L"10", L"数量", 2);
    parms.Add(count);
    parms.Add(L"JB", L"B", L"类型", 1);
    parms.Add(L"beginParallel", 1, L"是否平行墙为支座,0不是 1是", 2);
    // The second JB stays as an entry of its own, counted in the four, but a lookup by name
    // answers the first, so GetValue gives B.
    parms.Add(L"JB", L"C", L"", 1);

    ASSERT_EQ(parms.GetCount(), 4);
    EXPECT_EQ(parms.GetAt(0).GetParmName(), L"VEXA");
    EXPECT_EQ(parms.GetAt(0).GetParmCaption(), L"数量");
    EXPECT_EQ(parms.GetAt(0).GetParmType(), 2);
    EXPECT_EQ(parms.GetAt(2).GetParmValue(), L"1");
    EXPECT_EQ(parms.GetValue(L"JB"), L"B");
    EXPECT_EQ(parms.GetValueAsInt(L"VEXA"), 10);

    CString value = L"untouched";
    // A failed lookup answers 0 and leaves the caller's string alone, so a caller may preset a
    // default.
    EXPECT_EQ(parms.GetValue(L"nosuch", value), 0);
    EXPECT_EQ(value, L"untouched");
    EXPECT_EQ(parms.GetValue(L"VEXA", value), 1);
    EXPECT_EQ(value, L"10");
    EXPECT_EQ(parms.GetParm(L"nosuch"), nullptr);
    EXPECT_EQ(parms.GetValueAsDouble(L"nosuch"), 0.0);
}

// A whole number is kept as the "%d" text the formatter writes, at either end of the range too.
TEST(CParms, AddOfANumber_KeepsItsFormattedText)
{
    // INT_MIN has no positive counterpart in int, so a formatter that negates first would overflow
    // on it.
    const int values[] = {0,       1,       -1,     7,          -9,         10,          -10,        99,
                          100,     -101,    1015,   65535,      -65536,     999999999,   1000000000, -1000000000,
                          INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    CParms parms;
    for (int value : values)
        parms.Add(L"n", value, L"", 2);
    ASSERT_EQ(parms.GetCount(), static_cast<int>(std::size(values)));
    for (int i = 0; i < parms.GetCount(); ++i) {
        CString want;
        want.Format(L"%d", values[i]);
        EXPECT_EQ(parms.GetAt(i).GetParmValue(), want) << values[i];
    }
}

TEST(CParms, SetValue_ChangesTheEntryOrAppendsOne)
{
    CParms parms;
    parms.Add(L"hs", L"150", L"", 2);
    parms.SetValue(L"hs", L"162.5");
    parms.SetValue(L"bs", L"300");
    ASSERT_EQ(parms.GetCount(), 2);
    EXPECT_DOUBLE_EQ(parms.GetValueAsDouble(L"hs"), 162.5);
    EXPECT_EQ(parms.GetAt(1).GetParmName(), L"bs");

    CParms more;
    more.Add(parms);
    // Adding a list appends its entries without merging equal names: two entries added twice make
    // four.
    more.Add(parms);
    EXPECT_EQ(more.GetCount(), 4);
    more.RemoveAll();
    EXPECT_EQ(more.GetCount(), 0);
}

TEST(CParms, GetParmsInfo_ListsCaptionOrNameWithValue)
{
    CParms parms;
    EXPECT_EQ(parms.GetParmsInfo(0), L"");
    parms.Add(L"d", L"12", L"直径", 2);
    parms.Add(L"jj", L"150", L"", 2);
    EXPECT_EQ(parms.GetParmsInfo(0), L"直径:12;jj:150;");
}
