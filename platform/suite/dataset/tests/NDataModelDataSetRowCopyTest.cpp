#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite/dataset/NDataModelDataSet.h"

namespace {

// Fields of every kind of column: whole numbers, many texts (looked up by hash), a few texts
// (searched in order), a column whose texts were all overwritten by the empty text, a field never
// written, texts with a terminator inside, and a field written over until its texts compact.
NDataModelDataSet makeSet(int rows)
{
    NDataModelDataSet set;
    set.AddField(L"n", NFIELD_INTEGER, 0);
    set.AddField(L"many", NFIELD_TEXT, 0);
    set.AddField(L"few", NFIELD_TEXT, 0);
    set.AddField(L"emptied", NFIELD_TEXT, 0);
    set.AddField(L"never", NFIELD_TEXT, 0);
    set.AddField(L"nul", NFIELD_TEXT, 0);
    set.AddField(L"churned", NFIELD_DOUBLE, 0);
    for (int i = 0; i < rows; ++i) {
        const int row = set.InsertRow(0);
        set.SetAsInteger(L"n", row, i % 5 == 0 ? -i : i * 3);
        if (i % 4 != 1)
            set.SetAsString(L"many", row, CString((L"KZ" + std::to_wstring(i % 37)).c_str()));
        set.SetAsString(L"few", row, i % 3 == 0 ? L"" : (i % 3 == 1 ? L"A" : L"B"));
        set.SetAsString(L"emptied", row, L"x");
        set.SetAsString(L"emptied", row, L"");
        set.SetAsString(L"nul", row, i % 2 ? CString(L"a\0b", 3) : CString(L"a\0c", 3));
        for (int pass = 0; pass < 6; ++pass)
            set.SetAsDouble(L"churned", row, 0.5 + i * 7 + pass);
    }
    return set;
}

// Every cell, and which fields' stamps moved since `before`.
std::wstring stateOf(const NDataModelDataSet& set, const std::vector<std::uint64_t>& before)
{
    std::wstring out;
    for (int col = 0; col < set.GetFieldCount(); ++col) {
        out += set.GetFieldStamp(col) != before[static_cast<size_t>(col)] ? L"*" : L"-";
        for (int row = 1; row <= set.GetRowCount(); ++row) {
            const CString& text = set.GetAsStringRef(col, row);
            out += L'|';
            out.append(text.GetString(), static_cast<size_t>(text.GetLength()));
        }
        out += L'\n';
    }
    return out;
}

std::vector<std::uint64_t> stampsOf(const NDataModelDataSet& set)
{
    std::vector<std::uint64_t> stamps;
    for (int col = 0; col < set.GetFieldCount(); ++col)
        stamps.push_back(set.GetFieldStamp(col));
    return stamps;
}

// What the set answers after more work on it: texts new and old written, a sort by each column.
std::wstring afterMoreWork(NDataModelDataSet& set)
{
    const std::vector<std::uint64_t> before = stampsOf(set);
    set.SetAsString(L"many", 2, L"KZ5");
    set.SetAsString(L"few", 3, L"C");
    set.SetAsString(L"emptied", 1, L"y");
    set.SetAsInteger(L"n", 4, 7);
    set.ResetSortField();
    for (const wchar_t* field : {L"few", L"many", L"nul", L"emptied", L"n", L"churned"})
        set.AddSortField(field, 1);
    set.Sort();
    return stateOf(set, before);
}

} // namespace

// The row copy against writing each field's text read from the source row, on the same set.
TEST(NDataModelDataSetRowCopy, CopyRowCells_WritesWhatSettingEachFieldsTextWrites)
{
    struct Case {
        int rows;
        int from, to;
    };
    const Case cases[] = {
        {30, 1, 30},  {30, 30, 1},  {30, 7, 7},  {30, 2, 4}, // 2 holds no "many" text, 4 does
        {30, 4, 2},   {30, 1, 16},  {3, 1, 2},   {3, 3, 1},  // three rows: every column searched in order
        {1, 1, 1},    {200, 150, 3}, {200, 3, 150},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.rows) + " rows, " + std::to_string(c.from) + " -> " + std::to_string(c.to);
        NDataModelDataSet copied = makeSet(c.rows);
        NDataModelDataSet written = copied;
        const std::vector<std::uint64_t> before = stampsOf(copied), beforeWritten = stampsOf(written);

        EXPECT_EQ(copied.CopyRowCells(c.from, c.to), 1) << name;
        for (int col = 0; col < written.GetFieldCount(); ++col)
            written.SetAsString(col, c.to, written.GetAsString(col, c.from));

        EXPECT_EQ(stateOf(copied, before), stateOf(written, beforeWritten)) << name;
        EXPECT_EQ(afterMoreWork(copied), afterMoreWork(written)) << name;
    }
}

TEST(NDataModelDataSetRowCopy, CopyRowCells_OfAnUnknownRowWritesNothing)
{
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 0}, {5, 6}, {6, 5}, {-1, 2}, {2, 2 + 1000}}) {
        NDataModelDataSet set = makeSet(5);
        const NDataModelDataSet untouched = set;
        const std::vector<std::uint64_t> before = stampsOf(set);

        EXPECT_EQ(set.CopyRowCells(from, to), 0) << from << " -> " << to;

        EXPECT_EQ(stateOf(set, before), stateOf(untouched, before)) << from << " -> " << to;
    }
}
