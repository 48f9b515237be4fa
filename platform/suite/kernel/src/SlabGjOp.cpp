#include "suite/kernel/SlabGjOp.h"

#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcEntity.h"

int CSlabGjOp::GetBGPoints(AcDbObjectId id, int& kind, AcGePoint3dArray& points)
{
    if (!IsMyEnt(id))
        return 0;
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    CEntBG bg;
    entity->GetEntBG(bg);
    entity->close();
    int count = 0;
    AcGePoint3dArray found;
    if (!bg.GetBG(count, found, 1, 0) || count < 3)
        return 0;
    points = found;
    kind = 0;
    return 1;
}
