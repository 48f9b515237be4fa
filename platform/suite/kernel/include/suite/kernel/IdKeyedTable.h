#pragma once
// Values by an id's own value (its ticket, which equal ids share) in one open-addressed array:
// one probe is one cache line where a node table chases two pointers a look-up and allocates a
// node per id, and no id's stub is reached. Key 0, the null id's value, marks a free slot and is
// never held.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cad/AcDbObjectId.h"

namespace tessarel::suite::kernel {

// An id's key: its ticket, read without reaching its stub.
inline std::uint64_t idKey(const AcDbObjectId& id)
{
    return static_cast<std::uint64_t>(id.asOldId());
}

template <class Value>
class IdKeyedTable {
public:
    using Key = std::uint64_t;

    void clear()
    {
        m_slots.clear();
        m_live = m_tombs = 0;
        m_bits = 0;
    }
    std::size_t size() const { return m_live; }
    bool empty() const { return m_live == 0; }
    // Room for count keys in all without a rehash.
    void reserve(std::size_t count)
    {
        if (2 * (count + m_tombs) > m_slots.size())
            rehash(count);
    }

    const Value* find(Key key) const
    {
        // locate's probe, keeping no place to insert at: most keys asked are held at their home
        // slot, and the stride is worked out only when the home slot does not settle it.
        if (key == kFree || key == kErased || m_slots.empty())
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = home(key);
        if (m_slots[at].key == key)
            return &m_slots[at].value;
        const std::size_t step = stride(key);
        while (m_slots[at].key != kFree) {
            at = (at + step) & mask;
            if (m_slots[at].key == key)
                return &m_slots[at].value;
        }
        return nullptr;
    }
    Value* find(Key key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    // The value held for key, value placed there when key was not held (second tells which);
    // null for key 0. The address holds until the next insertion.
    std::pair<Value*, bool> insert(Key key, const Value& value)
    {
        if (key == kFree || key == kErased)
            return {nullptr, false};
        Place place = locate(key);
        if (place.held)
            return {&place.held->value, false};
        if ((m_live + m_tombs + 1) * 2 > m_slots.size()) {
            rehash(m_live + 1);
            place = locate(key);
        }
        Slot& slot = place.erased ? *place.erased : *place.free;
        if (place.erased)
            --m_tombs;
        slot.key = key;
        slot.value = value;
        ++m_live;
        return {&slot.value, true};
    }

    // f(key, value) for every value held, in no order kept; f may change the value only.
    template <class F>
    void forEach(F f)
    {
        for (Slot& slot : m_slots)
            if (slot.key != kFree && slot.key != kErased)
                f(slot.key, slot.value);
    }

    // False when key was not held.
    bool erase(Key key)
    {
        Slot* slot = locate(key).held;
        if (!slot)
            return false;
        slot->key = kErased;
        slot->value = Value();
        --m_live;
        ++m_tombs;
        return true;
    }

private:
    static constexpr Key kFree = 0;
    static constexpr Key kErased = ~Key(0); // no ticket has it
    static constexpr std::uint64_t kFoldMask = (std::uint64_t(1) << 24) - 1;
    static constexpr std::uint64_t kWrapStep = 0x9E3779B9ull;
    struct Slot {
        Key key = kFree;
        Value value{};
    };
    // Where key's probe ends: its slot when held, else the free slot that ends the probe and the
    // first erased one met on the way.
    struct Place {
        Slot* held = nullptr;
        Slot* free = nullptr;
        Slot* erased = nullptr;
    };

    std::size_t home(Key key) const
    {
        // Keys come in runs (handles, and tickets: the stub's slot above its 24 bits of use), and
        // whole-floor loops ask for them in that order: consecutive keys take consecutive slots,
        // so such a loop reads the table from one end to the other. The folded key wraps around
        // the table shifted by an odd step each time, so keys a table's length apart do not pile
        // up on one slot.
        const std::uint64_t folded = (key ^ (key >> 24)) & kFoldMask;
        return static_cast<std::size_t>(folded + (folded >> m_bits) * kWrapStep) & (m_slots.size() - 1);
    }
    // The stride of key's probe past its home: a run of consecutive keys fills a run of slots, and
    // a key not held whose home falls in it would walk it to its end one slot at a time; a stride
    // of the key's own (odd, so every slot is met) leaves the run at the next step.
    static std::size_t stride(Key key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) | 1;
    }
    Place locate(Key key) const
    {
        Place place;
        if (key == kFree || key == kErased || m_slots.empty())
            return place;
        const std::size_t mask = m_slots.size() - 1;
        const std::size_t step = stride(key);
        for (std::size_t at = home(key);; at = (at + step) & mask) {
            Slot& slot = const_cast<Slot&>(m_slots[at]);
            if (slot.key == key) {
                place.held = &slot;
                return place;
            }
            if (slot.key == kFree) {
                place.free = &slot;
                return place;
            }
            if (slot.key == kErased && !place.erased)
                place.erased = &slot;
        }
    }
    // Room for count at most half the slots full; erased places are dropped. Growing from a full
    // table so doubles it.
    void rehash(std::size_t count)
    {
        std::size_t size = 16;
        while (size < count * 2)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_bits = std::countr_zero(size);
        m_tombs = 0;
        const std::size_t mask = size - 1;
        for (Slot& slot : old) {
            if (slot.key == kFree || slot.key == kErased)
                continue;
            const std::size_t step = stride(slot.key);
            std::size_t at = home(slot.key);
            while (m_slots[at].key != kFree)
                at = (at + step) & mask;
            m_slots[at] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_live = 0, m_tombs = 0;
    int m_bits = 0; // log2 of the slots' count
};

} // namespace tessarel::suite::kernel
