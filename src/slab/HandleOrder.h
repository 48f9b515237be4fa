#pragma once
// The positions of a list of ids in the order their objects were made (handle order). A floor's
// objects and the data they own lie in memory about in that order, so a pass that reads every
// bar of a whole floor reads it in that order and keeps what it needs by position: in any other
// order each read waits on memory once the floor no longer fits in the cache.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

namespace banjinorder {

// 0 .. ids.length() - 1 sorted by the handle of each id; equal handles (a repeated or a null
// id) keep their order in the list.
std::vector<int> PositionsByHandle(const AcArray<AcDbObjectId>& ids);

} // namespace banjinorder
