/*
 * Tells whether two planes coincide within tolerances.
 */
#include "suite/geometry/KvGeFun.h"

#include "cad/AcGePlane.h"

int KvGeFun::IsSamePlane(const AcGePlane& p, const AcGePlane& q, double normalTol, double distTol)
{
    if (!p.isValid() || !q.isValid())
        return 0;
    const AcGeVector3d a = p.normal().normal(), b = q.normal().normal();
    // The length is the sine of the angle, so opposite normals pass too.
    if (a.crossProduct(b).length() > normalTol)
        return 0;
    return p.distanceTo(q.pointOnPlane()) <= distTol ? 1 : 0;
}
