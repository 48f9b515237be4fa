#pragma once
// The steps shared by opening, closing, erasing, appending and undoing objects.
#include "cad/AcadErrorStatus.h"
#include <cstdint>
#include <string>

#include "cad/AcDb.h"
#include "win32/DiagnosticLog.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;
class AcDbObjectId;

namespace tessarel::cad {

struct DatabaseState;
struct UndoGroup;

enum class ObjectEvent { OpenedForModify, Modified, Erased, Appended, Unappended, Reappended, Goodbye };

// The firing of one event, and its trace line. Defined in Notify.cpp for every event.
template <ObjectEvent Event>
void fire(AcDbObject* object, bool flag);
[[gnu::cold, gnu::noinline]] void traceFiring(const AcDbObject* object, ObjectEvent event, bool flag);

// Tells the object's transient reactors, then its persistent reactors, then its database's
// reactors (objectAppended, objectModified, ...) of the event. flag is the erasing flag. The event
// is picked where it is raised: every write open and close notifies.
template <ObjectEvent Event>
void notify(AcDbObject* object, bool flag = true)
{
    if (diag::verbose())
        traceFiring(object, Event, flag);
    fire<Event>(object, flag);
}
// To be called after a change to a transient or database reactor list: a firing that finds no
// change since it began knows each reactor it set out to tell is still listed.
extern std::uint64_t reactorListStamp;
inline void reactorListsChanged() { ++reactorListStamp; }

// Undo recording in the group that claims the object (see claimingGroup): its first write open
// there copies it; an append is noted.
void recordWriteOpen(UndoGroup& group, AcDbObject* object);
void recordAppend(UndoGroup& group, AcDbStub* stub);

// Adds an object in no database to db with a new handle, owned by owner, open for write and noted
// as new (for undo too). The caller puts it into its container, then announces it.
Acad::ErrorStatus addToDatabase(AcDbDatabase* db, AcDbObject* object, const AcDbObjectId& owner,
                                AcDbObjectId& id);
// Tells the reactors that object was appended.
void announceAppended(AcDbObject* object);

// Keeps slot pointing at its database until letGoDatabase, or null once the database is
// deleted: for the platform's own holders of a drawing for a while (a command's undo group),
// which are no database reactors, so that the object events of the drawing are not fired to them.
void holdDatabase(AcDbDatabase*& slot);
void letGoDatabase(AcDbDatabase*& slot);

// The record of the name in a symbol table, found without opening anything (null when none or
// erased).
AcDbObjectId findRecord(const AcDbObjectId& tableId, const wchar_t* name);
bool sameSymbolName(const wchar_t* a, const wchar_t* b);
// To be called after a change to anything findRecord reads: a table's record list, a record's
// name or erased mark, the object an id's stub holds, or the release of a stub. Look-ups answered
// since the last call are asked afresh.
extern std::uint64_t symbolStamp;
inline void symbolsChanged() { ++symbolStamp; }

// The database an entity's layer and linetype names are looked up in: its own, or the working
// one for an entity in none.
AcDbDatabase* lookupDatabase(const AcDbEntity* entity);

// Trace text for an object: "CLASS HANDLE".
std::string describe(const AcDbObject* object);
// Traces a step on an object: the step's words, then describe(object). Out of line and cold, so
// that the opens, closes and firings that call it only while tracing keep their own paths short.
[[gnu::cold, gnu::noinline]] void traceStep(const char* step, const AcDbObject* object);

} // namespace tessarel::cad
