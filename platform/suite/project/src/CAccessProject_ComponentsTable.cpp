/*
 * Answers component questions from the current project: remarks, ids by type, lookup by name,
 * copies and section parameters. Each method asks for the project anew and keeps nothing between
 * calls. A failed call answers FALSE, or -1 where an id is returned, and leaves the caller's
 * outputs as they were. The id and name arrays are appended to and not emptied first, so a caller
 * that reuses one keeps its earlier entries.
 */
#include "suite/project/CAccessProject_ComponentsTable.h"

#include <algorithm>
#include <set>
#include <vector>

#include "ComponentParmSets.h"
#include "mfc/Arrays.h"
#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;
using tessarel::suite::wide;

// An unknown component and a missing project both end as an empty optional, so one test covers
// them.
BOOL CAccessProject_ComponentsTable::GetComponentBz(int comId, CString& remark) const
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return FALSE;
    remark = cstring(component->remark);
    return TRUE;
}

namespace {

// The ids of the components of the types, ascending, each once.
std::vector<int> idsOfTypes(const std::vector<int>& types)
{
    // Needs an open project, which both callers check first. Ids ascend only within one type,
    // hence the final sort: types 5, 3, 5 with ids 2 and 9 under 5 and id 4 under 3 collect 2, 9,
    // 4 and return 2, 4, 9. The second 5 is skipped, since it would add its ids again.
    std::vector<int> ids;
    std::set<int> seen;
    for (int type : types)
        if (seen.insert(type).second)
            for (int id : project()->componentIdsOfType(type))
                ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

BOOL CAccessProject_ComponentsTable::GetComIDArr_ComTypeArr(const AcArray<int>& types,
                                                            AcArray<int>& ids) const
{
    if (!project())
        return FALSE;
    // The types are copied into a plain vector so that both overloads, with their different array
    // classes, share one lookup.
    std::vector<int> wanted;
    for (int i = 0; i < types.length(); ++i)
        wanted.push_back(types[i]);
    for (int id : idsOfTypes(wanted))
        ids.append(id);
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComIDArr_ComTypeArr(const CUIntArray& types,
                                                            CUIntArray& ids) const
{
    if (!project())
        return FALSE;
    std::vector<int> wanted;
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        wanted.push_back(static_cast<int>(types[i]));
    for (int id : idsOfTypes(wanted))
        ids.Add(static_cast<UINT>(id));
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetAllComIDArr(CUIntArray& ids) const
{
    if (!project())
        return FALSE;
    for (const auto& component : project()->components())
        ids.Add(static_cast<UINT>(component.id));
    return TRUE;
}

// comId is read as well as written. When it already names a component with this name, type and
// floor it is kept, even if a lower id matches too; otherwise the lowest matching id replaces it.
// With ids 4 and 9 both matching, a call entered with 9 keeps 9 and one entered with 0 gets 4.
BOOL CAccessProject_ComponentsTable::FindComponent_ComName(const CString& name, int comType, int& comId,
                                                           int floorId) const
{
    if (!project())
        return FALSE;
    const tessarel::suite::ComponentRecord* preset = project()->findComponent(comId);
    if (preset && preset->type == comType && preset->floorId == floorId && preset->name == wide(name))
        return TRUE;
    auto found = project()->findComponentByName(wide(name), comType, floorId);
    if (!found)
        return FALSE;
    comId = *found;
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::SetComponentBz(int comId, const CString& remark) const
{
    const tessarel::suite::ComponentRecord* component = project() ? project()->findComponent(comId) : nullptr;
    if (!component)
        return FALSE;
    // An unchanged remark is not written, because every write moves the project's data generation
    // and so makes whatever was derived from the project stale. The component pointer holds only
    // until the next write and must not be used after this one.
    if (component->remark != wide(remark))
        project()->setComponentRemark(comId, wide(remark));
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, AcArray<int>& ids,
                                                     AcArray<CString>& names) const
{
    if (!project())
        return FALSE;
    for (const auto& component : project()->components()) {
        if (component.floorId != floorId || component.type != comType)
            continue;
        // Id and name are appended together, so arrays that start out equally long stay matched by
        // index.
        ids.append(component.id);
        names.append(cstring(component.name));
    }
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType,
                                                     CString& listText) const
{
    AcArray<int> ids;
    AcArray<CString> names;
    if (!GetComsListData(floorId, comType, ids, names))
        return FALSE;
    // Cleared only once the query has succeeded, so the old text survives a FALSE. Each component
    // adds its name, a backslash, its id and a semicolon: KL1 with id 12 and KL2 with id 15 give
    // "KL1\12;KL2\15;". No match gives an empty text and still TRUE.
    listText.Empty();
    for (int i = 0; i < ids.length(); ++i)
        listText.AppendFormat(L"%s\\%d;", names[i].GetString(), ids[i]);
    return TRUE;
}

int CAccessProject_ComponentsTable::CopyRow(int comId, int comType, int floorId,
                                            const CString& name) const
{
    return project() ? project()->copyComponent(comId, comType, floorId, wide(name)) : -1;
}

BOOL CAccessProject_ComponentsTable::GetVectorParmValue(int comId, const CString& name,
                                                        CString& value) const
{
    auto found = project() ? project()->vectorParm(comId, wide(name)) : std::nullopt;
    if (!found)
        return FALSE;
    value = cstring(*found);
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetVectorParmDataSet(int comId,
                                                          CProject_VectorParmsTable*& table) const
{
    // Held in a local first so that the caller's pointer changes only when a set was really made.
    CProject_VectorParmsTable* made = tessarel::suite::newVectorParmSet(comId);
    if (!made)
        return FALSE;
    table = made;
    return TRUE;
}
