/*
 * Implements a circle held as centre, normal and radius, with the angle in radians as its curve
 * parameter, from 0 to a full turn. Distances along it are that angle times the radius, so the
 * distance queries convert between the two and leave positions to getPointAtParam. Transforming
 * carries one point of the circle along and measures the new radius from it. The DWG and DXF
 * methods save and restore the same state, thickness included.
 */
#include "cad/AcDbCircle.h"

#include <cmath>
#include <numbers>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/CircularEntity.h"
#include "entities/EntityPieces.h"
#include "entities/Ocs.h"

using tessarel::cad::curve::kOnCurveTol;

ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, 29, 63, 0, CIRCLE, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbCircle);
TESSAREL_CAD_DEFINE_CIRCULAR_MEMBERS(AcDbCircle)

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcDbCircle::AcDbCircle() = default;

AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), radius_(radius)
{
    // A zero-length normal cannot be normalised, so the member's initial normal stays in place.
    if (!normal.isZeroLength())
        normal_ = normal.normal();
}

AcDbCircle::~AcDbCircle() = default;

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

// The curve is closed, so the end point is the start point. Using parameter 0 for both makes them
// exactly equal, which the rounded value of a full turn might not.
Acad::ErrorStatus AcDbCircle::getEndPoint(AcGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

// Takes any parameter without a range check, since angles beyond a full turn repeat the same
// points. The distance queries are stricter.
Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const
{
    point = center_ + tessarel::cad::ocs::direction(normal_, param) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    AcGeVector3d v = point - center_;
    // The first test is the height above the circle's plane, the second the distance from the
    // radius within that plane. Both must be within kOnCurveTol.
    if (std::abs(v.dotProduct(normal_)) > kOnCurveTol || std::abs(v.orthoProject(normal_).length() - radius_) > kOnCurveTol)
        return Acad::eInvalidInput;
    // Only a circle whose radius is itself within the tolerance of zero gets here with a point at
    // the centre; that point has no angle, so 0 is given.
    param = v.isZeroLength() ? 0.0 : tessarel::cad::ocs::angleOf(normal_, v);
    return Acad::eOk;
}

// Limited to one turn, because a larger parameter would name the same point with a longer
// distance.
Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const
{
    if (param < 0.0 || param > kTwoPi + kOnCurveTol)
        return Acad::eInvalidInput;
    dist = param * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const
{
    // The radius test guards the division below. The tolerance at the upper end lets a
    // circumference computed with rounding still be accepted.
    if (radius_ <= 0.0 || dist < 0.0 || dist > kTwoPi * radius_ + kOnCurveTol)
        return Acad::eInvalidInput;
    param = dist / radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    // A point that is off the circle fails here, and dist is then left untouched.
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
    // Direction a quarter turn ahead of the radius, scaled by the radius: at parameter 0 the
    // tangent points towards the 90 degree point.
    firstDeriv = tessarel::cad::ocs::direction(normal_, param + std::numbers::pi / 2.0) * radius_;
    return Acad::eOk;
}

// The extend flag goes unused, as a closed circle has no ends to extend beyond.
Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve, bool) const
{
    AcGeVector3d v = (givenPoint - center_).orthoProject(normal_);
    // A point on the circle's axis is equally far from the whole circle, so the point at parameter
    // 0 is picked to give a definite answer.
    double angle = v.isZeroLength() ? 0.0 : tessarel::cad::ocs::angleOf(normal_, v);
    return getPointAtParam(angle, pointOnCurve);
}

Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    double r = radius_ + offsetDist;
    // An inward offset as large as the radius or larger leaves no circle: radius 5 with an offset
    // of -5 is refused, with -3 it gives radius 2.
    if (r <= 0.0)
        return Acad::eInvalidInput;
    // Passed on as a raw pointer that is not deleted here; the receiver of the array has to take
    // care of it.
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

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGePoint3d start;
    // Taken while centre, normal and radius still have their old values, as the point is computed
    // from them.
    getStartPoint(start);
    AcGeVector3d n;
    // Refused before the first member is written, so a transform that cannot be applied leaves the
    // circle as it was.
    if (!tessarel::cad::circular::transformNormal(normal_, transform, n))
        return Acad::eNotApplicable;
    center_.transformBy(transform);
    start.transformBy(transform);
    normal_ = n;
    // The moved point gives the new radius with any scaling already in it: radius 2 under an even
    // scale of 3 becomes 6.
    radius_ = center_.distanceTo(start);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    // Values are read by position, so a change of order here must be made in dwgOutFields as well.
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
    return tessarel::cad::circular::readDxfCircle(filer, center_, radius_, thickness_, normal_);
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    // AcDbArc writes its circle part through the same helper, so a change to that helper reaches
    // both entities.
    tessarel::cad::circular::writeDxfCircle(filer, center_, radius_, thickness_, normal_);
    return filer->filerStatus();
}
