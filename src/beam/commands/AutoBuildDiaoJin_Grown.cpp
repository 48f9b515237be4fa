// GENDJ's end test on a beam's four-sided outline: how often a straight line crosses the outline
// grown outwards, read off in the outline's own axes where it is plain, so that the grown
// outline need not be made.
#include "beam/commands/AutoBuildDiaoJin.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"

namespace {

// A point this far inside or outside every side of the grown outline, or a crossing this far from
// its corners, is plainly so: far beyond the rounding that moving the sides and meeting the
// neighbours leaves, and beyond the crossing test's tolerance (1e-6).
constexpr double kClear = 0.5;
// A line crossing a side at a smaller sine, a side shorter, or coordinates larger are left to the
// crossing test: their crossings are no longer found to well within its tolerance.
constexpr double kMinSine = 1e-3;
constexpr double kMinSide = 10.0;
constexpr double kMaxCoordinate = 1e6;
// Opposite sides parallel and neighbours square to this part of their lengths.
constexpr double kSquare = 1e-9;

bool WithinReach(const AcGePoint2d& pt)
{
    return std::fabs(pt.x) <= kMaxCoordinate && std::fabs(pt.y) <= kMaxCoordinate;
}

// Narrows [t0, t1] to where from + t * step lies within -half..half; false when nothing is left.
bool Clip(double from, double step, double half, double& t0, double& t1)
{
    if (step == 0.0)
        return std::fabs(from) <= half;
    double enter = (-half - from) / step, leave = (half - from) / step;
    if (enter > leave)
        std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    return t0 <= t1;
}

} // namespace

CAutoBuildDiaoJin::GrownRectangle CAutoBuildDiaoJin::GrownRectangleOf(const AcDbPolyline& outline, double grow)
{
    GrownRectangle grown;
    if (!outline.closed() || outline.numVerts() != 4 || !(grow > kClear))
        return grown;
    AcGePoint2d v[4];
    for (unsigned i = 0; i < 4; ++i) {
        double bulge = 0.0;
        if (outline.getPointAt(i, v[i]) != Acad::eOk || outline.getBulgeAt(i, bulge) != Acad::eOk || bulge != 0.0 ||
            !WithinReach(v[i]))
            return grown;
    }
    const AcGeVector2d e0 = v[1] - v[0], e1 = v[2] - v[1], e2 = v[3] - v[2], e3 = v[0] - v[3];
    const double l0 = e0.length(), l1 = e1.length();
    if (!(l0 >= kMinSide && l1 >= kMinSide) || (e0 + e2).length() > kSquare * l0 ||
        (e1 + e3).length() > kSquare * l1 || std::fabs(e0.dotProduct(e1)) > kSquare * l0 * l1)
        return grown;
    // Moved out by grow, the sides of a rectangle meet in the rectangle grown by grow on every
    // side: it spans -a..a and -b..b in the rectangle's axes about its centre.
    grown.plain = true;
    grown.u = e0 / l0;
    grown.w = e1 / l1;
    grown.centre = AcGePoint2d((v[0].x + v[2].x) / 2.0, (v[0].y + v[2].y) / 2.0);
    grown.a = l0 / 2.0 + grow;
    grown.b = l1 / 2.0 + grow;
    return grown;
}

int CAutoBuildDiaoJin::CrossingsOfGrownOutline(const AcDbPolyline& outline, double grow, const CGeBorder& line)
{
    return CrossingsOfGrownRectangle(GrownRectangleOf(outline, grow), line);
}

int CAutoBuildDiaoJin::CrossingsOfGrownRectangle(const GrownRectangle& grown, const CGeBorder& line)
{
    if (!grown.plain || line.IsArc() || line.IsNull())
        return -1;
    const double a = grown.a, b = grown.b;
    const AcGePoint2d begin2d = line.GetPointBegin().convert2d(), end2d = line.GetPointEnd().convert2d();
    if (!WithinReach(begin2d) || !WithinReach(end2d))
        return -1;
    auto local = [&](const AcGePoint2d& pt) {
        const AcGeVector2d d = pt - grown.centre;
        return AcGePoint2d(d.dotProduct(grown.u), d.dotProduct(grown.w));
    };
    const AcGePoint2d p = local(begin2d), q = local(end2d);
    const AcGeVector2d step = q - p;
    const double length = step.length();
    if (!(length > kClear))
        return -1;
    auto inside = [&](const AcGePoint2d& s) { return std::fabs(s.x) <= a - kClear && std::fabs(s.y) <= b - kClear; };
    auto outside = [&](const AcGePoint2d& s) { return std::fabs(s.x) >= a + kClear || std::fabs(s.y) >= b + kClear; };
    const bool pIn = inside(p), qIn = inside(q);
    if (pIn && qIn)
        return 0; // the grown outline is convex: the line stays inside it, clear of its sides
    if ((!pIn && !outside(p)) || (!qIn && !outside(q)))
        return -1;

    // Only one side comes near a crossing far from the corners and taken at a clear angle: the
    // crossing test finds it there once, and nowhere else near it.
    auto plainCrossing = [&](double t) {
        const AcGePoint2d s = p + step * t;
        const bool nearXSide = std::fabs(s.x) >= a - kClear, nearYSide = std::fabs(s.y) >= b - kClear;
        if (nearXSide == nearYSide)
            return false; // a corner
        return std::fabs(nearXSide ? step.x : step.y) >= kMinSine * length;
    };
    double t0 = 0.0, t1 = 1.0;
    const bool meets = Clip(p.x, step.x, a, t0, t1) && Clip(p.y, step.y, b, t0, t1);
    if (pIn || qIn)
        return meets && plainCrossing(pIn ? t1 : t0) ? 1 : -1;
    if (!meets) {
        // Both ends outside: clear of the outline grown by kClear more, no point comes near it.
        double s0 = 0.0, s1 = 1.0;
        const bool near = Clip(p.x, step.x, a + kClear, s0, s1) && Clip(p.y, step.y, b + kClear, s0, s1);
        return near ? -1 : 0;
    }
    return (t1 - t0) * length >= 2.0 * kClear && plainCrossing(t0) && plainCrossing(t1) ? 2 : -1;
}
