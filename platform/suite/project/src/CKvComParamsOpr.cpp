#include "suite/project/CKvComParamsOpr.h"

namespace {

struct ParamRule {
    int comType;
    const wchar_t* key;
    const wchar_t* rule;
};

// The rules of this stand-in: the bars of an isolated footing's mat, by count (2B18) or by
// spacing (B12@150), items joined by "+".
constexpr const wchar_t* kFootingBars = L"(?:\\d+[A-G]\\d+|[A-G]\\d+@\\d+)(?:\\+(?:\\d+[A-G]\\d+|[A-G]\\d+@\\d+))*";
constexpr ParamRule kRules[] = {
    {503, L"jchj", kFootingBars},
    {503, L"jczj", kFootingBars},
};

} // namespace

CString CKvComParamsOpr::GetCheckReg(int comType, const CString& key, const CString& fallback)
{
    for (const ParamRule& rule : kRules)
        if (rule.comType == comType && key == rule.key)
            return rule.rule;
    return fallback;
}
