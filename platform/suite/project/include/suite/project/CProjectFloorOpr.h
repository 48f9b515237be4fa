#pragma once
// Figures of the project's floors. Outputs stay untouched when the floor is unknown.
#include "mfc/CString.h"

class CProjectFloorOpr {
public:
    static BOOL GetFloorLDMBG(int floorId, double& mm); // floor-surface elevation
    static double GetFloorLDMBG(int floorId);          // 0 for an unknown floor
    static BOOL GetFloorCg(int floorId, int& mm);       // storey height
    static BOOL GetFloorCg(int floorId, CString& mm); // "%.3f", as elevations are written
    static BOOL GetFloorTopBg(int floorId, double& mm); // surface elevation + storey height x storeys
    static BOOL GetFloorLCMC(int floorId, CString& name);
    static BOOL GetFloorShowId(int floorId, int& showId);
};
