#pragma once
// The suite's column library: the column type (0 middle, 1 corner, 2 edge on the B side, 3 edge
// on the H side) and whether it was set by hand, kept on the column itself so that they are
// saved and reloaded with the drawing. Every call answers nonzero on success and 0 for an id
// that is no column (CKvAcPole) or cannot be opened as the call needs.
#include "cad/AcDbObjectId.h"

namespace KvPole {

// The extended-data application the type and the mark are kept under (type, mark as two
// 1071 values). The name is the stand-in's own.
constexpr const wchar_t* kZhuLxApp = L"KVPOLE_ZHULX";

// The type set on the column; a column that has none answers 0 with type 0 (middle column).
int GetZhuLx(AcDbObjectId id, int& type);
// Sets the type and keeps the set-by-hand mark.
int SetZhuLx(AcDbObjectId id, int type);
// Whether a type was ever set on the column.
int IsHasZhuLx(AcDbObjectId id);
// Whether the column's type was set by hand (0 also when nothing was set).
int IsManualSzZhuLx(AcDbObjectId id);
// Sets or clears the set-by-hand mark and keeps the type.
int SetManualSzZhuLx(AcDbObjectId id, int manual);

} // namespace KvPole
