#include "beam/data/StraightAreaCrossings.h"

#include <algorithm>
#include <cmath>

#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector2d.h"
#include "suite/geometry/GeArea.h"

namespace {

// The general intersection's tolerance, and a margin well above it and the rounding of the
// crossing: inside it the general answer could go either way.
constexpr double kTol = 1e-6;
constexpr double kClear = 1e-3;
// Areas of more borders are left to the general intersection.
constexpr int kMostBorders = 16;

// A straight border's carrier as the general intersection sets it up: its begin, length and
// unit direction.
struct Carrier {
    AcGePoint2d begin;
    double length = 0.0;
    AcGeVector2d dir;
};

// False for a border the general intersection takes as null or as an arc, or one whose
// nullness it would have to measure.
bool carrierOf(const AcGePoint3d& b, const AcGePoint3d& e, double bulge, Carrier& c)
{
    if (std::fabs(bulge) > CGeBorder::kStraightBulge ||
        !(std::max(std::fabs(e.x - b.x), std::fabs(e.y - b.y)) >= CGeBorder::kNullLength))
        return false;
    c.begin = AcGePoint2d(b.x, b.y);
    const AcGeVector2d chord = AcGePoint2d(e.x, e.y) - c.begin;
    c.length = chord.length(); // a side along x or y makes no hypot call
    c.dir = chord / c.length;
    return true;
}

// Whether p lies within kTol of the carrier (whole: the line beyond its ends too), clearly not,
// or unsure.
enum class On { yes, no, unsure };
On onCarrier(const Carrier& c, const AcGePoint2d& p, bool whole)
{
    const AcGeVector2d v = p - c.begin;
    const double along = v.dotProduct(c.dir);
    const double off = std::fabs(c.dir.x * v.y - c.dir.y * v.x);
    if (!(off <= kTol / 100.0))
        return On::unsure;
    if (whole)
        return On::yes;
    if (along > kClear && along < c.length - kClear)
        return On::yes;
    if (along < -kClear || along > c.length + kClear)
        return On::no;
    return On::unsure;
}

} // namespace

bool StraightAreaCrossings(const CGeArea& area, const AcGePoint3d& at, const AcGeVector3d& dir,
                           AcGePoint3dArray& hits)
{
    const int count = area.GetBorderCount();
    if (count > kMostBorders)
        return false;
    Carrier line;
    if (!carrierOf(at, at + dir, 0.0, line))
        return false;
    AcGePoint2d found[kMostBorders];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CGeBorder& border = area.BorderAt(i);
        Carrier side;
        if (!carrierOf(border.GetPointBegin(), border.GetPointEnd(), border.GetBulge(), side))
            return false;
        // The crossing of the two carriers as the general intersection makes it.
        const double cross = line.dir.x * side.dir.y - line.dir.y * side.dir.x;
        const AcGeVector2d w = side.begin - line.begin;
        if (std::fabs(cross) <= 1e-12) {
            // Parallel: apart, no crossing; along the line, the ends of an overlap.
            if (std::fabs(line.dir.x * w.y - line.dir.y * w.x) > kClear)
                continue;
            return false;
        }
        if (std::fabs(cross) <= 1e-6)
            return false;
        const double s = (w.x * side.dir.y - w.y * side.dir.x) / cross;
        const AcGePoint2d p = line.begin + line.dir * s;
        const On onSide = onCarrier(side, p, false);
        if (onSide == On::unsure || onCarrier(line, p, true) == On::unsure)
            return false;
        if (onSide == On::yes)
            found[n++] = p;
    }
    for (int k = 0; k < n; ++k)
        hits.append(AcGePoint3d(found[k].x, found[k].y, at.z));
    return true;
}
