#include "slab/BanLogic_Rebar.h"

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

namespace slabrebar {

void DropNeedlessVertices(AcDbPolyline& outline)
{
    AcGeTol tol;
    tol.setEqualPoint(1.0);
    KvPoly::RemoveVertexNotNeed(outline, tol, 3);
}

void CleanOutline(const AcDbPolyline& outline, AcDbPolyline& cleaned)
{
    KvPoly::AssignPoly(outline, cleaned);
    DropNeedlessVertices(cleaned);
}

int AppendToWorkingDb(CKvAcSteelBarEnt* entity, AcDbObjectId& newId)
{
    const int appended = SLPubFun::AppendToDb(entity, newId, acdbHostApplicationServices()->workingDatabase());
    if (appended != 1)
        delete entity;
    return appended == 1 ? 1 : 0;
}

} // namespace slabrebar
