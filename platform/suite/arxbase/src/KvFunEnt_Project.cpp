#include "suite/arxbase/KvFunEnt.h"

#include <cmath>

#include "cad/AcGeEllipArc3d.h"
#include "cad/AcGeVector3d.h"
#include "suite/geometry/GeBorder.h"

namespace KvFun::ent {

int ProjectArcToEclipse(const CGeBorder& arc, const AcGeVector3d& normal, AcGeEllipArc3d& ellipse)
{
    if (!arc.IsArc() || arc.IsNull() || normal.isZeroLength())
        return 0;
    const AcGeVector3d n = normal.normal();
    if (std::fabs(n.z) < 1e-9)
        return 0;
    const AcGePoint3d base = arc.GetPointBegin();
    // The height of the plane over a plan point.
    auto lift = [&](double x, double y) {
        return AcGePoint3d(x, y, base.z - (n.x * (x - base.x) + n.y * (y - base.y)) / n.z);
    };
    // u: the plane's steepest plan direction (any for a level plane); w a quarter turn from it.
    AcGeVector3d u(n.x, n.y, 0.0);
    u = u.length() < 1e-12 ? AcGeVector3d::kXAxis : u.normal();
    AcGeVector3d w = AcGeVector3d::kZAxis.crossProduct(u);
    const AcGePoint3d c = arc.GetPointCent();
    const double r = arc.GetRadius();
    const AcGePoint3d centre = lift(c.x, c.y);
    const AcGeVector3d major = lift(c.x + u.x, c.y + u.y) - centre;
    // A clockwise arc runs with the minor axis turned round, so that parameters still grow.
    const bool clockwise = arc.GetBulge() < 0.0;
    if (clockwise)
        w = -w;
    auto angleOf = [&](const AcGePoint3d& pt) {
        const AcGeVector3d d = pt - c;
        return std::atan2(d.x * w.x + d.y * w.y, d.x * u.x + d.y * u.y);
    };
    const double start = angleOf(arc.GetPointBegin());
    const double sweep = 4.0 * std::atan(std::fabs(arc.GetBulge()));
    ellipse.set(centre, major, w, r * major.length(), r, start, start + sweep);
    return 1;
}

} // namespace KvFun::ent
