#include "calc/OutlineSelfIntersect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "suite/geometry/KvPoly.h"

namespace {

// Twice the sine the intersection takes neighbouring sides as meeting only at their joint.
constexpr double kClearTurn = 0.2;
// Far above twice the intersection's tolerance (1e-6): sides this far apart share no point.
constexpr double kClearGap = 1e-3;
// Far above the length below which a side counts as none.
constexpr double kClearSide = 1.0;

double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double squared(double x, double y) { return x * x + y * y; }

double squaredDistanceToSide(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared(dx, dy), 0.0, 1.0);
    return squared(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Four straight sides of clear length, every corner turning the same way clearly, so the outline
// is convex and each side meets its neighbours at their joint only; and opposite sides, which a
// convex outline keeps from crossing, well apart.
bool clearlyConvexQuad(const AcDbPolyline& outline)
{
    const std::span<const AcDbPolyline::Vertex> corners = outline.vertices();
    if (corners.size() != 4 || !outline.closed())
        return false;
    std::array<AcGePoint2d, 4> v;
    for (std::size_t i = 0; i < 4; ++i) {
        if (corners[i].bulge != 0.0)
            return false;
        v[i] = corners[i].point;
    }
    int turning = 0;
    for (int i = 0; i < 4; ++i) {
        const AcGePoint2d& a = v[i];
        const AcGePoint2d& b = v[(i + 1) % 4];
        const AcGePoint2d& c = v[(i + 2) % 4];
        // Squared lengths: the bounds are far from where rounding could move them.
        const double into = squared(b.x - a.x, b.y - a.y), out = squared(c.x - b.x, c.y - b.y);
        if (into < kClearSide * kClearSide || out < kClearSide * kClearSide)
            return false;
        const double turn = cross(a, b, c);
        if (turn * turn < kClearTurn * kClearTurn * into * out)
            return false;
        turning += turn > 0 ? 1 : -1;
    }
    if (turning != 4 && turning != -4)
        return false;
    for (int side = 0; side < 2; ++side) {
        const AcGePoint2d &a = v[side], &b = v[side + 1], &c = v[side + 2], &d = v[(side + 3) % 4];
        const double gap = std::min({squaredDistanceToSide(a, c, d), squaredDistanceToSide(b, c, d),
                                     squaredDistanceToSide(c, a, b), squaredDistanceToSide(d, a, b)});
        if (gap <= kClearGap * kClearGap)
            return false;
    }
    return true;
}

} // namespace

bool OutlineSelfIntersects(const AcDbPolyline& outline)
{
    return !clearlyConvexQuad(outline) && KvPoly::IsSelfIntersect(outline);
}
