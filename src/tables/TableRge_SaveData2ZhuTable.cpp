// The hand-off of a column table recognised in a drawing.
#include "tables/TableRge.h"

#include "suite/base/KvCommon.h"
#include "suite/calc/FloorCC.h"
#include "suite/dataset/ScheduleTables.h"
#include "tables/DlgTable_Conversion.h"
#include "tables/DlgTable_Zhu.h"
#include "tables/GridCtrlForZhuTable.h"
#include "tables/ScheduleValueParsers.h"
#include "tables/SharedFloorCC.h"
#include "tables/TableRge_HandOff.h"

namespace {

CString storeyRange(int first, int last)
{
    CString text;
    text.Format(L"%d~%d", first / 10, last / 10);
    return text;
}

// The floor text of a column from bottom to top (m): a single floor's name, else its storeys.
// The ends are pulled in by 0.1 m so that the neighbouring storeys it only touches stay out.
// A column that meets no storey keeps the floor it was put on: its floor text is what the
// apply expands.
CString floorTextOf(const CFloorCC& floorCC, double bottom, double top, const CString& onFloor)
{
    int first = 0, last = 0;
    if (!floorCC.GetInsectCC(kvcommon::ConvertMToMm(bottom + 0.1), kvcommon::ConvertMToMm(top - 0.1), first, last))
        return onFloor;
    if (first == last)
        return TableRge::FloorNameOfStorey(floorCC, first);
    if (first != 0)
        return storeyRange(first, last);
    int next = 0;
    floorCC.GetCCNext(0, next);
    return storeyRange(next <= 0 ? next : 0, last);
}

} // namespace

namespace TableRge {

int SaveData2ZhuTable(const std::vector<ZhuTableInfo*>& rows, int bAppent)
{
    using T = CKvZhuTable;
    const CFloorInfo floors;
    const CFloorCC& floorCC = *GetSharedFloorCC();
    return LoadRecognisedRows<CKvZhuTable, CGridCtrlForZhuTable, CDlgTable_Zhu>(
        L"SaveData2ZhuTable", rows, bAppent, [&](CKvZhuTable& table, const ZhuTableInfo* from) {
            CString elevations = from->strBG;
            elevations.Replace(L"～", L"~");
            if (elevations.IsEmpty())
                elevations = from->strBBG + L"~" + from->strTBG;
            std::vector<BGINFO> records;
            double low = 0.0, high = 0.0;
            if (ParseRangeValues(elevations, low, high))
                floors.SplitBgInfoByFloor(low, high, records);
            OrCurrentFloor(floors, records);
            double bottom = 0.0, top = 0.0;
            ReadRangeRule(elevations, bottom, top);

            const int r = AppendFloorRow(table, records.front());
            table.SetAsString(T::LCBH, r, floorTextOf(floorCC, bottom, top, records.front().strFloor));
            table.SetAsString(T::ZHUNAME, r, from->strName);
            CString section, legs;
            ExtractSizeText(from->strJMCC, section, 1);
            ExtractSizeText(from->strKJZH, legs, 0);
            table.SetAsString(T::JMCC, r, section);
            table.SetAsString(T::QBZJ, r, from->strQBZJ);
            table.SetAsString(T::JJ, r, from->strJJ);
            table.SetAsString(T::BBZBJ, r, from->strBBZBJ);
            table.SetAsString(T::HBZBJ, r, from->strHBZBJ);
            table.SetAsString(T::KJ, r, from->strKJ);
            table.SetAsString(T::JDYGJ, r, from->strJDYGJ);
            table.SetAsString(T::KJZH, r, legs);
            table.SetAsString(T::BBG, r, ScheduleElevationText(bottom));
            table.SetAsString(T::TBG, r, ScheduleElevationText(top));
        });
}

} // namespace TableRge
