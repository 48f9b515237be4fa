#pragma once
// The platform's own access to object and database internals, for the code that rebuilds a
// database from a file (it sets handles, owners and extended data as they were saved, without
// the checks and notifications of the public calls). Not for module code.
#include <cstddef>
#include <string_view>
#include <vector>

#include "cad/AcDb.h"
#include "cad/AcadErrorStatus.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectId.h"
#include "cad/AdsDefs.h"

class AcDbDatabase;
class AcDbBlockTableRecord;
class AcDbDwgFiler;
class AcDbEntity;
class AcDbGroup;
class AcDbObjectReactor;
class AcDbStub;
class AcRxClass;

namespace tessarel::cad {

struct DatabaseState;
class PackedBytes;

struct ObjectAccess {
    // Puts a new object (in no database) into db under handle, which must be unused; the object
    // is closed afterwards. An id made by getAcDbObjectId(createIfNotFound) for the handle is
    // reused. No notifications.
    static Acad::ErrorStatus attachObject(AcDbDatabase* db, AcDbObject* object, AcDbHandle handle,
                                          AcDbObjectId& id);
    static void setHandseed(AcDbDatabase* db, AcDbHandle seed);
    static void setOwner(AcDbObject* object, AcDbObjectId owner);
    static void setErased(AcDbObjectId id, bool erased);
    static void setExtensionDictionary(AcDbObject* object, AcDbObjectId dictionary);
    // Takes a copy of the chain; no registered-application check.
    static void setXDataUnchecked(AcDbObject* object, const resbuf* xdata);
    // The whole extended data chain as held (not a copy; null when none).
    static const resbuf* xdataChain(const AcDbObject* object);
    static void setPersistentReactors(AcDbObject* object, const AcDbObjectIdArray& reactors);
    // For look-ups that only read and call nothing meanwhile: the object an open for read of id
    // (as cls, when given) would give, with the status that open answers, without opening it.
    // None of its members that assert an open may be called on it. Inline: the searches of whole
    // floors ask it for every member they meet.
    static Acad::ErrorStatus readable(AcDbObjectId id, const AcRxClass* cls, const AcDbObject*& object)
    {
        AcDbObject* found = nullptr;
        Acad::ErrorStatus es = objectToOpen(id, false, cls, found);
        if (es == Acad::eOk && found->writer_)
            es = Acad::eWasOpenForWrite; // as the open for read answers
        if (es == Acad::eOk)
            object = found;
        return es;
    }
    // A group's members that are not erased, in order: what allEntityIds gives, for a group read
    // as above.
    static int liveMembers(const AcDbGroup* group, AcDbObjectIdArray& ids);
    // The persistent reactor list itself, changed in place (no notifications).
    static AcDbObjectIdArray& persistentReactorList(AcDbObject* object);
    // The database's root objects, as a loaded file names them. Order: block table, layer
    // table, linetype table, regapp table, named-object dictionary.
    struct RootIds {
        AcDbObjectId blockTable, layerTable, linetypeTable, regAppTable, namedObjects;
    };
    static RootIds rootIds(const AcDbDatabase* db);
    static void setRootIds(AcDbDatabase* db, const RootIds& ids);
    static void setFilename(AcDbDatabase* db, const wchar_t* fileName);
    // Deletes every object and id of the database (before reading a file into it).
    static void clear(AcDbDatabase* db);
    // How many id stubs are in use in the process, for every database together.
    static std::size_t liveStubCount();

    // The open-state steps behind acdbOpenAcDbObject and close (platform code only).
    static Acad::ErrorStatus open(AcDbObject* object, AcDb::OpenMode mode);
    static AcDbStub* stub(const AcDbObject* object);
    static void setStub(AcDbObject* object, AcDbStub* stub);
    static void beginNewObject(AcDbObject* object);
    // Tells the reactors of a modification while the object can be read but not written: a
    // reactor may upgradeOpen the notified object, write and close (or downgradeOpen) it, which
    // gives the read back and raises no further modified notification.
    static void notifyModified(AcDbObject* object);
    static void beginNotify(AcDbObject* object);
    static void endNotify(AcDbObject* object);
    static const std::vector<AcDbObjectReactor*>& transientReactors(const AcDbObject* object);
    // Whether the object ever held a reactor of its own (its lists, once made, are kept).
    static bool hasReactorLists(const AcDbObject* object);
    static DatabaseState& state(const AcDbDatabase* db);
    static void setGroupName(AcDbGroup* group, const wchar_t* name);
    // Puts an entity already in the block's database at the end of the block's drawing order.
    static void appendEntityId(AcDbBlockTableRecord* block, AcDbObjectId entityId);
    // An object's filed values (ids as handles), packed onto the end of `values`, with its
    // extended data, persistent reactors and extension dictionary in contents: what an undo keeps
    // of an object before its first write. A filing that fails leaves `values` as it was.
    struct Contents;
    static Acad::ErrorStatus contentsOf(const AcDbObject* object, Contents& contents, PackedBytes& values);
    // A copy through the filing given (the whole filing, or the part a class that copies its own
    // members directly leaves to its base): what `out` files of source, read into object by `in`,
    // with the extended data, persistent reactors and extension dictionary a whole copy gives.
    using FilingOut = Acad::ErrorStatus (*)(const AcDbObject*, AcDbDwgFiler*);
    using FilingIn = Acad::ErrorStatus (*)(AcDbObject*, AcDbDwgFiler*);
    static Acad::ErrorStatus copyFiledPart(AcDbObject* object, const AcDbObject* source, FilingOut out, FilingIn in);
    // What copyFiledPart gives with AcDbEntity's own filing, without filing: the common properties
    // go through the setters that filing in calls (a name the target's tables lack keeps its own),
    // the extended data, persistent reactors and extension dictionary are taken over.
    static Acad::ErrorStatus copyEntityPart(AcDbEntity* object, const AcDbEntity* source);
    // Gives object back the contents it had (same class), their handles read as ids of its
    // database, as an undo does, whether or not it is open for write.
    // `values` are the bytes contentsOf packed of it.
    static Acad::ErrorStatus restoreContents(AcDbObject* object, Contents&& contents, std::string_view values);

private:
    [[gnu::noinline]] static Acad::ErrorStatus openForWrite(AcDbObject* object);
    static void takeOwnFields(AcDbObject* object, resbuf* xdata, AcDbObjectIdArray&& reactors, AcDbObjectId dictionary);
};

} // namespace tessarel::cad
