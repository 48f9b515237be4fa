#include "suite/base/KvFormat.h"

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "suite/base/KvCommon.h"

namespace KvFormat {

CString ToCStr(const AcGePoint3d& pt)
{
    return L"(" + kvcommon::CStr(pt.x) + L"," + kvcommon::CStr(pt.y) + L"," + kvcommon::CStr(pt.z) + L")";
}

CString ToCStr(const AcDbHandle& handle)
{
    wchar_t buffer[17] = {};
    handle.getIntoAsciiBuffer(buffer, 17);
    return CString(buffer);
}

} // namespace KvFormat
