#pragma once
// Accessor of the project's floor table. Outputs stay untouched when the floor is unknown.
#include "mfc/CString.h"

class NDataModelDataSet;

class CAccessProject_FloorTable {
public:
    BOOL GetFloorLDMBG(int floorId, int& mm) const;
    BOOL GetFloorShowID(int floorId, int& showId) const;
    BOOL GetFloorCg(int floorId, int& mm) const;
    BOOL GetFloorCS(int floorId, int& storeyCount) const;
    BOOL GetFloorLCMC(int floorId, CString& name) const;
    BOOL GetFloorDwgName(int floorId, CString& fileName) const;
    // Nonzero when the floor may hold foundations: this stand-in takes the floors of order 1 or
    // less (the lowest floor and those below it); 0 for an unknown floor.
    BOOL IsUnderBaseFloor(int floorId) const;
    // The floors in order (by order, then id), one row each, with the fields of
    // CProject_FloorTable::CFieldInfo; empty without an open project. The caller deletes it.
    NDataModelDataSet* GetSortDataSet() const;
};
