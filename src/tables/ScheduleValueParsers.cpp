#include "tables/ScheduleValueParsers.h"

#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "win32/Crt.h"

#include <cmath>
#include <cwctype>

namespace tessarel::tables {

int RangeBoundsOf(const CKvRegDataContainer& items, CString& low, CString& high)
{
    if (items.GetSize() != 1)
        return 0;
    CStringArray values;
    items.GetAt(0)->GetDataAsStrArr(values);
    if (values.GetSize() != 2)
        return 0;
    low = values[0];
    high = values[1];
    return 1;
}

} // namespace tessarel::tables

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\x3000';
}

bool isSizeOperator(wchar_t c)
{
    return c == L'*' || c == L'x' || c == L'X' || c == L'\xD7';
}

// Letters and digits of a member's name (KZ1, L2a): a number joined to one of them is no size.
bool isNameCharacter(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

CString withoutSpaces(const CString& text)
{
    CString plain = text;
    plain.Remove(L' ');
    plain.Replace(L"～", L"~");
    return plain;
}

} // namespace

CString PlainRangeText(const CString& text)
{
    CString plain = withoutSpaces(text);
    plain.Replace(L"－", L"-");
    return plain;
}

CString PlainFloorText(const CString& text)
{
    CString plain = withoutSpaces(text);
    plain.Replace(L"－", L"~");
    return plain;
}

int ParseRangeText(CString text, CString& low, CString& high)
{
    text = PlainRangeText(text);
    if (kvcommon::IsNumeric(text)) {
        CString single = text;
        text.Format(L"%s-%s", single.GetString(), single.GetString());
    }
    CKvRegDataContainer items;
    if (!CKvRegOpr::CheckValue(CKvRegOpr::RULE_ELEVATION_RANGE, text, items))
        return 0;
    return tessarel::tables::RangeBoundsOf(items, low, high);
}

int ParseRangeValues(CString text, double& low, double& high)
{
    CString lowText, highText;
    if (!ParseRangeText(text, lowText, highText))
        return 0;
    // A number too long to be finite is no bound.
    const double lowValue = _wtof(lowText), highValue = _wtof(highText);
    if (!std::isfinite(lowValue) || !std::isfinite(highValue))
        return 0;
    low = lowValue;
    high = highValue;
    return 1;
}

void ExtractSizeText(CString text, CString& size, int allowSingle)
{
    // Only blanks beside an operator join the numbers; any other blank ends a token, so a
    // member name written before the size ("KL1 300x700") stays out of it.
    std::wstring joined;
    const std::wstring source = text.GetString();
    for (size_t i = 0; i < source.size(); ++i) {
        wchar_t c = source[i];
        if (isBlank(c)) {
            size_t next = i;
            while (next < source.size() && isBlank(source[next]))
                ++next;
            bool besideOperator = (!joined.empty() && isSizeOperator(joined.back())) ||
                                  (next < source.size() && isSizeOperator(source[next]));
            if (!besideOperator)
                joined += L' ';
            i = next - 1;
            continue;
        }
        joined += isSizeOperator(c) ? L'*' : c;
    }
    CString normal(joined.c_str());
    if (allowSingle && normal.Find(L'*') < 0) {
        // The number that stands alone: one written against a letter or a digit is part of a
        // member's name ("Z1 600" gives 600).
        for (size_t i = 0; i < joined.size(); ++i) {
            if (!std::iswdigit(joined[i]) || (i > 0 && isNameCharacter(joined[i - 1])))
                continue;
            size_t end = i;
            while (end < joined.size() && std::iswdigit(joined[end]))
                ++end;
            size = CString(joined.substr(i, end - i).c_str());
            return;
        }
        return;
    }
    CStringArray matches;
    if (CKvRegOpr::searchValue(L"\\d+\\*\\d+", normal, matches, 0) > 0)
        size = matches[0];
}
