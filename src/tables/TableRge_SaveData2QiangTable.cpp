// The hand-off of a wall table recognised in a drawing: one floor row per floor of a wall's
// elevation range.
#include "tables/TableRge.h"

#include "suite/dataset/ScheduleTables.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/DlgTable_Qiang.h"
#include "tables/GridCtrlForQiangTable.h"
#include "tables/ScheduleValueParsers.h"
#include "tables/TableRge_HandOff.h"

namespace TableRge {

// A wall gets as many rows as its range has floor records, and the rows differ only in their floor
// cells and elevations.
int SaveData2QiangTable(const std::vector<QiangTableInfo*>& rows, int bAppent)
{
    using T = CKvQiangTable;
    const CFloorInfo floors;
    return LoadRecognisedRows<CKvQiangTable, CGridCtrlForQiangTable, CDlgTable_Qiang>(
        L"SaveData2QiangTable", rows, bAppent, [&](CKvQiangTable& table, const QiangTableInfo* from) {
            std::vector<BGINFO> records;
            double low = 0.0, high = 0.0;
            // An empty or unreadable range adds no record, which leaves the choice of floor to the
            // next call.
            if (!from->strBGFW.IsEmpty() && ParseRangeValues(from->strBGFW, low, high))
                floors.SplitBgInfoByFloor(low, high, records);
            OrCurrentFloor(floors, records);
            // A range split into three records gives three rows, each repeating the wall's name,
            // thickness and bars.
            for (const BGINFO& floor : records) {
                const int r = AppendFloorRow(table, floor);
                table.SetAsString(T::QiangNAME, r, from->strName);
                table.SetAsString(T::QH, r, from->strQH);
                table.SetAsString(T::SPGJ, r, from->strSPGJ);
                table.SetAsString(T::SPGJ1, r, from->strSPGJ1);
                table.SetAsString(T::SXGJ, r, from->strSXGJ);
                table.SetAsString(T::SXGJ1, r, from->strSXGJ1);
                table.SetAsString(T::LJJ, r, from->strLJJ);
                // The recognised range is stored whole on each row, although the row covers just
                // one floor.
                table.SetAsString(T::BGFW, r, from->strBGFW);
                table.SetAsString(T::ps, r, from->strPS);
                table.SetAsInteger(T::ComType, r, 302);
                // Bottom and top come from the floor record, so these two cells hold the row's own
                // part of the range.
                table.SetAsString(T::DiBG, r, ScheduleElevationText(floor.dBottom));
                table.SetAsString(T::DingBG, r, ScheduleElevationText(floor.dTop));
            }
        });
}

} // namespace TableRge
