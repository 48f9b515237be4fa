#include "cad/AcDbSymbolTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>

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

// What a look-up reads (the table's records, their names, classes and erased marks, the objects
// behind the ids) changes only where symbolsChanged() is called; until then the answers of recent
// look-ups stand. Appends, layer changes and drawing ask the same few names over and over, and a
// scan of the table per question cost more than the work around it.
struct KeptAnswer {
    std::uint64_t stamp = 0; // the answer stands while symbolStamp has this value
    std::uint64_t table = 0; // the table id's ticket
    std::size_t length = 0;
    bool includeErased = false;
    std::wstring name;
    AcDbObjectId record;
};

// A question has one place, chosen by its table, its name's length and three of its letters;
// the question asked last there keeps it.
struct KeptAnswers {
    static constexpr int kPlaceBits = 6;
    std::array<KeptAnswer, std::size_t(1) << kPlaceBits> places;

    static std::size_t placeOf(std::uint64_t table, const wchar_t* name, std::size_t length, bool includeErased)
    {
        std::uint64_t h = table * 0x9E3779B97F4A7C15ull ^ (length * 2 + includeErased) * 0xC2B2AE3D27D4EB4Full;
        if (length > 0)
            h ^= static_cast<std::uint64_t>(name[0]) * 0x165667B19E3779F9ull ^
                 static_cast<std::uint64_t>(name[length / 2]) * 0x94D049BB133111EBull ^
                 static_cast<std::uint64_t>(name[length - 1]) * 0x27D4EB2F165667C5ull;
        return static_cast<std::size_t>(h >> (64 - kPlaceBits));
    }
};

// Never destroyed: databases that outlive the other statics still look names up.
KeptAnswers& keptAnswers()
{
    static auto* kept = new KeptAnswers;
    return *kept;
}

AcDbObjectId scan(const AcDbObjectId& tableId, const wchar_t* name, bool includeErased)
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

AcDbObjectId lookUp(const AcDbObjectId& tableId, const wchar_t* name, bool includeErased)
{
    const auto table = static_cast<std::uint64_t>(tableId.asOldId());
    if (table == 0 || !name)
        return AcDbObjectId();
    const std::size_t length = std::wcslen(name);
    KeptAnswer& place = keptAnswers().places[KeptAnswers::placeOf(table, name, length, includeErased)];
    if (place.stamp == symbolStamp && place.table == table && place.length == length &&
        place.includeErased == includeErased && std::wmemcmp(place.name.data(), name, length) == 0)
        return place.record;
    const AcDbObjectId found = scan(tableId, name, includeErased);
    place.stamp = symbolStamp;
    place.table = table;
    place.length = length;
    place.includeErased = includeErased;
    place.name.assign(name, length);
    place.record = found;
    return found;
}

} // namespace

std::uint64_t symbolStamp = 1;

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
    tessarel::cad::symbolsChanged();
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
    tessarel::cad::symbolsChanged();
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
    tessarel::cad::symbolsChanged();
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
    tessarel::cad::symbolsChanged();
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
