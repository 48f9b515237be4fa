#include "common/DistinctIds.h"

#include <algorithm>

#include "common/IdValueHash.h"

namespace CommonLogic {

void KeepDistinctInIdOrder(std::vector<AcDbObjectId>& ids)
{
    // A change log between two questions names a few objects: each put in its place among those
    // kept before it answers as the set does, without a table or a sort's buffer.
    constexpr std::size_t kFew = 16;
    if (ids.size() <= kFew) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const AcDbObjectId id = ids[i];
            std::size_t at = kept;
            while (at > 0 && id < ids[at - 1])
                --at;
            if (at > 0 && !(ids[at - 1] < id))
                continue; // alike one kept before: that one stays
            for (std::size_t k = kept; k > at; --k)
                ids[k] = ids[k - 1];
            ids[at] = id;
            ++kept;
        }
        ids.resize(kept);
        return;
    }
    IdValueSet seen;
    seen.reserve(ids.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (seen.insert(ids[i]).second)
            ids[kept++] = ids[i];
    ids.resize(kept);
    // Stable, so that of ids alike the first met stays, as the set's insert keeps it.
    std::stable_sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end(),
                          [](const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b) && !(b < a); }),
              ids.end());
}

} // namespace CommonLogic
