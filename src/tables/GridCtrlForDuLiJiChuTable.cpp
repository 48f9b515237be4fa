/*
 * Sets up the foundation schedule by describing it in one constant record that the base grid
 * reads, and overrides only the steps that differ. The constructor hands over that record, adds
 * two value rules and then loads the defaults for new members. Adding a member or a floor row runs
 * the base step first and then writes one more field into the row it made.
 */
#include "tables/GridCtrlForDuLiJiChuTable.h"

#include "suite/arxbase/KvMfcFun.h"
#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/project/CAccessProject_FloorTable.h"
#include "suite/project/CKvComParamsOpr.h"
#include "suite/ui/UIFunction.h"

IMPLEMENT_DYNCREATE(CGridCtrlForDuLiJiChuTable, CGridCtrlForGJTableData)

namespace {

using DJ = CKvDuLiJiChuTable;
using Floor = CProject_FloorTable::CFieldInfo;

constexpr int kFootingType = 503;
const wchar_t* const kSectionTypes = L"阶梯独基\\50315;锥形独基\\50316;";
const wchar_t* const kConeFooting = L"50316";

// The base keeps a reference to this record, so it has static storage and outlives the grids. The
// entries of defaultKeys and defaultValues pair up by position: BBG takes 100, JCHJ takes 2B18.
const ScheduleGridKind kFootings{
    .nameField = DJ::DULIJICHUNAME,
    .namePrefix = L"DJ",
    .valueSize = 49,
    .defaultKeys = {DJ::BBG, DJ::DJC, DJ::DJW, DJ::DJH1, DJ::DJH2, DJ::JCHJ, DJ::JCZJ},
    .defaultValues = {L"100", L"100", L"100", L"100", L"100", L"2B18", L"2B18"},
    .followingFields = {DJ::DJC, DJ::DJW, DJ::DJH1, DJ::DJH2, DJ::JCHJ, DJ::JCZJ},
    .copiedFields = {DJ::DUJIJMType},
    .headHidden = {DJ::DUJIJMType},
    .codeField = DJ::DUJIJMType,
    .codeList = kSectionTypes,
    .upperFields = {DJ::JCHJ, DJ::JCZJ},
    .elevationFields = {DJ::BBG},
    .elevationCheck = &CBgLimitOpr::CheckstrBgMM,
    .menuTexts = {{ID_TABLE_ADDMEMBER, L"增加独基(&Z)"}, {ID_TABLE_EXTRACT, L"提取独基属性(&P)"},
                  {ID_TABLE_APPLY, L"应用独基表(&A)"}},
};

} // namespace

CGridCtrlForDuLiJiChuTable::CGridCtrlForDuLiJiChuTable() : CGridCtrlForGJTableData(kFootings)
{
    m_comType = kFootingType;
    for (const wchar_t* key : {L"jchj", L"jczj"})
        m_rules.emplace(key, CKvComParamsOpr::GetCheckReg(kFootingType, key, L"0"));
    LoadRowDefaults(kFootingType);
}

int CGridCtrlForDuLiJiChuTable::LoadRowDefaults(int comType)
{
    // Integer division drops the last two digits, so 500 to 599 pass: 503 / 100 * 100 is 500,
    // while 603 gives 600 and returns 0 with nothing read.
    if (comType / 100 * 100 != 500)
        return 0;
    ReadKindDefaults(L"DULIJICHUTABLE");
    return 1;
}

void CGridCtrlForDuLiJiChuTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, DJ::DULIJICHUNAME);
}

int CGridCtrlForDuLiJiChuTable::AddMember()
{
    // The section type is not among the default keys, so it is written here once the row exists. A
    // negative row means that no member was added, and nothing is stored.
    const int row = CGridCtrlForGJTableData::AddMember();
    if (row >= 0)
        GetDataSet()->SetAsString(DJ::DUJIJMType, row, kConeFooting);
    return row;
}

bool CGridCtrlForDuLiJiChuTable::TakesFloorRow(int floorIndex) const
{
    CAccessProject_FloorTable floorTable;
    if (floorTable.IsUnderBaseFloor(m_floors->GetAsInteger(Floor::id, floorIndex)))
        return true;
    UIFunction::KVMessageBox(L"不含基础的层,不能插入.", L"", 0);
    return false;
}

void CGridCtrlForDuLiJiChuTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    // The kind names no bottomField, so the floor's level goes into BBG here, after the base step
    // so that this value stands.
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    GetDataSet()->SetAsString(DJ::BBG, newRow,
                              KvMfc::Fun::DoubleToString(m_floors->GetAsDouble(Floor::ldmbg, floorIndex), 0));
}
