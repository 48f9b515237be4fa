#include "suite/project/CComsService.h"

#include "ComponentParmSets.h"
#include "ProjectText.h"
#include "suite/base/CParms.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjLayerParam.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;

BOOL CComsService::GetCurGjLayerParam(SLPubCls::GjLayerParam_T& record, int floorId)
{
    return GetGjLayerParamByComId(CSLComponentManager::Instance()->GetCurComID(), record, floorId);
}

BOOL CComsService::GetGjLayerParamByComId(int comId, SLPubCls::GjLayerParam_T& record,
                                          int floorId)
{
    int type = CSLComponentManager::Instance()->GetComType(comId);
    return type == -1 ? FALSE : GetGjLayerParamByComType(type, record, floorId);
}

BOOL CComsService::GetGjLayerParamByComType(int comType, SLPubCls::GjLayerParam_T& record,
                                            int /*floorId*/)
{
    auto info = project() ? project()->layerInfo(comType) : std::nullopt;
    if (!info)
        return FALSE;
    record.layerName = cstring(info->layer);
    record.layer.color.setColorIndex(static_cast<Adesk::UInt16>(info->color));
    if (!info->linetype.empty())
        record.layer.linetype = cstring(info->linetype);
    return TRUE;
}

BOOL CComsService::GetGJAttParm(int comId, CParms& parms)
{
    if (!project() || !project()->component(comId))
        return FALSE;
    for (const auto& [name, value] :
         project()->attributes(comId, CComParmsSet_ParmName::GJ_ParmType))
        parms.Add(cstring(name), cstring(value), CString(), 1);
    return TRUE;
}

NDataModelDataSet* CComsService::GetDefaultParmDataSet(int comId)
{
    return tessarel::suite::newDefaultParmSet(comId);
}
