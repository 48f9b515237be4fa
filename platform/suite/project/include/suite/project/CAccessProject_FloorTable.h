#pragma once
// Accessor of the project's floor table. Outputs stay untouched when the floor is unknown.
#include "mfc/CString.h"

class CAccessProject_FloorTable {
public:
    BOOL GetFloorLDMBG(int floorId, int& mm) const;
    BOOL GetFloorShowID(int floorId, int& showId) const;
    BOOL GetFloorCg(int floorId, int& mm) const;
    BOOL GetFloorCS(int floorId, int& storeyCount) const;
    BOOL GetFloorLCMC(int floorId, CString& name) const;
    BOOL GetFloorDwgName(int floorId, CString& fileName) const;
};
