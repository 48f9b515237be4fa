#pragma once
// The schedule hand-off that sibling modules call after recognising a table in a drawing.
#include "common/TessarelExport.h"
#include "mfc/Arrays.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

namespace TableRge {

// A side-bar notation with its count multiplied out: "2x3b12" gives "6B12"; upper case, with
// "X" written as "*" when there is nothing to multiply.
TESSAREL_EXPORT CString CalcLiangGJ_YJ(const CString& text);

// A side-bar table recognised in a drawing, one text list per table column: column 0 the corner
// text and a width range per row, every other column a height range and its cells. The ranges
// become the table's conditions (column 0's rows are rewritten with them), the cells their
// side bars with counts multiplied out; the table replaces the project's side-bar table file
// and the side-bar dialog opens on it. 1 when the dialog was shown; 0, with a message, when the
// columns are empty or of unequal length (nothing is written) or the file cannot be written.
TESSAREL_EXPORT int SaveData2YaoJin(const CArray<CStringArray*, CStringArray*&>& columns);

} // namespace TableRge
