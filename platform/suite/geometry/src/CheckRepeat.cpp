#include "suite/geometry/CheckRepeat.h"

#include <algorithm>

#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/GeArea.h"

int CCheckRepeat::IsAreaRepeat(const CGeArea& a, const CGeArea& b, int boundStyle, double tol, int areaTolStyle,
                               double areaTol)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    if (boundStyle == 0)
        return a.IsSame(b, tol) ? 1 : 0;
    CArray<CGeArea> pieces;
    CAreaOprFast::IntersectArea(a, b, pieces);
    double common = 0.0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        common += pieces[i].GetArea();
    if (areaTolStyle == 0)
        return common >= areaTol ? 1 : 0;
    if (areaTolStyle == 1)
        return common >= areaTol * std::min(a.GetArea(), b.GetArea()) ? 1 : 0;
    return 0;
}
