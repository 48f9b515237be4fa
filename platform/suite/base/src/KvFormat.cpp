#include "suite/base/KvFormat.h"

#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "NumberText.h"

namespace KvFormat {

CString ToCStr(const AcGePoint3d& pt)
{
    // Written into one buffer and made a string once: an error record of every member of a floor
    // may name its point.
    char text[3 * kvcommon::kNumberTextRoom + 4];
    char* at = text;
    *at++ = '(';
    at += kvcommon::NumberText(pt.x, 6, at);
    *at++ = ',';
    at += kvcommon::NumberText(pt.y, 6, at);
    *at++ = ',';
    at += kvcommon::NumberText(pt.z, 6, at);
    *at++ = ')';
    return CString(text, static_cast<int>(at - text));
}

CString ToCStr(const AcDbHandle& handle)
{
    wchar_t buffer[17] = {};
    handle.getIntoAsciiBuffer(buffer, 17);
    return CString(buffer);
}

} // namespace KvFormat
