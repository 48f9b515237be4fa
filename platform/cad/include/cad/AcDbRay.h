#pragma once
// A half-infinite line from its base point along its unit direction. Its parameter is the distance
// from the base point.
#include "cad/AcDbCurve.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcDbRay : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbRay);

    AcDbRay();
    ~AcDbRay() override;

    AcGePoint3d basePoint() const;
    void setBasePoint(const AcGePoint3d& point);
    AcGeVector3d unitDir() const;
    // The direction is normalised; a zero vector is refused (the direction stays).
    void setUnitDir(const AcGeVector3d& direction);
    // A point on the ray at distance 1 from the base point.
    AcGePoint3d secondPoint() const;
    void setSecondPoint(const AcGePoint3d& point);

    bool isClosed() const override { return false; }
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        bool extend = false) const override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                    Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const override;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    AcGePoint3d base_;
    AcGeVector3d dir_{1.0, 0.0, 0.0};
};
