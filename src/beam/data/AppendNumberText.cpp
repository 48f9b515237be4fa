#include "beam/data/AppendNumberText.h"

#include <charconv>
#include <cmath>

#include "suite/base/KvCommon.h"

void AppendNumberText(CString& text, double value)
{
    // CStr rounds to six decimals as GetNear does and writes a whole result as an integer.
    const double rounded = kvcommon::GetNear(value, 6);
    if (!(std::fabs(rounded) < 1e15 && rounded == std::trunc(rounded))) {
        text += kvcommon::CStr(value);
        return;
    }
    char narrow[24];
    const char* end = std::to_chars(narrow, narrow + sizeof narrow, static_cast<long long>(rounded)).ptr;
    wchar_t wide[24];
    int length = 0;
    for (const char* c = narrow; c != end; ++c)
        wide[length++] = static_cast<wchar_t>(*c);
    wide[length] = L'\0';
    text += wide;
}
