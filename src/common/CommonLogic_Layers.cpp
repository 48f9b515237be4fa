/*
 * Looks up the layer for a component's rebar and, in some of the functions, creates it when the
 * drawing lacks it. Each lookup starts from a record preset with defaults, lets the project's
 * service fill it, then reads the layer name from it. The functions that take a default name share
 * one helper, which chooses the name and creates the layer.
 */
#include "common/CommonLogic_Layers.h"

#include "suite/arxbase/KvLayer.h"
#include "suite/project/CComsService.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjLayerParam.h"

namespace CommonLogic {

namespace {

// What the project's service may ask of every lookup; its meaning lies with the service.
constexpr int kLayerLookupFlag = -1000;

SLPubCls::GjLayerParam_T MakeDefaultLayerParam()
{
    // These presets stand where the service leaves the fields alone, so a layer can still be
    // created from the record.
    SLPubCls::GjLayerParam_T record;
    record.layer.color.setColorIndex(7);
    record.layer.linetype = L"CONTINUOUS";
    return record;
}

// The record's layer under the name, created when the drawing lacks it: the creation's status.
Acad::ErrorStatus EnsureLayer(const CString& name, const SLPubCls::GjLayerParam_T& record)
{
    if (KvLayer::HasLayer(name))
        return Acad::eOk;
    return KvLayer::CreateNewLayer(name, record.layer);
}

CString LayerOrDefault(const SLPubCls::GjLayerParam_T& record, const CString& defaultName)
{
    const CString name = record.layerName.IsEmpty() ? defaultName : record.layerName;
    // The status is dropped, so the name is returned even when creation fails. An empty record
    // name with default "A" yields "A", created with the record's colour and linetype.
    EnsureLayer(name, record);
    return name;
}

} // namespace

CString GetCurRebarLayer()
{
    SLPubCls::GjLayerParam_T record = MakeDefaultLayerParam();
    CComsService::GetCurGjLayerParam(record, kLayerLookupFlag);
    return record.layerName;
}

CString GetRebarLayerByComId(int comId, const CString& defaultName)
{
    SLPubCls::GjLayerParam_T record = MakeDefaultLayerParam();
    CComsService::GetGjLayerParamByComId(comId, record, kLayerLookupFlag);
    return LayerOrDefault(record, defaultName);
}

CString GetRebarLayerByComType(int comType, const CString& defaultName)
{
    SLPubCls::GjLayerParam_T record = MakeDefaultLayerParam();
    CComsService::GetGjLayerParamByComType(comType, record, kLayerLookupFlag);
    return LayerOrDefault(record, defaultName);
}

int GetComTypeRebarLayer(int comId, CString& layerName)
{
    SLPubCls::GjLayerParam_T record = MakeDefaultLayerParam();
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    int status = CComsService::GetGjLayerParamByComType(comType, record, kLayerLookupFlag);
    layerName = record.layerName;
    // The creation result replaces the lookup's status, so a failed lookup still ends in 1 once
    // the layer is created.
    if (!KvLayer::HasLayer(layerName))
        status = KvLayer::CreateNewLayer(layerName, record.layer) == Acad::eOk ? 1 : 0;
    return status;
}

CString GetRebarLayerNameByComType(int comType)
{
    SLPubCls::GjLayerParam_T record = MakeDefaultLayerParam();
    CComsService::GetGjLayerParamByComType(comType, record, kLayerLookupFlag);
    return record.layerName;
}

} // namespace CommonLogic
