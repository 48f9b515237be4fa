#include "suite/base/KvFormat.h"

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "suite/base/KvCommon.h"

namespace KvFormat {

CString ToCStr(const AcGePoint3d& pt)
{
    // Appended in place: an error record of every member of a floor may name its point.
    CString text(L"(");
    text += kvcommon::CStr(pt.x);
    text += L",";
    text += kvcommon::CStr(pt.y);
    text += L",";
    text += kvcommon::CStr(pt.z);
    text += L")";
    return text;
}

CString ToCStr(const AcDbHandle& handle)
{
    wchar_t buffer[17] = {};
    handle.getIntoAsciiBuffer(buffer, 17);
    return CString(buffer);
}

} // namespace KvFormat
