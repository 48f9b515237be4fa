#pragma once
// The initialisers of slab and raft-slab bars: the hosts the bar lies on, its radial data and,
// for cross-span negative bars, the extended outline.
#include "calc/GJ_ParmInit.h"

// Slab and raft-slab bars.
class CGJ_BanJinInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Cross-span negative bars.
class CGJ_BanKBFJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Slab chairs.
class CGJ_ChengJinIint : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Raft-slab chairs.
class CGJ_ChengJin_FBIint : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Corner radial bars.
class CGJ_FSJInint : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
