#include "tables/GridCtrlForZhuTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"

IMPLEMENT_DYNCREATE(CGridCtrlForZhuTable, CGridCtrlForGJTableData)

namespace {

using Zhu = CKvZhuTable;

constexpr int kHelpTable = 211;

const ScheduleGridKind kColumns{
    .nameField = Zhu::ZHUNAME,
    .namePrefix = L"KZ",
    .defaultKeys = {Zhu::JMCC, Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ, Zhu::KJZH, Zhu::JDYGJ},
    .defaultValues = {L"300*500", L"", L"4B20", L"2B18", L"2B18", L"A8@100/200", L"2*2", L"A8@100/200"},
    .followingFields = {Zhu::JMCC, Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ, Zhu::KJZH, Zhu::KJZHLX},
    .copiedFields = {Zhu::QTGJ, Zhu::QTGJ_IM, Zhu::JDYGJ},
    .bottomField = Zhu::BBG,
    .topField = Zhu::TBG,
    .copyTakesOneStorey = true,
    .headLocked = {Zhu::BBG, Zhu::TBG},
    .headHidden = {Zhu::TBG},
    .floorLocked = {Zhu::ZHUNAME},
    .labelsDefaults = true,
    .upperFields = {Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ},
    .elevationFields = {Zhu::BBG, Zhu::TBG},
    .elevationCheck = &CBgLimitOpr::CheckstrBgM,
    // The column grid keeps the menu's own texts.
    .menuTexts = {},
};

} // namespace

CGridCtrlForZhuTable::CGridCtrlForZhuTable() : CGridCtrlForGJTableData(kColumns)
{
    AddHelpTableRules(kHelpTable);
    ReadKindDefaults(L"ZhuTable");
}

void CGridCtrlForZhuTable::SetInputMode()
{
    CGridCtrlForGJTableData::SetInputMode();
    CGridColumn* column = GetColumn(GetCol());
    if (column && (IsField(column->GetCaption(), Zhu::KJZH) || IsField(column->GetCaption(), Zhu::QTGJ_IM)))
        column->SetEditStyle(GRID_EDIT_BUTTON);
}

void CGridCtrlForZhuTable::RegroupRows(NDataModelDataSet* table)
{
    RegroupTableRows(table, Zhu::ZHUNAME);
}

int CGridCtrlForZhuTable::IsCellEditable(CGridCell cell) const
{
    if (!CGridCtrlForGJTableData::IsCellEditable(cell))
        return 0;
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r >= set->GetRowCount() || cell.r < 0)
        return 1;
    const int row = cell.r + 1;
    const CString caption = CaptionOf(cell);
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
