#pragma once
// The calculation-rule manager and one rule of a component type, as the construction-segment
// assignment keeps them.
#include "mfc/CString.h"

struct SGDInfo {
    int comType = 0;
    int ruleId = 0;
    CString text;
    int flag = 0;
};

// Holds the system calculation rules once they are loaded.
class CQDDE_JSGZManager {
public:
    CQDDE_JSGZManager() = default;
};
