#pragma once
// The segment borders of a line object of the drawing: a line member's centre line (through
// the geometry service's CGeLineOpr::CreateBorder), a polyline (its closing segment too when
// closed) or a line.
#include <vector>

#include "cad/AcDbObjectId.h"
#include "suite/geometry/GeBorder.h"

namespace CommonLogic::detail {

// The borders in line order, each carrying the object's id; empty for an object that gives none
// (or cannot be opened).
std::vector<CGeBorder> SegmentBordersOf(AcDbObjectId id);
// The object's border: its first segment (a guess: the callers pass line members, which have
// one); the empty border when it has none.
CGeBorder BorderOf(AcDbObjectId id);

} // namespace CommonLogic::detail
