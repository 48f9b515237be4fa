#include "slab/HandleOrder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace banjinorder {

std::vector<int> PositionsByHandle(const AcArray<AcDbObjectId>& ids)
{
    // Each handle is read once, not at every comparison.
    using Keyed = std::pair<std::uint64_t, int>;
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(ids.length()));
    for (int i = 0; i < ids.length(); ++i)
        keyed.emplace_back(ids[i].handle().value(), i);
    // A check's list is a few lists of a kind each, each in drawing order already: its ascending
    // runs are merged pairwise until one is left. No two pairs are equal (the positions differ),
    // so this is the order a sort gives, in time linear for a few runs.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < keyed.size(); ++i)
        if (i == 0 || keyed[i] < keyed[i - 1])
            starts.push_back(i);
    while (starts.size() > 1) {
        std::vector<std::size_t> merged;
        for (std::size_t r = 0; r < starts.size(); r += 2) {
            merged.push_back(starts[r]);
            if (r + 1 == starts.size())
                break;
            const std::size_t end = r + 2 < starts.size() ? starts[r + 2] : keyed.size();
            std::inplace_merge(keyed.begin() + static_cast<std::ptrdiff_t>(starts[r]),
                               keyed.begin() + static_cast<std::ptrdiff_t>(starts[r + 1]),
                               keyed.begin() + static_cast<std::ptrdiff_t>(end));
        }
        starts = std::move(merged);
    }
    std::vector<int> positions;
    positions.reserve(keyed.size());
    for (const auto& [handle, at] : keyed)
        positions.push_back(at);
    return positions;
}

} // namespace banjinorder
