#include "tables/GridCtrlForQiangTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/UIFunction.h"
#include "tables/ScheduleValueParsers.h"

IMPLEMENT_DYNCREATE(CGridCtrlForQiangTable, CGridCtrlForGJTableData)

BEGIN_MESSAGE_MAP(CGridCtrlForQiangTable, CGridCtrlForGJTableData)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

using Q = CKvQiangTable;

const wchar_t* const kWallKinds = L"砼外墙\\302;砼内墙\\303;电梯井墙\\308;";
// One bar item (A6.5@100, or with a count, 5A6.5@100), further items joined by "+" or "/".
const wchar_t* const kBarRule = L"(($5A6.5@100$)|($A6.5@100$))((\\+|\\/)(($5A6.5@100$)|($A6.5@100$)))*";
const wchar_t* const kDefaultKeys[CGridCtrlForQiangTable::kDefaultCount] = {
    Q::DiBG, Q::DingBG, Q::ComType, Q::BGFW, Q::ps, Q::QH, Q::SPGJ, Q::SPGJ1, Q::SXGJ, Q::SXGJ1, Q::LJJ};
const wchar_t* const kDefaultValues[CGridCtrlForQiangTable::kDefaultCount] = {
    L"0", L"3000", L"302", L"0~3000", L"2", L"100", L"B12@250", L"B12@250", L"B12@250", L"B12@250", L"A6.5@250"};

} // namespace

CGridCtrlForQiangTable::CGridCtrlForQiangTable()
{
    m_headField = Q::ISJZBZ;
    m_nameField = Q::QiangNAME;
    for (const wchar_t* key : {L"spgj", L"spgj1", L"sxgj", L"sxgj1"})
        m_rules.emplace(key, kBarRule);
    m_kindCode = 313;
    LoadRowDefaults(m_kindCode);
}

int CGridCtrlForQiangTable::LoadRowDefaults(int kindCode)
{
    if (kindCode / 100 != 3)
        return 0;
    m_section = L"QiangTable";
    const wchar_t* nameKey[] = {Q::QiangNAME};
    const wchar_t* nameDefault[] = {L"JLQ"};
    ReadTableDefaults(m_section, nameKey, nameDefault, &m_namePrefix, 1, 49);
    ReadTableDefaults(m_section, kDefaultKeys, kDefaultValues, m_defaults, kDefaultCount, 49);
    return 1;
}

void CGridCtrlForQiangTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
    SetCodeListInput(Q::ComType, kWallKinds);
}

CString CGridCtrlForQiangTable::ShownText(CGridCell cell, const CString& libraryText, bool setsList) const
{
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return libraryText;
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(row))
        return IsField(caption, Q::ComType) || IsField(caption, Q::DingBG) || IsField(caption, Q::DiBG) ? CString()
                                                                                                     : libraryText;
    if (IsField(caption, Q::QiangNAME))
        return CString();
    if (IsField(caption, Q::ComType))
        return NameOfCode(set->GetAsString(Q::ComType, row), setsList ? kWallKinds : nullptr);
    return libraryText;
}

CString CGridCtrlForQiangTable::GetEditText(CGridCell cell) const
{
    return ShownText(cell, CGridCtrlForGJTableData::GetEditText(cell), false);
}

CString CGridCtrlForQiangTable::GetCellText(CGridCell cell) const
{
    return ShownText(cell, CGridCtrlForGJTableData::GetCellText(cell), true);
}

void CGridCtrlForQiangTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
}

void CGridCtrlForQiangTable::SetEditText(CGridCell cell, CString& text)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    const CString caption = CaptionOf(cell);
    const int row = cell.r + 1;
    const CString old = set->GetAsString(caption, row);
    if (!KeepsNameEdit(caption, row, text, old))
        return;
    if (IsField(caption, Q::ComType)) {
        text = GetListValue(text);
    } else if (IsField(caption, Q::SPGJ) || IsField(caption, Q::SXGJ) || IsField(caption, Q::LJJ)) {
        text.MakeUpper();
    } else if (IsField(caption, Q::DingBG) || IsField(caption, Q::DiBG)) {
        if (!CBgLimitOpr::GetInstance().CheckstrBgM(text)) {
            UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
            return;
        }
    } else if (IsField(caption, Q::BGFW)) {
        CString range = text;
        range.TrimLeft(L'[');
        range.TrimRight(L']');
        SetElevationsFromRange(range, row);
    }
    StoreCheckedEdit(cell, text, caption, row, old);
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

void CGridCtrlForQiangTable::SetDataSet(NDataModelDataSet* set)
{
    BindOrdered(set, Q::INDEX1, Q::FLOORSHOWID);
}

void CGridCtrlForQiangTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, Q::QiangNAME, Q::FLOORSHOWID, Q::ISJZBZ, Q::LCBH, Q::FloorID);
}

int CGridCtrlForQiangTable::AddMember()
{
    return AddMemberWithDefaults(kDefaultKeys, m_defaults, kDefaultCount);
}

void CGridCtrlForQiangTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    NDataModelDataSet* set = GetDataSet();
    FollowHeadFields(newRow, headRow, {Q::QH});
    set->SetAsString(Q::ComType, newRow, set->GetAsString(Q::ComType, headRow));
    FollowHeadFields(newRow, headRow, {Q::BGFW, Q::ps, Q::SPGJ, Q::SPGJ1, Q::SXGJ, Q::SXGJ1, Q::LJJ});
    WriteFloorFields(newRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    set->SetAsString(Q::DiBG, newRow, ElevationText(level));
    set->SetAsString(Q::DingBG, newRow, ElevationText(level + storey * storeys));
}

void CGridCtrlForQiangTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    // The copy keeps its source's elevations and range.
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    WriteFloorFields(newRow, floorIndex);
}

int CGridCtrlForQiangTable::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r < 0 || cell.r >= set->GetRowCount())
        return CGridCtrlForGJTableData::IsCellEditable(cell);
    const CString caption = CaptionOf(cell);
    if (IsField(caption, Q::LCBH))
        return 0;
    if (IsHeadRow(cell.r + 1))
        return IsField(caption, Q::ComType) || IsField(caption, Q::DiBG) || IsField(caption, Q::DingBG) ? 0 : 1;
    return 1;
}

int CGridCtrlForQiangTable::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    return FindFloorByText(Q::LCBH, row, last, floorIndex, insertRow);
}

void CGridCtrlForQiangTable::SetFollowingValue(const CString& field, int row, const CString& value)
{
    WriteFollowingValue(field, row, value);
}

void CGridCtrlForQiangTable::OnRButtonDown(UINT flags, CPoint point)
{
    TrackTableMenu({{ID_TABLE_ADDMEMBER, L"增加墙(&Z)"}, {ID_TABLE_EXTRACT, L"提取墙属性(&P)"},
                    {ID_TABLE_APPLY, L"应用墙表(&A)"}});
    CGridCtrlForGJTableData::OnRButtonDown(flags, point);
}
