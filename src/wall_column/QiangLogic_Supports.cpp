#include "cad/AcDbCurve.h"
#include "cad/AcDbObjectId.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

int CQiangLogic::GetZZKind(AcDbObjectId id)
{
    const int type = CSLComponentManager::Instance()->GetComType(SLPubFun::GetComIdFromObjId(id));
    if (type == 201 || type == 203)
        return 0;
    if (type == 202)
        return 1;
    if (type >= 300 && type <= 399)
        return 2;
    return -1;
}

int SortPointsAlongCurve(AcGePoint3dArray& pts, AcArray<AcDbObjectId>& ids, const AcDbCurve& curve)
{
    // Sorted in a copy of both lists, written back only when every point lies on the curve.
    AcArray<double> params;
    for (int i = 0; i < pts.length(); ++i) {
        double param = 0.0;
        if (!KvFun::ent::GetParamAtPoint(curve, pts[i], param))
            return 0;
        params.append(param);
    }
    AcGePoint3dArray sortedPts = pts;
    AcArray<AcDbObjectId> sortedIds = ids;
    const int n = pts.length();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n - i; ++j) {
            if (params[j] <= params[j + 1])
                continue;
            std::swap(params[j], params[j + 1]);
            std::swap(sortedPts[j], sortedPts[j + 1]);
            if (j + 1 < sortedIds.length())
                std::swap(sortedIds[j], sortedIds[j + 1]);
        }
    pts = sortedPts;
    ids = sortedIds;
    return 1;
}
