// The hand-off of an isolated-foundation table recognised in a drawing: one floor row per floor
// of a foundation's bottom elevation or floor text.
#include "tables/TableRge.h"

#include <cmath>

#include "suite/dataset/ScheduleTables.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/DlgTable_DuLiJiChu.h"
#include "tables/GridCtrlForDuLiJiChuTable.h"
#include "tables/ScheduleValueParsers.h"
#include "tables/TableRge_HandOff.h"
#include "win32/Crt.h"

namespace {

const wchar_t* const kRectangularSection = L"50316";

CString orZero(const CString& text)
{
    return text.IsEmpty() ? CString(L"0") : text;
}

// The bottom elevation in mm: a value below 100 in size is taken as metres.
CString bottomOf(const CString& elevation, const TableRge::BGINFO& floor)
{
    if (elevation.IsEmpty())
        return ScheduleElevationText(floor.dBottom * 1000.0);
    const double value = _wtof(elevation);
    return ScheduleElevationText(std::fabs(value) < 100.0 ? value * 1000.0 : value);
}

} // namespace

namespace TableRge {

int SaveData2DuLiJiChuTable(const std::vector<DuLiJiChuTableInfo*>& rows, int bAppent)
{
    using T = CKvDuLiJiChuTable;
    const CFloorInfo floors;
    return LoadRecognisedRows<CKvDuLiJiChuTable, CGridCtrlForDuLiJiChuTable, CDlgTable_DuLiJiChu>(
        L"SaveData2DuLiJiChuTable", rows, bAppent, [&](CKvDuLiJiChuTable& table, const DuLiJiChuTableInfo* from) {
            const CString& elevation = from->strBBG;
            std::vector<BGINFO> records;
            double low = 0.0, high = 0.0;
            if (!elevation.IsEmpty() && ParseRangeValues(elevation, low, high)) {
                floors.SplitBgInfoByFloor(low, high, records);
            } else if (elevation.IsEmpty() && !from->strLCBH.IsEmpty()) {
                CStringArray texts;
                texts.Add(PlainFloorText(from->strLCBH));
                floors.GetBgInfo(texts, records);
            }
            OrCurrentFloor(floors, records);
            for (const BGINFO& floor : records) {
                const int r = AppendFloorRow(table, floor);
                table.SetAsString(T::DUJIJMType, r, kRectangularSection);
                table.SetAsString(T::DULIJICHUNAME, r, from->strName);
                table.SetAsString(T::DJC, r, from->strDJC);
                table.SetAsString(T::DJW, r, from->strDJW);
                table.SetAsString(T::DJH1, r, orZero(from->strDJH1));
                table.SetAsString(T::DJH2, r, orZero(from->strDJH2));
                table.SetAsString(T::JCHJ, r, from->strJCHJ);
                table.SetAsString(T::JCZJ, r, from->strJCZJ);
                table.SetAsString(T::BBG, r, bottomOf(elevation, floor));
            }
        });
}

} // namespace TableRge
