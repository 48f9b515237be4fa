#pragma once
// A database's stubs by handle. Handles are given out one after another from the seed, so they
// sit in blocks of consecutive handles, a slot each, found by indexing: no node and no hashing
// per object. A handle far from the rest (a drawing read with handles of its own) is kept in a
// map beside the blocks, so that memory follows the stubs held and not the largest handle.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "db/AcDbStub.h"

namespace tessarel::cad {

class HandleTable {
public:
    using Entry = std::pair<const std::uint64_t, StubPtr>;

    HandleTable() = default;
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;
    HandleTable(HandleTable&& other) noexcept { *this = std::move(other); }
    HandleTable& operator=(HandleTable&& other) noexcept
    {
        if (this != &other) {
            clear();
            m_blocks = std::move(other.m_blocks);
            m_far = std::move(other.m_far);
            m_blockCount = std::exchange(other.m_blockCount, 0);
            m_count = std::exchange(other.m_count, 0);
            other.m_blocks.clear();
            other.m_far.clear();
        }
        return *this;
    }
    ~HandleTable() { clear(); }

    // The stub held for handle; null when none.
    AcDbStub* find(std::uint64_t handle) const
    {
        if (const Entry* slot = blockSlot(handle); slot && slot->second)
            return slot->second.get();
        if (m_far.empty())
            return nullptr;
        auto it = m_far.find(handle);
        return it == m_far.end() ? nullptr : it->second.get();
    }

    // Holds stub for handle; a stub held for it before is released.
    void insert(std::uint64_t handle, StubPtr stub)
    {
        if (Entry* slot = blockSlot(handle); slot && (slot->second || m_far.empty())) {
            // Its slot is made: a handle there is held in the slot, or far when the block came
            // after it; with nothing far, the slot is its place.
            if (!slot->second)
                ++m_count;
            slot->second = std::move(stub);
            return;
        }
        if (auto it = m_far.find(handle); it != m_far.end()) {
            it->second = std::move(stub);
            return;
        }
        ++m_count;
        if (Entry* slot = blockSlotMade(handle)) {
            slot->second = std::move(stub);
            return;
        }
        m_far.emplace(handle, std::move(stub));
    }

    std::size_t size() const { return m_count; }

    // Releases every stub: the far ones, then those in blocks, each from the highest handle down,
    // so that the pool hands the blocks' slots out again in handle order.
    void clear()
    {
        for (auto it = m_far.rbegin(); it != m_far.rend(); ++it)
            it->second.reset();
        m_far.clear();
        for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block)
            for (auto slot = block->rbegin(); slot != block->rend(); ++slot)
                slot->second.reset();
        m_blocks.clear();
        m_blockCount = 0;
        m_count = 0;
    }

    // Every stub held, as (handle, stub): those in blocks in handle order, then the far ones in
    // handle order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Entry& operator*() const { return m_inFar ? *m_far : m_table->m_blocks[m_block][m_slot]; }
        Entry* operator->() const { return &**this; }
        Iterator& operator++()
        {
            if (m_inFar)
                ++m_far;
            else
                ++m_slot;
            settle();
            return *this;
        }
        bool operator==(const Iterator& other) const
        {
            return m_inFar == other.m_inFar && (m_inFar ? m_far == other.m_far : m_block == other.m_block && m_slot == other.m_slot);
        }

    private:
        friend class HandleTable;
        Iterator(HandleTable* table, bool atEnd) : m_table(table), m_far(table->m_far.begin())
        {
            if (atEnd) {
                m_inFar = true;
                m_far = table->m_far.end();
            } else {
                settle();
            }
        }
        // Moves on to the next held stub, from the blocks to the far ones.
        void settle()
        {
            const auto& blocks = m_table->m_blocks;
            while (!m_inFar) {
                if (m_block >= blocks.size()) {
                    m_inFar = true;
                    m_far = m_table->m_far.begin();
                    break;
                }
                const std::vector<Entry>& block = blocks[m_block];
                if (m_slot < block.size() && block[m_slot].second)
                    return;
                if (++m_slot >= block.size()) {
                    ++m_block;
                    m_slot = 0;
                }
            }
        }

        HandleTable* m_table = nullptr;
        bool m_inFar = false;
        std::size_t m_block = 0, m_slot = 0;
        std::map<std::uint64_t, StubPtr>::iterator m_far;
    };
    Iterator begin() { return Iterator(this, false); }
    Iterator end() { return Iterator(this, true); }

private:
    static constexpr std::size_t kBlock = 1024;

    Entry* blockSlot(std::uint64_t handle) const
    {
        const std::uint64_t block = handle / kBlock;
        if (block >= m_blocks.size() || m_blocks[block].empty())
            return nullptr;
        return const_cast<Entry*>(&m_blocks[block][handle % kBlock]);
    }
    // The handle's slot in its block, the block made where the blocks would then still hold
    // at most four slots for each stub held (and a few blocks more); null where they would not.
    Entry* blockSlotMade(std::uint64_t handle)
    {
        if (Entry* slot = blockSlot(handle))
            return slot;
        const std::uint64_t block = handle / kBlock;
        if (block > 2 * m_blocks.size() + kSpareBlocks || (m_blockCount + 1) * kBlock > 4 * m_count + kSpareBlocks * kBlock)
            return nullptr;
        if (block >= m_blocks.size())
            m_blocks.resize(static_cast<std::size_t>(block) + 1);
        std::vector<Entry>& made = m_blocks[block];
        made.reserve(kBlock);
        const std::uint64_t first = block * kBlock;
        for (std::size_t i = 0; i < kBlock; ++i)
            made.emplace_back(first + i, nullptr);
        ++m_blockCount;
        return &made[handle % kBlock];
    }

    static constexpr std::size_t kSpareBlocks = 4;
    // By handle / kBlock, each of kBlock slots once made (empty: none made). A block's slots never
    // move: growing this list moves only the blocks' headers.
    std::vector<std::vector<Entry>> m_blocks;
    std::size_t m_blockCount = 0;
    std::map<std::uint64_t, StubPtr> m_far;
    std::size_t m_count = 0;
};

} // namespace tessarel::cad
