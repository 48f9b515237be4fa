// Values of a schedule grid: following values and their propagation, rule checks, colours.
#include "tables/GridCtrlForGJTableData.h"

#include "suite/base/KvRegOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/UIFunction.h"

namespace {

CString withoutBrackets(CString value)
{
    value.TrimLeft(L'[');
    value.TrimRight(L']');
    return value;
}

bool inBrackets(const CString& value)
{
    return !value.IsEmpty() && value[0] == L'[' && value[value.GetLength() - 1] == L']';
}

} // namespace

int CGridCtrlForGJTableData::IsCellEditable(CGridCell cell) const
{
    const NDataModelDataSet* set = GetDataSet();
    if (!set || cell.r < 0 || cell.r >= set->GetRowCount())
        return 1;
    const CString caption = CaptionOf(cell);
    if (IsField(caption, CKvScheduleFields::LCBH))
        return 0;
    return IsOneOf(caption, IsHeadRow(cell.r + 1) ? m_kind.headLocked : m_kind.floorLocked) ? 0 : 1;
}

int CGridCtrlForGJTableData::IsValueValid(const CString& field, int row, const CString& value) const
{
    const CString checked = IsHeadRow(row) ? value : withoutBrackets(value);
    if (checked.IsEmpty())
        return 1;
    auto rule = m_rules.find(field);
    if (rule == m_rules.end() || rule->second.IsEmpty())
        return 1;
    return CKvRegOpr::CheckValue(rule->second, checked);
}

int CGridCtrlForGJTableData::CheckedValue(const CString& field, int row, CString& value, const CString& shownName)
{
    GetFieldValue(field, row, value, 1);
    if (IsValueValid(field, row, value))
        return 1;
    return RefuseValue(shownName, row, value);
}

int CGridCtrlForGJTableData::RefuseValue(const CString& field, int row, const CString& value)
{
    m_checkMessage.Format(L"第%d行(列:%s)的值 :%s 不符合条件\r\n", row, field.GetString(), value.GetString());
    return 0;
}

int CGridCtrlForGJTableData::GetCheckedValue(const CString& field, int row, CString& value)
{
    return CheckedValue(field, row, value, field);
}

int CGridCtrlForGJTableData::IsMemberNameUnique(const CString& name, int row) const
{
    CString trimmed = name;
    trimmed.Trim();
    const NDataModelDataSet* set = GetDataSet();
    if (trimmed.IsEmpty())
        return 0;
    if (!set)
        return 1;
    for (int other = 1; other <= set->GetRowCount(); ++other)
        if (other != row && IsHeadRow(other) && set->GetAsString(m_nameField, other) == name)
            return 0;
    return 1;
}

int CGridCtrlForGJTableData::FollowsHead(const CString& field, int, const CString& value) const
{
    return field == m_nameField || IsField(field, CKvZhuTable::KJZH) || value.IsEmpty() || inBrackets(value) ? 1 : 0;
}

void CGridCtrlForGJTableData::SetFollowingValue(const CString& field, int row, const CString& value)
{
    // A renamed member's floor rows follow it; a new head value reaches the cells that follow.
    const bool plain = value.IsEmpty() || IsField(field, m_nameField);
    GetDataSet()->SetAsString(field, row, plain ? value : L"[" + value + L"]");
}

int CGridCtrlForGJTableData::PropagateEdit(const CString& field, int row, const CString& value)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return 1;
    int first = 0, last = 0;
    GetMemberRange(row, first, last);
    if (IsHeadRow(row)) {
        for (int k = first + 1; k <= last; ++k)
            if (FollowsHead(field, k, set->GetAsString(field, k)))
                SetFollowingValue(field, k, value);
    } else if (value == L"[]") {
        const CString head = set->GetAsString(field, first);
        if (!head.IsEmpty())
            set->SetAsString(field, row, L"[" + head + L"]");
    }
    return 1;
}

void CGridCtrlForGJTableData::StoreCheckedEdit(CGridCell cell, CString& text, const CString& caption, int row,
                                               const CString& old)
{
    if (IsValueValid(caption, row, text)) {
        CGridCtrlForDataSet::SetEditText(cell, text);
        PropagateEdit(caption, row, text);
        return;
    }
    text = old;
    SetFocusedEditText(old);
    UIFunction::KVMessageBox(L"警告：您输入的值不合法！", L"", 0);
}

void CGridCtrlForGJTableData::GetCellColors(CGridCell cell, COLORREF& textColor, COLORREF& backColor) const
{
    CGridCtrlForDataSet::GetCellColors(cell, textColor, backColor);
    const NDataModelDataSet* set = GetDataSet();
    const int row = cell.r + 1;
    if (set && row >= 1 && row <= set->GetRowCount()) {
        if (IsHeadRow(row))
            backColor = RGB(85, 190, 190);
        else if (!IsCellEditable(cell))
            backColor = RGB(190, 190, 190);
    }
    if (IsCellFocused(cell)) {
        textColor = RGB(255, 255, 255);
        backColor = RGB(50, 100, 200);
    } else {
        textColor = RGB(0, 0, 0);
    }
}
