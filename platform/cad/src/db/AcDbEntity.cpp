/*
 * Holds the properties common to drawn entities (layer, linetype, color index, visibility) and the
 * base answers for drawing, extents, transforms, intersections and grips. Layer and linetype are
 * stored as names, so the id getters search the database's tables again on each call. A setter
 * taking a name resolves it to an id and hands over to the overload taking an id, which checks the
 * record and stores its name. An entity without a database uses the working one; if there is none
 * either, the name is stored unchecked. The property setters first assert write access through
 * assertWriteKeepsGeometry.
 */
#include "cad/AcDbEntity.h"

#include <atomic>
#include <cwchar>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "db/AcDbStub.h"
#include "db/DbInternal.h"

// The filing of the common properties is defined with the filers (src/filer).
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

AcDbDatabase* tessarel::cad::lookupDatabase(const AcDbEntity* entity)
{
    // The result can still be null when there is no working database, so callers test it before
    // reaching for a table.
    return entity->database() ? entity->database() : acdbHostApplicationServices()->workingDatabase();
}

namespace {

// The record of that class behind an id: one class test, the record class being a symbol
// table record's.
template <class Record>
const Record* recordOf(AcDbObjectId id)
{
    // An id without a stub yields null, which the setters treat as invalid input together with a
    // record of the wrong class.
    const AcDbStub* stub = id.stub();
    return stub ? Record::cast(stub->object) : nullptr;
}

constexpr const ACHAR* kByLayer = L"ByLayer";

// Stamps of every entity of the process; 0 is never given out.
std::uint64_t nextGeometryStamp()
{
    // The atomic counter gives concurrent callers different stamps. Relaxed order is enough
    // because only uniqueness matters, not the order of other memory. The first call fetches 0 and
    // returns 1.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The default is kept as an empty name (see linetype()).
void storeLinetype(std::wstring& slot, const ACHAR* name)
{
    // Only this exact spelling clears the slot; other text is stored as given.
    if (std::wcscmp(name, kByLayer) == 0)
        slot.clear();
    else
        slot = name;
}

} // namespace

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

std::uint64_t AcDbEntity::geometryStamp() const
{
    // The stamp is drawn on first request, so entities nobody asks about use none. Later calls
    // return the same number for as long as the field is not 0.
    if (geometryStamp_ == 0)
        geometryStamp_ = nextGeometryStamp();
    return geometryStamp_;
}

const AcRxClass* AcDbEntity::geometryStampClass() const { return nullptr; }

const ACHAR* AcDbEntity::layer() const
{
    assertReadEnabled();
    return layerName_.c_str();
}

AcDbObjectId AcDbEntity::layerId() const
{
    assertReadEnabled();
    AcDbDatabase* db = tessarel::cad::lookupDatabase(this);
    // A null id means either no database to search or no layer of that name in it.
    return db ? tessarel::cad::findRecord(db->layerTableId(), layerName_.c_str()) : AcDbObjectId();
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, bool, bool allowHiddenLayer)
{
    assertWriteKeepsGeometry();
    if (!layerName || !*layerName)
        return Acad::eInvalidInput;
    AcDbDatabase* db = tessarel::cad::lookupDatabase(this);
    // With no table to check against, a name is accepted as it is and allowHiddenLayer plays no
    // part.
    if (!db) {
        layerName_ = layerName;
        return Acad::eOk;
    }
    AcDbObjectId id = tessarel::cad::findRecord(db->layerTableId(), layerName);
    if (id.isNull())
        return Acad::eKeyNotFound;
    // Going through the id applies the hidden-layer test and stores the name as the record spells
    // it, not as the caller typed it.
    return setLayer(id, true, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool, bool allowHiddenLayer)
{
    assertWriteKeepsGeometry();
    const auto* layer = recordOf<AcDbLayerTableRecord>(layerId);
    // The erased test is separate because an erased record can still have its object behind the
    // id.
    if (!layer || layerId.isErased())
        return Acad::eInvalidInput;
    if (layer->isHidden() && !allowHiddenLayer)
        return Acad::eInvalidInput;
    layerName_ = layer->name();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool)
{
    assertWriteKeepsGeometry();
    // 0 to 256 are accepted; 257 is refused and the previous index stays.
    if (color > 256)
        return Acad::eInvalidInput;
    colorIndex_ = color;
    return Acad::eOk;
}

const ACHAR* AcDbEntity::linetype() const
{
    assertReadEnabled();
    return linetypeName_.empty() ? kByLayer : linetypeName_.c_str();
}

AcDbObjectId AcDbEntity::linetypeId() const
{
    assertReadEnabled();
    AcDbDatabase* db = tessarel::cad::lookupDatabase(this);
    // The name comes from linetype(), not from the field, so an empty field is looked up as
    // ByLayer.
    return db ? tessarel::cad::findRecord(db->linetypeTableId(), linetype()) : AcDbObjectId();
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* linetypeName, bool)
{
    assertWriteKeepsGeometry();
    if (!linetypeName || !*linetypeName)
        return Acad::eInvalidInput;
    AcDbDatabase* db = tessarel::cad::lookupDatabase(this);
    if (!db) {
        storeLinetype(linetypeName_, linetypeName);
        return Acad::eOk;
    }
    AcDbObjectId id = tessarel::cad::findRecord(db->linetypeTableId(), linetypeName);
    if (id.isNull())
        return Acad::eKeyNotFound;
    // The overload taking an id stores the record's own name and turns ByLayer back into the empty
    // name.
    return setLinetype(id);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, bool)
{
    assertWriteKeepsGeometry();
    const auto* linetype = recordOf<AcDbLinetypeTableRecord>(linetypeId);
    if (!linetype || linetypeId.isErased())
        return Acad::eInvalidInput;
    storeLinetype(linetypeName_, linetype->name().c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool)
{
    assertWriteKeepsGeometry();
    visibility_ = visibility;
    return Acad::eOk;
}

Adesk::Boolean AcDbEntity::worldDraw(AcGiWorldDraw* worldDraw)
{
    // Read access is asserted here once, before the drawing itself is left to subWorldDraw; the
    // base version draws nothing and returns true.
    assertReadEnabled();
    return subWorldDraw(worldDraw);
}

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                            Adesk::GsMarker) const
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                            Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const
{
    // Having no grip points counts as success, and the caller's arrays are left as they were.
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&)
{
    return Acad::eNotApplicable;
}

void AcDbEntity::list() const { assertReadEnabled(); }

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(entity, id, mode, openErased);
}
