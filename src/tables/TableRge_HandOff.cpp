#include "tables/TableRge_HandOff.h"

#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/calc/FloorCC.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/ui/UIFunction.h"
#include "tables/DlgTable_Base.h"
#include "tables/ScheduleValueParsers.h"
#include "win32/Crt.h"

namespace TableRge {

BGINFO CurrentFloorOf(const CFloorInfo& floors)
{
    BGINFO current;
    floors.GetCurFloorBgInfo(current);
    return current;
}

void OrCurrentFloor(const CFloorInfo& floors, std::vector<BGINFO>& records)
{
    if (records.empty())
        records.push_back(CurrentFloorOf(floors));
}

int AppendFloorRow(NDataModelDataSet& table, const BGINFO& floor)
{
    using T = CKvScheduleFields;
    const int row = table.InsertRow(0);
    table.SetAsString(T::LCBH, row, floor.strFloor);
    table.SetAsString(T::FLOORSHOWID, row, kvcommon::CStr(floor.nShowId));
    table.SetAsString(T::FloorID, row, kvcommon::CStr(floor.nFloorId));
    table.SetAsString(T::ISJZBZ, row, L"0");
    return row;
}

int ReadRangeRule(const CString& text, double& low, double& high)
{
    CKvRegDataContainer items;
    CString lowText, highText;
    if (!CKvRegOpr::CheckValue(CKvRegOpr::RULE_ELEVATION_RANGE, text, items) ||
        !tessarel::tables::RangeBoundsOf(items, lowText, highText))
        return 0;
    low = _wtof(lowText);
    high = _wtof(highText);
    return 1;
}

CString FloorNameOfStorey(const CFloorCC& floorCC, int code)
{
    CString name;
    int floorId = 0;
    if (floorCC.GetFloorId(code, floorId))
        CProjectFloorOpr::GetFloorLCMC(floorId, name);
    return name;
}

int ShowIdOfStorey(const CFloorCC& floorCC, int code)
{
    int showId = 0;
    int floorId = 0;
    if (floorCC.GetFloorId(code, floorId))
        CProjectFloorOpr::GetFloorShowId(floorId, showId);
    return showId;
}

void TellAppendUnsupported(const wchar_t* loaderName, int bAppent)
{
    if (bAppent)
        UIFunction::KVMessageBox(CString(loaderName) + L"未实现bAppent==TRUE的功能！", L"", 0);
}

int HandOverTable(CDlgTable_Base& dialog, NDataModelDataSet& table)
{
    // The dialog opens on its file: on a file that was not replaced it would show other rows.
    if (!dialog.SaveTableFile(&table)) {
        UIFunction::KVMessageBox(L"保存失败!", L"", 0);
        return 0;
    }
    dialog.DoModal();
    return 1;
}

} // namespace TableRge
