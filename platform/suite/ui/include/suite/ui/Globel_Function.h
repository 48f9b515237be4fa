#pragma once
// The suite's general functions.
#include "mfc/CString.h"

namespace Globel_Function {

// Nonzero when the whole value fits the rule text (the rule texts of CKvRegOpr, named patterns
// between "$" included); the same check as SL_UIFunction::CheckRegex_RegName.
int CheckRegex_RegName(const CString& value, const CString& rule);

} // namespace Globel_Function
