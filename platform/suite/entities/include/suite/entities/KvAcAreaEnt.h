#pragma once
// Area members: a closed outline (slabs, mat foundations, holes, core zones).
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvOutline.h"

class CKvAcAreaEnt : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcAreaEnt);

    int GetBound(AcDbPolyline& poly) const override;
    int GetPoly(AcDbPolyline& poly) const { return GetBound(poly); }
    void SetPoly(const AcDbPolyline& poly);
    // The enclosed area (bulges included); 0 without an outline.
    double GetArea() const;
    AcGePoint3d GetRefPoint() const override;
    // Besides the readings, the plane form: a top of its own given by the points of its
    // elevation record (a sloped top), else the first three outline vertices at the top.
    void GetEntBG(CEntBG& bg) const override;

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;

private:
    tessarel::suite::entities::KvOutline m_outline;
};
