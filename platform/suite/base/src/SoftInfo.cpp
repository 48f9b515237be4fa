/*
 * Keeps the company name and the OEM flag as process-wide values in function-local statics, which
 * the tessarel::suite setters change and the two getters read.
 */
#include "suite/base/SoftInfo.h"

namespace {

CString& logName()
{
    static CString name = L"泰塞";
    return name;
}

bool& oemEdition()
{
    static bool oem = false;
    return oem;
}

} // namespace

CString CSoftShowTextInfoOpr::GetCompanyLogName() { return logName(); }

int CSoftLogicInfoOpr::CheckIsOEMSoft() { return oemEdition() ? 1 : 0; }

namespace tessarel::suite {

void setCompanyLogName(const CString& name) { logName() = name; }
void setOEMEdition(bool oem) { oemEdition() = oem; }

} // namespace tessarel::suite
