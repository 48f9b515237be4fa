#pragma once
// Where a whole line crosses a member's outline, for outlines of straight sides: the answer of
// the outline's intersectWith with the line extended, without making a line entity and the
// curve pieces of both for every beam a build measures.
#include "cad/AcGePoint3dArray.h"

class AcDbPolyline;

namespace outline_cross {

// Appends to hits the points where the line through from and to crosses the outline's sides, as
// outline.intersectWith(line, AcDb::kExtendArg, hits) gives them (points, order and bits). False,
// with hits untouched, when a side of the outline is curved or the line crosses it more than eight
// times: the caller asks intersectWith then.
bool CrossingsWithLine(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                       AcGePoint3dArray& hits);

} // namespace outline_cross
