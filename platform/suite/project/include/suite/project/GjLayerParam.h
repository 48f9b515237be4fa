#pragma once
// The rebar layer record the component service fills.
#include "cad/AcCmColor.h"
#include "mfc/CString.h"

namespace KvCls::cad {

struct LayerParam_T {
    AcCmColor color;
    CString linetype;
};

} // namespace KvCls::cad

namespace SLPubCls {

struct GjLayerParam_T {
    CString layerName;
    KvCls::cad::LayerParam_T layer;
};

} // namespace SLPubCls
