#pragma once
// The crossings of a whole line with the sides of an outline of straight sides, for the many
// outlines a floor's builds cross once each.
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"

class AcDbPolyline;

// The points outline.intersectWith(line from-to, AcDb::kExtendArg) gives, in the same order and
// to the bit, found side by side when every side is straight and each is crossed well inside its
// ends or clearly not at all; false, hits untouched, when the outline has an arc, a crossing
// lies near a vertex or near another, or a side runs nearly along the line: the general
// intersection answers those.
bool StraightOutlineCrossings(const AcDbPolyline& outline, const AcGePoint3d& from, const AcGePoint3d& to,
                              AcGePoint3dArray& hits);
