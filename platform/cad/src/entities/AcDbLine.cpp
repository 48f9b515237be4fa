/*
 * Models a straight segment between two stored points as a curve whose parameter is the distance
 * from the start, so a parameter and a length along the line are the same number. getPointAtParam
 * does the range check that the distance and derivative queries depend on, and getParamAtPoint is
 * its inverse. Refused input comes back as an error status instead of being adjusted. The DWG pair
 * shares one fixed field order, while the DXF pair shares group codes, and intersections are
 * handed to the shared curve code.
 */
#include "cad/AcDbLine.h"

#include <algorithm>

#include "cad/AcDbExtents.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGeMatrix3d.h"
#include "cad/AcGiWorldDraw.h"
#include "entities/EntityPieces.h"
#include "filer/DxfReadLoop.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, 29, 63, 0, LINE, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbLine);

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}
AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const
{
    assertReadEnabled();
    return start_;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    start_ = point;
    return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const
{
    assertReadEnabled();
    return end_;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    end_ = point;
    return Acad::eOk;
}

double AcDbLine::thickness() const
{
    assertReadEnabled();
    return thickness_;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness)
{
    assertWriteEnabled();
    thickness_ = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal)
{
    // A zero vector has no direction to normalise. The refusal comes before the write assertion,
    // so the line stays as it was; a vector such as (0,0,5) is stored as (0,0,1).
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const
{
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const
{
    // A line from (0,0,0) to (3,4,0) runs from parameter 0 to 5. Moving either end point changes
    // the range, so parameters kept from before such a change no longer mean the same point.
    param = start_.distanceTo(end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const
{
    point = start_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const
{
    point = end_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const
{
    double length = start_.distanceTo(end_);
    // The tolerance admits a parameter that rounding pushed just past an end. It is not clamped,
    // so the point may then lie beyond the end by up to that tolerance.
    if (param < -tessarel::cad::curve::kOnCurveTol || param > length + tessarel::cad::curve::kOnCurveTol)
        return Acad::eInvalidInput;
    // Dividing by the length turns the distance into a fraction: on a line of length 5, parameter
    // 2.5 gives 0.5, the middle. A line with coincident ends answers with its start, which avoids
    // dividing by zero.
    point = length > 0 ? start_ + (end_ - start_) * (param / length) : start_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    AcGeVector3d d = end_ - start_;
    double length = d.length();
    // With both ends in one place there is no direction to project on, so the only test left is
    // whether the point is at the start.
    if (length == 0.0) {
        if (point.distanceTo(start_) > tessarel::cad::curve::kOnCurveTol)
            return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    // The projection on the line, as a distance from the start. From (0,0,0) to (10,0,0), the
    // point (4,0,0) gives 40 / 10 = 4, and s / length = 0.4 then places the foot.
    double s = (point - start_).dotProduct(d) / length;
    AcGePoint3d foot = start_ + d * (s / length);
    // The foot lies on the endless line, so its distance shows only whether the point is off to
    // the side; the two tests on s are needed to refuse points beyond the ends.
    if (foot.distanceTo(point) > tessarel::cad::curve::kOnCurveTol || s < -tessarel::cad::curve::kOnCurveTol ||
        s > length + tessarel::cad::curve::kOnCurveTol)
        return Acad::eInvalidInput;
    // Takes out the slack the tolerance allowed, so the result stays within 0 and the length.
    param = std::clamp(s, 0.0, length);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const
{
    AcGePoint3d p;
    // Called for its range check only; the point is thrown away. The output is left alone when the
    // parameter is refused.
    if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk)
        return es;
    dist = param;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const
{
    AcGePoint3d p;
    if (Acad::ErrorStatus es = getPointAtParam(dist, p); es != Acad::eOk)
        return es;
    param = dist;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    return getParamAtPoint(point, dist);
}

Acad::ErrorStatus AcDbLine::getPointAtDist(double dist, AcGePoint3d& point) const
{
    return getPointAtParam(dist, point);
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    AcGePoint3d p;
    if (Acad::ErrorStatus es = getPointAtParam(param, p); es != Acad::eOk)
        return es;
    // Because the parameter is a distance, the derivative has length 1 and is the same all along
    // the line.
    firstDeriv = (end_ - start_).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              bool extend) const
{
    AcGeVector3d d = end_ - start_;
    double len2 = d.lengthSqrd();
    // Divided by the squared length, s is a fraction here and not a distance as in
    // getParamAtPoint: 0 is the start and 1 the end. Coincident ends give 0, hence the start.
    double s = len2 > 0 ? (givenPoint - start_).dotProduct(d) / len2 : 0.0;
    // When extending, the fraction stays free, so the answer may lie on the line's continuation
    // past either end.
    if (!extend)
        s = std::clamp(s, 0.0, 1.0);
    pointOnCurve = start_ + d * s;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    AcGeVector3d d = end_ - start_;
    if (d.isZeroLength())
        return Acad::eInvalidInput;
    // A positive distance offsets to the right of the direction, seen along the normal.
    AcGeVector3d side = d.crossProduct(normal_).normal() * offsetDist;
    // For a line along +X with normal +Z, the cross product is (0,-1,0), so an offset of 2 moves
    // both ends by (0,-2,0). The new line goes out as a raw pointer and nothing here frees it, so
    // whoever receives the array must take charge of it.
    auto* copy = new AcDbLine(start_ + side, end_ + side);
    copy->normal_ = normal_;
    copy->thickness_ = thickness_;
    offsetCurves.append(copy);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const
{
    area = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::reverseCurve()
{
    assertWriteEnabled();
    // Normal and thickness stay. A point at parameter s is found at length - s afterwards.
    std::swap(start_, end_);
    return Acad::eOk;
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const AcGePoint3d points[2] = {start_, end_};
    worldDraw->geometry().polyline(2, points, &normal_);
    return true;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // Starts from a fresh box, so whatever the caller's object held before does not widen the
    // result.
    extents = AcDbExtents();
    extents.addPoint(start_);
    extents.addPoint(end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& transform)
{
    assertWriteEnabled();
    start_.transformBy(transform);
    end_.transformBy(transform);
    AcGeVector3d n = normal_;
    n.transformBy(transform);
    // A transform that flattens the normal to nothing keeps the old one, since a zero vector must
    // not be stored. The end points have moved by then and the call still succeeds.
    if (!n.isZeroLength())
        normal_ = n.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                          Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbLine::intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                          AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    return tessarel::cad::curve::intersectEntities(this, other, intType, points);
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    // The base class fields come first in the stream. The reads after it must keep the order of
    // dwgOutFields, because the values carry no tags and a swapped pair would go unnoticed.
    if (Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readPoint3d(&start_);
    filer->readPoint3d(&end_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    // The single reads are not checked; the filer's status answers for them together.
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer); es != Acad::eOk)
        return es;
    // Groups are told apart by code, so their order does not matter. A group that is absent leaves
    // its member at the value it already had.
    return tessarel::cad::readSubclassItems(filer, L"AcDbLine", [this](const resbuf& item) {
        switch (item.restype) {
        case 10: start_ = tessarel::cad::pointOf(item); break;
        case 11: end_ = tessarel::cad::pointOf(item); break;
        case 39: thickness_ = item.resval.rreal; break;
        case 210: normal_ = tessarel::cad::vectorOf(item); break;
        default: break;
        }
    });
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeItem(AcDb::kDxfSubclass, L"AcDbLine");
    // Thickness and normal are left out at their usual values, and dxfInFields sets nothing for a
    // missing group. The round trip therefore relies on the object being read into already holding
    // 0 and the Z axis.
    if (thickness_ != 0.0)
        filer->writeItem(AcDb::kDxfThickness, thickness_);
    filer->writeItem(AcDb::kDxfXCoord, start_);
    filer->writeItem(static_cast<AcDb::DxfCode>(11), end_);
    if (normal_ != AcGeVector3d::kZAxis)
        filer->writeItem(AcDb::kDxfNormalX, normal_);
    return filer->filerStatus();
}
