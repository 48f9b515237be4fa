// Template bodies of LiangLogic_CurveSort.h.
#include <utility>

#include "cad/AcDbCurve.h"

namespace liang_sort {

template <class Carried>
int SortPtsByCurve(AcGePoint3dArray& pts, const AcDbCurve& curve, Carried& carried)
{
    AcGePoint3dArray sorted = pts;
    const int n = sorted.length();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j + 1 < n - i; ++j) {
            double a = 0.0, b = 0.0;
            if (curve.getParamAtPoint(sorted[j], a) != Acad::eOk || curve.getParamAtPoint(sorted[j + 1], b) != Acad::eOk)
                return 0;
            if (a > b) {
                std::swap(sorted[j], sorted[j + 1]);
                std::swap(carried[j], carried[j + 1]);
            }
        }
    }
    pts = sorted;
    return 1;
}

} // namespace liang_sort
