#pragma once
// Entries kept per entity of one drawing until its index logs a change to the entity: what was
// read of a member stays true while the member is not written, erased or restored. An entry that
// answers keptThroughChange() decides itself at each logged change whether it stays (it marks
// itself changed and answers true) or is let go of.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cad/AcDbObjectId.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/kernel/StableSlots.h"

namespace tessarel::suite::kernel {

template <class Entry>
class IndexFollowedEntries {
public:
    // Drops every entry and follows index from where its log stands; null follows nothing.
    void follow(DrawingIndex* index)
    {
        m_positions.clear();
        m_entries.clear();
        m_free.clear();
        m_index = index;
        m_generation = index ? index->generation() : 0;
    }
    DrawingIndex* index() const { return m_index; }
    // Room for count entries without the positions' table growing.
    void reserve(std::size_t count) { m_positions.reserve(count); }

    // The entry of id, made empty the first time; null for an id the log does not follow (of
    // another drawing, erased, null) or when nothing is followed.
    Entry* entryOf(const AcDbObjectId& id)
    {
        // Most questions find their entry held with nothing logged since: answered inline, the
        // log's changes and a first entry in a call of their own.
        if (m_index && m_generation == m_index->generation())
            if (const std::uint32_t* pos = m_positions.find(idKey(id)))
                return &m_entries[*pos];
        return entryOfAfresh(id);
    }

    // Lets go of id's entry: the next entryOf makes it anew, as for an entity met first.
    void drop(const AcDbObjectId& id) { erase(idKey(id)); }

private:
    [[gnu::noinline]] Entry* entryOfAfresh(const AcDbObjectId& id)
    {
        if (!m_index)
            return nullptr;
        const std::uint64_t now = m_index->generation();
        if (m_generation != now) {
            for (const IndexChange& change : m_index->changesSinceInPlace(m_generation))
                changed(idKey(change.id));
            m_generation = now;
        }
        const std::uint64_t key = idKey(id);
        if (const std::uint32_t* pos = m_positions.find(key))
            return &m_entries[*pos];
        if (!m_index->follows(id))
            return nullptr;
        std::uint32_t pos = 0;
        if (!m_free.empty()) {
            pos = m_free.back();
            m_free.pop_back();
        } else {
            pos = static_cast<std::uint32_t>(m_entries.size());
            m_entries.emplace_back();
        }
        m_positions.insert(key, pos);
        return &m_entries[pos];
    }

    void changed(std::uint64_t key)
    {
        if constexpr (requires(Entry& entry) { bool(entry.keptThroughChange()); }) {
            const std::uint32_t* pos = m_positions.find(key);
            if (!pos || m_entries[*pos].keptThroughChange())
                return;
        }
        erase(key);
    }

    void erase(std::uint64_t key)
    {
        const std::uint32_t* pos = m_positions.find(key);
        if (!pos)
            return;
        // The entry is let go of now, as a node table would free it; its place serves the next.
        m_entries[*pos] = Entry();
        m_free.push_back(*pos);
        m_positions.erase(key);
    }

    DrawingIndex* m_index = nullptr;
    std::uint64_t m_generation = 0; // of the index, when the entries were last brought in step
    IdKeyedTable<std::uint32_t> m_positions; // of the entries, by id
    StableSlots<Entry, 9> m_entries;         // never move while others are added
    std::vector<std::uint32_t> m_free;       // positions of entries let go of
};

} // namespace tessarel::suite::kernel
