#pragma once
// Texts of the suite's value types, as the error log and the test commands write them.
#include "mfc/CString.h"

class AcDbHandle;
class AcGePoint3d;

namespace KvFormat {

// "(x,y,z)", each coordinate by kvcommon::CStr.
CString ToCStr(const AcGePoint3d& pt);
// The handle in upper-case hexadecimal ("1F"); "0" for the null handle.
CString ToCStr(const AcDbHandle& handle);

} // namespace KvFormat
