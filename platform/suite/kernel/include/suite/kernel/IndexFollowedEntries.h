#pragma once
// Entries kept per entity of one drawing until its index logs a change to the entity: what was
// read of a member stays true while the member is not written, erased or restored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "suite/kernel/SpatialIndex.h"

namespace tessarel::suite::kernel {

template <class Entry>
class IndexFollowedEntries {
public:
    // Drops every entry and follows index from where its log stands; null follows nothing.
    void follow(DrawingIndex* index)
    {
        m_slots.clear();
        m_chunks.clear();
        m_free.clear();
        m_used = m_live = m_tombs = 0;
        m_index = index;
        m_generation = index ? index->generation() : 0;
    }
    DrawingIndex* index() const { return m_index; }

    // The entry of id, made empty the first time; null for an id the log does not follow (of
    // another drawing, erased, null) or when nothing is followed.
    Entry* entryOf(const AcDbObjectId& id)
    {
        if (!m_index)
            return nullptr;
        const std::uint64_t now = m_index->generation();
        if (m_generation != now) {
            for (const IndexChange& change : m_index->changesSinceInPlace(m_generation))
                erase(change.id.asOldId());
            m_generation = now;
        }
        // By the id's own value: equal ids share it, and no stub is looked up.
        const std::int64_t key = id.asOldId();
        if (key != kEmpty && key != kErased)
            if (const Slot* slot = find(key))
                return &at(slot->pos);
        if (!m_index->follows(id))
            return nullptr;
        return &at(insert(key));
    }

private:
    // An open table of the ids (one probe is one cache line, where a node table chases two
    // pointers a look-up); the entries sit in chunks that never move, so an entry's address
    // holds while others are added.
    static constexpr std::int64_t kEmpty = 0;   // the null id's value: never followed
    static constexpr std::int64_t kErased = -1; // no id has it
    static constexpr std::size_t kChunk = 32;
    struct Slot {
        std::int64_t key = kEmpty;
        std::uint32_t pos = 0;
    };

    std::size_t home(std::int64_t key) const
    {
        const std::uint64_t k = static_cast<std::uint64_t>(key);
        return static_cast<std::size_t>(((k ^ (k >> 24)) * 0x9E3779B97F4A7C15ull) >> 32) & (m_slots.size() - 1);
    }
    const Slot* find(std::int64_t key) const
    {
        if (m_slots.empty())
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = home(key);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == key)
                return &slot;
            if (slot.key == kEmpty)
                return nullptr;
        }
    }
    Entry& at(std::uint32_t pos) { return m_chunks[pos / kChunk][pos % kChunk]; }

    void erase(std::int64_t key)
    {
        if (key == kEmpty || key == kErased)
            return;
        auto* slot = const_cast<Slot*>(find(key));
        if (!slot)
            return;
        slot->key = kErased;
        // The entry is let go of now, as a node table would free it; its place serves the next.
        at(slot->pos) = Entry();
        m_free.push_back(slot->pos);
        --m_live;
        ++m_tombs;
    }
    // Places key (not in the table) and gives its empty entry's position.
    std::uint32_t insert(std::int64_t key)
    {
        if ((m_live + m_tombs + 1) * 2 > m_slots.size())
            rehash();
        std::uint32_t pos = 0;
        if (!m_free.empty()) {
            pos = m_free.back();
            m_free.pop_back();
        } else {
            if (m_used % kChunk == 0)
                m_chunks.push_back(std::make_unique<Entry[]>(kChunk));
            pos = static_cast<std::uint32_t>(m_used++);
        }
        const std::size_t mask = m_slots.size() - 1;
        Slot* erased = nullptr;
        std::size_t i = home(key);
        for (; m_slots[i].key != kEmpty; i = (i + 1) & mask)
            if (!erased && m_slots[i].key == kErased)
                erased = &m_slots[i];
        Slot& slot = erased ? *erased : m_slots[i];
        if (erased)
            --m_tombs;
        slot = {key, pos};
        ++m_live;
        return pos;
    }
    // Room for twice the live ids and more; erased places are dropped. Entries stay put.
    void rehash()
    {
        std::size_t size = 16;
        while (size < (m_live + 1) * 4)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(m_slots);
        m_tombs = 0;
        const std::size_t mask = size - 1;
        for (const Slot& slot : old) {
            if (slot.key == kEmpty || slot.key == kErased)
                continue;
            std::size_t i = home(slot.key);
            while (m_slots[i].key != kEmpty)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    DrawingIndex* m_index = nullptr;
    std::uint64_t m_generation = 0; // of the index, when the entries were last brought in step
    std::vector<Slot> m_slots;      // a power of two in size, at most half full
    std::vector<std::unique_ptr<Entry[]>> m_chunks;
    std::vector<std::uint32_t> m_free; // positions of entries let go of
    std::size_t m_used = 0;            // positions handed out in the chunks
    std::size_t m_live = 0, m_tombs = 0;
};

} // namespace tessarel::suite::kernel
