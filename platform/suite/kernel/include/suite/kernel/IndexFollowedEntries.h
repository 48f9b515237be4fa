#pragma once
// Entries kept per entity of one drawing until its index logs a change to the entity: what was
// read of a member stays true while the member is not written, erased or restored.
#include <cstdint>
#include <unordered_map>

#include "cad/AcDbObjectId.h"
#include "suite/kernel/SpatialIndex.h"

namespace tessarel::suite::kernel {

template <class Entry>
class IndexFollowedEntries {
public:
    // Drops every entry and follows index from where its log stands; null follows nothing.
    void follow(DrawingIndex* index)
    {
        m_entries.clear();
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
                m_entries.erase(change.id.asOldId());
            m_generation = now;
        }
        // By the id's own value: equal ids share it, and no stub is looked up.
        if (auto it = m_entries.find(id.asOldId()); it != m_entries.end())
            return &it->second;
        if (!m_index->follows(id))
            return nullptr;
        return &m_entries.try_emplace(id.asOldId()).first->second;
    }

private:
    DrawingIndex* m_index = nullptr;
    std::uint64_t m_generation = 0; // of the index, when the entries were last brought in step
    // Entries sit in the table's own nodes, which stay where they are as it grows.
    std::unordered_map<std::int64_t, Entry> m_entries;
};

} // namespace tessarel::suite::kernel
