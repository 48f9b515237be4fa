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

} // namespace

BOOL CProjectFloorOpr::GetFloorLDMBG(int floorId, double& mm)
{
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    mm = floor->baseElevation;
    return TRUE;
}

double CProjectFloorOpr::GetFloorLDMBG(int floorId)
{
    double mm = 0.0;
    GetFloorLDMBG(floorId, mm);
    return mm;
}

BOOL CProjectFloorOpr::GetFloorCg(int floorId, int& mm)
{
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    mm = floor->storeyHeight;
    return TRUE;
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
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    // A floor of several equal storeys tops out at its last storey.
    mm = floor->baseElevation + static_cast<double>(floor->storeyHeight) * std::max(1, floor->storeyCount);
    return TRUE;
}

BOOL CProjectFloorOpr::GetFloorLCMC(int floorId, CString& name)
{
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    name = cstring(floor->name);
    return TRUE;
}

BOOL CProjectFloorOpr::GetFloorShowId(int floorId, int& showId)
{
    auto floor = floorOf(floorId);
    if (!floor)
        return FALSE;
    showId = floor->showId;
    return TRUE;
}
