#pragma once
// The suite's component-parameter rules: the notation rule a parameter of a component type must
// satisfy, in the rule language of CKvRegOpr::CheckValue.
#include "mfc/CString.h"

class CKvComParamsOpr {
public:
    // The rule text of the parameter key of the component type; fallback when the type has no
    // rule for the key.
    static CString GetCheckReg(int comType, const CString& key, const CString& fallback);
};
