#pragma once
// Points in order along a wall line, as KvFun::ent::SortPoints puts them, without asking the line
// for each point's parameter where a pair of points on a straight line is plainly in one order or
// the other (a support's outline crosses a wall line twice mostly).
#include "cad/AcGePoint3dArray.h"

class AcDbPolyline;

namespace tessarel::wall_column {

// KvFun::ent::SortPoints(pts, line).
void SortAlongLine(AcGePoint3dArray& pts, const AcDbPolyline& line);

} // namespace tessarel::wall_column
