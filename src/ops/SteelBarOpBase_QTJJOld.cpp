// The earlier masonry-wall reinforcement: refitted to the wall border it lies on and to the
// supports along that border.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "win32/Crt.h"
#include "ops/SteelBarOpBase.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "wall_column/QiangLogic.h"

namespace {

constexpr const wchar_t* kSource = L"SteelBarOpBase";
// A support outside the bar's end counts only when it is nearer than this, so one exactly 200000
// away is passed over.
constexpr double kFarthest = 200000.0;
// Length given to a bar whose far end no support fixes, measured along the bar's unit direction.
constexpr double kFreeReach = 100.0;
constexpr int kToEndSupport = 2;
constexpr int kSupportObject = 1;

// The first id decides the database for the whole list; an empty list falls back to the working
// database.
AcDbDatabase* databaseOf(const AcDbObjectIdArray& ids)
{
    return ids.length() ? KvFun::ent::GetDbFromId(ids[0]) : acdbHostApplicationServices()->workingDatabase();
}

// The outline of a support member, from the operation that claims it.
bool outlineOf(AcDbObjectId id, CGeArea& area)
{
    // False when no operation claims the member, when that operation gives no boundary, or when
    // the boundary does not make an area; callers then pass the member over.
    CGjOp* op = SLPubFun::GetGJOpSuitable(id);
    AcDbPolyline poly;
    return op && op->GetBoundary(id, poly) && area.ResignFrom(poly);
}

// The support object holding pt, else the one whose outline comes nearest to it.
bool supportAt(const tessarel::ops::QTJJZZList& supports, const AcGePoint3d& pt, CGeArea& found)
{
    // A support that holds the point wins at once, even over a nearer outline met earlier. Among
    // the others the strict comparison keeps the first of two equally near ones. False means that
    // nothing usable lies within reach.
    double nearest = kFarthest;
    bool any = false;
    for (INT_PTR i = 0; i < supports.GetSize(); ++i) {
        CGeArea area;
        if (supports[i].m_nType != kSupportObject || !outlineOf(supports[i].m_id, area))
            continue;
        if (!area.IsPtOut(pt)) {
            found = area;
            return true;
        }
        AcGePoint3d closest;
        if (area.GetClosestPoint(pt, closest) < 0)
            continue;
        const double dist = closest.distanceTo(pt);
        if (dist < nearest) {
            nearest = dist;
            found = area;
            any = true;
        }
    }
    return any;
}

// Where the wall border crosses the outline, in order along dirX.
std::vector<AcGePoint3d> crossings(const CGeBorder& border, const CGeArea& outline, const AcGeVector3d& dirX)
{
    int count = 0;
    AcGePoint3dArray pts;
    outline.IntersectWith(border, count, pts);
    std::vector<AcGePoint3d> sorted;
    for (int i = 0; i < pts.length(); ++i)
        sorted.push_back(pts[i]);
    // Sorted by projection on dirX, so front() is the crossing met first when walking along the
    // bar and back() the last, whichever way the border itself runs.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return a.asVector().dotProduct(dirX) < b.asVector().dotProduct(dirX);
    });
    return sorted;
}

// The width attribute is text: text that does not start with a number reads as 0.
double widthOfWall(AcDbObjectId wall)
{
    CString width = L"0";
    CComponentsContainer::GetComAttribute(SLPubFun::GetComIdFromObjId(wall), CComParmsSet_ParmName::Width, width);
    return _wtof(width.GetString());
}

} // namespace

// The cache is rebuilt once for the whole list, before any refit looks up a border in it. The
// answer is 1 even when single bars were erased or did not open.
int CSteelBarOpBase_QTJJOld::UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags)
{
    m_cache.Rebuild(databaseOf(ids));
    CQiangLogic::Instance()->AdaptQTJJWall(ids);
    for (int i = 0; i < ids.length(); ++i)
        Refit(ids[i], flags);
    return 1;
}

// Outside the list refresh the cache may be empty or older than the walls: a refit against it
// would erase reinforcement that lies on a wall, so it is rebuilt first.
int CSteelBarOpBase_QTJJOld::UpDateFromDbImp(AcDbObjectId id, int flags)
{
    AcDbDatabase* db = KvFun::ent::GetDbFromId(id);
    if (m_cache.IsStale(db))
        m_cache.Rebuild(db);
    return Refit(id, flags);
}

