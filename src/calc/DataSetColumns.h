#pragma once
// A data set's columns by key, for a caller that reads many cells by the same few field names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "suite/dataset/NDataModelDataSet.h"

// The set's columns by key, each found once: reading a cell by field name searches the fields.
// Tables of one kind share their layout, so the column a key had in the last table is tried
// first and the fields are searched only when it names another field. Keys are told apart by
// address: pass the field names' literals, never the text of a temporary.
class DataSetColumns {
public:
    explicit DataSetColumns(const NDataModelDataSet& set) : m_set(set) {}
    int operator()(const wchar_t* key)
    {
        // The same keys are asked row after row: a slot by the key's address answers a key
        // asked before without the map; keys meeting in a slot take turns through it.
        const std::uint64_t spread = reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
        Slot& slot = m_slots[spread >> (64 - kSlotBits)];
        if (slot.key != key)
            slot = {key, Find(key)};
        return slot.col;
    }

private:
    int Find(const wchar_t* key)
    {
        static std::unordered_map<const wchar_t*, int> lastColumn;
        int& hint = lastColumn.try_emplace(key, -1).first->second;
        if (!(m_set.GetFieldName(hint) == key))
            hint = m_set.GetColNum(key);
        return hint;
    }

    struct Slot {
        const wchar_t* key = nullptr;
        int col = -1;
    };
    static constexpr int kSlotBits = 8;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    const NDataModelDataSet& m_set;
    std::array<Slot, kSlots> m_slots{};
};
