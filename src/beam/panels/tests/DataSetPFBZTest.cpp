// The face parameter table's fields.
#include <gtest/gtest.h>

#include "beam/panels/DataSetPFBZ.h"

namespace {

TEST(DataSetPFBZTest, InitFieldStr_IdIntegerKeyThenSixTextFields)
{
    CDataSetPFBZ set;
    EXPECT_EQ(7, set.InitFieldStr());
    const wchar_t* const names[] = {L"id", L"parmdisplayname", L"parmname", L"parmvalue",
                                    L"inputmode", L"listdata", L"checkreg"};
    // Column 0 alone must have type code 3 and key flag 1; columns 1 to 6 must answer 15 and 0.
    // The streamed column number tells which pass of the loop failed.
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(CString(names[col]), set.GetFieldName(col));
        EXPECT_EQ(col == 0 ? 3 : 15, set.GetFieldType(col)) << col;
        EXPECT_EQ(col == 0 ? 1 : 0, set.IsFieldPK(col)) << col;
    }
    EXPECT_EQ(7, set.InitFieldStr()) << "a second call adds nothing";
}

} // namespace
