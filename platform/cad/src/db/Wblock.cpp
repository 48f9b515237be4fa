// Copying entities into another database: the copies are made empty in the output first, so that
// references among the copied objects can be pointed at the copies while they are filed in.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AdsRb.h"
#include "cad/ValueListFiler.h"
#include "db/AcDbStub.h"
#include "db/DbInternal.h"
#include "win32/DiagnosticLog.h"

using tessarel::cad::ObjectAccess;

// Only the block's list of entities changes here; wblock sets the copy's owner itself, and the two
// must agree.
void ObjectAccess::appendEntityId(AcDbBlockTableRecord* block, AcDbObjectId entityId)
{
    block->entities_.append(entityId);
}

namespace {

// The objects to copy: each listed entity, its extension dictionary, and what the dictionaries own.
void collect(AcDbObjectId id, std::vector<AcDbObjectId>& order, std::unordered_set<const AcDbStub*>& seen)
{
    const AcDbStub* stub = id.stub();
    // A stub already in seen stops the walk, so an entity listed twice is copied once and
    // dictionaries that refer to each other cannot recurse forever.
    if (!stub || !stub->object || stub->erased || !seen.insert(stub).second)
        return;
    order.push_back(id);
    collect(stub->object->extensionDictionary(), order, seen);
    if (const auto* dictionary = AcDbDictionary::cast(stub->object))
        for (const auto& [key, entry] : dictionary->entries())
            collect(entry, order, seen);
}

// On success the table keeps the record and it is closed here. On failure the record is still the
// caller's, which is why add deletes it.
template <class Table, class Record>
Acad::ErrorStatus addNamedRecord(AcDbObjectId tableId, Record* record)
{
    Table* table = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(table, tableId, AcDb::kForWrite);
    if (es != Acad::eOk)
        return es;
    es = table->add(record);
    // The table is closed before the result is looked at, so a refused record does not leave it
    // open for write.
    table->close();
    if (es == Acad::eOk)
        record->close();
    return es;
}

// A null linetype leaves the target layer with the linetype it already has.
void copyLayerSettings(AcDbLayerTableRecord* to, const AcDbLayerTableRecord* from, AcDbObjectId linetype)
{
    to->setColor(from->color());
    to->setIsOff(from->isOff());
    to->setIsFrozen(from->isFrozen());
    to->setIsLocked(from->isLocked());
    if (!linetype.isNull())
        to->setLinetypeObjectId(linetype);
}

// Brings the named records that copied objects depend on from the source into the output. A record
// is matched by name, and one the output already has is kept, except that kDrcReplace overwrites a
// layer's settings.
class RecordCopier {
public:
    RecordCopier(AcDbDatabase* source, AcDbDatabase* output, AcDb::DuplicateRecordCloning drc)
        : source_(source), output_(output), drc_(drc) {}

    // Answers the output's id for the name, whether the record was there before or is made now,
    // and a null id when the source has no such linetype or the new one is refused.
    AcDbObjectId linetype(const std::wstring& name)
    {
        AcDbObjectId have = tessarel::cad::findRecord(output_->linetypeTableId(), name.c_str());
        if (!have.isNull())
            return have;
        const auto* from = recordIn<AcDbLinetypeTableRecord>(source_->linetypeTableId(), name);
        if (!from)
            return AcDbObjectId();
        auto* record = new AcDbLinetypeTableRecord;
        record->setName(from->name().c_str());
        record->setComments(from->comments());
        return add<AcDbLinetypeTable>(output_->linetypeTableId(), record);
    }

    void layer(const std::wstring& name)
    {
        const auto* from = recordIn<AcDbLayerTableRecord>(source_->layerTableId(), name);
        if (!from)
            return;
        std::wstring linetypeName;
        if (const auto* lt = recordIn<AcDbLinetypeTableRecord>(from->linetypeObjectId()))
            linetypeName = lt->name();
        // A layer has to point at a linetype of its own database, so the linetype is brought over
        // first and the output's id is used. This happens even when the output's layer is then
        // left unchanged.
        AcDbObjectId linetypeId = linetypeName.empty() ? AcDbObjectId() : linetype(linetypeName);
        AcDbObjectId have = tessarel::cad::findRecord(output_->layerTableId(), name.c_str());
        if (have.isNull()) {
            // The settings are made while the record is still outside the table, because add
            // closes it.
            auto* record = new AcDbLayerTableRecord;
            record->setName(from->name().c_str());
            copyLayerSettings(record, from, linetypeId);
            add<AcDbLayerTable>(output_->layerTableId(), record);
        } else if (drc_ == AcDb::kDrcReplace) {
            AcDbLayerTableRecord* record = nullptr;
            if (acdbOpenObject(record, have, AcDb::kForWrite) == Acad::eOk) {
                copyLayerSettings(record, from, linetypeId);
                record->close();
            }
        }
    }

