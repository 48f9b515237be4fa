#include "cad/AcDbBlockTable.h"

#include <cwchar>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbFiler.h"
#include "db/DbInternal.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, 0, 0, 0, TABLE, ACAD)
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, BLOCK_RECORD, ACAD)

AcDbBlockTable::AcDbBlockTable() = default;
AcDbBlockTable::~AcDbBlockTable() = default;

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErasedRecord) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErasedRecord);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErasedRecord) : es;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity)
{
    if (!entity)
        return Acad::eNullEntityPointer;
    if (!database())
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (entity->database())
        return Acad::eAlreadyInDb;
    Acad::ErrorStatus es = tessarel::cad::addToDatabase(database(), entity, objectId(), entityId);
    if (es != Acad::eOk)
        return es;
    entities_.append(entityId);
    // A layer or linetype named before the entity had a database is looked up now; a name the
    // database does not know falls back to layer "0" / by layer.
    if (tessarel::cad::findRecord(database()->layerTableId(), entity->layer()).isNull())
        entity->setLayer(database()->layerZero());
    // By layer already: the fallback would leave the linetype as it is, found or not.
    const ACHAR* linetype = entity->linetype();
    if (std::wcscmp(linetype, L"ByLayer") != 0 &&
        tessarel::cad::findRecord(database()->linetypeTableId(), linetype).isNull())
        entity->setLinetype(database()->byLayerLinetype());
    tessarel::cad::announceAppended(entity);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    assertReadEnabled();
    iterator = new AcDbBlockTableRecordIterator(entities_, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeInt32(entities_.length());
    for (const AcDbObjectId& id : entities_)
        filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk)
        return es;
    std::int32_t count = 0;
    filer->readInt32(&count);
    entities_.removeAll();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        entities_.append(id);
    }
    return filer->filerStatus();
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbObjectIdArray& ids, bool atBeginning,
                                                           bool skipDeleted)
    : ids_(ids)
{
    start(atBeginning, skipDeleted);
}

AcDbBlockTableRecordIterator::~AcDbBlockTableRecordIterator() = default;

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted)
{
    index_ = atBeginning ? 0 : ids_.length() - 1;
    skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const { return index_ < 0 || index_ >= ids_.length(); }

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    index_ += forward ? 1 : -1;
    skip(forward, skipDeleted);
}

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted)
{
    while (skipDeleted && !done() && ids_[index_].isErased())
        index_ += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const
{
    if (done())
        return Acad::eInvalidIndex;
    entityId = ids_[index_];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getEntityId(id);
    return es == Acad::eOk ? acdbOpenObject(entity, id, mode, openErasedEntity) : es;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id)
{
    int i = ids_.find(id);
    if (i < 0)
        return Acad::eKeyNotFound;
    index_ = i;
    return Acad::eOk;
}
