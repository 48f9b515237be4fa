#include "tables/GridCtrlForGZHTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"

IMPLEMENT_DYNCREATE(CGridCtrlForGZHTable, CGridCtrlForGJTableData)

namespace {

using GZH = CKvGZHTable;

constexpr int kHelpTable = 513;

const ScheduleGridKind kPiles{
    .nameField = GZH::GZHNAME,
    .namePrefix = L"GZH",
    .defaultKeys = {GZH::D, GZH::KCCD, GZH::L, GZH::HC1, GZH::HC2, GZH::HB, GZH::TCZJ, GZH::JQZJ, GZH::LXGJ, GZH::JQGJ},
    .defaultValues = {L"800", L"500", L"10", L"1000", L"400", L"400", L"4B20", L"2B20", L"LA8@200/300", L"A10@200"},
    .followingFields = {GZH::D, GZH::L, GZH::KCCD, GZH::HC1, GZH::HC2, GZH::HB, GZH::TCZJ, GZH::JQZJ, GZH::LXGJ,
                        GZH::JQGJ},
    .bottomField = GZH::BBG,
    .topField = GZH::TBG,
    .copyTakesOneStorey = true,
    .headLocked = {GZH::BBG, GZH::TBG},
    .headHidden = {GZH::TBG},
    .floorLocked = {GZH::GZHNAME},
    .labelsDefaults = true,
    .elevationFields = {GZH::BBG, GZH::TBG},
    .elevationCheck = &CBgLimitOpr::CheckstrBgM,
    .menuTexts = {{ID_TABLE_ADDMEMBER, L"增加桩(&Z)"}, {ID_TABLE_EXTRACT, L"提取桩属性(&P)"}, {ID_TABLE_APPLY, L"应用桩表(&A)"}},
};

} // namespace

CGridCtrlForGZHTable::CGridCtrlForGZHTable() : CGridCtrlForGJTableData(kPiles)
{
    AddHelpTableRules(kHelpTable);
    ReadKindDefaults(L"GZHTable");
}

void CGridCtrlForGZHTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
    UpdateEdit(0);
    HideEdit();
}

bool CGridCtrlForGZHTable::PrepareEdit(const CellEdit& edit, CString& text)
{
    BalanceAndFormatElevation(edit, text);
    return true;
}

void CGridCtrlForGZHTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, GZH::GZHNAME);
}

int CGridCtrlForGZHTable::GetUncheckedValue(const CString& field, int row, CString& value)
{
    GetFieldValue(field, row, value, 1);
    m_checkMessage.Empty();
    return 1;
}
