#pragma once
// The initialiser of wall openings: the reference point and the raised elevation.
#include "calc/GJ_ParmInit.h"
#include "cad/AcGePoint3d.h"

class CKvAcDwhEnt;

class CGJ_DwhInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;

    // The opening's centre; for a component of a section drawn by hand (VectorID from
    // 10000000) the centre moved along the opening's facing by half the section's length less
    // how far the section reaches to its left.
    static AcGePoint3d GetRefPoint(const CKvAcDwhEnt& opening);
};
