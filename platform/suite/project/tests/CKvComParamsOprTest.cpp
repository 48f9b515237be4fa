/*
 * Looks up the rule for each of two type 503 keys and runs sample inputs through the rule checker,
 * then checks the fallback for pairs without a rule.
 */
#include <gtest/gtest.h>

#include "suite/base/KvRegOpr.h"
#include "suite/project/CKvComParamsOpr.h"

TEST(CKvComParamsOpr, FootingBarRules_TakeCountsAndSpacings_OtherKeysGiveTheFallback)
{
    for (const wchar_t* key : {L"jchj", L"jczj"}) {
        const CString rule = CKvComParamsOpr::GetCheckReg(503, key, L"0");
        for (const wchar_t* accepted : {L"2B18", L"B12@150", L"2B18+B12@150"})
            EXPECT_EQ(CKvRegOpr::CheckValue(rule, accepted), 1) << CString(key) << " " << CString(accepted);
        for (const wchar_t* refused : {L"2X18", L"2b18", L"B12@", L"2B18+"})
            EXPECT_EQ(CKvRegOpr::CheckValue(rule, refused), 0) << CString(key) << " " << CString(refused);
    }
    // Without a rule the third argument comes back unchanged. The type counts as well as the key:
    // jchj has a rule under 503 but none under 502.
    EXPECT_EQ(CKvComParamsOpr::GetCheckReg(503, L"djc", L"0"), L"0");
    EXPECT_EQ(CKvComParamsOpr::GetCheckReg(502, L"jchj", L"fallback"), L"fallback");
}
