/*
 * Checks that texts hold an elevation within limits: ±1000 in metres, ±1000000 in millimetres. One
 * shared instance keeps the hint of the latest refusal, and an accepted text leaves an older hint
 * in place, so the hint means something only right after a 0.
 */
#include "suite/base/BgLimitOpr.h"

#include "suite/base/KvCommon.h"

#include <cmath>
#include <cwchar>

CBgLimitOpr& CBgLimitOpr::GetInstance()
{
    static CBgLimitOpr instance;
    return instance;
}

int CBgLimitOpr::Check(const CString& text, double limit, const wchar_t* hint)
{
    CString trimmed = text;
    trimmed.Trim();
    if (kvcommon::IsNumeric(trimmed)) {
        double value = std::wcstod(trimmed.GetString(), nullptr);
        if (std::isfinite(value) && std::fabs(value) <= limit)
            return 1;
    }
    m_hint = hint;
    return 0;
}

int CBgLimitOpr::CheckstrBgM(const CString& text)
{
    return Check(text, 1000.0, L"标高必须是-1000到1000之间的数值(单位:m)!");
}

int CBgLimitOpr::CheckstrBgRangeM(const CString& text)
{
    // "-1.5~3" is checked as "-1.5" and then "3"; if the first part fails, the second is not
    // looked at.
    const int tilde = text.Find(L'~');
    if (tilde < 0 || text.Find(L'~', tilde + 1) >= 0)
        return CheckstrBgM(text);
    return CheckstrBgM(text.Left(tilde)) && CheckstrBgM(text.Mid(tilde + 1)) ? 1 : 0;
}

int CBgLimitOpr::CheckstrBgMM(const CString& text)
{
    return Check(text, 1000000.0, L"标高必须是-1000000到1000000之间的数值(单位:mm)!");
}
