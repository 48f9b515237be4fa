/*
 * Derives a right-handed unit frame from a normal alone, the X axis first and Y from it, and
 * converts points and angles between that frame and the world.
 */
#include "entities/Ocs.h"

#include <cmath>

#include "entities/CurvePiece.h"

namespace tessarel::cad::ocs {

AcGeVector3d xAxis(const AcGeVector3d& normal)
{
    AcGeVector3d n = normal.normal();
    constexpr double kNearZ = 1.0 / 64.0;
    // Near Z the cross product with world Z shrinks towards zero, so world Y replaces it: normal
    // (0, 0, -1) gives X axis (-1, 0, 0).
    AcGeVector3d x = (std::abs(n.x) < kNearZ && std::abs(n.y) < kNearZ) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                                       : AcGeVector3d::kZAxis.crossProduct(n);
    return x.normal();
}

AcGeVector3d yAxis(const AcGeVector3d& normal)
{
    return normal.normal().crossProduct(xAxis(normal)).normal();
}

AcGePoint3d toWorldOffZ(const AcGeVector3d& normal, const AcGePoint3d& p)
{
    AcGeVector3d v = xAxis(normal) * p.x + yAxis(normal) * p.y + normal.normal() * p.z;
    return AcGePoint3d::kOrigin + v;
}

AcGePoint3d toOcs(const AcGeVector3d& normal, const AcGePoint3d& p)
{
    // Through the zero products an infinite coordinate turns the other two into NaN, as full dot
    // products would.
    if (isWorldZ(normal))
        return {p.x + p.y * 0.0 + p.z * 0.0, p.x * 0.0 + p.y + p.z * 0.0, p.x * 0.0 + p.y * 0.0 + p.z};
    AcGeVector3d v = p.asVector();
    return {v.dotProduct(xAxis(normal)), v.dotProduct(yAxis(normal)), v.dotProduct(normal.normal())};
}

double angleOf(const AcGeVector3d& normal, const AcGeVector3d& d)
{
    // The length of d cancels in atan2, so d need not be a unit vector.
    return curve::normaliseAngle(std::atan2(d.dotProduct(yAxis(normal)), d.dotProduct(xAxis(normal))));
}

AcGeVector3d direction(const AcGeVector3d& normal, double angle)
{
    return xAxis(normal) * std::cos(angle) + yAxis(normal) * std::sin(angle);
}

} // namespace tessarel::cad::ocs
