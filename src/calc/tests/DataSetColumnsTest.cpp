// The columns of a data set by key, kept: every key answers as the set's own look-up, asked in
// any order and however many keys share a slot.
#include "calc/DataSetColumns.h"

#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "suite/dataset/CKvSpecialDataSet.h"
#include "win32/Utf8.h"

namespace {

TEST(DataSetColumns, EveryKeyAnswersAsTheSetsOwnLookUp)
{
    const std::unique_ptr<NDataModelDataSet> set(CKvSpecialDataSet::GetPfliangDataSet());
    ASSERT_GT(set->GetFieldCount(), 40);
    // Each field name at an address of its own, in upper case too, and names of no field: more
    // keys than slots, so some share one.
    std::vector<std::wstring> names;
    for (int col = 0; col < set->GetFieldCount(); ++col) {
        const std::wstring name = set->GetFieldName(col).GetString();
        names.push_back(name);
        std::wstring upper = name;
        for (wchar_t& c : upper)
            c = static_cast<wchar_t>(std::towupper(c));
        names.push_back(upper);
    }
    for (int k = 0; k < 200; ++k)
        names.push_back(L"nofield" + std::to_wstring(k));
    names.push_back(L"");
    DataSetColumns columns(*set);
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::wstring& name = names[round == 1 ? names.size() - 1 - k : (k * 7 + round) % names.size()];
            EXPECT_EQ(columns(name.c_str()), set->GetColNum(name.c_str())) << tessarel::toUtf8(name) << " round " << round;
        }
}

} // namespace
