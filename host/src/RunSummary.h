#pragma once
// What a run did, written at its end on standard error: the entities of the floor's drawing it
// added, changed and erased, by class, and the project tables and files it wrote.
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbObjectId.h"
#include "cad/FiledValue.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class AcDbDatabase;

namespace tessarel::host {

// Watches the drawing from construction on. An entity the drawing had is filed once, as it
// opens for its first change; only the entities the run touched are looked at again, once, by
// countEntities.
class RunSummary : public AcDbDatabaseReactor {
public:
    explicit RunSummary(AcDbDatabase* database);
    ~RunSummary() override;
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    // Counts what the run did to the entities and stops watching; call while the drawing is open.
    void countEntities();
    // The summary, one line a kind of change: the entities as counted, then the tables and files.
    std::string text(const std::vector<std::string>& tables, const std::vector<std::string>& files) const;

    void objectAppended(const AcDbDatabase* db, const AcDbObject* object) override;
    void objectUnAppended(const AcDbDatabase* db, const AcDbObject* object) override;
    void objectReAppended(const AcDbDatabase* db, const AcDbObject* object) override;
    void objectOpenedForModify(const AcDbDatabase* db, const AcDbObject* object) override;
    void goodbye(const AcDbDatabase* db) override;

private:
    struct Touched {
        std::string kind;
        bool added = false;
        bool unappended = false;
        cad::FiledValues before; // an entity the drawing had: its fields before the run changed it
    };
    // The record of an entity; null for objects that are no entity.
    Touched* touch(const AcDbObject* object);

    AcDbDatabase* database_;
    std::unordered_map<AcDbObjectId, Touched> touched_;
    std::map<std::string, int> added_, changed_, erased_;
};

} // namespace tessarel::host
