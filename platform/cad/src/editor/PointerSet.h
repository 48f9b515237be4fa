#pragma once
// A set of pointers in one flat table (open addressing, linear probing, at most half full): a
// question costs a few instructions and a member no allocation, where a node set allocates each.
// For passes over a drawing that ask, for every entity, whether its stub was met already.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarel::cad {

class PointerSet {
public:
    // Room for expected members without growing.
    explicit PointerSet(std::size_t expected = 0) { makeRoom(expected); }

    bool contains(const void* p) const
    {
        if (!p)
            return holdsNull_;
        for (std::size_t i = home(p);; i = (i + 1) & mask_) {
            if (slots_[i] == p)
                return true;
            if (!slots_[i])
                return false;
        }
    }

    // True when p was not a member before.
    bool insert(const void* p)
    {
        if (!p) {
            const bool added = !holdsNull_;
            holdsNull_ = true;
            return added;
        }
        if (2 * (count_ + 1) > slots_.size())
            makeRoom(count_ + 1);
        for (std::size_t i = home(p);; i = (i + 1) & mask_) {
            if (slots_[i] == p)
                return false;
            if (!slots_[i]) {
                slots_[i] = p;
                ++count_;
                return true;
            }
        }
    }

private:
    // Fibonacci hashing: the top bits of the product spread pointers that differ only in their
    // low bits (objects of one size side by side) over the whole table.
    std::size_t home(const void* p) const
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void makeRoom(std::size_t members)
    {
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * members));
        if (size <= slots_.size())
            return;
        std::vector<const void*> old = std::move(slots_);
        slots_.assign(size, nullptr);
        mask_ = size - 1;
        shift_ = 64 - std::countr_zero(size);
        count_ = 0;
        for (const void* p : old)
            if (p)
                insert(p);
    }

    std::vector<const void*> slots_; // null: an empty slot
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::size_t count_ = 0;
    bool holdsNull_ = false; // null cannot sit in a slot
};

} // namespace tessarel::cad
