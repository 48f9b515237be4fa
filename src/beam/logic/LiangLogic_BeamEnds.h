#pragma once
// Whether another beam's outline holds a beam's ends, as the support search asks it of every
// beam near a piece.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"

class AcDbExtents;

namespace liang_support {

// For each end asked, whether SLPubFun::PtInBound(otherId, end) answers 1; an end not asked is
// not held. Given a box that holds the outline PtInBound asks, an end off it by more than the
// test's reach and rounding is answered without the outline.
void EndsInOutline(AcDbObjectId otherId, const AcDbExtents* outlineBox, const AcGePoint3d (&ends)[2],
                   const bool (&asked)[2], bool (&in)[2]);

} // namespace liang_support
