#pragma once
// The crossings of a whole line with the borders of an area of straight borders, for the many
// member outlines a floor's builds cross at the span ends.
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"

class CGeArea;

// The points CGeBorder(at, at + dir).IntersectWith(border, 3, 0, 1e-6, pts) gives for each of
// the area's borders in turn, appended to hits, to the bit, found when every border is straight
// and each is crossed well inside its ends or clearly not at all; false, hits untouched, when a
// border is an arc or shorter than a null border, a crossing lies near a vertex, or a border
// runs nearly along the line: the general intersection answers those.
bool StraightAreaCrossings(const CGeArea& area, const AcGePoint3d& at, const AcGeVector3d& dir,
                           AcGePoint3dArray& hits);
