#pragma once
// The elevations the floor benchmarks give their generated members, set on the entities.
#include "cad/AcArray.h"
#include "suite/builder/FloorBuilder.h"
#include "suite/entities/BGExData.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"

namespace bench {

// The members' bottom and top; forCalculation stores them too as the calculation's set-up does.
inline void setElevation(const AcDbObjectIdArray& ids, double bottom, double top, bool forCalculation = false)
{
    for (int i = 0; i < ids.length(); ++i) {
        CKvAcEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->SetDiBG(bottom);
        entity->SetDingBG(top);
        if (forCalculation) {
            CBGDotForCal stored;
            stored.SetBG(bottom, top);
            stored.SetMostBG(top, bottom);
            CEntExDataManager::SetBGData(entity, stored);
        }
        entity->close();
    }
}

// The grid's members under a floor level of 0: columns and walls a storey of 3000 deep, beams 600.
inline void setGridElevations(const tessarel::suite::GridFloorIds& ids, bool forCalculation = false)
{
    setElevation(ids.columns, -3000, 0, forCalculation);
    setElevation(ids.walls, -3000, 0, forCalculation);
    setElevation(ids.beams, -600, 0, forCalculation);
}

} // namespace bench
