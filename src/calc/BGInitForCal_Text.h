#pragma once
// Texts of elevation parameters: a symbol naming a host's elevation, or a number.
#include "mfc/CString.h"

namespace bgcal {

// The text's number; 0 for a text that is no number.
double TextNumber(const CString& text);
// The component's attribute as a text (empty when it has none).
CString Attribute(int comId, const wchar_t* name);

} // namespace bgcal
