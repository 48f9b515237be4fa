#pragma once
// The object coordinate system of planar entities (arcs, circles, polylines, texts): its Z axis is
// the entity's normal, its X axis follows from the normal by the arbitrary-axis rule of the DXF
// format, so that every program derives the same axes from the same normal.
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

namespace tessarel::cad::ocs {

AcGeVector3d xAxis(const AcGeVector3d& normal);
AcGeVector3d yAxis(const AcGeVector3d& normal);
// The world's own Z: the axes are X, Y and Z.
inline bool isWorldZ(const AcGeVector3d& normal) { return normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0; }
AcGePoint3d toWorldOffZ(const AcGeVector3d& normal, const AcGePoint3d& ocsPoint);
// Inline for the world's Z, the normal of most entities: a drawing places every vertex through it.
// The sums are those of the general case with these axes, term by term, so both give the same bits.
inline AcGePoint3d toWorld(const AcGeVector3d& normal, const AcGePoint3d& p)
{
    if (isWorldZ(normal))
        return {0.0 + ((p.x + 0.0 * p.y) + 0.0 * p.z), 0.0 + ((0.0 * p.x + p.y) + 0.0 * p.z),
                0.0 + ((0.0 * p.x + 0.0 * p.y) + p.z)};
    return toWorldOffZ(normal, p);
}
AcGePoint3d toOcs(const AcGeVector3d& normal, const AcGePoint3d& worldPoint);
// The angle of a world direction in the OCS plane, from the OCS X axis, in [0, 2*pi).
double angleOf(const AcGeVector3d& normal, const AcGeVector3d& direction);
// The world direction at an OCS angle.
AcGeVector3d direction(const AcGeVector3d& normal, double angle);

} // namespace tessarel::cad::ocs
