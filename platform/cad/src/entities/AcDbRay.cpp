/*
 * Implements a half-line kept as a base point and a unit direction. The setters, DXF input and
 * transformBy normalise the direction, so a curve parameter is the distance from the base and
 * projecting a point takes one dot product. Parameters start at 0 and have no upper limit, which
 * is also why there are no extents to report. Intersections are handed to the shared curve code,
 * while filing runs the base class part first and then the point and direction.
 */
#include "cad/AcDbRay.h"

#include <algorithm>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/EntityPieces.h"
#include "filer/DxfReadLoop.h"

using tessarel::cad::curve::kOnCurveTol;

ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbCurve, 29, 63, 0, RAY, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbRay);

AcDbRay::AcDbRay() = default;
AcDbRay::~AcDbRay() = default;

AcGePoint3d AcDbRay::basePoint() const
{
    assertReadEnabled();
    return base_;
}

void AcDbRay::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    base_ = point;
}

AcGeVector3d AcDbRay::unitDir() const
{
    assertReadEnabled();
    return dir_;
}

// A zero vector is ignored without an error and the old direction stays, because it could not be
// normalised.
void AcDbRay::setUnitDir(const AcGeVector3d& direction)
{
    if (direction.isZeroLength())
        return;
    assertWriteEnabled();
    dir_ = direction.normal();
}

// Returns the point one unit along the ray, not the point given to setSecondPoint. With base
// (1,2,0), setting (4,6,0) stores direction (0.6,0.8,0), and this returns (1.6,2.8,0).
AcGePoint3d AcDbRay::secondPoint() const
{
    assertReadEnabled();
    return base_ + dir_;
}

// Measures from the current base, so when both points change, call setBasePoint first.
void AcDbRay::setSecondPoint(const AcGePoint3d& point)
{
    setUnitDir(point - base_);
}

Acad::ErrorStatus AcDbRay::getStartParam(double& param) const
{
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getStartPoint(AcGePoint3d& point) const
{
    point = base_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getPointAtParam(double param, AcGePoint3d& point) const
{
    // Parameters slightly below zero pass, so rounding at the base point is not an error.
    if (param < -kOnCurveTol)
        return Acad::eInvalidInput;
    point = base_ + dir_ * param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    double s = (point - base_).dotProduct(dir_);
    // Rejects points behind the base, then points whose projection lies further from them than the
    // tolerance.
    if (s < -kOnCurveTol || (base_ + dir_ * s).distanceTo(point) > kOnCurveTol)
        return Acad::eInvalidInput;
    // A tiny negative value accepted above is reported as 0, the start parameter.
    param = std::max(s, 0.0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             bool extend) const
{
    double s = (givenPoint - base_).dotProduct(dir_);
    // With base at the origin and direction X, the point (-3,4,0) projects to -3: extend gives
    // (-3,0,0), otherwise the base itself is returned.
    pointOnCurve = base_ + dir_ * (extend ? s : std::max(s, 0.0));
    return Acad::eOk;
}

Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The second argument is a point the ray passes through, not a direction.
    worldDraw->geometry().ray(base_, base_ + dir_);
    return true;
}

Acad::ErrorStatus AcDbRay::getGeomExtents(AcDbExtents&) const
{
    return Acad::eInvalidExtents; // unbounded
}

Acad::ErrorStatus AcDbRay::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGeVector3d d = dir_;
    d.transformBy(transform);
    // Checked on a copy before the base moves, so a transform that collapses the direction leaves
    // the ray unchanged.
    if (d.isZeroLength())
        return Acad::eNotApplicable;
    base_.transformBy(transform);
    // Normalising again keeps parameters equal to distances: under a scale of 2, the point at
    // parameter 5 moves to parameter 10.
    dir_ = d.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                         Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

// The plane and both markers are ignored, so this gives the same result as the overload without a
// plane.
Acad::ErrorStatus AcDbRay::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                         AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbRay::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readPoint3d(&base_);
    filer->readVector3d(&dir_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRay::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writePoint3d(base_);
    filer->writeVector3d(dir_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbRay::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    return tessarel::cad::readSubclassItems(filer, L"AcDbRay", [this](const resbuf& item) {
        // A zero direction in the file is skipped and the current one kept, as in setUnitDir.
        if (item.restype == 10)
            base_ = tessarel::cad::pointOf(item);
        else if (item.restype == 11 && !tessarel::cad::vectorOf(item).isZeroLength())
            dir_ = tessarel::cad::vectorOf(item).normal();
    });
}

Acad::ErrorStatus AcDbRay::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbRay");
    filer->writeItem(AcDb::kDxfXCoord, base_);
    filer->writeItem(static_cast<AcDb::DxfCode>(11), dir_);
    return filer->filerStatus();
}
