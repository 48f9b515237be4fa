#pragma once
// The schedule hand-off that sibling modules call after recognising a table in a drawing.
#include "common/TessarelExport.h"
#include "mfc/CString.h"

namespace TableRge {

// A side-bar notation with its count multiplied out: "2x3b12" gives "6B12"; upper case, with
// "X" written as "*" when there is nothing to multiply.
TESSAREL_EXPORT CString CalcLiangGJ_YJ(const CString& text);

} // namespace TableRge
