#pragma once
// An id array written out in a test, as the module's calls take it.
#include <initializer_list>

#include "cad/AcDbObjectId.h"

// The ids in the order given.
inline AcDbObjectIdArray idArray(std::initializer_list<AcDbObjectId> list)
{
    AcDbObjectIdArray out;
    for (AcDbObjectId id : list)
        out.append(id);
    return out;
}
