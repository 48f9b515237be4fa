#pragma once
// The initialiser of door-frame walls: their pieces, sizes and placement.
#include "calc/GJ_ParmInit.h"

class CGJ_MkqInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
