#pragma once
// Whether two straight segments surely cross: both in reach of sure sums, at a wide angle, each
// crossing the other's carrier with both ends well to either side of it. Their carriers then
// cross inside both, where an intersection within its tolerance finds its one point. Anything
// else (a value that is no number included) is no sure crossing: ask the intersection.
#include <cmath>

namespace CommonLogic {

// The ends' distance from the other's carrier, as a share of the carrier's length.
constexpr double kSureCrossingMargin = 0.01;
// The least sine of the angle: the crossing point's rounding stays far below the margin.
constexpr double kSureCrossingSine = 0.01;
// Coordinates at or beyond this are not summed surely enough.
constexpr double kSureCrossingReach = 1e8;

inline bool InSureCrossingReach(double x, double y)
{
    return std::fabs(x) < kSureCrossingReach && std::fabs(y) < kSureCrossingReach;
}

// p-q and a-b in plan. pSide, when given, takes p's signed distance from a-b's carrier times
// a-b's length, qSide q's: the crossing lies at pSide / (pSide - qSide) along p-q.
inline bool SurelyCross(double px, double py, double qx, double qy, double ax, double ay, double bx, double by,
                        double* pSide = nullptr, double* qSide = nullptr)
{
    if (!InSureCrossingReach(px, py) || !InSureCrossingReach(qx, qy) || !InSureCrossingReach(ax, ay) ||
        !InSureCrossingReach(bx, by))
        return false;
    const double dx = qx - px, dy = qy - py, ex = bx - ax, ey = by - ay;
    const double lineLength = std::sqrt(dx * dx + dy * dy), sideLength = std::sqrt(ex * ex + ey * ey);
    if (!(std::fabs(ex * dy - ey * dx) >= kSureCrossingSine * lineLength * sideLength))
        return false;
    const double p = ex * (py - ay) - ey * (px - ax), q = ex * (qy - ay) - ey * (qx - ax);
    const double a = dx * (ay - py) - dy * (ax - px), b = dx * (by - py) - dy * (bx - px);
    const auto apart = [](double first, double second, double margin) {
        return (first > margin && second < -margin) || (first < -margin && second > margin);
    };
    if (!apart(p, q, kSureCrossingMargin * sideLength) || !apart(a, b, kSureCrossingMargin * lineLength))
        return false;
    if (pSide)
        *pSide = p;
    if (qSide)
        *qSide = q;
    return true;
}

} // namespace CommonLogic
