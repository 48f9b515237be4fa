/*
 * Reads one floor's figures from the project's floor table by a fixed sequence of lookups that
 * stops at the first failure.
 */
#include "common/CommonLogic_Floor.h"

#include "suite/project/CAccessProject_FloorTable.h"

namespace CommonLogic {

int GetFloorInfo(int floorId, double& showId, double& elevation, double& storeyHeight,
                 int& storeyCount)
{
    const CAccessProject_FloorTable floors;
    int value = 0;
    if (!floors.GetFloorLDMBG(floorId, value))
        return 0;
    // Dividing by 1000.0 rather than 1000 keeps the fraction: 2950 becomes 2.95.
    elevation = value / 1000.0;
    if (!floors.GetFloorShowID(floorId, value))
        return 0;
    showId = value;
    if (!floors.GetFloorCg(floorId, value))
        return 0;
    storeyHeight = value;
    if (!floors.GetFloorCS(floorId, storeyCount))
        return 0;
    return 1;
}

} // namespace CommonLogic
