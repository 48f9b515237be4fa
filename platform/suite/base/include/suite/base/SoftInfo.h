#pragma once
// What the suite tells of its own edition: the company log name shown in texts that name the
// suite's own tools, and whether this is an OEM edition. Both are settings of the host.
#include "mfc/CString.h"

class CSoftShowTextInfoOpr {
public:
    static CString GetCompanyLogName();
};

class CSoftLogicInfoOpr {
public:
    // Nonzero in an OEM edition.
    static int CheckIsOEMSoft();
};

namespace tessarel::suite {

// The host's settings; by default the suite's own log name and no OEM edition.
void setCompanyLogName(const CString& name);
void setOEMEdition(bool oem);

} // namespace tessarel::suite
