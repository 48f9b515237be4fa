#pragma once
// What the loaders of recognised schedule tables share: the floor fields of a row, the range
// reading, the message for appending and the hand-over of the table to its dialog.
#include <vector>

#include "common/ModuleResource.h"
#include "mfc/CString.h"
#include "suite/calc/TableRgeFloorInfo.h"

class CDlgTable_Base;
class CFloorCC;
class NDataModelDataSet;

namespace TableRge {

// The current floor's record; an empty record when no floor is current.
BGINFO CurrentFloorOf(const CFloorInfo& floors);
// The records in the given list, or the current floor's when it is empty.
void OrCurrentFloor(const CFloorInfo& floors, std::vector<BGINFO>& records);
// A floor row appended (head flag 0) with the record's floor text, show id and floor id.
int AppendFloorRow(NDataModelDataSet& table, const BGINFO& floor);
// The two values of a range text by the elevation-range rule; 0, outputs untouched, unless the
// text holds exactly one range of two values.
int ReadRangeRule(const CString& text, double& low, double& high);
// The name of the floor that holds the storey; empty when none does.
CString FloorNameOfStorey(const CFloorCC& floorCC, int code);
int ShowIdOfStorey(const CFloorCC& floorCC, int code);

// Appending to the schedule is not supported: the loader says so and replaces the file.
void TellAppendUnsupported(const wchar_t* loaderName, int bAppent);
// The table written into the dialog's schedule file and the dialog shown on it; 0, with a
// message and no dialog, when the file could not be written. Runs inside the module's resource
// scope.
int HandOverTable(CDlgTable_Base& dialog, NDataModelDataSet& table);

// A loader of one schedule kind: fill writes each row given (null ones are skipped) into a table
// of the kind, the rows are regrouped as the kind's grid does, appending is told to be
// unsupported, and the table is handed over to a new dialog of the kind once prepare lets it.
template <class Table, class Grid, class Dialog, class Info, class Fill, class Prepare>
int LoadRecognisedRows(const wchar_t* loaderName, const std::vector<Info*>& rows, int bAppent, Fill fill,
                       Prepare prepare)
{
    Table table;
    for (const Info* from : rows)
        if (from)
            fill(table, from);
    Grid::RegroupRows(&table);
    TellAppendUnsupported(loaderName, bAppent);
    CModuleResourceScope resources;
    Dialog dialog(nullptr);
    if (!prepare(dialog))
        return 0;
    return HandOverTable(dialog, table);
}

template <class Table, class Grid, class Dialog, class Info, class Fill>
int LoadRecognisedRows(const wchar_t* loaderName, const std::vector<Info*>& rows, int bAppent, Fill fill)
{
    return LoadRecognisedRows<Table, Grid, Dialog>(loaderName, rows, bAppent, fill, [](Dialog&) { return true; });
}

} // namespace TableRge
