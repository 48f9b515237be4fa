#include "entities/TextGeometry.h"

#include "entities/Ocs.h"

namespace tessarel::cad::text {

AcDbExtents box(const AcGePoint3d& insertion, const AcGeVector3d& normal, double rotation, double height,
                double width, bool upwards)
{
    AcGeVector3d along = ocs::direction(normal, rotation) * width;
    AcGeVector3d up = normal.normal().crossProduct(ocs::direction(normal, rotation)) * (upwards ? height : -height);
    AcDbExtents extents;
    extents.addPoint(insertion);
    extents.addPoint(insertion + along);
    extents.addPoint(insertion + up);
    extents.addPoint(insertion + along + up);
    return extents;
}

Acad::ErrorStatus transform(const AcGeMatrix3d& m, AcGePoint3d& insertion, AcGeVector3d& normal, double& rotation,
                            double& height)
{
    AcGeVector3d along = ocs::direction(normal, rotation);
    AcGeVector3d up = normal.normal().crossProduct(along);
    along.transformBy(m);
    up.transformBy(m);
    AcGeVector3d n = along.crossProduct(up);
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    insertion.transformBy(m);
    normal = n.normal();
    rotation = ocs::angleOf(normal, along);
    height *= up.length();
    return Acad::eOk;
}

} // namespace tessarel::cad::text