// Answers 0 when the bar does not open or is erased here, otherwise 1, also when its ends are left
// as they were for want of a support or a crossing.
int CSteelBarOpBase_QTJJOld::Refit(AcDbObjectId id, int flags)
{
    TKvAcDbOpenAcTion<CKvAcQTJJ> open;
    CKvAcQTJJ* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    bar->UpdateFromDb(flags);
    bar->Invalidate();

    // Unit length matters: dirX * kFreeReach must come out exactly 100 long.
    const AcGeVector3d dirX = bar->GetVctX().normal();
    const AcGePoint3d insert = bar->GetInsertPt();
    const int found = m_cache.FindBorder(insert, dirX);
    // The bar is open for write here and must be closed before it can be opened again for erasing.
    // The bar pointer is dead afterwards, so each use returns at once.
    auto eraseBar = [&] {
        open.Close();
        KvFun::ent::Erase(id, true);
        return 0;
    };
    if (found < 0)
        return eraseBar();
    const CGeBorder& wallBorder = m_cache.GetBorder(found);
    bar->SetWidth(widthOfWall(wallBorder.GetAttachObj()));

    const tessarel::ops::QTJJZZList& supports = m_cache.GetSupports(found);
    const CGeBorder line(wallBorder.GetPointBegin(), wallBorder.GetPointEnd(), wallBorder.GetBulge());
    // Both ends are read before either is moved: the supports are looked up from where the bar
    // lay.
    const AcGePoint3d begin = bar->GetBeginPt(), end = bar->GetEndPt();
    const double bulge = bar->GetBulge();
    const bool left = bar->GetZSRCD() > 0.0, right = bar->GetYSRCD() > 0.0;
    CGeArea start;
    if (!supportAt(supports, begin, start))
        return 1;

    if (!(bar->GetType() & kToEndSupport)) {
        // With crossings at 1000 and 1300 along the wall, a bar with both sides set spans 1000 to
        // 1300. Otherwise it starts at the crossing nearer its insert point and runs 100 on: an
        // insert point at 1350 gives 1300 to 1400.
        const std::vector<AcGePoint3d> pts = crossings(line, start, dirX);
        if (pts.size() == 2) {
            if (left && right) {
                bar->SetBeginPt(pts[0]);
                bar->SetEndPt(pts[1]);
            } else {
                const AcGePoint3d nearer = pts[0].distanceTo(insert) < pts[1].distanceTo(insert) ? pts[0] : pts[1];
                bar->SetBeginPt(nearer);
                bar->SetEndPt(nearer + dirX * kFreeReach);
            }
        } else if (pts.size() == 1) {
            // One crossing cannot give both ends, so a bar that needs both is erased. A curved bar
            // keeps its old end point; a straight one gets the free length.
            if (left && right)
                return eraseBar();
            bar->SetBeginPt(pts[0]);
            if (kvcommon::CompareDbl(bulge, 0.0) == 0)
                bar->SetEndPt(pts[0] + dirX * kFreeReach);
        }
        return 1;
    }

    CGeArea endSupport;
    if (!supportAt(supports, end, endSupport))
        return 1;
    // With the start support crossed at 0 and 300 and the end support at 3000 and 3300, the bar
    // runs from 300 to 3000 between them. A set left moves its begin to 0, a set right its end to
    // 3300.
    const std::vector<AcGePoint3d> atStart = crossings(line, start, dirX);
    const std::vector<AcGePoint3d> atEnd = crossings(line, endSupport, dirX);
    if (atStart.empty() || atEnd.empty())
        return 1;
    std::vector<AcGePoint3d> joined = atStart;
    joined.insert(joined.end(), atEnd.begin(), atEnd.end());
    std::stable_sort(joined.begin(), joined.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return a.asVector().dotProduct(dirX) < b.asVector().dotProduct(dirX);
    });
    bar->SetBeginPt(left ? joined.front() : atStart.back());
    bar->SetEndPt(right ? atEnd.back() : atEnd.front());
    return 1;
}
