#pragma once
// A number's text appended where it is written: span-length texts put many numbers in a row.
#include "mfc/CString.h"

// Appends kvcommon::CStr(value)'s text: a value whole at six decimals as its digits alone, made
// in place, any other through CStr.
void AppendNumberText(CString& text, double value);
