#pragma once
// A drawable object of a block (model space). Its common properties: layer (by name or id), colour
// index (256 = by layer, the default; 0 = by block), linetype (by layer by default), visibility.
// Geometry operations are virtual; the base answers as a shape without geometry would (see each).
#include <string>

#include "cad/AcDbObject.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AdeskTypes.h"

class AcDbExtents;
class AcGeMatrix3d;
class AcGePlane;
class AcGeVector3d;
class AcGiWorldDraw;

class AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    AcDbEntity();
    ~AcDbEntity() override;

    // The block table record the entity belongs to (its owner).
    AcDbObjectId blockId() const { return ownerId(); }

    // The layer's name, valid while the entity is open and its layer unchanged.
    const ACHAR* layer() const;
    AcDbObjectId layerId() const;
    // eKeyNotFound when the database has no such layer (an entity outside a database takes the
    // name as it is and finds the layer when it is appended).
    Acad::ErrorStatus setLayer(const ACHAR* layerName, bool doSubents = true, bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);

    Adesk::UInt16 colorIndex() const { return colorIndex_; }
    // 0 (by block) to 256 (by layer); eInvalidInput above 256.
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);

    const ACHAR* linetype() const;
    AcDbObjectId linetypeId() const;
    Acad::ErrorStatus setLinetype(const ACHAR* linetypeName, bool doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, bool doSubents = true);

    AcDb::Visibility visibility() const { return visibility_; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

    // Draws through the given context; answers true when the drawing is complete.
    Adesk::Boolean worldDraw(AcGiWorldDraw* worldDraw);
    // The base draws nothing and answers true.
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw);

    // The base has no geometry: eInvalidExtents.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // The base cannot be transformed: eNotApplicable.
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);
    // Appends the intersections with another entity to points. The base has no geometry to
    // intersect: eNotImplementedYet and no points, so a caller treats it as a failure.
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                            Adesk::GsMarker otherGsMarker = 0) const;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                            Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;
    // The base has no grips: eOk with no points; moving grips of it: eNotApplicable.
    virtual Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // Lists the entity on the command line; the base lists nothing of its own.
    virtual void list() const;

    // Filing of the common properties (layer, colour, linetype, visibility) after the object's;
    // defined with the filers.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    friend struct tessarel::cad::ObjectAccess;
    std::wstring layerName_ = L"0";
    // Empty while "ByLayer": most entities keep the default, and would allocate it each.
    std::wstring linetypeName_;
    Adesk::UInt16 colorIndex_ = 256;
    AcDb::Visibility visibility_ = AcDb::kVisible;
};

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
