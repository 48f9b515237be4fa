// Support bars and floor-board bands of the current component along drawn polylines and picked
// members or slab edges.
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "slab/BanLogic.h"
#include "slab/BuildSteelBar.h"
#include "slab/DlgDrawInfo.h"

// Builds support bars or floor-board bands of the current component along a list of entities. The
// entry points only choose the dropEqual flag: 0 for a single polyline, wrapped in a list of one,
// and 1 for picked walls, beams or edges. BuildZZJOn and BuildLCBDOn then do the work, and return
// RTERROR before any builder is made when the current component id is -1.
int CBanLogic::BuildZZJOn(AcArray<AcDbObjectId>& entities, int dropEqual)
{
    const int comId = CommonLogic::GetCurComponentId();
    if (comId == -1)
        return RTERROR;
    CBuildZZJ builder(comId);
    return builder.BuildSteelBars(entities, dropEqual);
}

int CBanLogic::BuildLCBDOn(AcArray<AcDbObjectId>& entities, int dropEqual)
{
    const int comId = CommonLogic::GetCurComponentId();
    if (comId == -1)
        return RTERROR;
    // The band builder also needs the alignment, read from the draw info dialog at each call.
    CBuildLCBD builder(comId, CModelessDlgManager::Instance()->GetDlgDrawInfo()->DrawAlign);
    return builder.BuildSteelBars(entities, dropEqual);
}

int CBanLogic::BuildZZJAlongPline(AcDbObjectId polyline)
{
    AcArray<AcDbObjectId> one;
    one.append(polyline);
    return BuildZZJOn(one, 0);
}

int CBanLogic::BuildLCBDAlongPline(AcDbObjectId polyline)
{
    AcArray<AcDbObjectId> one;
    one.append(polyline);
    return BuildLCBDOn(one, 0);
}

int CBanLogic::BuildZZJOnWalls(AcArray<AcDbObjectId>& entities) { return BuildZZJOn(entities, 1); }
int CBanLogic::BuildZZJOnBeams(AcArray<AcDbObjectId>& entities) { return BuildZZJOn(entities, 1); }
int CBanLogic::BuildZZJOnEdges(AcArray<AcDbObjectId>& entities) { return BuildZZJOn(entities, 1); }
int CBanLogic::BuildLCBDOnEdges(AcArray<AcDbObjectId>& entities) { return BuildLCBDOn(entities, 1); }
