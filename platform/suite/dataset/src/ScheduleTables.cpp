/*
 * Adds a fixed run of leading columns and then the caller's own fields as text; call order sets
 * the column numbers, and the result counts fields the set already had.
 */
#include "suite/dataset/ScheduleTables.h"

int InitScheduleFields(NDataModelDataSet& set, const wchar_t* nameField, std::span<const wchar_t* const> ownFields)
{
    set.AddField(CKvScheduleFields::ISJZBZ, NFIELD_INTEGER);
    set.AddField(nameField, NFIELD_TEXT);
    set.AddField(CKvScheduleFields::FloorID, NFIELD_INTEGER);
    set.AddField(CKvScheduleFields::FLOORSHOWID, NFIELD_DOUBLE);
    set.AddField(CKvScheduleFields::LCBH, NFIELD_TEXT);
    set.AddField(CKvScheduleFields::INDEX1, NFIELD_INTEGER);
    for (const wchar_t* field : ownFields)
        set.AddField(field, NFIELD_TEXT);
    return set.GetFieldCount();
}
