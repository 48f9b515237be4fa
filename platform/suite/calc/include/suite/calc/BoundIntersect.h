#pragma once
// The rectangle-overlap index: axis-aligned rectangles under 64-bit region ids, asked once for
// every pair of regions whose rectangles overlap. Rectangles that only touch overlap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "suite/entities/KvArray.h"

// A region and the regions whose rectangles overlap its own, in the order they were added.
struct _boundInItem {
    std::int64_t id = 0;
    std::vector<std::int64_t> ids;
};

class CBoundIntersect {
public:
    CBoundIntersect();
    ~CBoundIntersect();
    CBoundIntersect(const CBoundIntersect&) = delete;
    CBoundIntersect& operator=(const CBoundIntersect&) = delete;

    // A rectangle (minimum x, minimum y, maximum x, maximum y; the bounds are put in order).
    void AddRegion(std::int64_t id, double minX, double minY, double maxX, double maxY);
    // One item per region (in the order added) that overlaps at least one other region (emptied
    // first).
    void GetInBound(KvArray<_boundInItem>& items) const;
    // The same answer told only of the first `count` regions added and only of the regions added
    // after them (an item with none of those is left out): a few rectangles asked against many,
    // without pairing the many among themselves.
    void GetInBoundOfFirst(std::size_t count, KvArray<_boundInItem>& items) const;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};
