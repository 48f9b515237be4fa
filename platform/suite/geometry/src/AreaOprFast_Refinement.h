#pragma once
// The general rule of CAreaOprFast::AnalyseAreas_Smallest, which its shortcuts answer as.
// Private to the geometry library.
#include "cad/AcArray.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeArea.h"

class AcDbPolyline;

namespace tessarel::geo {

// AnalyseAreas_Smallest by its general rule: equal outlines found by an ordered map of their
// points, and every outline refined against the pieces before it, whatever the outlines' boxes.
int refinedSmallestPieces(const AcArray<AcDbPolyline *> &outlines, CArray<CGeArea> &areas);

} // namespace tessarel::geo
