/*
 * Holds the DXF reading and writing of the circle group and the recalculation of a plane normal
 * under a transform. Reading and writing mirror each other: the centre is converted between world
 * and entity coordinates with the same normal that is filed beside it.
 */
#include "entities/CircularEntity.h"

#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "entities/Ocs.h"
#include "filer/DxfReadLoop.h"

namespace tessarel::cad::circular {

Acad::ErrorStatus readDxfCircle(AcDbDxfFiler* filer, AcGePoint3d& center, double& radius, double& thickness,
                                AcGeVector3d& normal)
{
    // Converted only after the loop, since the normal may arrive after the centre.
    AcGePoint3d ocsCenter;
    Acad::ErrorStatus es = readSubclassItems(filer, L"AcDbCircle", [&](const resbuf& item) {
        switch (item.restype) {
        case 10: ocsCenter = pointOf(item); break;
        case 39: thickness = item.resval.rreal; break;
        case 40: radius = item.resval.rreal; break;
        case 210: normal = vectorOf(item).normal(); break;
        default: break;
        }
    });
    if (es != Acad::eOk)
        return es;
    center = ocs::toWorld(normal, ocsCenter);
    return Acad::eOk;
}

void writeDxfCircle(AcDbDxfFiler* filer, const AcGePoint3d& center, double radius, double thickness,
                    const AcGeVector3d& normal)
{
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbCircle");
    if (thickness != 0.0)
        filer->writeItem(AcDb::kDxfThickness, thickness);
    filer->writeItem(AcDb::kDxfXCoord, ocs::toOcs(normal, center));
    filer->writeItem(AcDb::kDxfReal, radius);
    // Omitted for the Z axis, so on reading the caller's normal must already be Z.
    if (normal != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal);
}

bool transformNormal(const AcGeVector3d& normal, const AcGeMatrix3d& transform, AcGeVector3d& transformed)
{
    AcGeVector3d x = ocs::xAxis(normal), y = ocs::yAxis(normal);
    x.transformBy(transform);
    y.transformBy(transform);
    // Crossing the transformed axes keeps the result perpendicular to the plane even under uneven
    // scaling. Mirroring X turns normal (0,0,1) into (0,0,-1); scaling Y to zero makes the axes of
    // that plane parallel, and the function returns false.
    AcGeVector3d n = x.crossProduct(y);
    if (n.isZeroLength())
        return false;
    transformed = n.normal();
    return true;
}

} // namespace tessarel::cad::circular
