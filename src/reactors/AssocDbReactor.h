#pragma once
// The database reactor that keeps openings, footings, finishes, pits and beam groups in step.
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbObjectId.h"
#include "common/TessarelExport.h"

#include <unordered_set>

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

// One per process. It remembers the databases it was added to, so that deleting it never leaves
// a database holding a deleted reactor.
class AssocDbReactor : public AcDbDatabaseReactor {
public:
    ~AssocDbReactor() override;

    void objectAppended(const AcDbDatabase* db, const AcDbObject* object) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased = true) override;
    void goodbye(const AcDbDatabase* db) override;

    void AddTo(AcDbDatabase* db);
    void RemoveFrom(AcDbDatabase* db);

private:
    std::unordered_set<AcDbDatabase*> m_databases;
};

// Creates the reactor on the first call and adds it to the database when one is given (the same
// instance serves every database). Exported for the sibling modules that attach it.
extern "C" TESSAREL_EXPORT void AttachDbReactor(AcDbDatabase* database);
// Removes the reactor from the database (when both exist), then deletes the reactor when there
// is one. Unload passes no database.
extern "C" TESSAREL_EXPORT void DetachDbReactor(AcDbDatabase* database);
// The reactor while one exists, else null.
AssocDbReactor* GetAssocDbReactor();

// Objects an un-erase brought back although their component id is no longer legal; emptied
// after "u"/"undo".
AcDbObjectIdArray& RevivedOrphanIds();
// Every suite entity erased since the last "erase" ended.
AcDbObjectIdArray& ErasedEntityIds();

// The model-space entities of the class (or derived) of db in drawing order, erased ones and the
// excluded object left out; 1, or 0 when the model space cannot be walked.
int CollectEntities(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectId excluded, AcDbObjectIdArray& ids);
