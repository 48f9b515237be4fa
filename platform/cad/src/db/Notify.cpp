// Firing of notifications. The order, for every event: the object's transient reactors (in the
// order added), then its persistent reactors (each opened for notify unless it is open for write
// already; erased ones skipped), then the database's reactors. A reactor removed by an earlier
// one during the same firing is not called.
#include <algorithm>
#include <array>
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

template <class R>
void tellObjectReactor(R* r, AcDbObject* object, ObjectEvent event, bool flag)
{
    switch (event) {
    case ObjectEvent::OpenedForModify: r->openedForModify(object); break;
    case ObjectEvent::Modified: r->modified(object); break;
    case ObjectEvent::Erased: r->erased(object, flag); break;
    case ObjectEvent::Appended: break; // object reactors have no appended notification
    case ObjectEvent::Unappended: r->unappended(object); break;
    case ObjectEvent::Reappended: r->reappended(object); break;
    case ObjectEvent::Goodbye: r->goodbye(object); break;
    }
}

void tellDatabaseReactor(AcDbDatabaseReactor* r, const AcDbDatabase* db, AcDbObject* object, ObjectEvent event,
                         bool flag)
{
    switch (event) {
    case ObjectEvent::OpenedForModify: r->objectOpenedForModify(db, object); break;
    case ObjectEvent::Modified: r->objectModified(db, object); break;
    case ObjectEvent::Erased: r->objectErased(db, object, flag); break;
    case ObjectEvent::Appended: r->objectAppended(db, object); break;
    case ObjectEvent::Unappended: r->objectUnAppended(db, object); break;
    case ObjectEvent::Reappended: r->objectReAppended(db, object); break;
    case ObjectEvent::Goodbye: break;
    }
}

template <class T>
bool stillIn(const std::vector<T*>& live, T* r)
{
    return std::find(live.begin(), live.end(), r) != live.end();
}

} // namespace

std::string describe(const AcDbObject* object)
{
    if (!object)
        return "(null)";
    const AcRxClass* cls = object->isA();
    wchar_t handle[17];
    object->handle().getIntoAsciiBuffer(handle);
    return (cls ? toUtf8(cls->name()) : std::string("?")) + " " + toUtf8(handle);
}

void notify(AcDbObject* object, ObjectEvent event, bool flag)
{
    if (diag::verbose())
        diag::trace(std::string("reactors ") + eventName(event) + (event == ObjectEvent::Erased && !flag ? "(false) " : " ") +
                    describe(object));

    // Lists are copied before firing (a reactor may change them); most objects have none.
    const std::vector<AcDbObjectReactor*>& live = ObjectAccess::transientReactors(object);
    if (!live.empty())
        for (AcDbObjectReactor* r : std::vector<AcDbObjectReactor*>(live))
            if (stillIn(live, r))
                tellObjectReactor(r, object, event, flag);

    AcDbObjectIdArray persistent;
    if (!object->persistentReactorIds().isEmpty())
        persistent = object->persistentReactorIds();
    for (const AcDbObjectId& id : persistent) {
        AcDbStub* stub = id.stub();
        if (!stub || !stub->object || stub->erased || stub->object == object)
            continue;
        AcDbObject* reactor = stub->object;
        bool openAlready = reactor->isWriteEnabled();
        if (!openAlready)
            ObjectAccess::beginNotify(reactor);
        tellObjectReactor(reactor, object, event, flag);
        if (!openAlready)
            ObjectAccess::endNotify(reactor);
    }

    if (AcDbDatabase* db = object->database()) {
        const std::vector<AcDbDatabaseReactor*>& reactors = stateOf(db).reactors;
        // A drawing has a few database reactors (its index among them) and fires for every
        // write: their copy sits on the stack unless there are many.
        constexpr std::size_t kFew = 8;
        if (reactors.size() <= kFew) {
            std::array<AcDbDatabaseReactor*, kFew> few;
            const std::size_t count = reactors.size();
            std::copy(reactors.begin(), reactors.end(), few.begin());
            for (std::size_t i = 0; i < count; ++i)
                if (stillIn(reactors, few[i]))
                    tellDatabaseReactor(few[i], db, object, event, flag);
        } else {
            for (AcDbDatabaseReactor* r : std::vector<AcDbDatabaseReactor*>(reactors))
                if (stillIn(reactors, r))
                    tellDatabaseReactor(r, db, object, event, flag);
        }
    }
}

} // namespace tessarel::cad
