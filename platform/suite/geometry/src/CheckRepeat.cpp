#include "suite/geometry/CheckRepeat.h"

#include <algorithm>

#include "cad/AcDbExtents.h"
#include "suite/geometry/AreaOprFast.h"
#include "suite/geometry/GeArea.h"

namespace {

// An outline of four straight sides along the axes: its box, and true.
bool AxisRectangle(const CGeArea& area, AcDbExtents& box)
{
    if (area.GetBorderCount() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const CGeBorder b = area.GetBorder(i);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        if (b.GetBulge() != 0.0 || (p.x != q.x && p.y != q.y))
            return false;
    }
    return area.getGeomExtents(box) == Acad::eOk;
}

// The area the two regions share: exact from their boxes for two axis rectangles (the usual
// slab and bar outlines), else from their boolean intersection.
double CommonArea(const CGeArea& a, const CGeArea& b)
{
    AcDbExtents p, q;
    if (AxisRectangle(a, p) && AxisRectangle(b, q)) {
        const double w = std::min(p.maxPoint().x, q.maxPoint().x) - std::max(p.minPoint().x, q.minPoint().x);
        const double h = std::min(p.maxPoint().y, q.maxPoint().y) - std::max(p.minPoint().y, q.minPoint().y);
        return w > 0 && h > 0 ? w * h : 0.0;
    }
    CArray<CGeArea> pieces;
    CAreaOprFast::IntersectArea(a, b, pieces);
    double common = 0.0;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        common += pieces[i].GetArea();
    return common;
}

} // namespace

int CCheckRepeat::IsAreaRepeat(const CGeArea& a, const CGeArea& b, int boundStyle, double tol, int areaTolStyle,
                               double areaTol)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    if (boundStyle == 0)
        return a.IsSame(b, tol) ? 1 : 0;
    const double common = CommonArea(a, b);
    if (areaTolStyle == 0)
        return common >= areaTol ? 1 : 0;
    if (areaTolStyle == 1)
        return common >= areaTol * std::min(a.GetArea(), b.GetArea()) ? 1 : 0;
    return 0;
}
