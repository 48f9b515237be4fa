#include "cad/AcDbCircle.h"

#include <cmath>
#include <numbers>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/EntityPieces.h"
#include "entities/Ocs.h"
#include "filer/DxfReadLoop.h"

using tessarel::cad::curve::kOnCurveTol;

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 29, 63, 0, CIRCLE, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbCircle);

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius)
{
    if (!normal.isZeroLength())
        normal_ = normal.normal();
}

AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const
{
    assertReadEnabled();
    return center_;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbCircle::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    if (radius < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

double AcDbCircle::thickness() const
{
    assertReadEnabled();
    return thickness_;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness)
{
    assertWriteEnabled();
    thickness_ = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const
{
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const
{
    param = kTwoPi;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getStartPoint(AcGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Acad::ErrorStatus AcDbCircle::getEndPoint(AcGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const
{
    point = center_ + tessarel::cad::ocs::direction(normal_, param) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    AcGeVector3d v = point - center_;
    if (std::abs(v.dotProduct(normal_)) > kOnCurveTol || std::abs(v.orthoProject(normal_).length() - radius_) > kOnCurveTol)
        return Acad::eInvalidInput;
    param = v.isZeroLength() ? 0.0 : tessarel::cad::ocs::angleOf(normal_, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const
{
    if (param < 0.0 || param > kTwoPi + kOnCurveTol)
        return Acad::eInvalidInput;
    dist = param * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const
{
    if (radius_ <= 0.0 || dist < 0.0 || dist > kTwoPi * radius_ + kOnCurveTol)
        return Acad::eInvalidInput;
    param = dist / radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk)
        return es;
    dist = param * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtDist(double dist, AcGePoint3d& point) const
{
    double param = 0.0;
    if (Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk)
        return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbCircle::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    firstDeriv = tessarel::cad::ocs::direction(normal_, param + std::numbers::pi / 2.0) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve, bool) const
{
    AcGeVector3d v = (givenPoint - center_).orthoProject(normal_);
    double angle = v.isZeroLength() ? 0.0 : tessarel::cad::ocs::angleOf(normal_, v);
    return getPointAtParam(angle, pointOnCurve);
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    double r = radius_ + offsetDist;
    if (r <= 0.0)
        return Acad::eInvalidInput;
    auto* copy = new AcDbCircle(center_, normal_, r);
    copy->thickness_ = thickness_;
    offsetCurves.append(copy);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const
{
    area = std::numbers::pi * radius_ * radius_;
    return Acad::eOk;
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->geometry().circle(center_, radius_, normal_);
    return true;
}

Acad::ErrorStatus AcDbCircle::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    std::vector<tessarel::cad::curve::Piece> pieces;
    double z = 0.0;
    tessarel::cad::curve::piecesOf(this, false, pieces, &z);
    return tessarel::cad::curve::extentsOfPieces(pieces, z, extents);
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGePoint3d start;
    getStartPoint(start);
    AcGeVector3d x = tessarel::cad::ocs::xAxis(normal_), y = tessarel::cad::ocs::yAxis(normal_);
    x.transformBy(transform);
    y.transformBy(transform);
    AcGeVector3d n = x.crossProduct(y);
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    center_.transformBy(transform);
    start.transformBy(transform);
    normal_ = n.normal();
    radius_ = center_.distanceTo(start);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                            Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbCircle::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                            AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readPoint3d(&center_);
    filer->readDouble(&radius_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    AcGePoint3d ocsCenter;
    Acad::ErrorStatus es = tessarel::cad::readSubclassItems(filer, L"AcDbCircle", [&](const resbuf& item) {
        switch (item.restype) {
        case 10: ocsCenter = tessarel::cad::pointOf(item); break;
        case 39: thickness_ = item.resval.rreal; break;
        case 40: radius_ = item.resval.rreal; break;
        case 210: normal_ = tessarel::cad::vectorOf(item).normal(); break;
        default: break;
        }
    });
    center_ = tessarel::cad::ocs::toWorld(normal_, ocsCenter);
    return es;
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbCircle");
    if (thickness_ != 0.0)
        filer->writeItem(AcDb::kDxfThickness, thickness_);
    filer->writeItem(AcDb::kDxfXCoord, tessarel::cad::ocs::toOcs(normal_, center_));
    filer->writeItem(AcDb::kDxfReal, radius_);
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    return filer->filerStatus();
}
