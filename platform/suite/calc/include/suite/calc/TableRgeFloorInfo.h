#pragma once
// The project's floors as the schedule hand-off ties recognised rows to them: one record per
// floor, from the bottom of its first storey to the top of its last.
#include <vector>

#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/calc/FloorCC.h"

namespace TableRge {

struct BGINFO {
    double dBottom = 0.0; // m
    double dTop = 0.0;    // m
    CString strFloor;     // the floor's name, as the schedules show it
    int nFloorId = 0;
    int nShowId = 0;
};

class CFloorInfo {
public:
    // Reads the open project's floors; without a project there are none.
    CFloorInfo();

    // The record of the current floor; 0, the record untouched, when no floor is current.
    int GetCurFloorBgInfo(BGINFO& info) const;
    // The records of the floors the texts name (a storey number, a range "2~4" or a floor's
    // name), in storey order, each floor once; answers their number.
    int GetBgInfo(const CStringArray& texts, std::vector<BGINFO>& infos) const;
    // One record per floor that the range low to high (m) crosses, low to high; touching a
    // floor at its bottom or top does not cross it. A range of one height gives the floor that
    // holds it. Answers their number.
    int SplitBgInfoByFloor(double low, double high, std::vector<BGINFO>& infos) const;

private:
    const BGINFO* Find(int floorId) const;

    std::vector<BGINFO> m_floors; // in floor order
    CFloorCC m_floorCC;
};

} // namespace TableRge
