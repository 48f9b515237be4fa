#include "cad/AcDbDatabase.h"

#include <algorithm>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbRegAppTable.h"
#include "db/DatabaseState.h"
#include "db/DbInternal.h"
#include "win32/DiagnosticLog.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace tessarel::cad {

AcDbStub* DatabaseState::newStub(AcDbDatabase* db, std::uint64_t handle)
{
    StubPtr stub = acquireStub();
    stub->database = db;
    stub->handle = AcDbHandle(handle);
    AcDbStub* raw = stub.get();
    stubs.insert(handle, std::move(stub));
    return raw;
}

Acad::ErrorStatus addToDatabase(AcDbDatabase* db, AcDbObject* object, const AcDbObjectId& owner, AcDbObjectId& id)
{
    if (!db || !object)
        return Acad::eNullObjectPointer;
    if (object->database())
        return Acad::eAlreadyInDb;
    DatabaseState& state = stateOf(db);
    AcDbStub* stub = state.newStub(db, state.handseed++);
    stub->object = object;
    ObjectAccess::setStub(object, stub);
    ObjectAccess::setOwner(object, owner);
    ObjectAccess::beginNewObject(object);
    if (UndoGroup* group = claimingGroup(stub))
        recordAppend(*group, stub);
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

void announceAppended(AcDbObject* object)
{
    if (diag::verbose())
        traceStep("append ", object);
    notify<ObjectEvent::Appended>(object);
}

void holdDatabase(AcDbDatabase*& slot)
{
    if (slot)
        stateOf(slot).holders.push_back(&slot);
}

void letGoDatabase(AcDbDatabase*& slot)
{
    if (!slot)
        return;
    std::vector<AcDbDatabase**>& holders = stateOf(slot).holders;
    holders.erase(std::remove(holders.begin(), holders.end(), &slot), holders.end());
}

namespace {

void deleteObjects(DatabaseState& state)
{
    for (auto& [handle, stub] : state.stubs) {
        if (AcDbObject* object = stub->object) {
            ObjectAccess::setStub(object, nullptr);
            stub->object = nullptr;
            delete object;
        }
    }
}

// Ids outlive their database: the stubs go back to the pool, whose tickets make an id held too
// long read as erased instead of pointing at freed memory.
void releaseStubs(DatabaseState& state)
{
    state.stubs.clear();
}

unsigned long long nextSerial()
{
    static unsigned long long serial = 0;
    return ++serial;
}

template <class Table, class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, const wchar_t* name, Record* record)
{
    record->setName(name);
    Table* table = nullptr;
    AcDbObjectId id;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) == Acad::eOk) {
        table->add(id, record);
        record->close();
        table->close();
    }
    return id;
}

template <class T>
AcDbObjectId addRoot(AcDbDatabase* db, T* object)
{
    AcDbObjectId id;
    addToDatabase(db, object, AcDbObjectId(), id);
    object->close();
    return id;
}

} // namespace
} // namespace tessarel::cad

using namespace tessarel::cad;

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : state_(std::make_unique<DatabaseState>())
{
    state_->serial = nextSerial();
    if (!buildDefaultDrawing)
        return;
    ObjectAccess::RootIds& roots = state_->roots;
    roots.blockTable = addRoot(this, new AcDbBlockTable);
    roots.layerTable = addRoot(this, new AcDbLayerTable);
    roots.linetypeTable = addRoot(this, new AcDbLinetypeTable);
    roots.regAppTable = addRoot(this, new AcDbRegAppTable);
    roots.namedObjects = addRoot(this, new AcDbDictionary);

    auto* solid = new AcDbLinetypeTableRecord;
    solid->setComments(L"Solid line");
    addRecord<AcDbLinetypeTable>(roots.linetypeTable, L"ByBlock", new AcDbLinetypeTableRecord);
    addRecord<AcDbLinetypeTable>(roots.linetypeTable, L"ByLayer", new AcDbLinetypeTableRecord);
    AcDbObjectId continuous = addRecord<AcDbLinetypeTable>(roots.linetypeTable, L"Continuous", solid);

    auto* zero = new AcDbLayerTableRecord;
    AcCmColor white;
    white.setColorIndex(7);
    zero->setColor(white);
    zero->setLinetypeObjectId(continuous);
    addRecord<AcDbLayerTable>(roots.layerTable, L"0", zero);

    addRecord<AcDbBlockTable>(roots.blockTable, ACDB_MODEL_SPACE, new AcDbBlockTableRecord);
    addRecord<AcDbBlockTable>(roots.blockTable, ACDB_PAPER_SPACE, new AcDbBlockTableRecord);
    addRecord<AcDbRegAppTable>(roots.regAppTable, L"ACAD", new AcDbRegAppTableRecord);

    AcDbDictionary* nod = nullptr;
    if (acdbOpenObject(nod, roots.namedObjects, AcDb::kForWrite) == Acad::eOk) {
        auto* groups = new AcDbDictionary;
        AcDbObjectId groupsId;
        if (nod->setAt(L"ACAD_GROUP", groups, groupsId) == Acad::eOk)
            groups->close();
        else
            delete groups;
        nod->close();
    }
}

