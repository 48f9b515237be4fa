#include "suite/project/CAccessProject_ComponentsTable.h"

#include "ComponentParmSets.h"
#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;
using tessarel::suite::wide;

BOOL CAccessProject_ComponentsTable::GetComponentBz(int comId, CString& remark) const
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return FALSE;
    remark = cstring(component->remark);
    return TRUE;
}

BOOL CAccessProject_ComponentsTable::GetComIDArr_ComTypeArr(const AcArray<int>& types,
                                                            AcArray<int>& ids) const
{
    if (!project())
        return FALSE;
    for (const auto& component : project()->components())
        if (types.find(component.type) >= 0)
            ids.append(component.id);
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
    CProject_VectorParmsTable* made = tessarel::suite::newVectorParmSet(comId);
    if (!made)
        return FALSE;
    table = made;
    return TRUE;
}
