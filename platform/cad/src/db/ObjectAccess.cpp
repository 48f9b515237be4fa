#include "cad/AcDbObjectAccess.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "cad/AdsRb.h"
#include "cad/FiledValuePacking.h"
#include "cad/ValueListFiler.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "db/DbInternal.h"
#include "db/ObjectContents.h"
#include "cad/PackingFiler.h"
#include "win32/DiagnosticLog.h"

namespace tessarel::cad {

ObjectAccess::Contents::~Contents()
{
    if (xdata)
        acutRelRb(xdata);
}

namespace {

Acad::ErrorStatus fileInWhole(AcDbObject* object, AcDbDwgFiler* filer) { return object->dwgInFields(filer); }

// Reads filed values into object, their handles as ids of db.
Acad::ErrorStatus fileInValues(AcDbObject* object, FiledValues values, AcDbDatabase* db,
                               ObjectAccess::FilingIn fileIn)
{
    ValueListFiler in(std::move(values), AcDb::kCopyFiler, [db](AcDbHandle handle) {
        AcDbObjectId id;
        if (db)
            db->getAcDbObjectId(id, false, handle);
        return id;
    });
    return fileIn(object, &in);
}

} // namespace

// The object's own fields, whatever the filing of the base does with a copy filer; xdata is taken
// over.
void ObjectAccess::takeOwnFields(AcDbObject* object, resbuf* xdata, AcDbObjectIdArray&& reactors,
                                 AcDbObjectId dictionary)
{
    acutRelRb(object->xdata_);
    object->xdata_ = xdata;
    if (object->reactors_ || !reactors.isEmpty()) // an object without reactors keeps holding none
        object->reactors().persistent = std::move(reactors);
    object->extensionDictionary_ = dictionary;
}

Acad::ErrorStatus ObjectAccess::contentsOf(const AcDbObject* object, Contents& contents, PackedBytes& values)
{
    const std::size_t start = values.size();
    PackingFiler out(values);
    if (Acad::ErrorStatus es = object->dwgOutFields(&out); es != Acad::eOk) {
        values.truncate(start);
        return es;
    }
    contents.cls = object->isA();
    acutRelRb(contents.xdata);
    contents.xdata = copyRbChain(object->xdata_);
    contents.persistentReactors = object->persistentReactorIds();
    contents.extensionDictionary = object->extensionDictionary_;
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::copyFiledPart(AcDbObject* object, const AcDbObject* source, FilingOut fileOut,
                                              FilingIn fileIn)
{
    // What restoreContents(contentsOf(source)) gives, the values handed over as they were filed.
    ValueListFiler out(AcDb::kCopyFiler);
    if (Acad::ErrorStatus es = fileOut(source, &out); es != Acad::eOk)
        return es;
    if (object->isA() != source->isA())
        return Acad::eNotThatKindOfClass;
    resbuf* xdata = copyRbChain(source->xdata_);
    AcDbObjectIdArray reactors = source->persistentReactorIds();
    const AcDbObjectId dictionary = source->extensionDictionary_;
    // Ids are filed as handles: they are looked up in whichever of the two is in a database.
    AcDbDatabase* db = source->database() ? source->database() : object->database();
    if (Acad::ErrorStatus es = fileInValues(object, out.takeValues(), db, fileIn); es != Acad::eOk) {
        acutRelRb(xdata);
        return es;
    }
    takeOwnFields(object, xdata, std::move(reactors), dictionary);
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::copyEntityPart(AcDbEntity* object, const AcDbEntity* source)
{
    // The checks of copyFiledPart in its order. Filing out and in cannot fail here, and what it
    // reads into the object's own part (reactors, dictionary, extended data) is replaced below.
    source->assertReadEnabled();
    if (object->isA() != source->isA())
        return Acad::eNotThatKindOfClass;
    object->assertWriteEnabled();
    object->setLayer(source->layer());
    object->setLinetype(source->linetype());
    object->setColorIndex(source->colorIndex());
    object->setVisibility(source->visibility() != AcDb::kVisible ? AcDb::kInvisible : AcDb::kVisible);
    takeOwnFields(object, copyRbChain(source->xdata_), AcDbObjectIdArray(source->persistentReactorIds()),
                  source->extensionDictionary_);
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::restoreContents(AcDbObject* object, Contents&& contents, std::string_view values)
{
    if (object->isA() != contents.cls)
        return Acad::eNotThatKindOfClass;
    const bool wasWriter = object->writer_;
    object->writer_ = true;
    const Acad::ErrorStatus es =
        fileInValues(object, unpackFiledValues(values), object->database(), fileInWhole);
    object->writer_ = wasWriter;
    if (es != Acad::eOk)
        return es;
    takeOwnFields(object, contents.xdata, std::move(contents.persistentReactors), contents.extensionDictionary);
    contents.xdata = nullptr;
    return Acad::eOk;
}

std::size_t ObjectAccess::liveStubCount() { return tessarel::cad::liveStubCount(); }

void ObjectAccess::setStub(AcDbObject* object, AcDbStub* stub) { object->stub_ = stub; }

void ObjectAccess::beginNewObject(AcDbObject* object)
{
    object->readers_ = object->notifiers_ = 0;
    object->writer_ = true;
    object->newInThisOpen_ = true;
    object->erasedInThisOpen_ = false;
}

void ObjectAccess::notifyModified(AcDbObject* object)
{
    ++object->readers_;
    ++object->ownModifiedNotices_;
    notify<ObjectEvent::Modified>(object);
    --object->ownModifiedNotices_;
    // A reactor that upgraded and then closed gave the read back; one that left it open for
    // write keeps the write.
    if (object->readers_ > 0)
        --object->readers_;
}

Acad::ErrorStatus ObjectAccess::attachObject(AcDbDatabase* db, AcDbObject* object, AcDbHandle handle,
                                             AcDbObjectId& id)
{
    if (!db || !object || handle.isNull())
        return Acad::eInvalidInput;
    if (object->stub_)
        return Acad::eAlreadyInDb;
    DatabaseState& state = stateOf(db);
    AcDbStub* stub = nullptr;
    if (AcDbStub* held = state.stubs.find(handle.value())) {
        if (held->object)
            return Acad::eHandleInUse;
        stub = held;
    } else {
        stub = state.newStub(db, handle.value());
    }
    stub->object = object;
    object->stub_ = stub;
    symbolsChanged();
    if (handle.value() >= state.handseed)
        state.handseed = handle.value() + 1;
    id = AcDbObjectId(stub);
    return Acad::eOk;
}

void ObjectAccess::setHandseed(AcDbDatabase* db, AcDbHandle seed) { stateOf(db).handseed = seed.value(); }

void ObjectAccess::setOwner(AcDbObject* object, AcDbObjectId owner) { object->owner_ = owner; }

void ObjectAccess::setErased(AcDbObjectId id, bool erased)
{
    if (id.stub())
        id.stub()->erased = erased;
    symbolsChanged();
}

void ObjectAccess::setExtensionDictionary(AcDbObject* object, AcDbObjectId dictionary)
{
    object->extensionDictionary_ = dictionary;
}

void ObjectAccess::setXDataUnchecked(AcDbObject* object, const resbuf* xdata)
{
    acutRelRb(object->xdata_);
    object->xdata_ = copyRbChain(xdata);
}

const resbuf* ObjectAccess::xdataChain(const AcDbObject* object) { return object->xdata_; }

void ObjectAccess::setPersistentReactors(AcDbObject* object, const AcDbObjectIdArray& reactors)
{
    if (object->reactors_ || !reactors.isEmpty())
        object->reactors().persistent = reactors;
}

AcDbObjectIdArray& ObjectAccess::persistentReactorList(AcDbObject* object) { return object->reactors().persistent; }

ObjectAccess::RootIds ObjectAccess::rootIds(const AcDbDatabase* db) { return stateOf(db).roots; }

void ObjectAccess::setRootIds(AcDbDatabase* db, const RootIds& ids)
{
    DatabaseState& state = stateOf(db);
    state.roots = ids;
    state.clayer.setNull();
}

void ObjectAccess::setFilename(AcDbDatabase* db, const wchar_t* fileName)
{
    stateOf(db).fileName = fileName ? fileName : L"";
}

} // namespace tessarel::cad
