#include "slab/BanLogic_Rebar.h"

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeTol.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Layers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

namespace slabrebar {

ComponentTexts ComponentTexts::Of(int comId)
{
    ComponentTexts texts;
    texts.comId = comId;
    texts.name = CommonLogic::GetComponentName(comId);
    texts.layer = CommonLogic::GetRebarLayerByComId(comId, L"0");
    texts.desc = CommonLogic::GetComponentBz(comId);
    return texts;
}

void ComponentTexts::ApplyTo(CKvAcSteelBarEnt& entity) const
{
    entity.setLayer(layer.GetString(), true, false);
    entity.SetName(name);
    entity.SetDesc(desc);
}

void DropNeedlessVertices(AcDbPolyline& outline)
{
    AcGeTol tol;
    tol.setEqualPoint(1.0);
    KvPoly::RemoveVertexNotNeed(outline, tol, 3);
}

int AppendToWorkingDb(CKvAcSteelBarEnt* entity, AcDbObjectId& newId)
{
    const int appended = SLPubFun::AppendToDb(entity, newId, acdbHostApplicationServices()->workingDatabase());
    if (appended != 1)
        delete entity;
    return appended == 1 ? 1 : 0;
}

} // namespace slabrebar
