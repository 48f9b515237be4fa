#pragma once
// A drawable object of a block (model space). Its common properties: layer (by name or id), colour
// index (256 = by layer, the default; 0 = by block), linetype (by layer by default), visibility.
// Geometry operations are virtual; the base answers as a shape without geometry would (see each).
#include <cstdint>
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

    // Every write asserted through the entity may change its geometry: it moves the geometry
    // stamp (see geometryStamp), then asserts as the object does.
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true)
    {
        AcDbObject::assertWriteEnabled(autoUndo, recordModified);
        geometryStamp_ = 0; // drawn anew when asked
    }

    // A stamp of what the entity's geometry questions (getGeomExtents, and a subclass's own
    // outline) answer. Drawn from one count of the process, so no two objects and no two states of
    // one object share a stamp. It moves on every write asserted through the entity, so also on
    // transformBy and on reading fields in (reads, copies, undo and redo); changing the layer,
    // colour, linetype or visibility, the extended data, reactors or extension dictionary, or a
    // subclass's write that says so (assertWriteKeepsGeometry) keeps it.
    std::uint64_t geometryStamp() const;
    // Whether the stamp follows every change of this entity's geometry: only where its very class
    // vouches for it (geometryStampClass), so a subclass that does not, or whose geometry reads
    // anything besides its own fields, is asked for its geometry again.
    bool followsGeometryStamp() const { return geometryStampClass() == isA(); }

    // Filing of the common properties (layer, colour, linetype, visibility) after the object's;
    // defined with the filers.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The class whose geometry the stamp follows: a class vouches for itself by answering its own
    // class, once every change of what its geometry reads asserts a write. The base: none.
    virtual const AcRxClass* geometryStampClass() const;
    // As assertWriteEnabled, for a write that leaves the geometry as it is (a flag or a mark the
    // geometry of the class and its subclasses does not read): the stamp stays.
    void assertWriteKeepsGeometry() { AcDbObject::assertWriteEnabled(); }

private:
    friend struct tessarel::cad::ObjectAccess;
    // 0 until asked after a construction or a write: most entities are never asked.
    mutable std::uint64_t geometryStamp_ = 0;
    // Its length given: every entity made, temporary outlines too, would measure the literal.
    std::wstring layerName_ = std::wstring(L"0", 1);
    // Empty while "ByLayer": most entities keep the default, and would allocate it each.
    std::wstring linetypeName_;
    Adesk::UInt16 colorIndex_ = 256;
    AcDb::Visibility visibility_ = AcDb::kVisible;
};

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
