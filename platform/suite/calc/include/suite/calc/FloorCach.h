#pragma once
// The process's floor cache: the storey table of the project's floors, which a calculation
// refreshes from the sorted floor data set at the start of each run.
#include "suite/calc/FloorCC.h"

class CFloorCach {
public:
    static CFloorCach* Instance();

    CFloorCC* operator->() { return &m_floorCC; }
    const CFloorCC* operator->() const { return &m_floorCC; }

private:
    CFloorCach() = default;
    CFloorCC m_floorCC;
};
