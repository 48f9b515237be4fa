#pragma once
// Accessor of the project's layer settings per component type. Outputs stay untouched when the
// type has no row; the trailing floor argument (-1000 from every caller) is ignored.
#include "mfc/CString.h"

class AcCmColor;

class CAccessProject_LayerInfoTable {
public:
    BOOL GetLayerInfo(int comType, CString& layer, int& color, int& controlMode,
                      CString& linetype, int& color3d, int floorId = -1000) const;
    BOOL Get3DColor(int comType, AcCmColor& color, int floorId = -1000) const;
};
