#include "slab/HandleOrder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace banjinorder {

std::vector<int> PositionsByHandle(const AcArray<AcDbObjectId>& ids)
{
    // Each handle is read once, not at every comparison.
    std::vector<std::pair<std::uint64_t, int>> keyed;
    keyed.reserve(static_cast<std::size_t>(ids.length()));
    for (int i = 0; i < ids.length(); ++i)
        keyed.emplace_back(ids[i].handle().value(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> positions;
    positions.reserve(keyed.size());
    for (const auto& [handle, at] : keyed)
        positions.push_back(at);
    return positions;
}

} // namespace banjinorder
