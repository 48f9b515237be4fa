#pragma once
// The base of every member and rebar entity of the suite: a component id, a name, a label
// position, elevations and the flags the module reads. Each class of the library files its own
// members through one field table (FieldTable.h); the macros below declare and define the filing
// members once for every class.
#include <cstdint>
#include <functional>
#include <memory>

#include "cad/AcDbEntity.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/FieldTable.h"
#include "suite/entities/KvOutline.h"

class AcDbPolyline;
class CEntBG;
struct CKvEntityData;
class OdBGData;

// Declares the run-time class, the class's field table and its filing through it.
#define TESSAREL_KVENT_DECLARE_MEMBERS(CLASS_NAME)                                                                   \
    ACRX_DECLARE_MEMBERS(CLASS_NAME);                                                                                \
    static const tessarel::suite::entities::FieldTable<CLASS_NAME>& fieldTable();                                  \
    Acad::ErrorStatus dwgOutOwnFields(AcDbDwgFiler* filer) const override;                                           \
    Acad::ErrorStatus dwgInOwnFields(AcDbDwgFiler* filer) override;                                                  \
    Acad::ErrorStatus dxfOutOwnFields(AcDbDxfFiler* filer) const override;                                           \
    Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler* filer) override;                                                  \
    bool copyOwnFieldsFrom(const CKvAcEntity& source, const tessarel::suite::entities::IdCopy& ids) override;        \
    void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform) override;                    \
    const AcRxClass* geometryStampClass() const override;                                                            \
    const AcRxClass* declaredClass() const override

