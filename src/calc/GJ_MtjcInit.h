#pragma once
// The initialiser of mat foundations: their variable sections and pits. The pits have theirs in
// GJ_STJSJInit.h.
#include "calc/GJ_ParmInit.h"

class CGJ_MtjcInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
