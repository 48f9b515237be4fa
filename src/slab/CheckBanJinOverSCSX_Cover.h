#pragma once
// Whether a slab bar's region covers a piece (of the layering check, or another bar's region):
// most regions are rectangles along the axes and most pieces lie in them, which their boxes
// settle without walking borders.
#include "suite/geometry/GeArea.h"

namespace banjincover {

// The same answer as region.IsCover(piece, tol): a piece whose box lies in a rectangle along
// the axes at its own level lies in it, border points included; anything else asks IsCover.
bool CoversPiece(const CGeArea& region, const CGeArea& piece, double tol);

} // namespace banjincover
