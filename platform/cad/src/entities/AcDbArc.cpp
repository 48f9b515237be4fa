/*
 * Implements a circular arc held as centre, normal, radius and two angles, running from the start
 * angle to the end angle about the normal. The curve parameter is the angle itself: it begins at
 * startAngle_ and rises by totalAngle(), so it can pass a full turn and is not folded back. Point,
 * distance and derivative queries build on getPointAtParam, getParamAtPoint and getParamAtDist,
 * which hold the range checks. Transforming works on the end points and derives radius and angles
 * from them again. The DWG and DXF methods read and write the same state, in radians and in
 * degrees.
 */
#include "cad/AcDbArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/CircularEntity.h"
#include "entities/EntityPieces.h"
#include "entities/Ocs.h"
#include "filer/DxfReadLoop.h"

using tessarel::cad::curve::kOnCurveTol;
using tessarel::cad::curve::normaliseAngle;

ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, 29, 63, 0, ARC, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbArc);
TESSAREL_CAD_DEFINE_CIRCULAR_MEMBERS(AcDbArc)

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
    // A zero-length normal has no direction to normalise, so the member's initial normal is kept
    // in that case.
    if (!normal.isZeroLength())
        normal_ = normal.normal();
}

AcDbArc::~AcDbArc() = default;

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

// Sweep from start to end, also across the zero direction: from 270 to 90 degrees the difference
// of -180 normalises to 180. Equal angles mean a full turn, not an empty arc.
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

// Adds the sweep to the start instead of returning endAngle_, which can be smaller than
// startAngle_. An arc from 270 to 90 degrees ends at parameter 450 degrees, in radians.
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
    // Turns the distance tolerance into an angle: a step of kOnCurveTol along the arc spans
    // kOnCurveTol / radius_ radians. A radius of zero gets no slack, which avoids the division.
    double slack = radius_ > 0 ? kOnCurveTol / radius_ : 0.0;
    if (param < startAngle_ - slack || param > startAngle_ + totalAngle() + slack)
        return Acad::eInvalidInput;
    point = center_ + tessarel::cad::ocs::direction(normal_, param) * radius_;
    return Acad::eOk;
}

// Accepts a point only if it lies within kOnCurveTol of the arc's plane and of its radius, and
// then within the sweep. The result is in the range getPointAtParam accepts.
Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    AcGeVector3d v = point - center_;
    if (std::abs(v.dotProduct(normal_)) > kOnCurveTol)
        return Acad::eInvalidInput;
    if (std::abs(v.orthoProject(normal_).length() - radius_) > kOnCurveTol)
        return Acad::eInvalidInput;
    // The turn is measured from the start point, so it can be compared with the sweep wherever the
    // arc begins.
    double turn = normaliseAngle(tessarel::cad::ocs::angleOf(normal_, v) - startAngle_);
    double slack = radius_ > 0 ? kOnCurveTol / radius_ : 0.0;
    if (turn > totalAngle() + slack) {
        // A point a hair before the start has a turn of almost 360 degrees, not a small negative
        // one. For an arc from 0 to 90 degrees, a turn of 200 is refused, while one within the
        // slack of 360 counts as the start.
        if (turn < kTwoPi - slack)
            return Acad::eInvalidInput;
        turn = 0.0; // just before the start point
    }
    // A point slightly past the end, within the slack, is pulled back to the end parameter.
    param = startAngle_ + std::min(turn, totalAngle());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const
{
    AcGePoint3d p;
    // The point is not used; the call is made for its range check on param.
    if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk)
        return es;
    dist = (param - startAngle_) * radius_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const
{
    // The tolerance at both ends matches the slack in getPointAtParam, so a distance accepted here
    // gives a parameter that getPointAtDist can pass on. The radius test comes first and protects
    // the division below.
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
    // The derivative of a point going round the circle points a quarter turn ahead of the radius,
    // with the radius as its length.
    firstDeriv = tessarel::cad::ocs::direction(normal_, param + std::numbers::pi / 2.0) * radius_;
    return Acad::eOk;
}

// Drops the given point onto the arc's plane and takes its direction from the centre. With extend
// the whole circle counts as the curve; without it, a direction outside the sweep gives the nearer
// end point, and the start point when both are equally far.
Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             bool extend) const
{
    AcGeVector3d v = (givenPoint - center_).orthoProject(normal_);
    // A point on the axis through the centre is equally far from the whole arc and has no angle of
    // its own, so the start angle is used.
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
    // The new arc is handed over as a raw pointer through the array and is not deleted here, so
    // releasing it is up to the receiver.
    auto* copy = new AcDbArc(center_, normal_, r, startAngle_, endAngle_);
    copy->thickness_ = thickness_;
    offsetCurves.append(copy);
    return Acad::eOk;
}

// Area between the arc and its chord: the sector less the triangle to the centre. A half circle
// gives s = pi and sin(s) = 0, so pi * r * r / 2; a full turn gives the whole disc.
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

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    AcGePoint3d start, end;
    // The end points must be taken before anything changes, since they are computed from the old
    // centre, normal, radius and angles.
    getStartPoint(start);
    getEndPoint(end);
    AcGeVector3d n;
    if (!tessarel::cad::circular::transformNormal(normal_, transform, n))
        return Acad::eNotApplicable;
    center_.transformBy(transform);
    start.transformBy(transform);
    end.transformBy(transform);
    normal_ = n;
    // Measured from the moved points, so scaling needs no factor of its own: an arc of radius 2
    // scaled evenly by 3 has its start 6 from the centre.
    radius_ = center_.distanceTo(start);
    // Must be asked before startAngle_ is replaced, because totalAngle() reads both angles. A full
    // turn then gets the same value for both; measuring them separately could leave a rounding
    // difference and turn it into a sliver.
    bool fullTurn = totalAngle() >= kTwoPi;
    startAngle_ = tessarel::cad::ocs::angleOf(normal_, start - center_);
    endAngle_ = fullTurn ? startAngle_ : tessarel::cad::ocs::angleOf(normal_, end - center_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    // The order must stay the same as in dwgOutFields, as the values carry no tags. Angles are
    // stored in radians here.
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

// DXF keeps the angles in degrees.
Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    // The circle's items come before the arc's own section, in the order dxfOutFields writes them.
    if (Acad::ErrorStatus es =
            tessarel::cad::circular::readDxfCircle(filer, center_, radius_, thickness_, normal_);
        es != Acad::eOk)
        return es;
    return tessarel::cad::readSubclassItems(filer, L"AcDbArc", [&](const resbuf& item) {
        // Codes 50 and 51 are the start and end angle; 270 degrees becomes about 4.712 radians.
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
    tessarel::cad::circular::writeDxfCircle(filer, center_, radius_, thickness_, normal_);
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbArc");
    filer->writeItem(AcDb::kDxfAngle, startAngle_ * kDegrees);
    filer->writeItem(static_cast<AcDb::DxfCode>(51), endAngle_ * kDegrees);
    return filer->filerStatus();
}
