#pragma once
// Regeneration requests: the stand-in display draws from the database after every close, so a
// queued regeneration only records the ids (tests read what was asked for).
#include <vector>

#include "cad/AcDbObjectId.h"
#include "cad/AcadErrorStatus.h"

// eInvalidInput for a negative count, or a null array with a count; eOk with the ids recorded.
Acad::ErrorStatus acdbQueueForRegen(const AcDbObjectId* ids, int count);

namespace tessarel::cad {

// Every id queued, in order, since the last clear.
const std::vector<AcDbObjectId>& regenQueue();
void clearRegenQueue();

} // namespace tessarel::cad
