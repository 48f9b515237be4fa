// Bars parallel to a picked slab edge: along an arc edge an arc concentric with it (a ring when
// the circle through the point stays in the slab), along a straight edge a straight bar.
#include <cmath>
#include <memory>
#include <numbers>

#include "cad/AcDbCircle.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Components.h"
#include "common/ComponentTypes.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Cut.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/base/KvCommon.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/UIFunction.h"

namespace {

// Smallest radius accepted for a concentric bar; a point closer to the arc's centre is refused
// with a message.
constexpr double kMinRadius = 10.0;

// Bars of other kinds get bulge 0 in BuildArcSLGJ_Outline, so they come out straight even when the
// picked edge is an arc.
bool FollowsArcEdges(int kind)
{
    return kind == ComType_DiJin || kind == ComType_MJ || kind == ComType_FBDJ || kind == ComType_FBMJ;
}

// The arc lies in the outline and passes through the point.
bool InsideAndThrough(const CGeArea& area, const CGeBorder& arc, const AcGePoint3d& pt)
{
    return area.IsBorderIn(arc, 1e-6) && arc.IsPtOn(pt, 1.0);
}

} // namespace

// One slab: the curve is cut by the slab entity itself through IntersectWithLine (cutOutline 0).
int CBanLogic::BuildArcSLGJ(AcDbObjectId slabId, AcGePoint3d& pt, int ptGiven, CGeBorder edge, AcDbObjectId& newId)
{
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(slabId, outline))
        return 0;
    AcDbObjectIdArray slabs;
    slabs.append(slabId);
    return BuildArcSLGJ_Outline(outline, slabs, 0, pt, ptGiven, edge, newId);
}

// Several slabs: the curve is cut by their merged outline (cutOutline 1), so edges shared between
// slabs do not end the bar.
int CBanLogic::BuildArcSLGJ_MultiBan(AcArray<AcDbObjectId>& slabIds, AcGePoint3d& pt, int ptGiven, CGeBorder edge,
                                     AcDbObjectId& newId)
{
    AcDbPolyline merged;
    // Fails when an outline cannot be read or the slabs do not join into exactly one area; the
    // same message is shown for both.
    if (!slabcut::MergedOutline(slabIds, merged)) {
        slabcut::ShowNotAdjacent();
        return 0;
    }
    return BuildArcSLGJ_Outline(merged, slabIds, 1, pt, ptGiven, edge, newId);
}

// Shared by both entry points. pt is the caller's and may be replaced by a default position when
// it was not given or lies outside the outline.
int CBanLogic::BuildArcSLGJ_Outline(const AcDbPolyline& outline, const AcDbObjectIdArray& slabs, int cutOutline,
                                    AcGePoint3d& pt, int ptGiven, CGeBorder edge, AcDbObjectId& newId)
{
    const int comId = CommonLogic::GetCurComponentId();
    const int kind = CSLComponentManager::Instance()->GetComType(comId);
    slabcut::DefaultPointIfUnusable(*this, comId, outline, ptGiven, !cutOutline, pt);
    double bulge = FollowsArcEdges(kind) ? edge.GetBulge() : 0.0;
    AcGeVector3d dir = edge.GetVectorLCent();
    const bool straight = kvcommon::CompareDbl(bulge, 0.0) == 0;

    AcGePoint3d centre;
    double radius = 0.0;
    std::unique_ptr<AcDbCurve> curve;
    if (straight) {
        dir = dir.normal();
        if (dir.isZeroLength())
            return 0;
        curve = std::make_unique<AcDbLine>(pt, pt + dir * slabcut::kCutLength);
    } else {
        // The centre comes from the picked edge, which makes the bar concentric with it. The
        // centre and the radius are both taken at z = 0, so heights do not affect the distance.
        centre = CGeBorder(edge.GetPointBegin(), edge.GetPointEnd(), bulge).GetPointCent();
        centre.z = 0.0;
        radius = AcGePoint3d(pt.x, pt.y, 0.0).distanceTo(centre);
        if (kvcommon::CompareDbl(radius, kMinRadius) < 0) {
            UIFunction::KVMessageBox(L"点离圆心过近,生成失败!", L"", 64);
            return 0;
        }
        curve = std::make_unique<AcDbCircle>(centre, AcGeVector3d::kZAxis, radius);
    }
    AcGePoint3dArray points;
    // kExtendArg extends the line, not the outline, so the line's own length does not limit the
    // crossings found.
    if (cutOutline)
        outline.intersectWith(curve.get(), AcDb::kExtendArg, points);
    else
        for (int i = 0; i < slabs.length(); ++i)
            IntersectWithLine(slabs[i], curve.get(), points);
    curve.reset();

    AcGePoint3d begin, end;
    int created = 0;
    if (straight) {
        // The bar runs between the outermost crossings along dir: crossings at 0, 4, 6 and 10 give
        // a bar from 0 to 10.
        if (points.length() < 2)
            return 0;
        KvFun::ent::SortPoints(points, dir);
        begin = points.first();
        end = points.last();
        // With no crossing, or a single one, there are no two ends to cut an arc at, so the full
        // circle is made.
        created = CreateBanJin(outline, comId, begin, end, 0.0, newId);
    } else if (points.length() < 2) {
        created = CreateBanJinCircle(outline, comId, centre, radius, newId);
    } else {
        CGeArea area;
        area.ResignFrom(outline);
        begin = points[0];
        end = points[1];
        // With more than two crossings, the one nearest pt becomes an end. The other end is its
        // neighbour by angle around the centre, on whichever side gives an arc that stays inside
        // and passes through pt. The previous neighbour is taken without a test of its own.
        if (points.length() > 2) {
            AcGePoint3dArray around = points;
            KvFun::ent::SortByDist(around, pt);
            begin = around[0];
            KvFun::ent::SortByAng(centre, AcGeVector3d::kZAxis, pt, around);
            const AcGePoint3d next = GetNeighbourPoint(around, begin, 1);
            const AcGePoint3d previous = GetNeighbourPoint(around, begin, 0);
            const CGeBorder toNext(begin, next, KvFun::geo::GetBulge(begin, next, centre, AcGeVector3d::kZAxis));
            end = InsideAndThrough(area, toNext, pt) ? next : previous;
        }
        // theta is the counter-clockwise sweep from begin to end, and a bulge is the tangent of a
        // quarter of the sweep: a quarter circle gives tan(22.5°), about 0.414.
        const double theta = (begin - centre).angleTo(end - centre, AcGeVector3d::kZAxis);
        bulge = std::tan(theta / 4.0);
        // Two ends split the circle into two arcs. If the counter-clockwise one leaves the outline
        // or misses pt, the rest of the circle is used, with a negative bulge for clockwise: for
        // theta of 90° the remaining 270° gives about -2.414.
        if (!InsideAndThrough(area, CGeBorder(begin, end, bulge), pt)) {
            bulge = -std::tan((2.0 * std::numbers::pi - theta) / 4.0);
            if (!CGeLineOpr::Instance()->IsParallel(CGeBorder(begin, end, bulge), edge, 0.087, 1.0))
                bulge = -bulge;
        }
        created = CreateBanJin(outline, comId, begin, end, bulge, newId);
    }
    // Linking needs newId, so it waits until the bar exists.
    if (created)
        slabcut::LinkToSlabs(*this, newId, slabs);
    return created;
}
