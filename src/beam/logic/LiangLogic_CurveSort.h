#pragma once
// The bubble sorts of the support editing and span adjustment: neighbours are swapped (with the
// entries carried in step) only when the first key is greater, so equal keys keep their order.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3dArray.h"

class AcDbCurve;

namespace liang_sort {

// By each point's parameter on the curve. 0 at the first point without a parameter: pts is then
// left as it was, while the carried list may already be partly reordered.
template <class Carried>
int SortPtsByCurve(AcGePoint3dArray& pts, const AcDbCurve& curve, Carried& carried);

// By the given doubles.
void SortByDoubles(AcArray<double>& keys, AcGePoint3dArray& carried);
void SortByDoubles(AcArray<double>& keys, AcDbObjectIdArray& carried);

} // namespace liang_sort

#include "beam/logic/LiangLogic_CurveSort.inl"
