#include "slab/CheckGJZone.h"

#include "common/DocData.h"

void DeleteCheckGJZone(CCheckGJZone* monitor)
{
    delete monitor;
}