// The application of every class: the suite's entity library, which registers them (a drawing
// read without it keeps them as proxies of that application).
#define TESSAREL_KVENT_DEFINE_FILING_(CLASS_NAME, PARENT_CLASS, VERSION)                                             \
    Acad::ErrorStatus CLASS_NAME::dwgOutOwnFields(AcDbDwgFiler* filer) const                                         \
    {                                                                                                                \
        if (Acad::ErrorStatus es = PARENT_CLASS::dwgOutOwnFields(filer); es != Acad::eOk)                            \
            return es;                                                                                               \
        return tessarel::suite::entities::dwgOutTable(fieldTable(), *this, filer, VERSION);                          \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::dwgInOwnFields(AcDbDwgFiler* filer)                                                \
    {                                                                                                                \
        if (Acad::ErrorStatus es = PARENT_CLASS::dwgInOwnFields(filer); es != Acad::eOk)                             \
            return es;                                                                                               \
        return tessarel::suite::entities::dwgInTable(fieldTable(), *this, filer, VERSION);                           \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::dxfOutOwnFields(AcDbDxfFiler* filer) const                                         \
    {                                                                                                                \
        if (Acad::ErrorStatus es = PARENT_CLASS::dxfOutOwnFields(filer); es != Acad::eOk)                            \
            return es;                                                                                               \
        static constexpr tessarel::cad::dxf::KnownText kSubclass(TESSAREL_CAD_WIDE_(CLASS_NAME));                      \
        return tessarel::suite::entities::dxfOutSubclassTable(fieldTable(), *this, filer, kSubclass, VERSION);       \
    }                                                                                                                \
    Acad::ErrorStatus CLASS_NAME::dxfInOwnFields(AcDbDxfFiler* filer)                                                \
    {                                                                                                                \
        if (Acad::ErrorStatus es = PARENT_CLASS::dxfInOwnFields(filer); es != Acad::eOk)                             \
            return es;                                                                                               \
        if (!filer->atSubclassData(TESSAREL_CAD_WIDE_(CLASS_NAME)))                                                  \
            return filer->setError(Acad::eBadDxfSequence, L"Error: missing subclass %s",                             \
                                   TESSAREL_CAD_WIDE_(CLASS_NAME));                                                  \
        return tessarel::suite::entities::dxfInTable(fieldTable(), *this, filer, VERSION);                           \
    }                                                                                                                \
    bool CLASS_NAME::copyOwnFieldsFrom(const CKvAcEntity& source, const tessarel::suite::entities::IdCopy& ids)      \
    {                                                                                                                \
        return PARENT_CLASS::copyOwnFieldsFrom(source, ids) &&                                                       \
               tessarel::suite::entities::copyTable(fieldTable(), *this, static_cast<const CLASS_NAME&>(source), ids, \
                                                    VERSION);                                                        \
    }                                                                                                                \
    void CLASS_NAME::transformOwnFields(const tessarel::suite::entities::FieldTransform& transform)                  \
    {                                                                                                                \
        PARENT_CLASS::transformOwnFields(transform);                                                                 \
        tessarel::suite::entities::transformTable(fieldTable(), *this, transform);                                   \
    }                                                                                                                \
    const AcRxClass* CLASS_NAME::geometryStampClass() const                                                          \
    {                                                                                                                \
        return tessarel::suite::entities::kStampsGeometry<CLASS_NAME> ? desc() : nullptr;                            \
    }                                                                                                                \
    const AcRxClass* CLASS_NAME::declaredClass() const { return desc(); }

#define TESSAREL_KVENT_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DXF_NAME, VERSION)                                   \
    ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, 29, VERSION, 0, DXF_NAME, KvAcEntBase)                         \
    TESSAREL_KVENT_DEFINE_FILING_(CLASS_NAME, PARENT_CLASS, VERSION)

// A class whose own data nothing reads yet files only its version.
#define TESSAREL_KVENT_EMPTY_TABLE(CLASS_NAME)                                                                       \
    const tessarel::suite::entities::FieldTable<CLASS_NAME>& CLASS_NAME::fieldTable()                               \
    {                                                                                                                \
        static const tessarel::suite::entities::FieldTable<CLASS_NAME> table;                                      \
        return table;                                                                                                \
    }

// A class's static selection filter: GetFilterForX builds a one-item chain selecting the class's
// entity type name (answers 1), GetFilterNameForX gives that name.
#define TESSAREL_KVENT_DECLARE_FILTER(SUFFIX)                                                                        \
    static int GetFilterFor##SUFFIX(resbuf*& filter);                                                                \
    static const ACHAR* GetFilterNameFor##SUFFIX()

#define TESSAREL_KVENT_DEFINE_FILTER(CLASS_NAME, SUFFIX)                                                             \
    int CLASS_NAME::GetFilterFor##SUFFIX(resbuf*& filter)                                                            \
    {                                                                                                                \
        return tessarel::suite::entities::buildTypeFilter(CLASS_NAME::desc(), filter);                               \
    }                                                                                                                \
    const ACHAR* CLASS_NAME::GetFilterNameFor##SUFFIX() { return CLASS_NAME::desc()->dxfName(); }

// intersectWith of a member through its outline (GetBound), as that closed polyline answers it:
// a closed outline has no ends, so extending it changes nothing.
#define TESSAREL_KVENT_INTERSECT_BY_BOUND()                                                                          \
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,      \
                                    Adesk::GsMarker = 0, Adesk::GsMarker = 0) const override                         \
    {                                                                                                                \
        return intersectBound(other, intType, points);                                                               \
    }                                                                                                                \
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,              \
                                    AcGePoint3dArray& points, Adesk::GsMarker = 0,                                   \
                                    Adesk::GsMarker = 0) const override                                              \
    {                                                                                                                \
        return intersectBound(other, intType, points);                                                               \
    }

namespace tessarel::suite::entities {
// Whether the class's geometry stamp (AcDbEntity::geometryStamp) follows its geometry: every
// field its outline and extents read is written only through setters that assert a write, by
// filing or by transformBy. A class that hands out parts of itself to be changed in place says
// no, and is asked for its geometry again.
template <class T>
inline constexpr bool kStampsGeometry = true;

// A selection filter (group 0 = the class's DXF name); 1 when built, 0 for an unregistered class.
int buildTypeFilter(const AcRxClass* cls, resbuf*& filter);
} // namespace tessarel::suite::entities

class CKvAcEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CKvAcEntity);
    static const tessarel::suite::entities::FieldTable<CKvAcEntity>& fieldTable();

    CKvAcEntity();
    ~CKvAcEntity() override;

    // Component id; -1 when the entity belongs to no component.
    int GetComId() const;
    // The component id of the suite entity id names, as an open for read would give it, read
    // without opening (nothing is called meanwhile); false where that open would fail (no such
    // object, erased, held for write, or no suite entity).
    static bool ComIdOf(AcDbObjectId id, int& comId);
    // The geometry stamp of the entity id names (any entity) where its class follows the stamp,
    // as an open for read would show it, read without opening; 0 where that open would fail or
    // the class keeps no stamp.
    static std::uint64_t GeometryStampOf(AcDbObjectId id);
    // Answers 0 and keeps the old id for an id below -1 (no component has one) and for an id the
    // installed legality check rejects; -1 clears the id.
    int SetComId(int comId);
    int HasComId() const;
    // Whether the component still exists. The entity library cannot see the project, so the
    // project installs the check (SetComIdLegalCheck); without one every id from 0 is legal.
    int IsComIdLegal() const;
    static void SetComIdLegalCheck(std::function<bool(int)> check);
    // The type of the entity's component; -1 when it has none or the type is unknown. Entities
    // carry only the component id: the answer comes from the lookup the project installs
    // (SetComtypeLookup, component id -> type or -1); without one, -1.
    int GetComtype() const;
    static void SetComtypeLookup(std::function<int(int)> lookup);
    // An attribute of the entity's component: 1 with its value; 0, value untouched, when the
    // entity has no component or the lookup the project installs (SetComAttributeLookup:
    // component id, name -> value) has none.
    int GetComAttribute(const CString& name, CString& value) const;
    static void SetComAttributeLookup(std::function<bool(int, const CString&, CString&)> lookup);

    CString GetName() const;
    void SetName(const CString& name);

    // The outline polyline (closed for members); nonzero when the entity has one.
    virtual int GetBound(AcDbPolyline& poly) const;
    // GetBound's vertices without the polyline: 1 with them, 0 where GetBound answers 0, -1 where
    // the class makes its polyline another way, or is a class made outside the library (it may
    // answer GetBound its own way).
    int GetBoundVertices(tessarel::suite::entities::OutlineView& view) const
    {
        const AcRxClass* own = isA();
        return own && own == declaredClass() ? boundVertices(view) : -1;
    }
    // Refreshes what the entity derives from its own data (flags as the operation passes them);
    // answers 1.
    int UpdateFromDb(int flags);
    virtual int UpdateFromDbImp(int flags);
    // Asks for a redraw. The stand-in display draws from the database after each close, so this
    // only records the request (the count tells tests a redraw was asked for).
    void Invalidate();
    int GetInvalidateCount() const { return m_invalidated; }

    int Is3DModified() const;
    void Set3DModified(int modified);
    int IsMirror() const;
    void SetMirror(int mirror);
    // Nonzero when the member carries attributes of its own besides its component's.
    int IsPrivateAttr() const { return m_privateAttr; }
    void SetPrivateAttr(int isPrivate);

    // Places the label text offset to the left of the entity's reference point.
    virtual void InitTextPosition(double offset);
    AcGePoint3d GetTextPosition() const;
    void SetTextPosition(const AcGePoint3d& pt);

    // Own bottom and top elevation, mm.
    double GetDiBG() const;
    double GetDingBG() const;
    void SetDiBG(double bg);
    void SetDingBG(double bg);
    // The level of the storey the entity stands on, which members are compared by. A guess of
    // the stand-in: a drawing holds one storey of one level, so every entity answers 0 unless
    // one was set.
    int GetLevel() const { return m_level; }
    void SetLevel(int level);
    // Elevation mode: 0 the component's defaults; members give it a meaning of their own.
    int GetBGMode() const;
    void SetBGMode(int mode);
    // The entity's elevation record (null when it has none), read while the entity is open.
    const OdBGData* GetBGData() const;
    void SetBGData(std::unique_ptr<OdBGData> data);
    // Its elevation readings (kinds 1 and 2 of CEntBG).
    virtual void GetEntBG(CEntBG& bg) const;
    // How an area member's reference points stand to its thickness: bit 1 they give the bottom
    // face (the thickness lies above), bit 2 the top face (the thickness lies below). Members are
    // placed by their top face unless set otherwise.
    int GetBGModeProject() const { return m_bgModeProject; }
    void SetBGModeProject(int mode);

    // Type-modify flags: bits that tell the calculation what changed on the member since its
    // last analysis. Append sets the bits, Remove clears them. These marks, the 3D mark and the
    // private-attribute mark keep the geometry stamp: no outline reads them.
    int GetTypeModify() const { return m_typeModify; }
    void AppendTypeModify(int flags);
    void RemoveTypeModify(int flags);
    // The host member the entity is attached to (null when none).
    AcDbObjectId GetAttach() const { return m_attach; }
    void SetAttach(AcDbObjectId host);
    // The extension data (EntExDataManager.h); the writable form needs the entity open for write.
    const tessarel::suite::entities::EntExData& GetExData() const
    {
        return m_exData ? *m_exData : tessarel::suite::entities::EntExData::none();
    }
    tessarel::suite::entities::EntExData& ExData();

    // Copies what a calculation parameter takes of the entity into data: its component id and
    // type, and a point member's outline with its edge values. 0 for a null data.
    virtual int GetEntData(CKvEntityData* data) const;

    // The reference point of the label (the middle of the member by default).
    virtual AcGePoint3d GetRefPoint() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    // A copy of an entity of the same class: the common entity properties through the copy filer,
    // the library's own fields copied member by member (as filing them out and in would give).
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;

    // The library's own fields of every level, without the common entity properties; owned
    // objects (spans) and copies file through these.
    virtual Acad::ErrorStatus dwgOutOwnFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus dwgInOwnFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dxfOutOwnFields(AcDbDxfFiler* filer) const;
    virtual Acad::ErrorStatus dxfInOwnFields(AcDbDxfFiler* filer);
    virtual void transformOwnFields(const tessarel::suite::entities::FieldTransform& transform);
    // The own fields of every level from source, an entity of this object's class; false when a
    // field cannot be copied directly (the fields copied so far stay).
    virtual bool copyOwnFieldsFrom(const CKvAcEntity& source, const tessarel::suite::entities::IdCopy& ids);

