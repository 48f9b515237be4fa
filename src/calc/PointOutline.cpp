#include "calc/PointOutline.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "cad/AcDbPolyline.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/KvPoly.h"

bool IsPointOutline(const AcDbPolyline& outline, double tol)
{
    // An outline in the plan whose vertices spread beyond tol across x or y spans at least that
    // much: its extents hold every vertex, where they stand.
    const std::span<const AcDbPolyline::Vertex> v = outline.vertices();
    const AcGeVector3d normal = outline.normal();
    if (v.size() >= 2 && normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0) {
        double x0 = v[0].point.x, x1 = x0, y0 = v[0].point.y, y1 = y0;
        bool finite = true;
        for (const AcDbPolyline::Vertex& at : v) {
            finite = finite && std::isfinite(at.point.x) && std::isfinite(at.point.y);
            x0 = std::min(x0, at.point.x);
            x1 = std::max(x1, at.point.x);
            y0 = std::min(y0, at.point.y);
            y1 = std::max(y1, at.point.y);
        }
        if (finite && (x1 - x0 > tol || y1 - y0 > tol))
            return false;
    }
    return KvPoly::IsPointPoly(outline, tol) != 0;
}
