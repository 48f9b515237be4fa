#pragma once
// A list of ids of related objects kept on an entity (holes of a slab, walls of an opening).
#include <vector>

#include "cad/AcDbObjectId.h"

namespace tessarel::suite::entities {
// Appends id unless listed; answers 1 when appended.
int appendId(std::vector<AcDbObjectId>& ids, AcDbObjectId id);
// Removes id; answers 1 when it was listed.
int removeId(std::vector<AcDbObjectId>& ids, AcDbObjectId id);
void copyIds(const std::vector<AcDbObjectId>& ids, AcDbObjectIdArray& out);
} // namespace tessarel::suite::entities
