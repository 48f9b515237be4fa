#include "wall_column/QiangLogic.h"

#include "cad/AcDbObjectId.h"

CQiangLogic* CQiangLogic::Instance()
{
    // Holds no data and lives until the process ends; kept in static storage, not on the heap,
    // so unloading the module leaves nothing allocated behind.
    static CQiangLogic instance;
    return &instance;
}
