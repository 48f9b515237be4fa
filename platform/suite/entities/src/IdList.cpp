/*
 * Edits a vector of object ids as an ordered set, with null ids and duplicates refused on
 * appending, and copies it out to an ARX array.
 */
#include "suite/entities/IdList.h"

#include <algorithm>

namespace tessarel::suite::entities {

int appendId(std::vector<AcDbObjectId>& ids, AcDbObjectId id)
{
    if (id.isNull() || std::find(ids.begin(), ids.end(), id) != ids.end())
        return 0;
    ids.push_back(id);
    return 1;
}

int removeId(std::vector<AcDbObjectId>& ids, AcDbObjectId id)
{
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end())
        return 0;
    // One erase is enough for a list filled through appendId.
    ids.erase(it);
    return 1;
}

void copyIds(const std::vector<AcDbObjectId>& ids, AcDbObjectIdArray& out)
{
    out.removeAll();
    for (AcDbObjectId id : ids)
        out.append(id);
}

} // namespace tessarel::suite::entities
