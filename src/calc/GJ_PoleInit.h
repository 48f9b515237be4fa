#pragma once
// The initialisers of columns, walls, masonry-wall reinforcement, door-frame walls and wall
// openings.
#include "calc/GJ_ParmInit.h"

// Columns.
class CGJ_PoleInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Walls.
class CGJ_WallInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Masonry-wall reinforcement.
class CGJ_QTJJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Door-frame walls.
class CGJ_MkqInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};

// Wall openings.
class CGJ_DwhInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
