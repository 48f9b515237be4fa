/*
 * Answers queries about components and the current selection from the open project. Simple fields
 * are read from the record the project holds, while the parameter tables go through the set
 * builders and store functions of ComponentParmSets. Without an open project the ID getters give
 * -1, the BOOL methods give FALSE and the setters do nothing.
 */
#include "suite/project/CSLComponentManager.h"

#include "ComponentParmSets.h"
#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;

CSLComponentManager* CSLComponentManager::Instance()
{
    static CSLComponentManager manager;
    return &manager;
}

int CSLComponentManager::GetCurComID() const
{
    return project() ? project()->currentComponent() : -1;
}

int CSLComponentManager::GetCurFloorID() const
{
    return project() ? project()->currentFloor() : -1;
}

// Without a project both steps yield -1: the current ID is -1 and its lookup finds no record.
int CSLComponentManager::GetCurComType() const { return GetComType(GetCurComID()); }

void CSLComponentManager::SetCurComID(int comId)
{
    if (project())
        project()->setCurrentComponent(comId);
}

void CSLComponentManager::SetCurFloorID(int floorId)
{
    if (project())
        project()->setCurrentFloor(floorId);
}

namespace {

// The component as the project's copy holds it, without copying the record; null without one.
const tessarel::suite::ComponentRecord* heldComponent(int comId)
{
    // The pointer refers to the project's own record, so callers read the field they need at once
    // and do not keep it.
    const tessarel::suite::ProjectDb* open = project();
    return open ? open->findComponent(comId) : nullptr;
}

} // namespace

int CSLComponentManager::GetComType(int comId) const
{
    const tessarel::suite::ComponentRecord* component = heldComponent(comId);
    return component ? component->type : -1;
}

CString CSLComponentManager::GetComName(int comId) const
{
    CString name;
    // The BOOL result is dropped here because a failed lookup leaves this name empty, which is the
    // answer for an unknown component.
    GetComName(comId, name);
    return name;
}

BOOL CSLComponentManager::GetComName(int comId, CString& name) const
{
    const tessarel::suite::ComponentRecord* component = heldComponent(comId);
    if (!component)
        return FALSE;
    // Written only after the lookup succeeded, so on FALSE the caller's string keeps its earlier
    // content.
    name = cstring(component->name);
    return TRUE;
}

int CSLComponentManager::GetFloorId(int comId) const
{
    int floorId = -1;
    GetFloorId(comId, floorId);
    return floorId;
}

BOOL CSLComponentManager::GetFloorId(int comId, int& floorId) const
{
    const tessarel::suite::ComponentRecord* component = heldComponent(comId);
    if (!component)
        return FALSE;
    floorId = component->floorId;
    return TRUE;
}

BOOL CSLComponentManager::GetComParmDataSet(int comId, NDataModelDataSet*& set) const
{
    // A local pointer takes the result first, so the caller's pointer is unchanged on failure. On
    // success the caller owns the new set and must delete it.
    NDataModelDataSet* made = tessarel::suite::newComParmSet(comId);
    if (!made)
        return FALSE;
    set = made;
    return TRUE;
}

BOOL CSLComponentManager::SetComParmDataSet(int comId, const NDataModelDataSet* set) const
{
    // The null test must come first, since the set is dereferenced for the call.
    return set && tessarel::suite::storeComParmSet(comId, *set) ? TRUE : FALSE;
}

BOOL CSLComponentManager::GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& table) const
{
    // Null, and so FALSE, also covers a known component that has no vector parameters.
    CProject_VectorParmsTable* made = tessarel::suite::newVectorParmSet(comId);
    if (!made)
        return FALSE;
    table = made;
    return TRUE;
}

BOOL CSLComponentManager::SetVectorParmDataSet(int comId, const NDataModelDataSet* table) const
{
    return table && tessarel::suite::storeVectorParmSet(comId, *table) ? TRUE : FALSE;
}
