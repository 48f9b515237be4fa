#pragma once
// Accessor of the elevation mode of each component type on each floor.

class CAccessProject_FloorBGModeTable {
public:
    // The mode, or -1 when the floor has none for the type.
    int GetFloor_ComTypeBGMode(int floorId, int comType) const;
};
