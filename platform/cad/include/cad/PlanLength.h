#pragma once
// std::hypot(x, y) to the bit. hypot(x, +-0) is |x| and hypot(+-0, y) is |y| exactly, so a
// vector along an axis, as most of a floor's lines run, needs no call. Non-finite values keep
// hypot's own answer.
#include <cmath>

namespace tessarel::cad {

inline double planLength(double x, double y)
{
    const bool finite = std::isfinite(x) && std::isfinite(y);
    if (finite && y == 0.0)
        return std::fabs(x);
    if (finite && x == 0.0)
        return std::fabs(y);
    return std::hypot(x, y);
}

} // namespace tessarel::cad
