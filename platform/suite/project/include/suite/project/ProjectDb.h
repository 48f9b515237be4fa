#pragma once
// The project database: a project is a folder holding "project.db" (SQLite). Every value reaches
// SQLite through bound parameters only. Components, their attributes, the layer settings, the work
// segments and the current floor and component are read from memory, kept in step by every write
// made here.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "suite/project/ProjectRecords.h"

struct sqlite3;

namespace tessarel::suite {

class ProjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProjectDb {
public:
    static constexpr int kSchemaVersion = 4;
    static constexpr const char* kFileName = "project.db";

    // Opens an existing project; throws ProjectError (and writes nothing) when the folder holds no
    // project database, the file is not one, or its schema is newer than this build knows. An
    // older schema is brought up to this build's in one transaction.
    static std::unique_ptr<ProjectDb> open(const std::filesystem::path& folder);
    // Creates a new project in the folder (made when missing); throws when one exists there.
    static std::unique_ptr<ProjectDb> create(const std::filesystem::path& folder);

    ~ProjectDb();
    ProjectDb(const ProjectDb&) = delete;
    ProjectDb& operator=(const ProjectDb&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    int schemaVersion() const;
    // Moves on every write, and differs between any two projects of the process: whoever keeps
    // what it derived from the project compares it to know whether that still holds.
    std::uint64_t dataGeneration() const;
    // The tables a row was inserted into, updated or deleted from since the project opened, by
    // name (what a transaction later took back included; SQLite does not report a table emptied
    // whole by a DELETE without a WHERE clause).
    std::vector<std::string> tablesWritten() const;

    // Floors.
    int addFloor(const FloorRecord& floor);
    std::optional<FloorRecord> floor(int floorId) const;
    std::vector<FloorRecord> floors() const; // by order, then id
    // Components.
    int addComponent(const ComponentRecord& component);
    // A component with its attributes and vector parameters, in one transaction.
    int addComponent(const ComponentRecord& component,
                     const std::vector<AttributeRecord>& attributes,
                     const std::vector<VectorParmRecord>& vectorParms = {});
    std::optional<ComponentRecord> component(int comId) const;
    std::vector<ComponentRecord> components() const; // by id
    // The same without a copy, valid until the next write; null when unknown.
    const ComponentRecord* findComponent(int comId) const;
    // Copies a component with its attributes and vector parameters; -1 when the source is unknown.
    int copyComponent(int comId, int type, int floorId, const std::wstring& name);
    // Removes the component with its attributes and vector parameters; false when unknown. The
    // current component, when it was this one, becomes none.
    bool removeComponent(int comId);
    void setComponentRemark(int comId, const std::wstring& remark);
    // The lowest id of a component of that name, type and floor (index components_name_type_floor).
    std::optional<int> findComponentByName(const std::wstring& name, int type, int floorId) const;
    // The ids of the components of a type, ascending (index components_type).
    std::vector<int> componentIdsOfType(int type) const;

    // Component attributes, in groups; the empty group holds the component's own attributes.
    std::optional<std::wstring> attribute(int comId, const std::wstring& group,
                                          const std::wstring& name) const;
    // The attribute in the first group that has it, the own attributes first.
    std::optional<std::wstring> attributeAnyGroup(int comId, const std::wstring& name) const;
    // The same without a copy, valid until the next write; null when no group has it.
    const std::wstring* findAttribute(int comId, const std::wstring& name) const;
    // The attributes of a group, in the order they were first written.
    std::vector<std::pair<std::wstring, std::wstring>> attributes(int comId,
                                                                  const std::wstring& group) const;
    // Writes the value; an attribute already stored keeps its invalid-value message.
    void setAttribute(int comId, const std::wstring& group, const std::wstring& name,
                      const std::wstring& value);
    // Writes the value and the invalid-value message of each row, in one transaction.
    void setAttributeRows(int comId, const std::vector<AttributeRecord>& rows);
    // Every attribute of the component, the own ones first, then by group, each group in the
    // order its attributes were first written.
    std::vector<AttributeRecord> allAttributes(int comId) const;
    // Writes the attributes in one transaction: all of them, or on an error none.
    void setAttributes(int comId, const std::vector<AttributeRecord>& attributes);

    std::optional<std::wstring> vectorParm(int comId, const std::wstring& name) const;
    std::vector<VectorParmRecord> vectorParms(int comId) const;
    void setVectorParm(int comId, const VectorParmRecord& parm);
    void setVectorParms(int comId, const std::vector<VectorParmRecord>& parms); // one transaction
    // The component's vector parameters become exactly these, in one transaction.
    void replaceVectorParms(int comId, const std::vector<VectorParmRecord>& parms);

    std::vector<DefaultParmRecord> defaultParms(int comType) const; // in insertion order
    void addDefaultParm(int comType, const DefaultParmRecord& parm);

    std::optional<LayerInfoRecord> layerInfo(int comType) const;
    void setLayerInfo(const LayerInfoRecord& info);

    std::optional<int> floorBgMode(int floorId, int comType) const;
    void setFloorBgMode(int floorId, int comType, int mode);

    // Construction segments: the segment assigned to a member (component id and handle text)
    // for a calculation rule, and the order of the floor's segments.
    std::optional<WorkSegRecord> workSegment(int comId, const std::wstring& handle, int ruleId) const;
    std::vector<WorkSegRecord> workSegments(int comId, const std::wstring& handle) const; // by rule id
    // Every member's records of the component but those of one rule, by handle, then rule id.
    std::vector<WorkSegRecord> workSegmentsOfComponent(int comId, int exceptRuleId) const;
    // The handle texts of the members of the component assigned a segment for the rule.
    std::vector<std::wstring> workSegmentHandles(int comId, int ruleId) const;
    // Whether a member of the component is assigned a segment for the rule; whether this member
    // is (workSegment, without making the record).
    bool hasWorkSegmentsUnder(int comId, int ruleId) const;
    bool hasWorkSegment(int comId, const std::wstring& handle, int ruleId) const;
    void setWorkSegment(const WorkSegRecord& record); // replaces the member's one for the rule
    // Each record in turn as setWorkSegment would, all of them or (on a failure) none.
    void setWorkSegments(const std::vector<WorkSegRecord>& records);
    // The order becomes exactly these (segment component id, position), in one transaction.
    void replaceWorkSegOrder(const std::vector<std::pair<int, int>>& order);
    std::vector<std::pair<int, int>> workSegOrder() const; // by segment id
    // The segment-category rules, in insertion order.
    std::vector<SgdLbRuleRecord> sgdLbRules() const;
    void addSgdLbRule(const SgdLbRuleRecord& rule);

    std::optional<std::wstring> projectInfo(const std::wstring& name) const;
    void setProjectInfo(const std::wstring& name, const std::wstring& value);

    // A fixed read query of the suite's (its SQL a literal; nothing typed reaches it): the column
    // names and every row, each value as text (nullopt for NULL). False, with both empty, when
    // SQLite refuses or fails it.
    bool readQuery(const char* sql, std::vector<std::wstring>& columns,
                   std::vector<std::vector<std::optional<std::wstring>>>& rows) const;
    // For tests: set true, the next readQuery of any project fails (and clears it).
    static bool& failNextQuery();

    // An explicit transaction: every write until the matching end is committed together at the
    // end. A begin inside an open one only counts; the outermost end commits. When the commit
    // fails the whole transaction is rolled back and the in-memory copy is read anew.
    void beginTransaction();
    void endTransaction();
    // Takes back every write of the open transaction, however deep, and reads the in-memory copy
    // anew; nothing when none is open.
    void rollBackTransaction();

    // Current floor and component: -1 when none.
    int currentFloor() const;
    void setCurrentFloor(int floorId);
    int currentComponent() const;
    void setCurrentComponent(int comId);

private:
    ProjectDb(std::filesystem::path folder, sqlite3* db);
    class Impl;
    std::filesystem::path m_folder;
    std::unique_ptr<Impl> m_impl;
};

// The project the process works on (a setting of the host).
ProjectDb& openProject(const std::filesystem::path& folder); // keeps the old one on failure
ProjectDb& createProject(const std::filesystem::path& folder); // a new project, made current
void closeProject();
ProjectDb* currentProject(); // null when none is open

} // namespace tessarel::suite
