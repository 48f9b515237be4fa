#pragma once
// The header conversion of a recognised side-bar table.
#include "mfc/CString.h"

namespace TableRge {

// "≤" "≥" "＜" "＞" written as "<=" ">=" "<" ">", blanks removed, lower case.
CString NormaliseRecognisedHeader(const CString& header);

// The header as a range condition. A bare bound closes a range from the carried bound (the
// previous header's upper bound) and carries its own on; kind 1 reads a height header (h or
// hw), 0 a width header (w). 0, with header and bound unchanged, when the header does not fit
// the pattern of a condition; else 1.
int ConvertRecognisedCondition(int carried, CString& header, int& carriedOut, int kind);

} // namespace TableRge
