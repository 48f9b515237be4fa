/*
 * Reads floor records of the current project, either one value at a time or as a data set of all
 * floors. The single-value getters share one helper and differ only in the member they pick, so
 * they all fail alike: FALSE, with the output untouched, for an unknown floor or when no project
 * is open.
 */
#include "suite/project/CAccessProject_FloorTable.h"

#include "ProjectText.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::FloorRecord;
using tessarel::suite::project;

namespace {

// The reader runs only on a floor that was found, and its result is assigned to the caller's
// output type, so it needs no check of its own.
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

BOOL CAccessProject_FloorTable::IsUnderBaseFloor(int floorId) const
{
    int order = 0;
    // The found test must come first: for an unknown floor order stays 0, which would otherwise
    // pass as at most 1. Orders of 1 and below answer TRUE, 2 and above FALSE.
    return readFloor(floorId, order, [](const FloorRecord& f) { return f.order; }) && order <= 1;
}

NDataModelDataSet* CAccessProject_FloorTable::GetSortDataSet() const
{
    using Info = CProject_FloorTable::CFieldInfo;
    // The columns are set up before the project check, so callers can rely on them even when there
    // are no rows.
    auto* set = new NDataModelDataSet;
    set->AddField(Info::id, NFIELD_INTEGER);
    set->AddField(Info::showid, NFIELD_DOUBLE);
    set->AddField(Info::lcmc, NFIELD_TEXT);
    set->AddField(Info::ldmbg, NFIELD_TEXT);
    set->AddField(Info::cg, NFIELD_TEXT);
    set->AddField(Info::cs, NFIELD_INTEGER);
    set->AddField(Info::ord, NFIELD_INTEGER);
    if (!project())
        return set;
    for (const FloorRecord& floor : project()->floors()) {
        int row = set->InsertRow(0);
        set->SetAsInteger(Info::id, row, floor.id);
        // The record holds this id as an integer, but its field is declared double, so it is
        // stored through the double setter.
        set->SetAsDouble(Info::showid, row, floor.showId);
        set->SetAsString(Info::lcmc, row, cstring(floor.name));
        // Elevation and storey height are whole millimetres written through the integer setter,
        // although both fields are declared as text.
        set->SetAsInteger(Info::ldmbg, row, floor.baseElevation);
        set->SetAsInteger(Info::cg, row, floor.storeyHeight);
        set->SetAsInteger(Info::cs, row, floor.storeyCount);
        set->SetAsInteger(Info::ord, row, floor.order);
    }
    return set;
}
