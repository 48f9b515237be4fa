// A kept field column answers as the look-up by name for every table asked in turn: the same
// fields, the fields in another order, without the field, or with it only in another case.
#include <gtest/gtest.h>

#include <initializer_list>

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

} // namespace
