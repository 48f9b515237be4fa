#include "tables/GridCtrlForGZHTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

IMPLEMENT_DYNCREATE(CGridCtrlForGZHTable, CGridCtrlForGJTableData)

BEGIN_MESSAGE_MAP(CGridCtrlForGZHTable, CGridCtrlForGJTableData)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

using GZH = CKvGZHTable;

constexpr int kHelpTable = 513;
const wchar_t* const kDefaultKeys[CGridCtrlForGZHTable::kDefaultCount] = {
    GZH::D, GZH::KCCD, GZH::L, GZH::HC1, GZH::HC2, GZH::HB, GZH::TCZJ, GZH::JQZJ, GZH::LXGJ, GZH::JQGJ};
const wchar_t* const kDefaultValues[CGridCtrlForGZHTable::kDefaultCount] = {
    L"800", L"500", L"10", L"1000", L"400", L"400", L"4B20", L"2B20", L"LA8@200/300", L"A10@200"};

} // namespace

CGridCtrlForGZHTable::CGridCtrlForGZHTable()
{
    m_headField = GZH::ISJZBZ;
    m_nameField = GZH::GZHNAME;
    AddHelpTableRules(kHelpTable);
    const wchar_t* nameKey[] = {GZH::GZHNAME};
    const wchar_t* nameDefault[] = {L"GZH"};
    ReadTableDefaults(L"GZHTable", nameKey, nameDefault, &m_namePrefix, 1, 31);
    ReadTableDefaults(L"GZHTable", kDefaultKeys, kDefaultValues, m_defaults, kDefaultCount, 31);
}

void CGridCtrlForGZHTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
}

CString CGridCtrlForGZHTable::GetEditText(CGridCell cell) const
{
    return TextWithDefaultLabel(cell, CGridCtrlForGJTableData::GetEditText(cell));
}

CString CGridCtrlForGZHTable::GetCellText(CGridCell cell) const
{
    return TextWithDefaultLabel(cell, CGridCtrlForGJTableData::GetCellText(cell));
}

void CGridCtrlForGZHTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
    UpdateEdit(0);
    HideEdit();
}

void CGridCtrlForGZHTable::SetEditText(CGridCell cell, CString& text)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    const CString caption = CaptionOf(cell);
    const int row = cell.r + 1;
    const CString old = set->GetAsString(caption, row);
    if (!KeepsNameEdit(caption, row, text, old))
        return;
    const bool elevation = IsField(caption, GZH::BBG) || IsField(caption, GZH::TBG);
    if (elevation && !CBgLimitOpr::GetInstance().CheckstrBgM(text)) {
        UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
        return;
    }
    BalanceBrackets(text);
    if (elevation && IsValueValid(caption, row, text))
        text = ElevationText(_wtof(text));
    StoreCheckedEdit(cell, text, caption, row, old);
}

void CGridCtrlForGZHTable::SetDataSet(NDataModelDataSet* set)
{
    BindOrdered(set, GZH::INDEX1, GZH::FLOORSHOWID);
}

void CGridCtrlForGZHTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, GZH::GZHNAME, GZH::FLOORSHOWID, GZH::ISJZBZ, GZH::LCBH, GZH::FloorID);
}

int CGridCtrlForGZHTable::AddMember()
{
    return AddMemberWithDefaults(kDefaultKeys, m_defaults, kDefaultCount);
}

void CGridCtrlForGZHTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    NDataModelDataSet* set = GetDataSet();
    FollowHeadFields(newRow, headRow,
                     {GZH::D, GZH::L, GZH::KCCD, GZH::HC1, GZH::HC2, GZH::HB, GZH::TCZJ, GZH::JQZJ, GZH::LXGJ, GZH::JQGJ});
    WriteFloorFields(newRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    set->SetAsString(GZH::TBG, newRow, ElevationText(level + storey * storeys));
    set->SetAsString(GZH::BBG, newRow, ElevationText(level));
}

void CGridCtrlForGZHTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    WriteFloorFields(newRow, floorIndex);
    WriteOneStoreyElevations(newRow, floorIndex, GZH::BBG, GZH::TBG);
}

int CGridCtrlForGZHTable::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r < 0 || cell.r >= set->GetRowCount())
        return CGridCtrlForGJTableData::IsCellEditable(cell);
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(cell.r + 1))
        return IsField(caption, GZH::BBG) || IsField(caption, GZH::TBG) || IsField(caption, GZH::LCBH) ? 0 : 1;
    return IsField(caption, GZH::GZHNAME) || IsField(caption, GZH::LCBH) ? 0 : 1;
}

int CGridCtrlForGZHTable::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    return FindFloorByText(GZH::LCBH, row, last, floorIndex, insertRow);
}

void CGridCtrlForGZHTable::SetFollowingValue(const CString& field, int row, const CString& value)
{
    // Written as in the other schedules: a renamed pile's floor rows follow it, and a new head
    // value reaches the cells that follow the head.
    WriteFollowingValue(field, row, value);
}

int CGridCtrlForGZHTable::GetUncheckedValue(const CString& field, int row, CString& value)
{
    GetFieldValue(field, row, value, 1);
    m_checkMessage.Empty();
    return 1;
}

void CGridCtrlForGZHTable::OnRButtonDown(UINT flags, CPoint point)
{
    TrackTableMenu({{ID_TABLE_ADDMEMBER, L"增加桩(&Z)"}, {ID_TABLE_EXTRACT, L"提取桩属性(&P)"},
                    {ID_TABLE_APPLY, L"应用桩表(&A)"}});
    CGridCtrlForGJTableData::OnRButtonDown(flags, point);
}
