#pragma once
// Rebar layers and rebar parameters of components, from the project's layer table and the
// components' attributes. The record is left as it was when the project has no entry; what the
// trailing -1000 of every layer lookup selects is unknown, and it is ignored.
#include "mfc/CString.h"

class CParms;
class NDataModelDataSet;
namespace SLPubCls {
struct GjLayerParam_T;
}

class CComsService {
public:
    static BOOL GetCurGjLayerParam(SLPubCls::GjLayerParam_T& record, int floorId = -1000);
    static BOOL GetGjLayerParamByComId(int comId, SLPubCls::GjLayerParam_T& record,
                                       int floorId = -1000);
    static BOOL GetGjLayerParamByComType(int comType, SLPubCls::GjLayerParam_T& record,
                                         int floorId = -1000);
    // The component's rebar parameters (group CComParmsSet_ParmName::GJ_ParmType) appended to
    // parms as text entries; FALSE for an unknown component.
    static BOOL GetGJAttParm(int comId, CParms& parms);
    // The default parameter set of the component's type valued from the component's
    // attributes, hidden rows ("Hide" "1") included: fields "ParmID", "parmname",
    // "parmdisplayname", "parmvalue", "InputMode", "Hide" and "InvalidMsg". New, owned by the
    // caller; null for an unknown component or a type without default parameters.
    static NDataModelDataSet* GetDefaultParmDataSet(int comId);
};
