// The order of a schedule's rows: when a table is bound, and when extracted rows are grouped
// under head rows.
#include "tables/GridCtrlForGJTableData.h"

#include "common/RebarNotation.h"
#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"

#include <string_view>
#include <unordered_map>

namespace {

void sortByTwo(NDataModelDataSet& table, const wchar_t* first, const wchar_t* second)
{
    table.ResetSortField();
    table.AddSortField(first, 1);
    table.AddSortField(second, 1);
    table.Sort();
}

} // namespace

using F = CKvScheduleFields;

void CGridCtrlForGJTableData::SetDataSet(NDataModelDataSet* set)
{
    // The rows are ordered by member (natural name order), then by floor.
    if (set) {
        const int headCol = set->GetColNum(m_headField), nameCol = set->GetColNum(m_nameField);
        const int indexCol = set->GetColNum(F::INDEX1);
        CStringArray heads;
        // A field holds each distinct text once, so a row whose head mark is the same text as the
        // row before's is not read as a number again.
        const CString* mark = nullptr;
        bool isHead = false;
        for (int row = 1; row <= set->GetRowCount(); ++row) {
            if (const CString& text = set->GetAsStringRef(headCol, row); &text != mark) {
                mark = &text;
                isHead = set->GetAsInteger(headCol, row) != 0;
            }
            if (isHead)
                heads.Add(set->GetAsStringRef(nameCol, row));
        }
        const std::vector<CString> sorted = CommonLogic::SortStringsNatural(heads);
        // Each name's first place in the sorted list, as FindStringIndex gives it, looked up once.
        // Keyed by the sorted names' own texts as far as CString compares them (to the first
        // null), so neither a key nor a row's name is copied.
        std::unordered_map<std::wstring_view, int> position;
        position.reserve(sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            position.emplace(sorted[i].GetString(), static_cast<int>(i));
        // A member's rows mostly stand together: a name equal to the row before is not looked up.
        // The name is read in place and copied only where it changes, before its row is written.
        CString previous;
        int index = -1;
        for (int row = 1; row <= set->GetRowCount(); ++row) {
            const CString& name = set->GetAsStringRef(nameCol, row);
            if (row == 1 || name != previous) {
                auto found = position.find(name.GetString());
                index = found == position.end() ? -1 : found->second;
                previous = name;
            }
            set->SetAsInteger(indexCol, row, index);
        }
        sortByTwo(*set, F::INDEX1, F::FLOORSHOWID);
    }
    CGridCtrlForDataSet::SetDataSet(set);
}

void CGridCtrlForGJTableData::RegroupTableRows(NDataModelDataSet* table, const wchar_t* nameField)
{
    if (!table || table->GetRowCount() == 0)
        return;
    sortByTwo(*table, nameField, F::FLOORSHOWID);
    const int nameCol = table->GetColNum(nameField);
    std::vector<int> firsts;
    for (int row = 1; row <= table->GetRowCount(); ++row)
        if (row == 1 || table->GetAsStringRef(nameCol, row) != table->GetAsStringRef(nameCol, row - 1))
            firsts.push_back(row);
    const int floorTextCol = table->GetColNum(F::LCBH), floorIdCol = table->GetColNum(F::FloorID);
    const int showIdCol = table->GetColNum(F::FLOORSHOWID), headCol = table->GetColNum(F::ISJZBZ);
    const CString noFloorText, noFloor(L"-10000"), isHead(L"1");
    for (int source : firsts) {
        const int head = table->InsertRow(0);
        table->CopyRowCells(source, head);
        table->SetAsString(floorTextCol, head, noFloorText);
        table->SetAsString(floorIdCol, head, noFloor);
        table->SetAsString(showIdCol, head, noFloor);
        table->SetAsString(headCol, head, isHead);
    }
    sortByTwo(*table, nameField, F::FLOORSHOWID);
}
