#include "tables/GridCtrlForZhuTable.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/dataset/TableFieldInfo.h"

IMPLEMENT_DYNCREATE(CGridCtrlForZhuTable, CGridCtrlForGJTableData)

BEGIN_MESSAGE_MAP(CGridCtrlForZhuTable, CGridCtrlForGJTableData)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

using Zhu = CKvZhuTable;

constexpr int kHelpTable = 211;
const wchar_t* const kDefaultKeys[CGridCtrlForZhuTable::kDefaultCount] = {
    Zhu::JMCC, Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ, Zhu::KJZH, Zhu::JDYGJ};
const wchar_t* const kDefaultValues[CGridCtrlForZhuTable::kDefaultCount] = {
    L"300*500", L"", L"4B20", L"2B18", L"2B18", L"A8@100/200", L"2*2", L"A8@100/200"};

} // namespace

CGridCtrlForZhuTable::CGridCtrlForZhuTable()
{
    m_headField = Zhu::ISJZBZ;
    m_nameField = Zhu::ZHUNAME;
    AddHelpTableRules(kHelpTable);
    const wchar_t* nameKey[] = {Zhu::ZHUNAME};
    const wchar_t* nameDefault[] = {L"KZ"};
    ReadTableDefaults(L"ZhuTable", nameKey, nameDefault, &m_namePrefix, 1, 31);
    ReadTableDefaults(L"ZhuTable", kDefaultKeys, kDefaultValues, m_defaults, kDefaultCount, 31);
}

CString CGridCtrlForZhuTable::GetEditText(CGridCell cell) const
{
    return TextWithDefaultLabel(cell, CGridCtrlForGJTableData::GetEditText(cell));
}

CString CGridCtrlForZhuTable::GetCellText(CGridCell cell) const
{
    return TextWithDefaultLabel(cell, CGridCtrlForGJTableData::GetCellText(cell));
}

void CGridCtrlForZhuTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
    CGridColumn* column = GetColumn(GetCol());
    if (column && (IsField(column->GetCaption(), Zhu::KJZH) || IsField(column->GetCaption(), Zhu::QTGJ_IM)))
        column->SetEditStyle(GRID_EDIT_BUTTON);
}

void CGridCtrlForZhuTable::SetDataSet(NDataModelDataSet* set)
{
    BindOrdered(set, Zhu::INDEX1, Zhu::FLOORSHOWID);
}

void CGridCtrlForZhuTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, Zhu::ZHUNAME, Zhu::FLOORSHOWID, Zhu::ISJZBZ, Zhu::LCBH, Zhu::FloorID);
}

int CGridCtrlForZhuTable::AddMember()
{
    return AddMemberWithDefaults(kDefaultKeys, m_defaults, kDefaultCount);
}

void CGridCtrlForZhuTable::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitFloorRow(newRow, headRow, floorIndex);
    NDataModelDataSet* set = GetDataSet();
    FollowHeadFields(newRow, headRow,
                     {Zhu::JMCC, Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ, Zhu::KJZH, Zhu::KJZHLX});
    for (const wchar_t* field : {Zhu::QTGJ, Zhu::QTGJ_IM, Zhu::JDYGJ})
        set->SetAsString(field, newRow, set->GetAsString(field, headRow));
    WriteFloorFields(newRow, floorIndex);
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    set->SetAsString(Zhu::BBG, newRow, ElevationText(level));
    set->SetAsString(Zhu::TBG, newRow, ElevationText(level + storey * storeys));
}

void CGridCtrlForZhuTable::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    CGridCtrlForGJTableData::InitCopiedFloorRow(newRow, sourceRow, floorIndex);
    WriteFloorFields(newRow, floorIndex);
    WriteOneStoreyElevations(newRow, floorIndex, Zhu::BBG, Zhu::TBG);
}

int CGridCtrlForZhuTable::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    return FindFloorByText(Zhu::LCBH, row, last, floorIndex, insertRow);
}

