#pragma once
// What the straight and the arc-edge bar builders share: the cut line, the default point, the
// merged outline of a run of slabs and the links of a new bar.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/AreaOprFast.h"

class AcDbPolyline;
class CBanLogic;

namespace slabcut {

// The cut line runs from the point to the point + direction x this; the cut extends it.
inline constexpr double kCutLength = 100.0;
// Replaces the point by the default position of the component's kind between the corners of the
// outline's extents unless it was given and lies in the outline; flatCorners takes them at z 0.
void DefaultPointIfUnusable(CBanLogic& logic, int comId, const AcDbPolyline& outline, int ptGiven, bool flatCorners,
                            AcGePoint3d& pt);
// A bar shorter than this (drawing units) lies on no host.
inline constexpr double kMinBarLength = 1.0;
// Sorts the host's cut points along dir; whether they span it: two or more, first and last at
// least kMinBarLength apart.
bool SpansTheHost(AcGePoint3dArray& points, const AcGeVector3d& dir);
// The one outline the slabs form together; 0 when they do not form one piece.
int MergedOutline(const AcDbObjectIdArray& slabs, AcDbPolyline& merged);
// The bar lists the slabs and every slab lists the bar.
void LinkToSlabs(CBanLogic& logic, AcDbObjectId barId, const AcDbObjectIdArray& slabs);
// "板不相邻，不能跨板布钢筋!"
void ShowNotAdjacent();

} // namespace slabcut
