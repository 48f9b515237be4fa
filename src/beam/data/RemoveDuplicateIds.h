#pragma once
// Id lists gathered from several sources hold repeats; the first occurrence is the one kept.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

// Removes, in place, every later occurrence of an id already in the list; the order of the
// rest is kept.
void RemoveDuplicateIds(AcDbObjectIdArray& ids);
