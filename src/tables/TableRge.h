#pragma once
// The schedule hand-off that sibling modules call after recognising a table in a drawing.
#include "common/TessarelExport.h"
#include "mfc/Arrays.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"
#include "tables/TableRge_Rows.h"

#include <vector>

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

// The recognised rows of a schedule table, tied to the project's floors by their elevations or
// floor texts, replace the schedule file of that kind, and its dialog opens on them. Null row
// pointers are skipped; bAppent is not supported: it is told so and the file is replaced all
// the same. 1 once the dialog was closed; 0, with a message, when the file could not be
// written (the dialog does not open).
TESSAREL_EXPORT int SaveData2ZhuTable(const std::vector<ZhuTableInfo*>& rows, int bAppent);
TESSAREL_EXPORT int SaveData2LianLiangTable(const std::vector<LianLiangTableInfo*>& rows, int bAppent);
TESSAREL_EXPORT int SaveData2QiangTable(const std::vector<QiangTableInfo*>& rows, int bAppent);
TESSAREL_EXPORT int SaveData2DuLiJiChuTable(const std::vector<DuLiJiChuTableInfo*>& rows, int bAppent);
TESSAREL_EXPORT int SaveData2GZHTable(const std::vector<GZHTableInfo*>& rows, int bAppent);

} // namespace TableRge
