/*
 * Tests the elevation checks of CBgLimitOpr in metres, in millimetres and in range form, by
 * handing lists of accepted and refused texts to expectChecks through a member-function pointer.
 * The checks run on the shared instance, whose hint message is read afterwards.
 */
#include "suite/base/BgLimitOpr.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Check = int (CBgLimitOpr::*)(const CString&);

// The check answers 1 for every accepted text and 0 for every refused one.
void expectChecks(Check check, std::initializer_list<const wchar_t*> accepted,
                  std::initializer_list<const wchar_t*> refused)
{
    CBgLimitOpr& opr = CBgLimitOpr::GetInstance();
    for (const wchar_t* text : accepted)
        EXPECT_EQ((opr.*check)(text), 1) << CString(text);
    for (const wchar_t* text : refused)
        EXPECT_EQ((opr.*check)(text), 0) << CString(text);
}

} // namespace

TEST(BgLimitOpr, ChecksNumbersWithinTheLimitsOfTheirUnit)
{
    CBgLimitOpr& check = CBgLimitOpr::GetInstance();
    expectChecks(&CBgLimitOpr::CheckstrBgM, {L"3.5", L"-0.050", L" 1000 ", L"-1000"},
                 {L"1000.5", L"", L"3.5m", L"1e9", L"nan"});
    // expectChecks runs the refused texts last, so the hint is read straight after a refusal.
    EXPECT_EQ(check.GetHintMsg(), L"标高必须是-1000到1000之间的数值(单位:m)!");

    expectChecks(&CBgLimitOpr::CheckstrBgMM, {L"-50", L"3600.5"}, {L"2000000"});
    EXPECT_EQ(check.GetHintMsg(), L"标高必须是-1000000到1000000之间的数值(单位:mm)!");
}

TEST(BgLimitOpr, RangeFormTakesAnElevationOrTwoJoinedByATilde)
{
    // The two ends may come in either order. Refused are an end beyond 1000, a missing first end,
    // a third part, another separator and letters.
    expectChecks(&CBgLimitOpr::CheckstrBgRangeM, {L"3.5", L"-0.050~3.600", L"7 ~ 13", L"13~7"},
                 {L"1~2000", L"~3", L"1~2~3", L"3-5", L"a~b"});
    EXPECT_EQ(CBgLimitOpr::GetInstance().GetHintMsg(), L"标高必须是-1000到1000之间的数值(单位:m)!");
}
