#pragma once
// The initialisers of columns, walls and masonry-wall reinforcement. Door-frame walls and wall
// openings have theirs in GJ_MkqInit.h and GJ_DwhInit.h.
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

// Masonry-wall reinforcement: the preparer's data is all its calculation needs.
class CGJ_QTJJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;
};
