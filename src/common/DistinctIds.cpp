#include "common/DistinctIds.h"

#include <algorithm>

#include "common/IdValueHash.h"

namespace CommonLogic {

void KeepDistinctInIdOrder(std::vector<AcDbObjectId>& ids)
{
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