AcDbDatabase::~AcDbDatabase()
{
    for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(state_->reactors))
        r->goodbye(this);
    for (AcDbDatabase** holder : state_->holders)
        *holder = nullptr;
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state_->undoGroups.clear();
    deleteObjects(*state_);
    releaseStubs(*state_);
}

void tessarel::cad::ObjectAccess::clear(AcDbDatabase* db)
{
    DatabaseState& state = *db->state_;
    state.undoGroups.clear();
    state.undoDepth = 0;
    deleteObjects(state);
    releaseStubs(state);
    state.handseed = 1;
    state.roots = RootIds{};
    state.clayer.setNull();
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object)
{
    Acad::ErrorStatus es = addToDatabase(this, object, AcDbObjectId(), id);
    if (es == Acad::eOk)
        announceAppended(object);
    return es;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object)
{
    AcDbObjectId id;
    return addAcDbObject(id, object);
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                int)
{
    id.setNull();
    if (handle.isNull())
        return Acad::eNullHandle;
    if (AcDbStub* stub = state_->stubs.find(handle.value())) {
        id = AcDbObjectId(stub);
        return Acad::eOk;
    }
    if (!createIfNotFound)
        return Acad::eUnknownHandle;
    id = AcDbObjectId(state_->newStub(this, handle.value()));
    if (handle.value() >= state_->handseed)
        state_->handseed = handle.value() + 1;
    return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(state_->handseed); }

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, state_->roots.blockTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, state_->roots.layerTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, state_->roots.linetypeTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode)
{
    return acdbOpenObject(table, state_->roots.regAppTable, mode);
}
Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode)
{
    return acdbOpenObject(dictionary, state_->roots.namedObjects, mode);
}
Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode)
{
    return acdbOpenObject(dictionary, groupDictionaryId(), mode);
}

AcDbObjectId AcDbDatabase::blockTableId() const { return state_->roots.blockTable; }
AcDbObjectId AcDbDatabase::layerTableId() const { return state_->roots.layerTable; }
AcDbObjectId AcDbDatabase::linetypeTableId() const { return state_->roots.linetypeTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return state_->roots.regAppTable; }
AcDbObjectId AcDbDatabase::namedObjectsDictionaryId() const { return state_->roots.namedObjects; }

AcDbObjectId AcDbDatabase::groupDictionaryId() const
{
    AcDbStub* stub = state_->roots.namedObjects.stub();
    auto* nod = stub ? AcDbDictionary::cast(stub->object) : nullptr;
    // The first live entry of the key, as the dictionary's own look-up finds it: every group made
    // asks for the group dictionary.
    AcDbObjectId id;
    if (!nod || nod->idAt(L"ACAD_GROUP", id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

AcDbObjectId AcDbDatabase::currentSpaceId() const { return modelSpaceId(); }
AcDbObjectId AcDbDatabase::modelSpaceId() const
{
    DatabaseState::KeptRecord& kept = state_->modelSpace;
    if (kept.stamp != symbolStamp || kept.table != state_->roots.blockTable) {
        kept.record = findRecord(state_->roots.blockTable, ACDB_MODEL_SPACE);
        kept.table = state_->roots.blockTable;
        kept.stamp = symbolStamp;
    }
    return kept.record;
}
AcDbObjectId AcDbDatabase::layerZero() const { return findRecord(state_->roots.layerTable, L"0"); }
AcDbObjectId AcDbDatabase::continuousLinetype() const { return findRecord(state_->roots.linetypeTable, L"Continuous"); }
AcDbObjectId AcDbDatabase::byLayerLinetype() const { return findRecord(state_->roots.linetypeTable, L"ByLayer"); }
AcDbObjectId AcDbDatabase::byBlockLinetype() const { return findRecord(state_->roots.linetypeTable, L"ByBlock"); }

AcDbObjectId AcDbDatabase::clayer() const { return state_->clayer.isValid() ? state_->clayer : layerZero(); }

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId)
{
    if (!layerId.isValid() || layerId.database() != this || !AcDbLayerTableRecord::cast(layerId.stub()->object))
        return Acad::eInvalidInput;
    state_->clayer = layerId;
    return Acad::eOk;
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const
{
    auto& reactors = state_->reactors;
    if (reactor && std::find(reactors.begin(), reactors.end(), reactor) == reactors.end()) {
        reactors.push_back(reactor);
        reactorListsChanged();
    }
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const
{
    auto& reactors = state_->reactors;
    reactors.erase(std::remove(reactors.begin(), reactors.end(), reactor), reactors.end());
    reactorListsChanged();
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const
{
    fileName = state_->fileName.c_str();
    return Acad::eOk;
}

unsigned long long AcDbDatabase::serialNumber() const { return state_->serial; }
