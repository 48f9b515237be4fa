#pragma once
// The layers on which components' rebar is drawn, created on demand.
#include "cad/AcadErrorStatus.h"
#include "mfc/CString.h"

namespace CommonLogic {

// The current component's rebar layer name; no layer is created.
CString GetCurRebarLayer();
// The rebar layer of a component (or of a component type), the default name when the project
// gives none; a layer the drawing lacks is created with the project's colour and linetype.
CString GetRebarLayerByComId(int comId, const CString& defaultName);
CString GetRebarLayerByComType(int comType, const CString& defaultName);
// The rebar layer of the component's type, created when missing: the status of the lookup, or
// of the creation when one was needed.
int GetComTypeRebarLayer(int comId, CString& layerName);
// The rebar layer name of a component type; no default, no layer created.
CString GetRebarLayerNameByComType(int comType);

} // namespace CommonLogic
