#include "calc/OutlineCompare.h"

#include <span>

#include "cad/AcDbPolyline.h"
#include "suite/geometry/KvPoly.h"

namespace {

// Equal closure, vertices and bulges: every distance and bulge difference is 0, within any
// tolerance. Widths are not compared, as IsFullSame does not.
bool equalVertices(const AcDbPolyline& a, const AcDbPolyline& b)
{
    if (a.closed() != b.closed())
        return false;
    const std::span<const AcDbPolyline::Vertex> va = a.vertices(), vb = b.vertices();
    if (va.size() != vb.size())
        return false;
    for (std::size_t i = 0; i < va.size(); ++i)
        if (va[i].point.x != vb[i].point.x || va[i].point.y != vb[i].point.y || va[i].bulge != vb[i].bulge)
            return false;
    return true;
}

} // namespace

bool OutlinesFullSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol)
{
    return (tol >= 0.0 && equalVertices(a, b)) || KvPoly::IsFullSame(a, b, tol) == 1;
}
