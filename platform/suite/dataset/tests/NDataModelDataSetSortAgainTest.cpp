// A data set sorted by a text key again and again while its texts change in between, against a
// stable comparison sort by code unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "suite/dataset/NDataModelDataSet.h"

namespace {

// Texts that order apart only late, equal up to a terminator inside them, empty, and a prefix of
// another.
CString randomText(std::mt19937& random)
{
    static const CString fixed[] = {L"", CString(L"a\0b", 3), CString(L"a\0c", 3), L"a", L"ab", L"W1", L"W1 ", L"w1"};
    if (random() % 4 == 0)
        return fixed[random() % std::size(fixed)];
    std::wstring text = L"KZ";
    for (int i = static_cast<int>(random() % 4); i >= 0; --i)
        text += static_cast<wchar_t>(L'0' + random() % 10);
    return text.c_str();
}

CString expectedOrder(const NDataModelDataSet& set, bool ascending)
{
    std::vector<int> order(static_cast<size_t>(set.GetRowCount()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = std::clamp(set.GetAsString(1, a).Compare(set.GetAsString(1, b)), -1, 1);
        return ascending ? c < 0 : c > 0;
    });
    CString out;
    for (int row : order)
        out += set.GetAsString(0, row) + L";";
    return out;
}

CString sortedRows(NDataModelDataSet& set, bool ascending)
{
    set.ResetSortField();
    set.AddSortField(L"t", ascending ? 1 : 0);
    set.Sort();
    CString out;
    for (int row = 1; row <= set.GetRowCount(); ++row)
        out += set.GetAsString(0, row) + L";";
    return out;
}

} // namespace

// Between sorts: rows appended with new texts and with texts held already, cells written over
// until the field lets go of old texts, rows deleted, a copy written apart from its original, a
// reset; a text key in a text field and in a number field.
TEST(NDataModelDataSetSortAgain, TextKeySortedAgainAfterEachChangeAgreesWithTheComparisonSort)
{
    for (int type : {NFIELD_TEXT, NFIELD_INTEGER}) {
        std::mt19937 random(13);
        int serial = 0;
        NDataModelDataSet set;
        set.AddField(L"row", NFIELD_INTEGER, 0);
        set.AddField(L"t", type, 0);
        auto append = [&](NDataModelDataSet& s, int rows) {
            for (int i = 0; i < rows; ++i) {
                const int row = s.InsertRow(0);
                s.SetAsInteger(0, row, serial++);
                s.SetAsString(1, row, randomText(random));
            }
        };
        const std::vector<std::pair<const char*, std::function<void(NDataModelDataSet&)>>> changes = {
            {"append", [&](NDataModelDataSet& s) { append(s, 40); }},
            {"append held texts",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 10; ++i) {
                     const CString text = s.GetAsString(1, 1 + static_cast<int>(random() % s.GetRowCount()));
                     const int row = s.InsertRow(1 + static_cast<int>(random() % s.GetRowCount()));
                     s.SetAsInteger(0, row, serial++);
                     s.SetAsString(1, row, text);
                 }
             }},
            {"write over",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 300; ++i)
                     s.SetAsString(1, 1 + static_cast<int>(random() % s.GetRowCount()), randomText(random));
             }},
            {"delete",
             [&](NDataModelDataSet& s) {
                 for (int i = 0; i < 15; ++i)
                     s.DeleteRow(1 + static_cast<int>(random() % s.GetRowCount()));
             }},
        };
        append(set, 60);
        for (int round = 0; round < 3; ++round) {
            for (const auto& [name, change] : changes)
                for (bool ascending : {true, false}) {
                    change(set);
                    const CString want = expectedOrder(set, ascending);
                    EXPECT_EQ(sortedRows(set, ascending), want) << name << " round " << round << " type " << type;
                }
            NDataModelDataSet copy = set;
            append(copy, 30);
            const CString original = expectedOrder(set, true), copied = expectedOrder(copy, true);
            EXPECT_EQ(sortedRows(copy, true), copied) << "copy, round " << round;
            EXPECT_EQ(sortedRows(set, true), original) << "original, round " << round;
        }
        set.Reset();
        append(set, 50);
        const CString want = expectedOrder(set, true);
        EXPECT_EQ(sortedRows(set, true), want) << "after a reset, type " << type;
    }
}
