#include "cad/AcDbSymbolTable.h"

#include <cwctype>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbFiler.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AdsRb.h"
#include "db/AcDbStub.h"
#include "db/DbInternal.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)

namespace tessarel::cad {

bool sameSymbolName(const wchar_t* a, const wchar_t* b)
{
    if (!a || !b)
        return false;
    // Equal characters need no case mapping; most names looked up are spelt as stored.
    for (; *a && *b; ++a, ++b)
        if (*a != *b && std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b)))
            return false;
    return *a == *b;
}

namespace {
AcDbObjectId lookUp(const AcDbObjectId& tableId, const wchar_t* name, bool includeErased)
{
    AcDbStub* stub = tableId.stub();
    auto* table = stub ? AcDbSymbolTable::cast(stub->object) : nullptr;
    if (!table || !name)
        return AcDbObjectId();
    // Each record's stub read once, an erased one passed over before its class is asked.
    for (const AcDbObjectId& id : table->recordIds()) {
        const AcDbStub* recordStub = id.stub();
        if (!recordStub || (!includeErased && recordStub->erased))
            continue;
        auto* record = AcDbSymbolTableRecord::cast(recordStub->object);
        if (record && sameSymbolName(record->name().c_str(), name))
            return id;
    }
    return AcDbObjectId();
}
} // namespace

AcDbObjectId findRecord(const AcDbObjectId& tableId, const wchar_t* name) { return lookUp(tableId, name, false); }

} // namespace tessarel::cad

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& recordId, bool getErasedRecord) const
{
    assertReadEnabled();
    recordId = tessarel::cad::lookUp(objectId(), name, getErasedRecord);
    return recordId.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                         bool openErasedRecord) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErasedRecord);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErasedRecord) : es;
}

bool AcDbSymbolTable::has(const ACHAR* name) const
{
    return !tessarel::cad::findRecord(objectId(), name).isNull();
}

bool AcDbSymbolTable::has(AcDbObjectId recordId) const { return !recordId.isErased() && records_.contains(recordId); }

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record)
{
    if (!record)
        return Acad::eNullObjectPointer;
    if (!database())
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (record->database())
        return Acad::eAlreadyInDb;
    if (record->name().empty())
        return Acad::eInvalidSymbolTableName;
    if (has(record->name().c_str()))
        return Acad::eDuplicateRecordName;
    Acad::ErrorStatus es = tessarel::cad::addToDatabase(database(), record, objectId(), recordId);
    if (es != Acad::eOk)
        return es;
    records_.append(recordId);
    if (auto* layer = AcDbLayerTableRecord::cast(record); layer && layer->linetypeObjectId().isNull())
        layer->setLinetypeObjectId(database()->continuousLinetype());
    tessarel::cad::announceAppended(record);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    assertReadEnabled();
    iterator = new AcDbSymbolTableIterator(records_, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeInt32(records_.length());
    for (const AcDbObjectId& id : records_)
        filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    std::int32_t count = 0;
    filer->readInt32(&count);
    records_.removeAll();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        records_.append(id);
    }
    return filer->filerStatus();
}

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const
{
    assertReadEnabled();
    name = name_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(ACHAR*& name) const
{
    assertReadEnabled();
    acutNewString(name_.c_str(), name);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name)
{
    assertWriteEnabled();
    if (!name || !*name)
        return Acad::eInvalidSymbolTableName;
    AcDbObjectId other = tessarel::cad::findRecord(ownerId(), name);
    if (!other.isNull() && other != objectId())
        return Acad::eDuplicateRecordName;
    name_ = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeString(name_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readString(name_);
    return filer->filerStatus();
}

// Iterator ---------------------------------------------------------------------------------------

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbObjectIdArray& ids, bool atBeginning, bool skipDeleted)
    : ids_(ids)
{
    start(atBeginning, skipDeleted);
}

AcDbSymbolTableIterator::~AcDbSymbolTableIterator() = default;

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    index_ = atBeginning ? 0 : ids_.length() - 1;
    skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const { return index_ < 0 || index_ >= ids_.length(); }

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    if (done())
        return;
    index_ += forward ? 1 : -1;
    skip(forward, skipDeleted);
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted)
{
    while (skipDeleted && !done() && ids_[index_].isErased())
        index_ += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    id = ids_[index_];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getRecordId(id);
    return es == Acad::eOk ? acdbOpenObject(record, id, mode, openErasedRecord) : es;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id)
{
    int i = ids_.find(id);
    if (i < 0)
        return Acad::eKeyNotFound;
    index_ = i;
    return Acad::eOk;
}
