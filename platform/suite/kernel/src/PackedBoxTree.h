#pragma once
// An R-tree of float boxes that is made once from all its values and not changed after: packed
// bottom-up, its values in the order of their middles along a space-filling curve, so that
// sixteen neighbours share a leaf and sixteen leaves a node above. Every node lies in one array
// with its sixteen boxes side by side by coordinate: a query tests a node's boxes in one sweep of
// four-wide comparisons and follows no pointer, where a node-by-node tree tests them one at a
// time through its node kinds. Beside it, a run of boxes kept in the order they came, tested
// the same way.
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tessarel::suite::kernel {

struct PackedBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// A box and the slot it stands for.
struct PackedBoxValue {
    PackedBox box;
    std::uint32_t slot = 0;
};

// Whether two boxes meet, borders included. A coordinate that is not a number is apart from
// nothing: its box meets every box, as it does in a test that asks whether two boxes lie apart.
inline bool boxesMeet(const PackedBox& a, const PackedBox& b)
{
    return !(a.minX > b.maxX || a.maxX < b.minX || a.minY > b.maxY || a.maxY < b.minY);
}

namespace packed {

using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));

// The query box, each coordinate in four lanes.
struct Query {
    explicit Query(const PackedBox& b)
        : minX{b.minX, b.minX, b.minX, b.minX}, minY{b.minY, b.minY, b.minY, b.minY},
          maxX{b.maxX, b.maxX, b.maxX, b.maxX}, maxY{b.maxY, b.maxY, b.maxY, b.maxY}
    {
    }
    Lanes minX, minY, maxX, maxY;
};

// Sixteen boxes side by side by coordinate, four cache lines.
struct alignas(64) Group {
    static constexpr unsigned kSize = 16;
    Lanes minX[4], minY[4], maxX[4], maxY[4];

    void set(unsigned lane, const PackedBox& box)
    {
        minX[lane / 4][lane % 4] = box.minX;
        minY[lane / 4][lane % 4] = box.minY;
        maxX[lane / 4][lane % 4] = box.maxX;
        maxY[lane / 4][lane % 4] = box.maxY;
    }
    PackedBox get(unsigned lane) const
    {
        return PackedBox{minX[lane / 4][lane % 4], minY[lane / 4][lane % 4], maxX[lane / 4][lane % 4],
                         maxY[lane / 4][lane % 4]};
    }

    // The lanes whose boxes meet the query, one bit each (boxesMeet lane by lane); lanes past
    // the last box are left out by the caller.
    unsigned meeting(const Query& q) const
    {
        const auto apartIn = [&](unsigned i) {
            const LaneMask apart = (minX[i] > q.maxX) | (maxX[i] < q.minX) | (minY[i] > q.maxY) | (maxY[i] < q.minY);
            return signBits(apart) << (4 * i);
        };
        return ~(apartIn(0) | apartIn(1) | apartIn(2) | apartIn(3)) & ((1u << kSize) - 1);
    }

    // Bit i set when lane i is set (all ones).
    static unsigned signBits(LaneMask lanes)
    {
#if defined(__SSE__)
        return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
        const LaneMask bit = lanes & LaneMask{1, 2, 4, 8};
        return static_cast<unsigned>(bit[0] | bit[1] | bit[2] | bit[3]);
#endif
    }
};

// The grid the boxes' middles are placed on for packing: finer than the spacing of a floor's
// members, as coarse as that allows, each step along the curve costing one of its bits.
inline constexpr std::uint32_t kGridBits = 10;

// The place of a point of that grid (x and y below 2^kGridBits) along the Hilbert curve through
// it: points near on the curve are near in the plane, so runs of the curve make compact leaves
// and runs of leaves compact nodes.
std::uint32_t hilbertPlace(std::uint32_t x, std::uint32_t y);

// The lanes of a group of count boxes (count may exceed a group).
inline unsigned filledLanes(std::size_t count)
{
    return count >= Group::kSize ? (1u << Group::kSize) - 1 : (1u << count) - 1;
}

} // namespace packed

class PackedBoxTree {
public:
    using Value = PackedBoxValue;

    PackedBoxTree() = default;
    explicit PackedBoxTree(const std::vector<Value>& values);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // found(slot) for every value whose box meets box (as boxesMeet), in no order kept.
    template <class Found>
    void query(const PackedBox& box, Found&& found) const
    {
        if (size_ != 0)
            visit(levels_.size() - 1, 0, packed::Query(box), found);
    }

    // Appends the values held to out, in the tree's order.
    void valuesTo(std::vector<Value>& out) const;

private:
    static constexpr unsigned kFanout = packed::Group::kSize;

    // Nodes of one level: entries boxes in all, the first at node first of the array. An entry
    // of a level above the leaves is the node of the same number on the level below.
    struct Level {
        std::uint32_t first = 0;
        std::uint32_t entries = 0;
    };

    template <class Found>
    void visit(std::size_t level, std::uint32_t node, const packed::Query& q, Found& found) const
    {
        const Level& at = levels_[level];
        const std::uint32_t firstEntry = node * kFanout;
        unsigned bits = nodes_[at.first + node].meeting(q) & packed::filledLanes(at.entries - firstEntry);
        while (bits) {
            const std::uint32_t entry = firstEntry + static_cast<std::uint32_t>(__builtin_ctz(bits));
            bits &= bits - 1;
            if (level == 0)
                found(slots_[entry]);
            else
                visit(level - 1, entry, q, found);
        }
    }

    std::vector<packed::Group> nodes_;
    std::vector<Level> levels_;        // the leaves first, the root's level last
    std::vector<std::uint32_t> slots_; // of the values, in leaf order
    std::size_t size_ = 0;
};

// Boxes in the order they were added, every one tested by a query: for the few added one at a
// time between packings.
class PackedBoxRun {
public:
    using Value = PackedBoxValue;

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    void clear()
    {
        groups_.clear();
        slots_.clear();
    }
    void add(const Value& value)
    {
        if (slots_.size() % packed::Group::kSize == 0)
            groups_.emplace_back();
        groups_.back().set(static_cast<unsigned>(slots_.size() % packed::Group::kSize), value.box);
        slots_.push_back(value.slot);
    }
    Value at(std::size_t i) const
    {
        return Value{groups_[i / packed::Group::kSize].get(static_cast<unsigned>(i % packed::Group::kSize)), slots_[i]};
    }

    template <class Found>
    void query(const PackedBox& box, Found&& found) const
    {
        const packed::Query q(box);
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            const std::size_t first = g * packed::Group::kSize;
            unsigned bits = groups_[g].meeting(q) & packed::filledLanes(slots_.size() - first);
            while (bits) {
                found(slots_[first + static_cast<std::size_t>(__builtin_ctz(bits))]);
                bits &= bits - 1;
            }
        }
    }

private:
    std::vector<packed::Group> groups_;
    std::vector<std::uint32_t> slots_;
};

} // namespace tessarel::suite::kernel
