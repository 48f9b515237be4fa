/*
 * Looks up what the project knows of a component and what the drawing knows of a member or support
 * object. Component texts come from the component manager, the components table and the layer
 * lookup, while object queries either open the support object or go through the operation that
 * suits the entity. Each failed open ends in a neutral result instead of an error, so callers must
 * read -1 or 0 as possibly no answer.
 */
#include "common/CommonLogic_Components.h"

#include "common/CommonLogic_Layers.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CSLComponentManager.h"

namespace CommonLogic {

namespace {

const wchar_t* const kSource = L"CommonLogic";

} // namespace

int GetCurComponentId()
{
    return CSLComponentManager::Instance()->GetCurComID();
}

int GetCurComponentType()
{
    CSLComponentManager* manager = CSLComponentManager::Instance();
    return manager->GetComType(manager->GetCurComID());
}

CString GetComponentName(int comId)
{
    CString name;
    CSLComponentManager::Instance()->GetComName(comId, name);
    return name;
}

CString GetComponentBz(int comId)
{
    CString remark;
    CAccessProject_ComponentsTable().GetComponentBz(comId, remark);
    return remark;
}

ComponentTexts ComponentTexts::Of(int comId)
{
    // The texts are a snapshot: a component renamed or moved to another layer afterwards needs a
    // new call before ApplyTo gives the new values.
    ComponentTexts texts;
    texts.comId = comId;
    texts.name = GetComponentName(comId);
    texts.layer = GetRebarLayerByComId(comId, L"0");
    texts.desc = GetComponentBz(comId);
    return texts;
}

void ComponentTexts::ApplyTo(CKvAcSteelBarEnt& entity) const
{
    entity.setLayer(layer.GetString(), true, false);
    entity.SetName(name);
    entity.SetDesc(desc);
}

int GetLiangZZComId(AcDbObjectId id)
{
    CKvAcLiangZZ* zz = nullptr;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    if (open.Open(zz, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return -1;
    return zz->GetComId();
}

int GetComTypeOfEnt(AcDbObjectId id)
{
    // Stays -1 when no operation suits the entity, and also when the operation leaves it
    // unwritten, since its own result is not looked at.
    int type = -1;
    if (CGjOp* op = SLPubFun::GetGJOpSuitable(id))
        op->GetComType(id, type);
    return type;
}

int IsJCLiang(AcDbObjectId id)
{
    const int type = GetComTypeOfEnt(id);
    return type == ComType_JCL || type == ComType_JCLL ? 1 : 0;
}

int IsCLiang(AcDbObjectId id)
{
    return GetComTypeOfEnt(id) == ComType_CL ? 1 : 0;
}

int IsKJLiang(AcDbObjectId id)
{
    return GetComTypeOfEnt(id) == ComType_KJL ? 1 : 0;
}

int IsZZMultiGJ(AcDbObjectId zzId)
{
    CKvAcLiangZZ* zz = nullptr;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return zz->IsMultiGJ();
}

void SetZZMultiGJ(AcDbObjectId zzId, int multi)
{
    CKvAcLiangZZ* zz = nullptr;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    // A failed open is silent; a caller that must know whether the flag was set has to read it
    // back.
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    zz->SetMultiGJ(multi);
}

int GetZZKuaBorder(AcDbObjectId zzId, int n, CGeBorder& border)
{
    CKvAcLiangZZ* zz = nullptr;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    // With three spans, n from 0 to 2 passes and 3 is refused.
    if (n < 0 || n >= zz->GetKuaCount())
        return 0;
    const CKvAcLiangKua* span = zz->GetKua(n);
    if (!span)
        return 0;
    // Copied out because the span is reached through the support object, which is held open only
    // for this function.
    border = span->GetBorder();
    return 1;
}

} // namespace CommonLogic
