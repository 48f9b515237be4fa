#include "suite/base/BgLimitOpr.h"

#include <gtest/gtest.h>

TEST(BgLimitOpr, ChecksNumbersWithinTheLimitsOfTheirUnit)
{
    CBgLimitOpr& check = CBgLimitOpr::GetInstance();
    for (const wchar_t* metres : {L"3.5", L"-0.050", L" 1000 ", L"-1000"})
        EXPECT_EQ(check.CheckstrBgM(metres), 1) << CString(metres);
    for (const wchar_t* wrong : {L"1000.5", L"", L"3.5m", L"1e9", L"nan"})
        EXPECT_EQ(check.CheckstrBgM(wrong), 0) << CString(wrong);
    EXPECT_EQ(check.GetHintMsg(), L"标高必须是-1000到1000之间的数值(单位:m)!");

    EXPECT_EQ(check.CheckstrBgMM(L"-50"), 1);
    EXPECT_EQ(check.CheckstrBgMM(L"3600.5"), 1);
    EXPECT_EQ(check.CheckstrBgMM(L"2000000"), 0);
    EXPECT_EQ(check.GetHintMsg(), L"标高必须是-1000000到1000000之间的数值(单位:mm)!");
}

TEST(BgLimitOpr, RangeFormTakesAnElevationOrTwoJoinedByATilde)
{
    CBgLimitOpr& check = CBgLimitOpr::GetInstance();
    for (const wchar_t* accepted : {L"3.5", L"-0.050~3.600", L"7 ~ 13", L"13~7"})
        EXPECT_EQ(check.CheckstrBgRangeM(accepted), 1) << CString(accepted);
    for (const wchar_t* refused : {L"1~2000", L"~3", L"1~2~3", L"3-5", L"a~b"})
        EXPECT_EQ(check.CheckstrBgRangeM(refused), 0) << CString(refused);
    EXPECT_EQ(check.GetHintMsg(), L"标高必须是-1000到1000之间的数值(单位:m)!");
}
