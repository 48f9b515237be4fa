#pragma once
// The figures of a floor from the project's floor table.

namespace CommonLogic {

// Display number, floor-surface elevation in metres, storey height (mm) and storey count of a
// floor; 1 when all four were read. Outputs read before a failing step keep their values.
int GetFloorInfo(int floorId, double& showId, double& elevation, double& storeyHeight,
                 int& storeyCount);

} // namespace CommonLogic