protected:
    // The class whose members the library's macros declared (TESSAREL_KVENT_DECLARE_MEMBERS): the
    // entity's own class, unless that class was made outside the library.
    virtual const AcRxClass* declaredClass() const { return desc(); }
    // GetBoundVertices for the library's classes: -1 here. A class that answers GetBound its own
    // way answers this too, or -1.
    virtual int boundVertices(tessarel::suite::entities::OutlineView& view) const;
    // GetBound of a class whose outline is what its boundVertices answered (answered, view).
    static int boundPolyline(int answered, const tessarel::suite::entities::OutlineView& view, AcDbPolyline& poly);
    // The crossings of the outline with the other entity (TESSAREL_KVENT_INTERSECT_BY_BOUND);
    // eInvalidInput without an outline.
    Acad::ErrorStatus intersectBound(const AcDbEntity* other, AcDb::Intersect intType,
                                     AcGePoint3dArray& points) const;
    // Told after a mirroring transformation moved the fields, for what a table cannot say.
    virtual void onMirrored() {}
    // Draws the outline GetBound answers, as pline draws it. A class that answers GetBound its
    // own way draws that way here as well, or through this.
    virtual void drawBound(AcGiWorldDraw* draw) const;
    // What the entity draws besides its outline and label (centre lines, spans).
    virtual void drawDetails(AcGiWorldDraw* draw) const;
    // The label's text: the name.
    virtual CString GetLabelText() const;
    void drawLabel(AcGiWorldDraw* draw, const CString& text, const AcGePoint3d& at) const;

private:
    // Laid out without holes (the field table, not this order, is the filing order): every member
    // and bar of a floor is one of these.
    int m_comId = -1;
    int m_bgMode = 0;
    CString m_name;
    AcGePoint3d m_textPos;
    int m_3dModified = 0;
    int m_mirror = 0;
    int m_privateAttr = 0;
    int m_bgModeProject = 2;
    double m_diBG = 0.0;
    double m_dingBG = 0.0;
    std::unique_ptr<OdBGData> m_bgData;
    AcDbObjectId m_attach;
    // Made when first written or filed in: most members never get any, and read the empty one.
    std::unique_ptr<tessarel::suite::entities::EntExData> m_exData;
    int m_typeModify = 0;
    int m_level = 0;
    int m_invalidated = 0; // not filed
    bool m_textPlaced = false;
};

// Label text height in drawing units (mm), shared by every entity's drawing.
inline constexpr double kKvLabelHeight = 300.0;
