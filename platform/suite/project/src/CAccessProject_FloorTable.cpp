#include "suite/project/CAccessProject_FloorTable.h"

#include "ProjectText.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::FloorRecord;
using tessarel::suite::project;

namespace {

template <class Out, class Read>
BOOL readFloor(int floorId, Out& out, Read read)
{
    auto floor = project() ? project()->floor(floorId) : std::nullopt;
    if (!floor)
        return FALSE;
    out = read(*floor);
    return TRUE;
}

} // namespace

BOOL CAccessProject_FloorTable::GetFloorLDMBG(int floorId, int& mm) const
{
    return readFloor(floorId, mm, [](const FloorRecord& f) { return f.baseElevation; });
}

BOOL CAccessProject_FloorTable::GetFloorShowID(int floorId, int& showId) const
{
    return readFloor(floorId, showId, [](const FloorRecord& f) { return f.showId; });
}

BOOL CAccessProject_FloorTable::GetFloorCg(int floorId, int& mm) const
{
    return readFloor(floorId, mm, [](const FloorRecord& f) { return f.storeyHeight; });
}

BOOL CAccessProject_FloorTable::GetFloorCS(int floorId, int& storeyCount) const
{
    return readFloor(floorId, storeyCount, [](const FloorRecord& f) { return f.storeyCount; });
}

BOOL CAccessProject_FloorTable::GetFloorLCMC(int floorId, CString& name) const
{
    return readFloor(floorId, name, [](const FloorRecord& f) { return cstring(f.name); });
}

BOOL CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& fileName) const
{
    return readFloor(floorId, fileName, [](const FloorRecord& f) { return cstring(f.drawing); });
}
