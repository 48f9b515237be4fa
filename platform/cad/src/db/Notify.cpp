// Firing of notifications. The order, for every event: the object's transient reactors (in the
// order added), then its persistent reactors (each opened for notify unless it is open for write
// already; erased ones skipped), then the database's reactors. A reactor removed by an earlier
// one during the same firing is not called.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbObjectReactor.h"
#include "db/AcDbStub.h"
#include "db/DatabaseState.h"
#include "db/DbInternal.h"
#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

namespace tessarel::cad {

std::uint64_t reactorListStamp = 0;

namespace {

const char* eventName(ObjectEvent event)
{
    switch (event) {
    case ObjectEvent::OpenedForModify: return "openedForModify";
    case ObjectEvent::Modified: return "modified";
    case ObjectEvent::Erased: return "erased";
    case ObjectEvent::Appended: return "appended";
    case ObjectEvent::Unappended: return "unappended";
    case ObjectEvent::Reappended: return "reappended";
    case ObjectEvent::Goodbye: return "goodbye";
    }
    return "";
}

// The event is a template argument: a notification picks its event once, not once a reactor.
template <ObjectEvent Event, class R>
void tellObjectReactor(R* r, AcDbObject* object, bool flag)
{
    if constexpr (Event == ObjectEvent::OpenedForModify)
        r->openedForModify(object);
    else if constexpr (Event == ObjectEvent::Modified)
        r->modified(object);
    else if constexpr (Event == ObjectEvent::Erased)
        r->erased(object, flag);
    else if constexpr (Event == ObjectEvent::Unappended)
        r->unappended(object);
    else if constexpr (Event == ObjectEvent::Reappended)
        r->reappended(object);
    else if constexpr (Event == ObjectEvent::Goodbye)
        r->goodbye(object);
    // object reactors have no appended notification
}

template <ObjectEvent Event>
void tellDatabaseReactor(AcDbDatabaseReactor* r, const AcDbDatabase* db, AcDbObject* object, bool flag)
{
    if constexpr (Event == ObjectEvent::OpenedForModify)
        r->objectOpenedForModify(db, object);
    else if constexpr (Event == ObjectEvent::Modified)
        r->objectModified(db, object);
    else if constexpr (Event == ObjectEvent::Erased)
        r->objectErased(db, object, flag);
    else if constexpr (Event == ObjectEvent::Appended)
        r->objectAppended(db, object);
    else if constexpr (Event == ObjectEvent::Unappended)
        r->objectUnAppended(db, object);
    else if constexpr (Event == ObjectEvent::Reappended)
        r->objectReAppended(db, object);
    // database reactors have no goodbye notification
}

template <class T>
bool stillIn(const std::vector<T*>& live, T* r)
{
    return std::find(live.begin(), live.end(), r) != live.end();
}

// Calls each for every item as the list was on entry: the list is copied first (a reactor may
// change it), on the stack when short: every notification of a drawing goes through here.
template <class T, class Each>
void forEachOfCopy(const T* items, std::size_t count, Each each)
{
    constexpr std::size_t kShort = 8;
    if (count == 0)
        return; // most objects have no reactors of their own
    if (count <= 2) {
        // The usual lists (a group, the database's reactors), copied without a library call.
        const T first = items[0];
        if (count == 1) {
            each(first);
            return;
        }
        const T second = items[1];
        each(first);
        each(second);
        return;
    }
    if (count <= kShort) {
        T copy[kShort];
        for (std::size_t i = 0; i < count; ++i)
            copy[i] = items[i];
        for (std::size_t i = 0; i < count; ++i)
            each(copy[i]);
        return;
    }
    const std::vector<T> copy(items, items + count);
    for (const T& item : copy)
        each(item);
}

// Calls tell for each reactor of live as it was on entry that is still in live when its turn
// comes.
template <class T, class Tell>
void tellEachStillIn(const std::vector<T*>& live, Tell tell)
{
    const std::uint64_t stamp = reactorListStamp;
    forEachOfCopy(live.data(), live.size(), [&](T* r) {
        if (reactorListStamp == stamp || stillIn(live, r))
            tell(r);
    });
}

} // namespace

// The notify steps on objects, beside the firing that calls them for every object told.
void ObjectAccess::beginNotify(AcDbObject* object) { ++object->notifiers_; }
void ObjectAccess::endNotify(AcDbObject* object)
{
    if (object->notifiers_ > 0)
        --object->notifiers_;
}

namespace {
constinit const std::vector<AcDbObjectReactor*> noTransientReactors;
}

const std::vector<AcDbObjectReactor*>& ObjectAccess::transientReactors(const AcDbObject* object)
{
    return object->reactors_ ? object->reactors_->transient : noTransientReactors;
}

std::string describe(const AcDbObject* object)
{
    if (!object)
        return "(null)";
    const AcRxClass* cls = object->isA();
    wchar_t handle[17];
    object->handle().getIntoAsciiBuffer(handle);
    return (cls ? toUtf8(cls->name()) : std::string("?")) + " " + toUtf8(handle);
}

void traceStep(const char* step, const AcDbObject* object) { diag::trace(step + describe(object)); }

void traceFiring(const AcDbObject* object, ObjectEvent event, bool flag)
{
    diag::trace(std::string("reactors ") + eventName(event) + (event == ObjectEvent::Erased && !flag ? "(false) " : " ") +
                describe(object));
}

namespace {

// The database's reactors when there are several, each as the list is when its turn comes.
template <ObjectEvent Event>
[[gnu::noinline]] void tellSeveralDatabaseReactors(const std::vector<AcDbDatabaseReactor*>& reactors,
                                                   const AcDbDatabase* db, AcDbObject* object, bool flag)
{
    tellEachStillIn(reactors, [&](AcDbDatabaseReactor* r) { tellDatabaseReactor<Event>(r, db, object, flag); });
}

// The database's reactors. A lone one is told straight away: nothing runs before its turn to take
// it off the list. Made in place in both firings below.
template <ObjectEvent Event>
[[gnu::always_inline]] inline void fireDatabaseReactors(AcDbObject* object, bool flag)
{
    AcDbDatabase* db = object->database();
    if (!db)
        return;
    const std::vector<AcDbDatabaseReactor*>& reactors = stateOf(db).reactors;
    if (reactors.size() == 1)
        tellDatabaseReactor<Event>(reactors.front(), db, object, flag);
    else if (!reactors.empty())
        tellSeveralDatabaseReactors<Event>(reactors, db, object, flag);
}

// Every reactor of an object that has reactors of its own: its transient ones, then its
// persistent ones, then the database's.
template <ObjectEvent Event>
[[gnu::noinline]] void fireWithOwnReactors(AcDbObject* object, bool flag)
{
    tellEachStillIn(ObjectAccess::transientReactors(object),
                    [&](AcDbObjectReactor* r) { tellObjectReactor<Event>(r, object, flag); });

    const AcDbObjectIdArray& persistent = object->persistentReactorIds();
    forEachOfCopy(persistent.asArrayPtr(), static_cast<std::size_t>(persistent.length()), [&](const AcDbObjectId& id) {
        AcDbStub* stub = id.stub();
        if (!stub || !stub->object || stub->erased || stub->object == object)
            return;
        AcDbObject* reactor = stub->object;
        bool openAlready = reactor->isWriteEnabled();
        if (!openAlready)
            ObjectAccess::beginNotify(reactor);
        tellObjectReactor<Event>(reactor, object, flag);
        if (!openAlready)
            ObjectAccess::endNotify(reactor);
    });

    fireDatabaseReactors<Event>(object, flag);
}

} // namespace

// One for each event: each stays as short as its own event needs. Most objects have no reactor
// of their own, and their database has one: that firing is made in a few steps, in place, and
// every other firing is handed on whole, so that it saves no registers for them.
template <ObjectEvent Event>
void fire(AcDbObject* object, bool flag)
{
    if (ObjectAccess::hasReactorLists(object))
        return fireWithOwnReactors<Event>(object, flag);
    fireDatabaseReactors<Event>(object, flag);
}

template void fire<ObjectEvent::OpenedForModify>(AcDbObject*, bool);
template void fire<ObjectEvent::Modified>(AcDbObject*, bool);
template void fire<ObjectEvent::Erased>(AcDbObject*, bool);
template void fire<ObjectEvent::Appended>(AcDbObject*, bool);
template void fire<ObjectEvent::Unappended>(AcDbObject*, bool);
template void fire<ObjectEvent::Reappended>(AcDbObject*, bool);
template void fire<ObjectEvent::Goodbye>(AcDbObject*, bool);

} // namespace tessarel::cad
