#include "suite/project/CSLComponentManager.h"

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

int CSLComponentManager::GetComType(int comId) const
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    return component ? component->type : -1;
}

CString CSLComponentManager::GetComName(int comId) const
{
    CString name;
    GetComName(comId, name);
    return name;
}

BOOL CSLComponentManager::GetComName(int comId, CString& name) const
{
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return FALSE;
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
    auto component = project() ? project()->component(comId) : std::nullopt;
    if (!component)
        return FALSE;
    floorId = component->floorId;
    return TRUE;
}
