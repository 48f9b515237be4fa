#pragma once
// The free-drawn steel polyline: a polyline that stands for a bar drawn by hand and shows itself
// as a band of constant width (DXF "KVCSSTEEL"). The width is filed after the polyline's own
// fields; DXF keeps the polyline alone.
#include "cad/AcDbPolyline.h"

class AcGiWorldDraw;

class CCsSteelPline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(CCsSteelPline);

    CCsSteelPline();
    ~CCsSteelPline() override;

    double GetWidth() const { return m_dWidth; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // Draws the band; the int is not used.
    virtual Adesk::Boolean WorldDrawImp(AcGiWorldDraw* worldDraw, int unused);

    // The band width; the jig writes it directly.
    double m_dWidth = 0.0;
};
