#include "tables/GridCtrlForQiangTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "tables/ScheduleValueParsers.h"

IMPLEMENT_DYNCREATE(CGridCtrlForQiangTable, CGridCtrlForGJTableData)

namespace {

using Q = CKvQiangTable;

const wchar_t* const kWallKinds = L"砼外墙\\302;砼内墙\\303;电梯井墙\\308;";
// One bar item (A6.5@100, or with a count, 5A6.5@100), further items joined by "+" or "/".
const wchar_t* const kBarRule = L"(($5A6.5@100$)|($A6.5@100$))((\\+|\\/)(($5A6.5@100$)|($A6.5@100$)))*";

const ScheduleGridKind kWalls{
    .nameField = Q::QiangNAME,
    .namePrefix = L"JLQ",
    .valueSize = 49,
    .defaultKeys = {Q::DiBG, Q::DingBG, Q::ComType, Q::BGFW, Q::ps, Q::QH, Q::SPGJ, Q::SPGJ1, Q::SXGJ, Q::SXGJ1, Q::LJJ},
    .defaultValues = {L"0", L"3000", L"302", L"0~3000", L"2", L"100", L"B12@250", L"B12@250", L"B12@250", L"B12@250",
                      L"A6.5@250"},
    .followingFields = {Q::QH, Q::BGFW, Q::ps, Q::SPGJ, Q::SPGJ1, Q::SXGJ, Q::SXGJ1, Q::LJJ},
    .copiedFields = {Q::ComType},
    .bottomField = Q::DiBG,
    .topField = Q::DingBG,
    // A copy keeps its source's elevations and range.
    .copyTakesOneStorey = false,
    .headLocked = {Q::ComType, Q::DiBG, Q::DingBG},
    .headHidden = {Q::ComType, Q::DiBG, Q::DingBG},
    .codeField = Q::ComType,
    .codeList = kWallKinds,
    .upperFields = {Q::SPGJ, Q::SXGJ, Q::LJJ},
    .elevationFields = {Q::DiBG, Q::DingBG},
    .elevationCheck = &CBgLimitOpr::CheckstrBgM,
    .menuTexts = {{ID_TABLE_ADDMEMBER, L"增加墙(&Z)"}, {ID_TABLE_EXTRACT, L"提取墙属性(&P)"}, {ID_TABLE_APPLY, L"应用墙表(&A)"}},
};

} // namespace

CGridCtrlForQiangTable::CGridCtrlForQiangTable() : CGridCtrlForGJTableData(kWalls)
{
    for (const wchar_t* key : {L"spgj", L"spgj1", L"sxgj", L"sxgj1"})
        m_rules.emplace(key, kBarRule);
    LoadRowDefaults(m_kindCode);
}

int CGridCtrlForQiangTable::LoadRowDefaults(int kindCode)
{
    if (kindCode / 100 != 3)
        return 0;
    ReadKindDefaults(L"QiangTable");
    return 1;
}

bool CGridCtrlForQiangTable::PrepareEdit(const CellEdit& edit, CString& text)
{
    if (IsField(edit.caption, Q::BGFW)) {
        CString range = text;
        range.TrimLeft(L'[');
        range.TrimRight(L']');
        SetElevationsFromRange(range, edit.row);
    }
    return true;
}

void CGridCtrlForQiangTable::SetElevationsFromRange(const CString& range, int row)
{
    // Only a readable range moves the elevations: any other text leaves the row's own.
    double low = 0.0, high = 0.0;
    if (!ParseRangeValues(range, low, high))
        return;
    GetDataSet()->SetAsString(Q::DiBG, row, ElevationText(low));
    GetDataSet()->SetAsString(Q::DingBG, row, ElevationText(high));
}

void CGridCtrlForQiangTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, Q::QiangNAME);
}
