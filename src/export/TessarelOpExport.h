#pragma once
// The static entry points through which sibling modules reach the beam, slab and wall logic.
#include "cad/AcArray.h"
#include "common/TessarelExport.h"

class AcDbObjectId;
class AcGePoint3d;
class CGeBorder;
class CQTJJZZ;
template <class TYPE, class ARG_TYPE>
class CArray;

class TESSAREL_EXPORT CTessarelOpExport {
public:
    // Asks for a beam, recognises its supports when needed and answers its span points, bulges,
    // head and tail cantilever flags and whether it is a foundation-type beam.
    static int GetLKInforation(AcDbObjectId& liangId, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                               int& headXT, int& tailXT, int& isJCL);
    // The support ends of one masonry-wall reinforcement line.
    static int AnalyseQTJJZZ(CGeBorder border, const AcArray<AcDbObjectId>& zhuIds,
                             const AcArray<AcDbObjectId>& qiangIds, CArray<CQTJJZZ, CQTJJZZ&>& ends);
    // The slabs of a bar: its linked slabs (1), else the slabs (bars of 11xx kinds) or raft slabs
    // (12xx) it lies on, of its drawing or of the candidates; 0 and none for another kind.
    static int GetBanOnBanJin(AcDbObjectId barId, AcArray<AcDbObjectId>& slabIds);
    static int GetBanOnBanJin(AcDbObjectId barId, const AcArray<AcDbObjectId>& candidates,
                              AcArray<AcDbObjectId>& slabIds);
};
