#pragma once
// The area of a piece of the layering check as the polyline the piece gives reports it, without
// making the polyline: a check weighs its pieces by the thousand.
#include "suite/geometry/GeArea.h"

namespace banjinpieces {

// What piece.GetPoly's polyline answers to getArea. For a piece of straight borders (every
// bulge 0) that is the sum, segment after segment from each border's start to the next one's
// and round to the first, of the segments' signed terms, summed here in the same steps; any
// other piece makes the polyline.
double PolylineArea(const CGeArea& piece);

} // namespace banjinpieces
