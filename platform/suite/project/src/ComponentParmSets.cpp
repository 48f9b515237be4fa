#include "ComponentParmSets.h"

#include <memory>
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
    std::vector<AttributeRecord> attributes = db.allAttributes(component.id);
    std::set<std::wstring> names;
    for (const DefaultParmRecord& parm : db.defaultParms(component.type)) {
        std::wstring value = parm.value;
        std::wstring group;
        for (const AttributeRecord& attribute : attributes)
            if (attribute.name == parm.name) {
                value = attribute.value;
                group = attribute.group;
                break;
            }
        int row = appendRow(set, parm.name, parm.caption, value, parm.hide, parm.inputMode);
        if (withGroup)
            set.SetAsString(kParmType, row, cstring(group));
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
        if (listed.count(attribute.name))
            continue;
        int row = appendRow(*set, attribute.name, std::wstring(), attribute.value, false,
                            std::wstring());
        set->SetAsString(kParmType, row, cstring(attribute.group));
    }
    return set.release();
}

bool storeComParmSet(int comId, const NDataModelDataSet& set)
{
    if (!project() || !project()->component(comId))
        return false;
    std::vector<AttributeRecord> attributes;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        CString name = set.GetAsString(Info::parmname, row);
        if (!name.IsEmpty())
            attributes.push_back({wide(set.GetAsString(kParmType, row)), wide(name),
                                  wide(set.GetAsString(Info::parmvalue, row))});
    }
    project()->setAttributes(comId, attributes);
    return true;
}

CProject_VectorParmsTable* newVectorParmSet(int comId)
{
    if (!project() || !project()->component(comId))
        return nullptr;
    auto table = std::make_unique<CProject_VectorParmsTable>();
    for (const VectorParmRecord& parm : project()->vectorParms(comId)) {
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
    std::vector<VectorParmRecord> parms;
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        CString name = set.GetAsString(VectorInfo::parmname, row);
        if (!name.IsEmpty())
            parms.push_back({wide(name), wide(set.GetAsString(VectorInfo::parmvalue, row)),
                             set.GetAsInteger(VectorInfo::datatype, row)});
    }
    project()->setVectorParms(comId, parms);
    return true;
}

} // namespace tessarel::suite
