/*
 * Passes highlighting of one object by id on to KvFun::ent.
 */
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"

void SLPubFun::HighLightGJ(AcDbObjectId id)
{
    KvFun::ent::HighLight(id);
}

void SLPubFun::UnHighLightGJ(AcDbObjectId id)
{
    KvFun::ent::UnHighLight(id);
}
