// The row commands of a schedule grid: add member, add floor, delete, copy.
#include "tables/GridCtrlForGJTableData.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/ui/UIFunction.h"
#include "win32/MessageBox.h"

namespace {

const wchar_t* const kTopReached = L"已经到达最顶层!";

void copyRowFields(NDataModelDataSet& set, int from, int to)
{
    for (int col = 0; col < set.GetFieldCount(); ++col)
        set.SetAsString(col, to, set.GetAsString(col, from));
}

} // namespace

int CGridCtrlForGJTableData::AddMember()
{
    const int row = AddHeadRow();
    if (row < 0)
        return row;
    NDataModelDataSet* set = GetDataSet();
    set->SetAsString(CKvScheduleFields::FloorID, row, L"-10000");
    set->SetAsString(CKvScheduleFields::FLOORSHOWID, row, L"-10000");
    for (size_t i = 0; i < m_kind.defaultKeys.size(); ++i)
        set->SetAsString(m_kind.defaultKeys[i], row, m_defaults[i]);
    return row;
}

int CGridCtrlForGJTableData::AddHeadRow()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return -1;
    CString name = NextMemberName();
    const bool numbersCurrent = MemberNumbersCurrent();
    int row = set->InsertRow(0);
    SetHeadFlag(row, 1);
    set->SetAsString(m_nameField, row, name);
    NoteAddedMemberName(name, numbersCurrent);
    SetRowCount(set->GetRowCount());
    MakeGridRowCurrent(row - 1);
    return row;
}

void CGridCtrlForGJTableData::GetMemberRange(int row, int& first, int& last) const
{
    first = row;
    while (first > 1 && !IsHeadRow(first))
        --first;
    const int count = GetDataSet() ? GetDataSet()->GetRowCount() : 0;
    last = row;
    if (row >= count)
        return;
    for (int next = row + 1; next <= count; ++next) {
        if (IsHeadRow(next)) {
            last = next - 1;
            return;
        }
    }
    last = count;
}

int CGridCtrlForGJTableData::FindFloorToInsert(int row, int last, int& floorIndex, int& insertRow) const
{
    const NDataModelDataSet* set = GetDataSet();
    const int floors = m_floors ? m_floors->GetRowCount() : 0;
    bool found = IsHeadRow(row) != 0;
    int i = 1;
    for (int j = found ? row + 1 : row; j <= last; ++j) {
        const int v = FloorNumberOf(set->GetAsString(CKvScheduleFields::LCBH, j));
        while (i <= floors) {
            const int e = FloorNumberOf(m_floors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, i));
            ++i;
            if (e == v) {
                found = true;
                break;
            }
            if (found && e < v) {
                floorIndex = i - 1;
                insertRow = j;
                return 1;
            }
        }
    }
    if (i > floors)
        return 0;
    floorIndex = i;
    insertRow = last + 1;
    return 1;
}

int CGridCtrlForGJTableData::AddFloorRow()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set || set->GetRowCount() == 0)
        return -1;
    int first = 0, floorIndex = 0, insertRow = 0;
    if (!FindFloorForNewRow(first, floorIndex, insertRow) || !TakesFloorRow(floorIndex))
        return -1;
    return InsertFloorRow(insertRow, first, floorIndex);
}

bool CGridCtrlForGJTableData::TakesFloorRow(int) const
{
    return true;
}

void CGridCtrlForGJTableData::InitFloorRow(int newRow, int headRow, int floorIndex)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    set->SetAsString(m_nameField, newRow, set->GetAsString(m_nameField, headRow));
    SetHeadFlag(newRow, 0);
    FollowHeadFields(newRow, headRow, m_kind.followingFields);
    for (const wchar_t* field : m_kind.copiedFields)
        set->SetAsString(field, newRow, set->GetAsString(field, headRow));
    WriteFloorFields(newRow, floorIndex);
    if (!m_kind.topField)
        return;
    double level = 0.0, storey = 0.0;
    int storeys = 0;
    GetFloorFigures(floorIndex, level, storey, storeys);
    if (m_kind.bottomField)
        set->SetAsString(m_kind.bottomField, newRow, ElevationText(level));
    set->SetAsString(m_kind.topField, newRow, ElevationText(level + storey * storeys));
}

void CGridCtrlForGJTableData::InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    copyRowFields(*set, sourceRow, newRow);
    SetHeadFlag(newRow, 0);
    WriteFloorFields(newRow, floorIndex);
    if (m_kind.copyTakesOneStorey)
        WriteOneStoreyElevations(newRow, floorIndex, m_kind.bottomField, m_kind.topField);
}

int CGridCtrlForGJTableData::DeleteCurrent()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set || set->GetRowCount() == 0)
        return 0;
    const int row = CurrentRow();
    CString question;
    if (IsHeadRow(row)) {
        question.Format(L"是否确定删除构件%s!", GetMemberName(row).GetString());
        if (UIFunction::KVMessageBox(question, L"", MB_YESNO) != IDYES)
            return 0;
        set->DeleteRow(row);
        while (row <= set->GetRowCount() && !IsHeadRow(row))
            set->DeleteRow(row);
    } else {
        question.Format(L"是否确定删除当前层的%s构件！", GetMemberName(row).GetString());
        if (UIFunction::KVMessageBox(question, L"", MB_YESNO) != IDYES)
            return 0;
        set->DeleteRow(row);
    }
    const int count = set->GetRowCount();
    SetRowCount(count);
    if (count > 0)
        MakeGridRowCurrent((row < count ? row : count) - 1);
    return 1;
}

int CGridCtrlForGJTableData::CopyCurrent()
{
    NDataModelDataSet* set = GetDataSet();
    if (!set || set->GetRowCount() == 0)
        return -1;
    const int row = CurrentRow();
    int first = 0, last = 0;
    GetMemberRange(row, first, last);
    if (IsHeadRow(row)) {
        const CString name = NextMemberName();
        const bool numbersCurrent = MemberNumbersCurrent();
        for (int k = first; k <= last; ++k) {
            const int added = set->InsertRow(0);
            copyRowFields(*set, k, added);
            set->SetAsString(m_nameField, added, name);
        }
        NoteAddedMemberName(name, numbersCurrent);
    } else {
        int floorIndex = 0, insertRow = 0;
        if (!FindFloorToInsert(row, last, floorIndex, insertRow)) {
            UIFunction::KVMessageBox(kTopReached, L"", 0);
            return -1;
        }
        const int newRow = set->InsertRow(insertRow);
        InitCopiedFloorRow(newRow, row, floorIndex);
    }
    SetRowCount(set->GetRowCount());
    return 1;
}
