// The order of a schedule's rows: when a table is bound, and when extracted rows are grouped
// under head rows.
#include "tables/GridCtrlForGJTableData.h"

#include "common/RebarNotation.h"
#include "mfc/Arrays.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The first place given to each text address, in one open-addressed block: a floor's names are
// many, and a node per name would be read from all over the heap.
class PlaceByAddress {
public:
    explicit PlaceByAddress(size_t count) : m_slots(std::bit_ceil(2 * count + 2)), m_mask(m_slots.size() - 1) {}
    void add(const CString* text, int place)
    {
        Slot& slot = m_slots[at(text)];
        if (!slot.text)
            slot = {text, place};
    }
    const int* find(const CString* text) const
    {
        const Slot& slot = m_slots[at(text)];
        return slot.text ? &slot.place : nullptr;
    }

private:
    struct Slot {
        const CString* text = nullptr;
        int place = 0;
    };
    // The slot holding the text, or the free one where it would go.
    size_t at(const CString* text) const
    {
        size_t i = (reinterpret_cast<std::uintptr_t>(text) >> 4) * 0x9E3779B97F4A7C15ull & m_mask;
        while (m_slots[i].text && m_slots[i].text != text)
            i = (i + 1) & m_mask;
        return i;
    }
    std::vector<Slot> m_slots;
    size_t m_mask;
};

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
        // A field holds each distinct text once: the head rows' names are taken in place, and a
        // row whose head mark is the same text as the row before's is not read as a number again.
        std::vector<const CString*> heads;
        const CString* mark = nullptr;
        bool isHead = false;
        for (int row = 1; row <= set->GetRowCount(); ++row) {
            if (const CString& text = set->GetAsStringRef(headCol, row); &text != mark) {
                mark = &text;
                isHead = set->GetAsInteger(headCol, row) != 0;
            }
            if (isHead)
                heads.push_back(&set->GetAsStringRef(nameCol, row));
        }
        bool nullInside = false;
        const std::vector<size_t> order = CommonLogic::NaturalOrder(heads, nullInside);
        // Each name's first place in the sorted list, as FindStringIndex gives it, looked up by
        // the text's address; a name not found so (equal to a head's text only up to a null
        // inside it) by its text as far as CString compares it, to the first null. Heads with a
        // null inside go by text alone: two of them may be equal to their first null.
        PlaceByAddress placeOf(nullInside ? 0 : order.size());
        if (!nullInside)
            for (size_t i = 0; i < order.size(); ++i)
                placeOf.add(heads[order[i]], static_cast<int>(i));
        std::unordered_map<std::wstring_view, int> placeOfText;
        auto placeByText = [&](const CString& name) {
            if (placeOfText.empty()) {
                placeOfText.reserve(order.size());
                for (size_t i = 0; i < order.size(); ++i)
                    placeOfText.emplace(heads[order[i]]->GetString(), static_cast<int>(i));
            }
            auto found = placeOfText.find(name.GetString());
            return found == placeOfText.end() ? -1 : found->second;
        };
        // A member's rows mostly stand together: a row whose name is the text of the row before
        // is not looked up. The rows' places are found before any is written.
        std::vector<int> places(static_cast<size_t>(set->GetRowCount()));
        const CString* previous = nullptr;
        int index = -1;
        for (int row = 1; row <= set->GetRowCount(); ++row) {
            const CString& name = set->GetAsStringRef(nameCol, row);
            if (&name != previous) {
                const int* found = placeOf.find(&name);
                index = found ? *found : placeByText(name);
                previous = &name;
            }
            places[static_cast<size_t>(row) - 1] = index;
        }
        for (int row = 1; row <= set->GetRowCount(); ++row)
            set->SetAsInteger(indexCol, row, places[static_cast<size_t>(row) - 1]);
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
