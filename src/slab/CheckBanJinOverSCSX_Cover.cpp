/*
 * Answers whether a region covers a piece by comparing boxes where the region is a rectangle along
 * the axes and the piece lies at its level. A box that fits settles the answer as true, while
 * every other case, a failed box test included, goes on to IsCover, so the shortcut never answers
 * false.
 */
#include "slab/CheckBanJinOverSCSX_Cover.h"

#include <algorithm>

#include "cad/AcDbExtents.h"

namespace banjincover {
namespace {

// The region as a rectangle along the axes: four straight borders at one level, each along
// an axis, their ends the four distinct corners of their box.
bool AxisRectangle(const CGeArea& region, double& x0, double& y0, double& x1, double& y1, double& z)
{
    if (region.GetBorderCount() != 4)
        return false;
    const CGeBorder& first = region.BorderAt(0);
    x0 = x1 = first.GetPointBegin().x;
    y0 = y1 = first.GetPointBegin().y;
    z = first.GetPointBegin().z;
    for (int i = 0; i < 4; ++i) {
        const CGeBorder& b = region.BorderAt(i);
        const AcGePoint3d p = b.GetPointBegin(), q = b.GetPointEnd();
        if (b.IsArc() || p.z != z || q.z != z || (p.x != q.x && p.y != q.y))
            return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Written as a negation so that a NaN bound is turned away along with a zero width or height.
    if (!(x0 < x1 && y0 < y1))
        return false;
    bool corner[2][2] = {};
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d p = region.BorderAt(i).GetPointBegin();
        // Four begin points on distinct corners fill the table; a repeated corner means the
        // borders fold back.
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1) || corner[p.x == x1][p.y == y1])
            return false;
        corner[p.x == x1][p.y == y1] = true;
    }
    return true;
}

// The box test reads only x and y, so level is compared here, exactly. A piece without borders
// passes.
bool AtLevel(const CGeArea& piece, double z)
{
    for (int i = 0; i < piece.GetBorderCount(); ++i) {
        const CGeBorder& b = piece.BorderAt(i);
        if (b.GetPointBegin().z != z || b.GetPointEnd().z != z)
            return false;
    }
    return true;
}

} // namespace

bool CoversPiece(const CGeArea& region, const CGeArea& piece, double tol)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, z = 0;
    AcDbExtents box;
    // The bounds ignore tol: a piece 0.5 outside with tol 1.0 is left to IsCover.
    if (tol >= 0.0 && !piece.IsEmpty() && AxisRectangle(region, x0, y0, x1, y1, z) && AtLevel(piece, z) &&
        piece.getGeomExtents(box) == Acad::eOk && box.minPoint().x >= x0 && box.maxPoint().x <= x1 &&
        box.minPoint().y >= y0 && box.maxPoint().y <= y1)
        return true;
    return region.IsCover(piece, tol);
}

} // namespace banjincover
