#pragma once
// The initialisers of slab and raft-slab bars: the hosts the bar lies on and its radial data.
// Cross-span negative bars have theirs in GJ_BanKBFJInit.h.
#include "calc/GJ_ParmInit.h"
#include "cad/AcDbHandle.h"
#include "cad/AcGePoint3d.h"
#include "suite/entities/KvArray.h"

class AcRxClass;

// Slab and raft-slab bars.
class CGJ_BanJinInit : public CGJ_ParmInit {
public:
    int InitParm(int floorId, AcDbDatabase* db, const AcDbObjectId& id, CGJ_EntParm* parm,
                 CComputeData* computeData) override;

    // What the bar's radial record holds; what it does not carry stays 0.
    struct RadialData {
        AcGePoint3d centre;
        double radius = 0.0;
        AcGePoint3d edge;
    };
    // Appends the handles of the slabs and mat foundations the bar's link list names that are
    // still in the drawing, of one of the classes (slab and mat when mat is set, else only the
    // one) and, with sameLevel, on the bar's level.
    static void AppendHosts(AcDbObjectId barId, const AcRxClass* slabClass, const AcRxClass* matClass,
                            bool sameLevel, KvArray<AcDbHandle>& handles);
    // The bar's radial record, with its hosts appended as AppendHosts does: the bar opened once.
    static RadialData GetRadialDataAndAppendHosts(AcDbObjectId barId, const AcRxClass* slabClass,
                                                  const AcRxClass* matClass, bool sameLevel,
                                                  KvArray<AcDbHandle>& handles);
};

// Slab chairs.
TESSAREL_GJ_PARM_INIT(CGJ_ChengJinIint);

// Raft-slab chairs.
TESSAREL_GJ_PARM_INIT(CGJ_ChengJin_FBIint);

// Corner radial bars.
TESSAREL_GJ_PARM_INIT(CGJ_FSJInint);
