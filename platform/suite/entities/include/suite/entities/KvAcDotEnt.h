#pragma once
// Point members: placed at an insert point with an X direction (columns, footings, bars placed
// at a point); the outline of the section in world coordinates.
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvOutline.h"

class CKvAcDotEnt : public CKvAcEntity {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDotEnt);

    // Elevation mode bits of point members: 1 own bottom, 2 own top (else the component's).
    enum { kOwnDiBG = 1, kOwnDingBG = 2 };

    AcGePoint3d GetInsertPt() const { return m_insertPt; }
    void SetInsertPt(const AcGePoint3d& pt) { assertWriteEnabled(); m_insertPt = pt; }
    AcGeVector3d GetVctX() const { return m_vctX; }
    void SetVctX(const AcGeVector3d& v);
    // The X direction SetVctX(v) leaves on a member whose direction was before: v's unit vector,
    // or before where v has no length.
    static AcGeVector3d VctXAfter(const AcGeVector3d& v, const AcGeVector3d& before);
    AcGePoint3d GetRefPoint() const override { return m_insertPt; }

private:
    AcGePoint3d m_insertPt;
    AcGeVector3d m_vctX = AcGeVector3d::kXAxis;
};

// A point member with an outline polyline.
class CKvAcDotPolyEnt : public CKvAcDotEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDotPolyEnt);

    int GetBound(AcDbPolyline& poly) const override;
    int GetPoly(AcDbPolyline& poly) const { return GetBound(poly); }
    void SetPoly(const AcDbPolyline& poly);
    // The section outline as placed (its outline in world coordinates).
    int GetJmActual(AcDbPolyline& poly) const { return GetBound(poly); }

protected:
    int boundVertices(tessarel::suite::entities::OutlineView& view) const override;
    void drawBound(AcGiWorldDraw* draw) const override;

private:
    tessarel::suite::entities::KvOutline m_outline;
};
