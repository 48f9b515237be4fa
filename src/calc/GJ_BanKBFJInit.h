#pragma once
// The initialiser of cross-span negative bars: hosts and radial data as other slab bars have
// them, and the outline of the bar's zone extended by the bar's lengths beyond the zone's edges.
#include "calc/GJ_ParmInit.h"
#include "suite/entities/KvArray.h"

class AcDbPolyline;
struct CKvEntityData;
using CGJ_EntityData = CKvEntityData;

class CGJ_BanKBFJInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;

    // One closed polygon (the caller's) per straight edge of the zone that the bar's line
    // crosses: the edge and its copy moved outwards along the bar by the lengths of the bar's
    // side it lies on.
    static void GetExtendPolys(const AcDbPolyline& bound, const CGJ_EntityData& bar,
                               KvArray<AcDbPolyline*>& polys);
    // The polygons, and the outline of the zone joined with them: 1 when they form one area,
    // else 0 with the outline emptied.
    static int GetExtendBound(const AcDbPolyline& bound, AcDbPolyline& extended, const CGJ_EntityData& bar,
                              KvArray<AcDbPolyline*>& polys);
};
