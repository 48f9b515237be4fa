#include "suite/project/CProjectFloorOpr.h"

#include <algorithm>

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::FloorRecord;
using tessarel::suite::project;

namespace {

std::optional<FloorRecord> floorOf(int floorId)
{
    return project() ? project()->floor(floorId) : std::nullopt;
}

// What read gives of the floor into value; FALSE, value untouched, when the project lacks it.
template <class Value, class Read>
BOOL readFloor(int floorId, Value& value, Read read)
{
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    value = read(*floor);
    return TRUE;
}

} // namespace

BOOL CProjectFloorOpr::GetFloorLDMBG(int floorId, double& mm)
{
    return readFloor(floorId, mm, [](const FloorRecord& floor) { return floor.baseElevation; });
}

double CProjectFloorOpr::GetFloorLDMBG(int floorId)
{
    double mm = 0.0;
    GetFloorLDMBG(floorId, mm);
    return mm;
}

BOOL CProjectFloorOpr::GetFloorCg(int floorId, int& mm)
{
    return readFloor(floorId, mm, [](const FloorRecord& floor) { return floor.storeyHeight; });
}

BOOL CProjectFloorOpr::GetFloorCg(int floorId, CString& mm)
{
    int value = 0;
    if (!GetFloorCg(floorId, value))
        return FALSE;
    mm.Format(L"%.3f", static_cast<double>(value)); // as the project writes elevations
    return TRUE;
}

BOOL CProjectFloorOpr::GetFloorTopBg(int floorId, double& mm)
{
    // A floor of several equal storeys tops out at its last storey.
    return readFloor(floorId, mm, [](const FloorRecord& floor) {
        return floor.baseElevation + static_cast<double>(floor.storeyHeight) * std::max(1, floor.storeyCount);
    });
}

BOOL CProjectFloorOpr::GetFloorLCMC(int floorId, CString& name)
{
    return readFloor(floorId, name, [](const FloorRecord& floor) { return cstring(floor.name); });
}

BOOL CProjectFloorOpr::GetFloorShowId(int floorId, int& showId)
{
    return readFloor(floorId, showId, [](const FloorRecord& floor) { return floor.showId; });
}
