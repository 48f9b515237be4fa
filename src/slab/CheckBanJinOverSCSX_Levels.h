#pragma once
// The grouping of the layering check's bars by slab level, over numbers: the entries of the
// host map with their slabs and the top plane of their first slab as small numbers, worked out
// once for every grouping of one check.
#include <vector>

#include "cad/AcDbObjectId.h"
#include "common/IdValueHash.h"

namespace banjinlevels {

struct HostLevels {
    // Entry e's slabs are slabs[slabStart[e] .. slabStart[e + 1]), numbered 0 .. slabCount - 1.
    std::vector<int> slabStart = {0};
    std::vector<int> slabs;
    int slabCount = 0;
    // The number of the top plane of the entry's first slab, -1 when it has none.
    std::vector<int> planeOf;
    // For each plane, the planes that count as one with it, itself included.
    std::vector<std::vector<int>> samePlanes;
    // The entries of a bar: the first, then each one's next of the same bar (-1 ends).
    CommonLogic::IdValueMap<int> firstEntryOf;
    std::vector<int> nextOfBar;

    int Entries() const { return static_cast<int>(planeOf.size()); }
    // Ends the next entry, whose slab numbers were appended to slabs: its bar and plane number.
    void EndEntry(AcDbObjectId bar, int plane);
};

// Each seed, in entry order and not taken before, takes itself when wanted and every wanted
// entry left that shares a slab with it or whose plane counts as one with its plane; an entry
// without slabs is never taken. Each group lists its entries in ascending order; a seed that
// takes nothing makes no group.
void Group(const HostLevels& levels, const std::vector<char>& wanted, std::vector<std::vector<int>>& groups);

} // namespace banjinlevels