    // Registers the application names found in the copy's extended data. The table is searched
    // again for each name, so one that occurs twice in the chain is added the first time and found
    // the second.
    void regApps(const AcDbObject* copy)
    {
        for (const resbuf* rb = ObjectAccess::xdataChain(copy); rb; rb = rb->rbnext) {
            if (rb->restype != 1001 || !rb->resval.rstring ||
                !tessarel::cad::findRecord(output_->regAppTableId(), rb->resval.rstring).isNull())
                continue;
            auto* record = new AcDbRegAppTableRecord;
            record->setName(rb->resval.rstring);
            add<AcDbRegAppTable>(output_->regAppTableId(), record);
        }
    }

private:
    // Answers a pointer borrowed from the stub without opening the object, so the caller must not
    // close or delete it.
    template <class R>
    static const R* recordIn(AcDbObjectId id)
    {
        return id.stub() ? R::cast(id.stub()->object) : nullptr;
    }
    template <class R>
    static const R* recordIn(AcDbObjectId tableId, const std::wstring& name)
    {
        return recordIn<R>(tessarel::cad::findRecord(tableId, name.c_str()));
    }
    template <class Table, class Record>
    static AcDbObjectId add(AcDbObjectId tableId, Record* record)
    {
        if (addNamedRecord<Table>(tableId, record) != Acad::eOk) {
            delete record;
            return AcDbObjectId();
        }
        return record->objectId();
    }

    AcDbDatabase* source_;
    AcDbDatabase* output_;
    AcDb::DuplicateRecordCloning drc_;
};

} // namespace

// Works in passes: check the ids, gather the objects, make empty copies, file the contents across,
// then announce the copies. An object that cannot be copied is logged and skipped, and the call
// still answers eOk.
Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase* output, const AcDbObjectIdArray& ids, const AcGePoint3d&,
                                       AcDb::DuplicateRecordCloning drc)
{
    if (!output || output == this)
        return Acad::eInvalidInput;
    // Every id is checked before anything is made, so one bad id refuses the whole call with the
    // output untouched.
    for (const AcDbObjectId& id : ids) {
        if (id.isNull())
            return Acad::eNullObjectId;
        if (id.database() != this)
            return Acad::eWrongDatabase;
        if (id.isErased())
            return Acad::eWasErased;
        if (!AcDbEntity::cast(id.stub()->object))
            return Acad::eNotAnEntity;
    }
    std::vector<AcDbObjectId> order;
    std::unordered_set<const AcDbStub*> seen;
    for (const AcDbObjectId& id : ids)
        collect(id, order, seen);

    // The space stays open for write through the filing loop, since entities are appended to it
    // there.
    AcDbBlockTableRecord* space = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(space, output->currentSpaceId(), AcDb::kForWrite); es != Acad::eOk)
        return es;

    // Empty copies first: every reference among the copied objects has its target's id.
    std::unordered_map<std::uint64_t, AcDbObjectId> copies;
    // Runs parallel to order: a copy that failed leaves a null, so made[i] still belongs to
    // order[i].
    std::vector<AcDbObject*> made;
    for (const AcDbObjectId& id : order) {
        const AcRxClass* cls = id.objectClass();
        auto* copy = AcDbObject::cast(cls ? cls->create() : nullptr);
        AcDbObjectId copyId;
        if (!copy || tessarel::cad::addToDatabase(output, copy, AcDbObjectId(), copyId) != Acad::eOk) {
            tessarel::diag::write("wblock: " + tessarel::cad::describe(id.stub()->object) + " cannot be copied");
            delete copy;
            made.push_back(nullptr);
            continue;
        }
        // Keyed by the source handle, because that is what resolve is given when a reference is
        // read back.
        copies[id.handle().value()] = copyId;
        made.push_back(copy);
    }
    // A handle outside the copied set gives a null id, so no reference resolved here leads back
    // into the source database.
    auto resolve = [&copies](AcDbHandle handle) {
        auto it = copies.find(handle.value());
        return it == copies.end() ? AcDbObjectId() : it->second;
    };

    RecordCopier records(this, output, drc);
    for (std::size_t i = 0; i < order.size(); ++i) {
        AcDbObject* copy = made[i];
        if (!copy)
            continue;
        const AcDbObject* original = order[i].stub()->object;
        tessarel::cad::ValueListFiler out(AcDb::kWblockCloneFiler);
        AcDbObject* reader = nullptr;
        // The original is filed out through its own pointer whether or not this open succeeds; the
        // flag only decides whether there is something to close.
        bool opened = acdbOpenAcDbObject(reader, order[i], AcDb::kForRead) == Acad::eOk;
        // The records an entity names must be in the output before the copy is filed in.
        if (const auto* entity = AcDbEntity::cast(original)) {
            records.layer(entity->layer());
            records.linetype(entity->linetype());
        }
        original->dwgOutFields(&out);
        if (opened)
            reader->close();
        // The values filed out are moved into a second filer, which turns each source handle into
        // the copy's id through resolve.
        tessarel::cad::ValueListFiler in(out.takeValues(), AcDb::kWblockCloneFiler, resolve);
        copy->dwgInFields(&in);

        // Reactors that were not copied have become null ids by now and are dropped from the list.
        AcDbObjectIdArray reactors;
        for (const AcDbObjectId& r : copy->persistentReactorIds())
            if (!r.isNull())
                reactors.append(r);
        ObjectAccess::setPersistentReactors(copy, reactors);
        // An extension dictionary finds its entity's copy as owner. An entity drawn straight in a
        // block finds none, as the block record is not copied, and goes into the output's current
        // space.
        AcDbObjectId owner = resolve(original->ownerId().handle());
        if (auto* entity = AcDbEntity::cast(copy); entity && owner.isNull()) {
            owner = space->objectId();
            ObjectAccess::appendEntityId(space, copy->objectId());
        }
        ObjectAccess::setOwner(copy, owner);
        records.regApps(copy);
    }
    // Announcing waits until every copy has its contents and owner, so a listener that follows a
    // reference to another copy does not find it still empty.
    space->close();
    for (AcDbObject* copy : made) {
        if (!copy)
            continue;
        tessarel::cad::announceAppended(copy);
        copy->close();
    }
    return Acad::eOk;
}
