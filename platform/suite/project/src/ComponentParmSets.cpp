/*
 * Builds in-memory data sets of a component's parameters and writes edited sets back to the
 * project. The rows for a component type come from its default parameters, with values replaced by
 * the component's attributes; newComParmSet then adds the attributes that have no default row. The
 * store functions read the same columns back, rows counting from 1. The new... functions hand
 * ownership of the set to the caller, and null means there is nothing to show.
 */
#include "ComponentParmSets.h"

#include <map>
#include <memory>
#include <utility>
#include <set>

#include "ProjectText.h"
#include "suite/dataset/CProject_VectorParmsTable.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/ProjectDb.h"

namespace tessarel::suite {

namespace {

using Info = CSysComParamsSetTable::CFieldInfo;
using VectorInfo = CProject_VectorParmsTable::CFieldInfo;
constexpr const wchar_t* kParmType = L"parmtype"; // the attribute group of a row

// The group column exists only when withGroup is set, so a caller may write kParmType only in a
// set made that way.
std::unique_ptr<NDataModelDataSet> emptyParmSet(bool withGroup)
{
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(Info::ParmID, NFIELD_INTEGER, 0);
    if (withGroup)
        set->AddField(kParmType, NFIELD_TEXT, 0);
    for (const wchar_t* field : {Info::parmname, Info::parmdisplayname, Info::parmvalue,
                                 Info::InputMode, Info::Hide, Info::InvalidMsg})
        set->AddField(field, NFIELD_TEXT, 0);
    return set;
}

int appendRow(NDataModelDataSet& set, const std::wstring& name, const std::wstring& caption,
              const std::wstring& value, bool hide, const std::wstring& inputMode)
{
    // The number InsertRow returns addresses the writes below and also becomes the row's ParmID.
    // It is returned so that callers can fill in the message and group.
    int row = set.InsertRow(0);
    set.SetAsInteger(Info::ParmID, row, row);
    set.SetAsString(Info::parmname, row, cstring(name));
    set.SetAsString(Info::parmdisplayname, row, cstring(caption));
    set.SetAsString(Info::parmvalue, row, cstring(value));
    set.SetAsString(Info::InputMode, row, cstring(inputMode));
    set.SetAsString(Info::Hide, row, hide ? L"1" : L"0");
    return row;
}

// The default rows of the component's type, each valued from the attribute of its name.
std::set<std::wstring> appendDefaultRows(ProjectDb& db, const ComponentRecord& component,
                                         NDataModelDataSet& set, bool withGroup)
{
    // Read once before the loop, so the defaults are matched in memory rather than with one
    // project query each.
    std::vector<AttributeRecord> attributes = db.allAttributes(component.id);
    std::set<std::wstring> names;
    for (const DefaultParmRecord& parm : db.defaultParms(component.type)) {
        // The default's own value stands, with empty group and message, unless an attribute of the
        // same name is found.
        std::wstring value = parm.value;
        std::wstring group;
        std::wstring invalidMsg;
        for (const AttributeRecord& attribute : attributes)
            if (attribute.name == parm.name) {
                value = attribute.value;
                group = attribute.group;
                invalidMsg = attribute.invalidMsg;
                // The first match in the order of allAttributes wins; the group plays no part in
                // the comparison.
                break;
            }
        int row = appendRow(set, parm.name, parm.caption, value, parm.hide, parm.inputMode);
        set.SetAsString(Info::InvalidMsg, row, cstring(invalidMsg));
        if (withGroup)
            set.SetAsString(kParmType, row, cstring(group));
        // The names are handed back so that newComParmSet can tell which attributes already have a
        // row.
        names.insert(parm.name);
    }
    return names;
}

} // namespace

NDataModelDataSet* newDefaultParmSet(int comId)
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return nullptr;
    std::unique_ptr<NDataModelDataSet> set = emptyParmSet(false);
    appendDefaultRows(*project(), *component, *set, false);
    // release() passes ownership to the caller; a set without rows is freed by the unique_ptr
    // instead.
    return set->GetRowCount() > 0 ? set.release() : nullptr;
}

