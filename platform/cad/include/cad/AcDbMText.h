#pragma once
// Text of several lines at its location (its top left corner, as attached by default), with the
// height of its characters, the width of its box and its rotation. Lines are separated by \P
// in the contents.
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"

class AcDbMText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMText);

    AcDbMText();
    ~AcDbMText() override;

    // A copy allocated with new[] (free it with acutDelString).
    ACHAR* contents() const;
    const ACHAR* contentsConst() const;
    Acad::ErrorStatus setContents(const ACHAR* text);
    AcGePoint3d location() const;
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double height);
    double width() const;
    Acad::ErrorStatus setWidth(double width);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::wstring contents_;
    AcGePoint3d location_;
    double height_ = 2.5;
    double width_ = 0.0;
    double rotation_ = 0.0;
    AcGeVector3d normal_{0.0, 0.0, 1.0};
};
