/*
 * Forwards the caller's list to the suite's entity helper, adding no checks.
 */
#include "beam/data/RemoveDuplicateIds.h"

#include "suite/arxbase/KvFunEnt.h"

void RemoveDuplicateIds(AcDbObjectIdArray& ids)
{
    KvFun::ent::RemoveSameObjs(ids);
}
