// The wall, column and geometry entry points of the exported interface.
#include "export/TessarelOpExport.h"

#include "cad/AcDbObjectId.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeCircArc2d.h"
#include "cad/AcGePoint3d.h"
#include "export/QTJJZZ.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeBorder.h"
#include "tables/BeamWebHeight.h"
#include "wall_column/QiangCmds.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/ZhuGraphiGJDataOp.h"

// Answers column and wall bar data as data sets the caller must delete, and hands wall-end and
// beam-height questions to the logic that owns them. The one real calculation finds the longest
// outline arc centred on a point and measures the distance to it. Each call stands alone and keeps
// nothing for the next.
NDataModelDataSet* CTessarelOpExport::GetZhuGjInfoDataSet(const AcDbObjectId& zhuId)
{
    // The store owns its set and goes with this scope: only the clone leaves.
    KvData::CZhuGraphiGJDataOp store;
    if (!store.GetDataFrom(zhuId))
        return nullptr;
    const NDataModelDataSet* set = store.GetDataSet();
    return set ? set->Clone() : nullptr;
}

NDataModelDataSet* CTessarelOpExport::GetQiangGjInfoDataSet(const AcDbObjectId& qiangId)
{
    CQiangCmds::Instance();
    NDataModelDataSet* set = nullptr;
    // A failed read may already have filled set, so it is deleted here; deleting a null one does
    // nothing.
    if (!CQiangCmds::GetQiangGjData(qiangId, set, nullptr)) {
        delete set;
        return nullptr;
    }
    return set;
}

int CTessarelOpExport::AnalyseQTJJZZ(CGeBorder border, const AcArray<AcDbObjectId>& zhuIds,
                                     const AcArray<AcDbObjectId>& qiangIds, CArray<CQTJJZZ, CQTJJZZ&>& ends)
{
    return CQiangLogic::Instance()->AnalyseQTJJZZ(border, zhuIds, qiangIds, ends);
}

int CTessarelOpExport::GetHW(const AcArray<AcDbObjectId>& slabIds, const AcArray<AcDbObjectId>& slabIds2,
                             CGeBorder border, const AcDbObjectId& liangId)
{
    return GetBeamWebHeight(slabIds, slabIds2, border, liangId);
}

int CTessarelOpExport::GetDistPtCentToBorder(AcGePoint3d pt, const AcDbPolyline* outline, double& dist)
{
    if (!outline)
        return 0;
    CArray<CGeBorder> borders;
    if (AreaOpr::GetBorderFrom(*outline, borders) == 0)
        return 0;
    int longest = -1;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const CGeBorder& b = borders[i];
        // A zero bulge is a straight edge, which has no centre to compare.
        if (kvcommon::CompareDbl(b.GetBulge(), 0.0) == 0)
            continue;
        const AcGeCircArc2d arc(AcGePoint2d(b.GetPointBegin().x, b.GetPointBegin().y),
                                AcGePoint2d(b.GetPointEnd().x, b.GetPointEnd().y), b.GetBulge());
        // Only x and y count. The half circle from (0,0) to (10,0) is centred on (5,0), so it
        // passes only for a pt there in plan, whatever its elevation.
        if (kvcommon::CompareDbl(arc.center().distanceTo(AcGePoint2d(pt.x, pt.y)), 0.0) != 0)
            continue;
        // Of equally long arcs the first stays.
        if (longest < 0 || kvcommon::CompareDbl(b.GetLength(), borders[longest].GetLength()) > 0)
            longest = static_cast<int>(i);
    }
    // No arc is centred on the point: the answer is 0 and dist keeps the caller's value.
    if (longest < 0)
        return 0;
    dist = borders[longest].GetClosestDist(pt, 0);
    return 1;
}
