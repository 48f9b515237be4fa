#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "cad/AcDbCurve.h"
#include "cad/AcDbObjectId.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

int CQiangLogic::GetZZKind(AcDbObjectId id)
{
    return ZZKindOfComType(CSLComponentManager::Instance()->GetComType(SLPubFun::GetComIdFromObjId(id)));
}

int CQiangLogic::ZZKindOfComType(int type)
{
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
    const int n = pts.length();
    std::vector<std::pair<double, int>> order;
    order.reserve(static_cast<std::size_t>(n));
    bool ordered = true;
    for (int i = 0; i < n; ++i) {
        double param = 0.0;
        if (!KvFun::ent::GetParamAtPoint(curve, pts[i], param))
            return 0;
        ordered = ordered && !std::isnan(param);
        order.emplace_back(param, i);
    }
    AcGePoint3dArray sortedPts = pts;
    AcArray<AcDbObjectId> sortedIds = ids;
    if (ordered && ids.length() >= n) {
        // Equal parameters keep their order, as swapping neighbours only when out of order did.
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i < n; ++i) {
            sortedPts[i] = pts[order[static_cast<std::size_t>(i)].second];
            sortedIds[i] = ids[order[static_cast<std::size_t>(i)].second];
        }
    } else {
        // Fewer ids than points, or a parameter that is no number: neighbours swapped pass by
        // pass, the ids only as far as they go.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j + 1 < n - i; ++j) {
                if (order[j].first <= order[j + 1].first)
                    continue;
                std::swap(order[j], order[j + 1]);
                std::swap(sortedPts[j], sortedPts[j + 1]);
                if (j + 1 < sortedIds.length())
                    std::swap(sortedIds[j], sortedIds[j + 1]);
            }
    }
    pts = sortedPts;
    ids = sortedIds;
    return 1;
}
