#pragma once
// Dimensions: a measured distance drawn with extension lines from two points, a dimension line
// through a third point, and its text. The text is the override when one is set ("" shows the
// measurement). DIMLFAC scales the measured value shown, DIMSCALE the size of the dimension's
// parts; both are the dimension's own overrides (1 unless set).
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcDbDimension : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension);

    AcDbDimension();
    ~AcDbDimension() override;

    // A copy allocated with new[] (free it with acutDelString).
    ACHAR* dimensionText() const;
    Acad::ErrorStatus setDimensionText(const ACHAR* text);
    AcGePoint3d textPosition() const;
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double dimlfac() const;
    Acad::ErrorStatus setDimlfac(double factor);
    double dimscale() const;
    Acad::ErrorStatus setDimscale(double scale);

    // The measured distance. Fails (eInvalidInput) when the dimension measures nothing: its two
    // points coincide along the measured direction.
    Acad::ErrorStatus measurement(double& value) const;

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The geometry of the linear dimensions, published by each of them.
    AcGePoint3d xLine1Point() const;
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const;
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);

    // The direction measured along, and the DXF type number of the kind (0 rotated, 1 aligned).
    virtual AcGeVector3d measuredDirection() const = 0;
    virtual int dxfDimensionType() const = 0;

    AcGePoint3d xLine1_;
    AcGePoint3d xLine2_;
    AcGePoint3d dimLine_;
    double oblique_ = 0.0;

private:
    std::wstring text_;
    AcGePoint3d textPosition_;
    AcGeVector3d normal_{0.0, 0.0, 1.0};
    double dimlfac_ = 1.0;
    double dimscale_ = 1.0;
};

// Measures the distance between its two points, along their own direction.
class AcDbAlignedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);

    AcDbAlignedDimension();
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                         const ACHAR* dimText = nullptr);
    ~AcDbAlignedDimension() override;

    using AcDbDimension::dimLinePoint;
    using AcDbDimension::oblique;
    using AcDbDimension::setDimLinePoint;
    using AcDbDimension::setOblique;
    using AcDbDimension::setXLine1Point;
    using AcDbDimension::setXLine2Point;
    using AcDbDimension::xLine1Point;
    using AcDbDimension::xLine2Point;

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcGeVector3d measuredDirection() const override;
    int dxfDimensionType() const override { return 1; }
};

// Measures the distance between its two points along the direction of its rotation.
class AcDbRotatedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);

    AcDbRotatedDimension();
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr);
    ~AcDbRotatedDimension() override;

    using AcDbDimension::dimLinePoint;
    using AcDbDimension::oblique;
    using AcDbDimension::setDimLinePoint;
    using AcDbDimension::setOblique;
    using AcDbDimension::setXLine1Point;
    using AcDbDimension::setXLine2Point;
    using AcDbDimension::xLine1Point;
    using AcDbDimension::xLine2Point;
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    AcGeVector3d measuredDirection() const override;
    int dxfDimensionType() const override { return 0; }

private:
    double rotation_ = 0.0;
};
