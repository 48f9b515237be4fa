/*
 * Answers small geometric questions about a span's borders, a wall's centre line and a set of
 * points. The functions keep no state and report a miss by value, as an empty border, a null id or
 * the origin.
 */
#include "beam/data/KuaZZHelpers.h"

#include "beam/data/KuaBorderGroup.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaOpr.h"

CGeBorder GetGroupLastBorder(const KuaBorderGroup& group)
{
    return group.m_aBorders.IsEmpty() ? CGeBorder() : group.m_aBorders[group.m_aBorders.GetSize() - 1];
}

CGeBorder GetWallCenterBorder(AcDbObjectId wallId)
{
    TKvAcDbOpenAcTion<CKvAcWall> open;
    CKvAcWall* wall = nullptr;
    if (open.Open(wall, wallId, AcDb::kForRead, false, L"KuaZZHelpers", __LINE__) != Acad::eOk)
        return CGeBorder();
    CGeBorder line;
    if (wall->IsArc())
        wall->GetLCent(line);
    else
        wall->GetMaxLCent(line);
    line.SetAttachObj(wallId);
    return line;
}

AcDbObjectId GetKuaMainLiang(const KuaBorderGroup& group)
{
    const int longest = AreaOpr::GetMaxBorder(group.m_aBorders);
    return longest < 0 ? AcDbObjectId() : group.m_aBorders[longest].GetAttachObj();
}

AcGePoint3d PickPointByDist(const AcGePoint3d& ref, const AcGePoint3dArray& pts, int skipNear, int mode)
{
    AcGePoint3d picked = AcGePoint3d::kOrigin;
    bool any = false;
    // Mode 1 starts from 999999, so a point that far or farther is not picked; mode 2 relies on
    // any to take its first point even at distance 0.
    double best = mode == 1 ? 999999.0 : 0.0;
    for (int i = 0; i < pts.length(); ++i) {
        const double d = ref.distanceTo(pts[i]);
        if (skipNear && d < 0.001)
            continue;
        if (mode == 0)
            return pts[i];
        // Strict comparisons keep the earlier of equally distant points: distances 5, 3, 3 give
        // the second point in mode 1.
        if ((mode == 1 && d < best) || (mode == 2 && (!any || d > best))) {
            best = d;
            picked = pts[i];
            any = true;
        }
    }
    return picked;
}
