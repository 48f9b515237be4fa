#include "cad/AcDbArc.h"

#include <algorithm>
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
using tessarel::cad::curve::normaliseAngle;

ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, 29, 63, 0, ARC, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbArc);

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegrees = 180.0 / std::numbers::pi;

} // namespace

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : center_(center), radius_(radius), startAngle_(normaliseAngle(startAngle)), endAngle_(normaliseAngle(endAngle))
{
}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : AcDbArc(center, radius, startAngle, endAngle)
{
    if (!normal.isZeroLength())
        normal_ = normal.normal();
}

AcDbArc::~AcDbArc() = default;

AcGePoint3d AcDbArc::center() const
{
    assertReadEnabled();
    return center_;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    center_ = center;
    return Acad::eOk;
}

double AcDbArc::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius)
{
    if (radius < 0.0)
        return Acad::eNegativeValueNotAllowed;
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

double AcDbArc::startAngle() const
{
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle)
{
    assertWriteEnabled();
    startAngle_ = normaliseAngle(angle);
    return Acad::eOk;
}

double AcDbArc::endAngle() const
{
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle)
{
    assertWriteEnabled();
    endAngle_ = normaliseAngle(angle);
    return Acad::eOk;
}

double AcDbArc::thickness() const
{
    assertReadEnabled();
    return thickness_;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness)
{
    assertWriteEnabled();
    thickness_ = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbArc::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

double AcDbArc::totalAngle() const
{
    double sweep = normaliseAngle(endAngle_ - startAngle_);
    return sweep == 0.0 ? kTwoPi : sweep;
}

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const
{
    param = startAngle_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const
{
    param = startAngle_ + totalAngle();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& point) const
{
    return getPointAtParam(startAngle_, point);
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& point) const
{
    return getPointAtParam(startAngle_ + totalAngle(), point);
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const
{
    double slack = radius_ > 0 ? kOnCurveTol / radius_ : 0.0;
    if (param < startAngle_ - slack || param > startAngle_ + totalAngle() + slack)
        return Acad::eInvalidInput;
    point = center_ + tessarel::cad::ocs::direction(normal_, param) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    AcGeVector3d v = point - center_;
    if (std::abs(v.dotProduct(normal_)) > kOnCurveTol)
        return Acad::eInvalidInput;
    if (std::abs(v.orthoProject(normal_).length() - radius_) > kOnCurveTol)
        return Acad::eInvalidInput;
    double turn = normaliseAngle(tessarel::cad::ocs::angleOf(normal_, v) - startAngle_);
    double slack = radius_ > 0 ? kOnCurveTol / radius_ : 0.0;
    if (turn > totalAngle() + slack) {
        if (turn < kTwoPi - slack)
            return Acad::eInvalidInput;
        turn = 0.0; // just before the start point
    }
    param = startAngle_ + std::min(turn, totalAngle());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const
{
    AcGePoint3d p;
    if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk)
        return es;
    dist = (param - startAngle_) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const
{
    if (radius_ <= 0.0 || dist < -kOnCurveTol || dist > totalAngle() * radius_ + kOnCurveTol)
        return Acad::eInvalidInput;
    param = startAngle_ + dist / radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    if (Acad::ErrorStatus es = getParamAtPoint(point, param); es != Acad::eOk)
        return es;
    dist = (param - startAngle_) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtDist(double dist, AcGePoint3d& point) const
{
    double param = 0.0;
    if (Acad::ErrorStatus es = getParamAtDist(dist, param); es != Acad::eOk)
        return es;
    return getPointAtParam(param, point);
}

Acad::ErrorStatus AcDbArc::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    AcGePoint3d p;
    if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk)
        return es;
    firstDeriv = tessarel::cad::ocs::direction(normal_, param + std::numbers::pi / 2.0) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             bool extend) const
{
    AcGeVector3d v = (givenPoint - center_).orthoProject(normal_);
    double angle = v.isZeroLength() ? startAngle_ : tessarel::cad::ocs::angleOf(normal_, v);
    double turn = normaliseAngle(angle - startAngle_);
    if (!extend && turn > totalAngle()) {
        AcGePoint3d s, e;
        getStartPoint(s);
        getEndPoint(e);
        pointOnCurve = givenPoint.distanceTo(s) <= givenPoint.distanceTo(e) ? s : e;
        return Acad::eOk;
    }
    pointOnCurve = center_ + tessarel::cad::ocs::direction(normal_, angle) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    // Guess: a positive distance offsets away from the centre, as for a circle.
    double r = radius_ + offsetDist;
    if (r <= 0.0)
        return Acad::eInvalidInput;
    auto* copy = new AcDbArc(center_, normal_, r, startAngle_, endAngle_);
    copy->thickness_ = thickness_;
    offsetCurves.append(copy);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const
{
    double s = totalAngle();
    area = 0.5 * radius_ * radius_ * (s - std::sin(s));
    return Acad::eOk;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->geometry().circularArc(center_, radius_, normal_, tessarel::cad::ocs::direction(normal_, startAngle_),
                                      totalAngle());
    return true;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    std::vector<tessarel::cad::curve::Piece> pieces;
    double z = 0.0;
    tessarel::cad::curve::piecesOf(this, false, pieces, &z);
    return tessarel::cad::curve::extentsOfPieces(pieces, z, extents);
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGePoint3d start, end;
    getStartPoint(start);
    getEndPoint(end);
    AcGeVector3d x = tessarel::cad::ocs::xAxis(normal_), y = tessarel::cad::ocs::yAxis(normal_);
    x.transformBy(transform);
    y.transformBy(transform);
    // The transformed plane's normal keeps the arc's turning sense (a mirror reverses it).
    AcGeVector3d n = x.crossProduct(y);
    if (n.isZeroLength())
        return Acad::eNotApplicable;
    center_.transformBy(transform);
    start.transformBy(transform);
    end.transformBy(transform);
    normal_ = n.normal();
    radius_ = center_.distanceTo(start);
    bool fullTurn = totalAngle() >= kTwoPi;
    startAngle_ = tessarel::cad::ocs::angleOf(normal_, start - center_);
    endAngle_ = fullTurn ? startAngle_ : tessarel::cad::ocs::angleOf(normal_, end - center_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                         Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbArc::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                         AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readPoint3d(&center_);
    filer->readDouble(&radius_);
    filer->readDouble(&startAngle_);
    filer->readDouble(&endAngle_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writePoint3d(center_);
    filer->writeDouble(radius_);
    filer->writeDouble(startAngle_);
    filer->writeDouble(endAngle_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

// DXF keeps the centre in the arc's own coordinate system and the angles in degrees.
Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer)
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
    if (es != Acad::eOk)
        return es;
    center_ = tessarel::cad::ocs::toWorld(normal_, ocsCenter);
    return tessarel::cad::readSubclassItems(filer, L"AcDbArc", [&](const resbuf& item) {
        if (item.restype == 50)
            startAngle_ = normaliseAngle(item.resval.rreal / kDegrees);
        else if (item.restype == 51)
            endAngle_ = normaliseAngle(item.resval.rreal / kDegrees);
    });
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const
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
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbArc");
    filer->writeItem(AcDb::kDxfAngle, startAngle_ * kDegrees);
    filer->writeItem(static_cast<AcDb::DxfCode>(51), endAngle_ * kDegrees);
    return filer->filerStatus();
}
