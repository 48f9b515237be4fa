// A kept field column answers as the look-up by name for every table asked in turn: the same
// fields, the fields in another order, without the field, or with it only in another case; the
// same table again after fields were appended to it, copies, and tables made anew in the place
// of others.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "beam/data/FieldColumn.h"

namespace {

NDataModelDataSet tableOf(std::initializer_list<const wchar_t*> fields)
{
    NDataModelDataSet table;
    for (const wchar_t* field : fields)
        table.AddField(field, 15);
    return table;
}

TEST(FieldColumn, AnswersAsTheLookUpByName_TableAfterTable)
{
    const NDataModelDataSet tables[] = {
        tableOf({L"a1", L"a2", L"a3"}),
        tableOf({L"a1", L"a2", L"a3"}),
        tableOf({L"a3", L"a1", L"a2"}),
        tableOf({L"a1", L"a2"}),
        tableOf({L"A3", L"a2"}),
        tableOf({}),
        tableOf({L"a3", L"a1", L"a2"}),
    };
    FieldColumn a3(L"a3"), a1(L"a1");
    for (int round = 0; round < 2; ++round)
        for (const NDataModelDataSet& table : tables) {
            EXPECT_EQ(a3.Of(table), table.GetColNum(L"a3"));
            EXPECT_EQ(a1.Of(table), table.GetColNum(L"a1"));
        }
}

// Each step changes a table's fields (or makes one anew) and every kept column is asked again.
TEST(FieldColumn, AnswersAsTheLookUpByName_AsTablesChange)
{
    const wchar_t* names[] = {L"a1", L"a2", L"a3", L"b1"};
    std::vector<FieldColumn> kept(std::begin(names), std::end(names));
    std::optional<NDataModelDataSet> table;
    std::unique_ptr<NDataModelDataSet> copy;
    auto asked = [&](const NDataModelDataSet& t, const char* step) {
        for (std::size_t n = 0; n < kept.size(); ++n)
            EXPECT_EQ(kept[n].Of(t), t.GetColNum(names[n])) << step << " " << n;
    };
    table.emplace(tableOf({L"a1", L"A3"}));
    asked(*table, "a3 only in another case");
    table->AddField(L"a3", 15);
    asked(*table, "a3 appended with its very name");
    table->AddField(L"b1", 15);
    asked(*table, "b1 appended");
    copy.reset(table->Clone());
    asked(*copy, "a copy");
    copy->AddField(L"a2", 15);
    asked(*copy, "a field appended to the copy");
    asked(*table, "the original again");
    copy->SetFieldPK(0);
    asked(*copy, "a key set in the copy");
    // Made anew where the last one was: other fields in other places.
    table.reset();
    table.emplace(tableOf({L"b1", L"a3", L"a1"}));
    asked(*table, "made anew");
    table.reset();
    table.emplace(tableOf({L"a2", L"b1"}));
    asked(*table, "made anew again");
    table.emplace();
    asked(*table, "no fields");
    table->AddField(L"a1", 15);
    asked(*table, "a first field");
}

} // namespace