int CGridCtrlForZhuTable::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r >= set->GetRowCount() || cell.r < 0)
        return CGridCtrlForGJTableData::IsCellEditable(cell);
    const int row = cell.r + 1;
    const CString caption = CaptionOf(cell);
    if (IsHeadRow(row)) {
        if (IsField(caption, Zhu::BBG) || IsField(caption, Zhu::TBG) || IsField(caption, Zhu::LCBH))
            return 0;
    } else if (IsField(caption, Zhu::ZHUNAME) || IsField(caption, Zhu::LCBH)) {
        return 0;
    }
    const bool empty = set->GetAsString(caption, row).IsEmpty();
    if (IsField(caption, Zhu::JJ) || IsField(caption, Zhu::BBZBJ) || IsField(caption, Zhu::HBZBJ))
        return empty && !set->GetAsString(Zhu::QBZJ, row).IsEmpty() ? 0 : 1;
    if (IsField(caption, Zhu::QBZJ)) {
        const bool sideBars = !set->GetAsString(Zhu::JJ, row).IsEmpty() || !set->GetAsString(Zhu::HBZBJ, row).IsEmpty() ||
                              !set->GetAsString(Zhu::BBZBJ, row).IsEmpty();
        return empty && sideBars ? 0 : 1;
    }
    return 1;
}

void CGridCtrlForZhuTable::EmptySideBars(int row)
{
    for (const wchar_t* field : {Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ})
        GetDataSet()->SetAsString(field, row, L"");
}

int CGridCtrlForZhuTable::PropagateEdit(const CString& field, int row, const CString& value)
{
    CGridCtrlForGJTableData::PropagateEdit(field, row, value);
    if (IsField(field, Zhu::QBZJ))
        EmptySideBars(row);
    return 1;
}

int CGridCtrlForZhuTable::FollowsHead(const CString& field, int row, const CString& value) const
{
    if (IsField(field, Zhu::QBZJ) && value.IsEmpty()) {
        const NDataModelDataSet* set = GetDataSet();
        return set->GetAsString(Zhu::JJ, row).IsEmpty() && set->GetAsString(Zhu::BBZBJ, row).IsEmpty() &&
                       set->GetAsString(Zhu::HBZBJ, row).IsEmpty()
                   ? 1
                   : 0;
    }
    return CGridCtrlForGJTableData::FollowsHead(field, row, value);
}

void CGridCtrlForZhuTable::SetFollowingValue(const CString& field, int row, const CString& value)
{
    NDataModelDataSet* set = GetDataSet();
    if (value.IsEmpty() || IsField(field, Zhu::ZHUNAME) || IsField(field, Zhu::QTGJ) || IsField(field, Zhu::QTGJ_IM)) {
        set->SetAsString(field, row, value);
        return;
    }
    set->SetAsString(field, row, L"[" + value + L"]");
    if (IsField(field, Zhu::QBZJ)) {
        EmptySideBars(row);
    } else if (IsField(field, Zhu::KJZH)) {
        CString type;
        for (int head = row; head >= 1; --head) {
            if (IsHeadRow(head)) {
                type = set->GetAsString(Zhu::KJZHLX, head);
                break;
            }
        }
        CString legs = value;
        legs.TrimLeft(L'[');
        legs.TrimRight(L']');
        set->SetAsString(Zhu::KJZH, row, legs);
        set->SetAsString(Zhu::KJZHLX, row, type);
    }
}

int CGridCtrlForZhuTable::GetCheckedValue(const CString& field, int row, CString& value)
{
    struct Caption {
        const wchar_t* field;
        const wchar_t* caption;
    };
    static const Caption captions[] = {{Zhu::QBZJ, L"全部纵筋"}, {Zhu::JJ, L"角筋"}, {Zhu::BBZBJ, L"B边纵筋"},
                                       {Zhu::HBZBJ, L"H边纵筋"}, {Zhu::KJ, L"箍筋"}};
    CString shown = field;
    for (const Caption& c : captions)
        if (IsField(field, c.field))
            shown = c.caption;
    return CheckedValue(field, row, value, shown);
}
