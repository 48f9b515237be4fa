#pragma once
// The decimal value of a label's text, as the C library's wide-text reading (wcstod) gives it.
#include "mfc/CString.h"

namespace LiangLogicDecimal {

// The value wcstod reads from the start of the text; false when it reads no number at all.
bool DecimalOf(const CString& text, double& value);

} // namespace LiangLogicDecimal
