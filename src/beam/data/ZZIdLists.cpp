/*
 * Extends one id list with another's ids, in order.
 */
#include "beam/data/ZZIdLists.h"

// Repeated ids stay repeated; an empty from changes nothing.
void AppendIds(AcDbObjectIdArray& to, const AcDbObjectIdArray& from)
{
    for (int i = 0; i < from.length(); ++i)
        to.append(from[i]);
}
