/*
 * Looks up the elevation mode stored for a floor and component type; -1 means no stored mode or no
 * open project.
 */
#include "suite/project/CAccessProject_FloorBGModeTable.h"

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::project;

int CAccessProject_FloorBGModeTable::GetFloor_ComTypeBGMode(int floorId, int comType) const
{
    auto mode = project() ? project()->floorBgMode(floorId, comType) : std::nullopt;
    return mode ? *mode : -1;
}
