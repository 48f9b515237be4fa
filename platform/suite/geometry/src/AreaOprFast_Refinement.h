#pragma once
// The general rules of CAreaOprFast::AnalyseAreas_Smallest and IntersectArea, which their
// shortcuts answer as.
// Private to the geometry library.
#include "cad/AcArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"

class AcDbPolyline;

namespace tessarel::geo {

// AnalyseAreas_Smallest by its general rule: equal outlines found by an ordered map of their
// points, and every outline refined against the pieces before it, whatever the outlines' boxes.
int refinedSmallestPieces(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas);

// IntersectArea by its general rule: the two densified outlines' intersection, whatever they are.
int intersectedPieces(const CGeArea &a, const CGeArea &b, CArray<CGeArea> &pieces);

} // namespace tessarel::geo
