#include "tables/TableRge.h"

#include "suite/base/KvCommon.h"

namespace TableRge {

CString CalcLiangGJ_YJ(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    upper.Replace(L"X", L"*");
    if (upper.Find(L'*') < 0)
        return upper;
    int at = -1;
    for (const wchar_t* grade = L"ABCDEFG"; *grade && at < 0; ++grade)
        at = upper.Find(*grade);
    double count = 0.0;
    if (at < 0 || !kvcommon::CalcString(upper.Left(at), count))
        return upper;
    CString result;
    result.Format(L"%d%s", static_cast<int>(count), upper.Mid(at).GetString());
    return result;
}

} // namespace TableRge
