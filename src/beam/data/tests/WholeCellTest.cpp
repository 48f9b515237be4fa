// A cell written by value holds the very text the rounded number's text gives it, whatever the
// value: halves either way, the ends of the integers and beyond, infinities and NaN, a value
// written over another, in a column of few texts and in one of many.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "beam/data/WholeCell.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kIntMin = std::numeric_limits<int>::min();

const std::vector<double>& values()
{
    static const std::vector<double> v = {
        0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.4999999999, -0.4999999999, 0.49999999999, 1e-10, -1e-300,
        std::numeric_limits<double>::denorm_min(), 123.456, -123.5, 6000.0, 250.0, 299.99999, -1.0, 7.0,
        kIntMax, kIntMax + 0.4, kIntMax + 0.5, kIntMax + 1.0, kIntMin, kIntMin - 0.4, kIntMin - 0.5,
        kIntMin - 1.0, 1e12, 999999999999999.0, 1e15, 1e16, -1e16, 1e300, std::numeric_limits<double>::max(),
        kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 3.0, 250.0, 0.0, -0.0,
    };
    return v;
}

// Two tables of one field and a row for each value, written the old way and the new.
struct Pair {
    NDataModelDataSet before, after;
    Pair()
    {
        for (NDataModelDataSet* t : {&before, &after}) {
            t->AddField(L"v", NFIELD_TEXT);
            for (std::size_t i = 0; i < values().size(); ++i)
                t->InsertRow();
        }
    }
    void expectSame(const char* what) const
    {
        ASSERT_EQ(before.GetRowCount(), after.GetRowCount());
        for (int row = 1; row <= before.GetRowCount(); ++row)
            EXPECT_EQ(before.GetAsStringRef(0, row), after.GetAsStringRef(0, row))
                << what << " row " << row << " value " << values()[static_cast<std::size_t>(row - 1)];
    }
};

TEST(WholeCell, WritesTheTextOfTheValueRoundedToWholeUnits)
{
    Pair cells;
    const std::vector<double>& v = values();
    // Each value in its row, then each row written again with the value of the row after it.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double value = v[(i + static_cast<std::size_t>(pass)) % v.size()];
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(cells.before.SetAsString(0, row, kvcommon::SimpleStr(value, 0)),
                      SetWholeCell(cells.after, 0, row, value));
        }
        cells.expectSame("SimpleStr");
    }
    EXPECT_EQ(0, SetWholeCell(cells.after, 0, cells.after.GetRowCount() + 1, 1.0));
    EXPECT_EQ(0, SetWholeCell(cells.after, 1, 1, 1.0));
}

TEST(WholeCell, RoundedFirstWritesTheTextOfTheRoundedNumber)
{
    Pair cells;
    const std::vector<double>& v = values();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double whole = kvcommon::GetNear(v[i]);
        const int row = static_cast<int>(i) + 1;
        cells.before.SetAsString(0, row, kvcommon::CStr(whole));
        SetRoundedCell(cells.after, 0, row, whole, [whole] { return kvcommon::CStr(whole); });
    }
    cells.expectSame("CStr");
}

TEST(WholeCell, AWholeKindWritesAsItsTextWithDecimals)
{
    NDataModelDataSet before, after;
    const int kinds[] = {0, 1, 4, 8, 9, 12, -1, 1000, std::numeric_limits<int>::max(),
                         std::numeric_limits<int>::min()};
    for (NDataModelDataSet* t : {&before, &after}) {
        t->AddField(L"kind", NFIELD_TEXT);
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            t->InsertRow();
    }
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const int row = static_cast<int>(i) + 1;
        before.SetAsString(0, row, kvcommon::SimpleStr(kinds[i], 3));
        after.SetAsInteger(0, row, kinds[i]);
        EXPECT_EQ(before.GetAsStringRef(0, row), after.GetAsStringRef(0, row)) << kinds[i];
    }
}

} // namespace
