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

BEGIN_MESSAGE_MAP(CGridCtrlForDuLiJiChuTable, CGridCtrlForGJTableData)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

using DJ = CKvDuLiJiChuTable;
using Floor = CProject_FloorTable::CFieldInfo;

constexpr int kFootingType = 503;
const wchar_t* const kSectionTypes = L"阶梯独基\\50315;锥形独基\\50316;";
const wchar_t* const kConeFooting = L"50316";
const wchar_t* const kDefaultKeys[CGridCtrlForDuLiJiChuTable::kDefaultCount] = {DJ::BBG,  DJ::DJC,  DJ::DJW, DJ::DJH1,
                                                                                DJ::DJH2, DJ::JCHJ, DJ::JCZJ};
const wchar_t* const kDefaultValues[CGridCtrlForDuLiJiChuTable::kDefaultCount] = {L"100", L"100",  L"100", L"100",
                                                                                  L"100", L"2B18", L"2B18"};

} // namespace

CGridCtrlForDuLiJiChuTable::CGridCtrlForDuLiJiChuTable()
{
    m_headField = DJ::ISJZBZ;
    m_nameField = DJ::DULIJICHUNAME;
    m_comType = kFootingType;
    for (const wchar_t* key : {L"jchj", L"jczj"})
        m_rules.emplace(key, CKvComParamsOpr::GetCheckReg(kFootingType, key, L"0"));
    LoadRowDefaults(kFootingType);
}

int CGridCtrlForDuLiJiChuTable::LoadRowDefaults(int comType)
{
    if (comType / 100 * 100 != 500)
        return 0;
    const wchar_t* nameKey[] = {DJ::DULIJICHUNAME};
    const wchar_t* nameDefault[] = {L"DJ"};
    ReadTableDefaults(L"DULIJICHUTABLE", nameKey, nameDefault, &m_namePrefix, 1, 49);
    ReadTableDefaults(L"DULIJICHUTABLE", kDefaultKeys, kDefaultValues, m_defaults, kDefaultCount, 49);
    return 1;
}

void CGridCtrlForDuLiJiChuTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
    SetCodeListInput(DJ::DUJIJMType, kSectionTypes);
}

CString CGridCtrlForDuLiJiChuTable::GetEditText(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return CString();
    const CString caption = CaptionOf(cell);
    if (IsField(caption, DJ::DUJIJMType))
        return IsHeadRow(row) ? CString() : NameOfCode(set->GetAsString(DJ::DUJIJMType, row), nullptr);
    if (IsField(caption, DJ::DULIJICHUNAME) && !IsHeadRow(row))
        return CString();
    return CGridCtrlForGJTableData::GetEditText(cell);
}

CString CGridCtrlForDuLiJiChuTable::GetCellText(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (set && row >= 1 && row <= set->GetRowCount()) {
        const CString caption = CaptionOf(cell);
        if (IsField(caption, DJ::DUJIJMType))
            return IsHeadRow(row) ? CString() : NameOfCode(set->GetAsString(DJ::DUJIJMType, row), kSectionTypes);
        if (IsField(caption, DJ::DULIJICHUNAME) && !IsHeadRow(row))
            return CString();
    }
    return CGridCtrlForGJTableData::GetCellText(cell);
}

void CGridCtrlForDuLiJiChuTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
}

void CGridCtrlForDuLiJiChuTable::SetEditText(CGridCell cell, CString& text)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    const CString caption = CaptionOf(cell);
    const int row = cell.r + 1;
    const CString old = set->GetAsString(caption, row);
    if (IsField(caption, DJ::DUJIJMType))
        text = GetListValue(text);
    if (IsField(caption, DJ::BBG) && !CBgLimitOpr::GetInstance().CheckstrBgMM(text)) {
        UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
        return;
    }
    if (!KeepsNameEdit(caption, row, text, old))
        return;
    if (IsField(caption, DJ::JCHJ) || IsField(caption, DJ::JCZJ))
        text.MakeUpper();
    StoreCheckedEdit(cell, text, caption, row, old);
}

void CGridCtrlForDuLiJiChuTable::SetDataSet(NDataModelDataSet* set)
{
    BindOrdered(set, DJ::INDEX1, DJ::FLOORSHOWID);
}

void CGridCtrlForDuLiJiChuTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, DJ::DULIJICHUNAME, DJ::FLOORSHOWID, DJ::ISJZBZ, DJ::LCBH, DJ::FloorID);
}

int CGridCtrlForDuLiJiChuTable::AddMember()
{
    const int row = AddMemberWithDefaults(kDefaultKeys, m_defaults, kDefaultCount);
    if (row >= 0)
        GetDataSet()->SetAsString(DJ::DUJIJMType, row, kConeFooting);
    return row;
}

int CGridCtrlForDuLiJiChuTable::AddFloorRow()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set || set->GetRowCount() == 0)
        return -1;
    int first = 0, floorIndex = 0, insertRow = 0;
    if (!FindFloorForNewRow(first, floorIndex, insertRow))
        return -1;
    CAccessProject_FloorTable floorTable;
    if (!floorTable.IsUnderBaseFloor(m_floors->GetAsInteger(Floor::id, floorIndex))) {
        UIFunction::KVMessageBox(L"不含基础的层,不能插入.", L"", 0);
        return -1;
    }
    return InsertFloorRow(insertRow, first, floorIndex);
}

void CGridCtrlForDuLiJiChuTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    NDataModelDataSet* set = GetDataSet();
    FollowHeadFields(newRow, headRow, {DJ::DJC});
    set->SetAsString(DJ::DUJIJMType, newRow, set->GetAsString(DJ::DUJIJMType, headRow));
    FollowHeadFields(newRow, headRow, {DJ::DJW, DJ::DJH1, DJ::DJH2, DJ::JCHJ, DJ::JCZJ});
    WriteFloorFields(newRow, floorIndex);
    set->SetAsString(DJ::BBG, newRow, KvMfc::Fun::DoubleToString(m_floors->GetAsDouble(Floor::ldmbg, floorIndex), 0));
}

void CGridCtrlForDuLiJiChuTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    WriteFloorFields(newRow, floorIndex);
}

int CGridCtrlForDuLiJiChuTable::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (set && cell.r >= 0 && cell.r < set->GetRowCount() && IsField(CaptionOf(cell), DJ::LCBH))
        return 0;
    return 1;
}

int CGridCtrlForDuLiJiChuTable::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    return FindFloorByText(DJ::LCBH, row, last, floorIndex, insertRow);
}

void CGridCtrlForDuLiJiChuTable::SetFollowingValue(const CString& field, int row, const CString& value)
{
    WriteFollowingValue(field, row, value);
}

void CGridCtrlForDuLiJiChuTable::OnRButtonDown(UINT flags, CPoint point)
{
    TrackTableMenu({{ID_TABLE_ADDMEMBER, L"增加独基(&Z)"}, {ID_TABLE_EXTRACT, L"提取独基属性(&P)"},
                    {ID_TABLE_APPLY, L"应用独基表(&A)"}});
    CGridCtrlForGJTableData::OnRButtonDown(flags, point);
}