NDataModelDataSet* newComParmSet(int comId)
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return nullptr;
    std::unique_ptr<NDataModelDataSet> set = emptyParmSet(true);
    std::set<std::wstring> listed = appendDefaultRows(*project(), *component, *set, true);
    for (const AttributeRecord& attribute : project()->allAttributes(comId)) {
        // Compared by name alone, so an attribute is left out whenever a default row bears its
        // name, whatever its group.
        if (listed.count(attribute.name))
            continue;
        // These rows have no default to draw on, so caption and input mode stay empty and the row
        // is not hidden.
        int row = appendRow(*set, attribute.name, std::wstring(), attribute.value, false,
                            std::wstring());
        set->SetAsString(kParmType, row, cstring(attribute.group));
        set->SetAsString(Info::InvalidMsg, row, cstring(attribute.invalidMsg));
    }
    return set.release();
}

bool storeComParmSet(int comId, const NDataModelDataSet& set)
{
    if (!project() || !project()->component(comId))
        return false;
    // Only what differs from the stored attributes is written: a set read, changed in a few rows
    // and stored back costs those rows.
    std::map<std::pair<std::wstring, std::wstring>, AttributeRecord> stored;
    // make_pair copies group and name into the key before emplace moves the record, so the key is
    // intact. Group and name together identify an attribute, as one name may occur in several
    // groups.
    for (AttributeRecord& attribute : project()->allAttributes(comId))
        stored.emplace(std::make_pair(attribute.group, attribute.name), std::move(attribute));
    std::vector<AttributeRecord> changed;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        CString name = set.GetAsString(Info::parmname, row);
        // A row without a name cannot identify an attribute and is passed over.
        if (name.IsEmpty())
            continue;
        AttributeRecord record{wide(set.GetAsString(kParmType, row)), wide(name),
                               wide(set.GetAsString(Info::parmvalue, row)),
                               wide(set.GetAsString(Info::InvalidMsg, row))};
        auto was = stored.find(std::make_pair(record.group, record.name));
        // A row is skipped only if its stored counterpart has both the same value and the same
        // message. A row without a counterpart counts as changed, including a default row that was
        // shown with its template value.
        if (was != stored.end() && was->second.value == record.value &&
            was->second.invalidMsg == record.invalidMsg)
            continue;
        changed.push_back(std::move(record));
    }
    // With no differences the project is not written at all, and the call still succeeds.
    if (!changed.empty())
        project()->setAttributeRows(comId, changed);
    return true;
}

CProject_VectorParmsTable* newVectorParmSet(int comId)
{
    if (!project() || !project()->component(comId))
        return nullptr;
    const std::vector<VectorParmRecord> parms = project()->vectorParms(comId);
    // A known component without vector parameters gives null as well, not an empty table.
    if (parms.empty())
        return nullptr;
    auto table = std::make_unique<CProject_VectorParmsTable>();
    for (const VectorParmRecord& parm : parms) {
        int row = table->InsertRow(0);
        table->SetAsString(VectorInfo::parmname, row, cstring(parm.name));
        table->SetAsString(VectorInfo::parmvalue, row, cstring(parm.value));
        table->SetAsInteger(VectorInfo::datatype, row, parm.dataType);
    }
    return table.release();
}

bool storeVectorParmSet(int comId, const NDataModelDataSet& set)
{
    if (!project() || !project()->component(comId))
        return false;
    // The rows are gathered first and handed over in one call, in table order; unlike
    // storeComParmSet, nothing is compared with what is stored.
    std::vector<VectorParmRecord> parms;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        CString name = set.GetAsString(VectorInfo::parmname, row);
        if (!name.IsEmpty())
            parms.push_back({wide(name), wide(set.GetAsString(VectorInfo::parmvalue, row)),
                             set.GetAsInteger(VectorInfo::datatype, row)});
    }
    // Called even when no named row was found, in which case the list passed is empty.
    project()->setVectorParms(comId, parms);
    return true;
}

} // namespace tessarel::suite
