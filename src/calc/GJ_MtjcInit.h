#pragma once
// The initialisers of mat foundations and their pits.
#include "calc/GJ_ParmInit.h"

// Mat foundations: their variable sections and pits.
class CGJ_MtjcInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Pits in a mat foundation.
class CGJ_STJSJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
