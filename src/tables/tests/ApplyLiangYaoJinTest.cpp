// The lookup of a beam's side bars in the side-bar table, and the reading of one condition.
#include <gtest/gtest.h>

#include <initializer_list>

#include "suite/dataset/NDataModelDataSet.h"
#include "tables/ApplyLiangYaoJin.h"

namespace {

void fill(CStringArray& out, std::initializer_list<const wchar_t*> items)
{
    for (const wchar_t* item : items)
        out.Add(item);
}

// A table whose cell (row r, column c) holds "r,c".
struct Table {
    Table(std::initializer_list<const wchar_t*> widthList, std::initializer_list<const wchar_t*> heightList)
    {
        fill(widths, widthList);
        fill(heights, heightList);
        set.AddField(L"梁宽(w)\\梁高(hw/h)", NFIELD_TEXT);
        for (INT_PTR c = 0; c < heights.GetSize(); ++c)
            set.AddField(heights[c], NFIELD_TEXT);
        for (INT_PTR r = 0; r < widths.GetSize(); ++r) {
            const int row = set.InsertRow(0);
            set.SetAsString(0, row, widths[r]);
            for (INT_PTR c = 0; c < heights.GetSize(); ++c) {
                CString cell;
                cell.Format(L"%d,%d", static_cast<int>(r + 1), static_cast<int>(c + 1));
                set.SetAsString(static_cast<int>(c + 1), row, cell);
            }
        }
        apply.Init(widths, heights, &set);
    }
    CString lookup(int width, int height, int webHeight) const { return apply.LookupSideBar(width, height, webHeight); }

    CStringArray widths, heights;
    NDbDataSet set;
    CApplyLiangYaoJin apply;
};

TEST(ApplyLiangYaoJin, ParseCondition_ReadsBoundsAndWhichAreInclusive)
{
    struct Case {
        const wchar_t* condition;
        const wchar_t* name;
        int lower, lowerInclusive, upper, upperInclusive;
    };
    const Case cases[] = {
        {L"450<h<=650", L"h", 450, 0, 650, 1},
        {L"400<=h<600", L"h", 400, 1, 600, 0},
        {L"0<hw<=450", L"hw", 0, 0, 450, 1},
        {L"200<w<=250", L"w", 200, 0, 250, 1},
        {L"<=200", L"w", 0, 0, 200, 1},    // no variable: read from the start, the lower bound missing
        {L"h<=650", L"h", 0, 0, 650, 1},   // a missing bound reads 0
        {L"abc", L"w", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int lower = -1, lowerInclusive = -1, upper = -1, upperInclusive = -1;
        CApplyLiangYaoJin::ParseCondition(c.condition, c.name, lower, lowerInclusive, upper, upperInclusive);
        EXPECT_EQ(lower, c.lower) << CString(c.condition).GetString();
        EXPECT_EQ(lowerInclusive, c.lowerInclusive) << CString(c.condition).GetString();
        EXPECT_EQ(upper, c.upper) << CString(c.condition).GetString();
        EXPECT_EQ(upperInclusive, c.upperInclusive) << CString(c.condition).GetString();
    }
}

TEST(ApplyLiangYaoJin, LookupSideBar_WidthBoundsAsTheOperatorsSay)
{
    const Table table({L"0<w<=200", L"200<w<=250", L"250<=w<300"}, {L"0<h<=1000"});
    EXPECT_EQ(table.lookup(250, 500, 400), L"2,1");
    EXPECT_EQ(table.lookup(200, 500, 400), L"1,1"); // 200 is not in 200<w<=250
    EXPECT_EQ(table.lookup(201, 500, 400), L"2,1");
    EXPECT_EQ(table.lookup(299, 500, 400), L"3,1");
    EXPECT_EQ(table.lookup(300, 500, 400), L"");
    EXPECT_EQ(table.lookup(0, 500, 400), L"");
}

TEST(ApplyLiangYaoJin, LookupSideBar_HwColumnsTakeTheWebHeightAndTheFirstMatchWins)
{
    const Table heightFirst({L"0<w<=300"}, {L"0<h<=600", L"0<hw<=450"});
    EXPECT_EQ(heightFirst.lookup(250, 500, 380), L"1,1");
    EXPECT_EQ(heightFirst.lookup(250, 700, 380), L"1,2");
    const Table webFirst({L"0<w<=300"}, {L"0<hw<=450", L"0<h<=600"});
    EXPECT_EQ(webFirst.lookup(250, 500, 380), L"1,1");
    EXPECT_EQ(webFirst.lookup(250, 500, 460), L"1,2");

    const Table overlapping({L"0<w<=300", L"200<w<=400"}, {L"0<h<=600", L"400<h<=800"});
    EXPECT_EQ(overlapping.lookup(250, 500, 0), L"1,1");
    EXPECT_EQ(overlapping.lookup(350, 700, 0), L"2,2");
}

TEST(ApplyLiangYaoJin, LookupSideBar_EmptyWithoutRowColumnOrDataSetRow)
{
    const Table noColumn({L"0<w<=300"}, {});
    EXPECT_EQ(noColumn.lookup(250, 500, 400), L"");
    const Table noRow({}, {L"0<h<=600"});
    EXPECT_EQ(noRow.lookup(250, 500, 400), L"");

    Table shortSet({L"0<w<=300", L"300<w<=400"}, {L"0<h<=600"});
    shortSet.set.DeleteRow(2);
    EXPECT_EQ(shortSet.lookup(350, 500, 400), L"");
    EXPECT_EQ(shortSet.lookup(250, 500, 400), L"1,1");
    CApplyLiangYaoJin unbound;
    unbound.Init(shortSet.widths, shortSet.heights, nullptr);
    EXPECT_EQ(unbound.LookupSideBar(250, 500, 400), L"");
}

} // namespace
