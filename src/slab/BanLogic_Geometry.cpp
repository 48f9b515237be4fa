// Slab geometry and grouping: runs of touching slabs in one plane, cutting a member with a
// line, the enclosing rectangle at an angle, neighbours in a cyclic point list.
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include <boost/shared_ptr.hpp>

#include "cad/AcDbEntity.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeLine2d.h"
#include "cad/AcGePlane.h"
#include "cad/AcGeTol.h"
#include "common/KvAcDbOpenAction.h"
#include "slab/BanLogic.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SlabGjOp.h"

namespace {

// Geometry helpers for slabs, chiefly the grouping of slabs that lie in one plane and touch.
// GroupBanByPlane and GroupBanByBG differ in where a slab's three points come from; each passes a
// callback to GroupByPlane, which collects slabs by IsSamePlane and then splits each collection
// into touching runs. The other methods stand alone: cutting a member with a line, enclosing it in
// a turned rectangle, finding a neighbour in a closed point list and listing members by component
// type.
const wchar_t* const kSource = L"BanLogic_Geometry";

// The first three elevation points of a slab, and whether the slab takes part in grouping.
struct PlanePoints {
    AcGePoint3d p[3];
    bool usable = false;
};
using PointsOf = std::function<PlanePoints(AcDbObjectId)>;

// The grouping of both forms: slabs in one plane, then split into touching runs. The points of
// each slab are asked once per call.
int GroupByPlane(CBanLogic& logic, int kind, AcDbObjectIdArray slabs, CArray<AcDbObjectIdArray>& groups,
                 const PointsOf& pointsOf)
{
    // A lone slab is its own group, without a look at its kind or its points.
    if (slabs.length() == 1) {
        groups.Add(slabs);
        return 1;
    }
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(kind, op))
        return 0;
    std::map<AcDbObjectId, PlanePoints> known;
    // The returned reference must outlive later insertions: own, below, is held while points of
    // further slabs are added. std::map keeps its elements in place when it grows, which a vector
    // would not.
    auto points = [&](AcDbObjectId id) -> const PlanePoints& {
        auto at = known.find(id);
        if (at == known.end())
            at = known.emplace(id, pointsOf(id)).first;
        return at->second;
    };
    CArray<AcDbObjectIdArray> planes;
    for (int i = 0; i < slabs.length(); ++i) {
        if (!op->IsMyEnt(slabs[i]))
            continue;
        const PlanePoints& own = points(slabs[i]);
        if (!own.usable)
            continue;
        AcDbObjectIdArray group;
        group.append(slabs[i]);
        // Each slab is compared with the first of the group, not with the members added later. A
        // match is removed from the list so that it cannot start or join another group; the next
        // slab then moves into position j, which is why j advances only on a mismatch. The list is
        // a by-value copy, so the caller's array keeps its slabs.
        for (int j = i + 1; j < slabs.length();) {
            const PlanePoints& other = points(slabs[j]);
            if (other.usable &&
                logic.IsSamePlane(own.p[0], own.p[1], own.p[2], other.p[0], other.p[1], other.p[2])) {
                group.append(slabs[j]);
                slabs.removeAt(j);
            } else {
                ++j;
            }
        }
        planes.Add(group);
    }
    // Drops to 0 as soon as one slab has no touching partner in its plane, yet the runs found are
    // still added. If A and B touch and C lies apart at the same height, groups receives A with B
    // and the answer is 0.
    int answer = 1;
    for (INT_PTR g = 0; g < planes.GetSize(); ++g) {
        CArray<AcDbObjectIdArray> runs;
        CGeLineOpr::Instance()->GroupByIntersect(planes[g], runs);
        for (INT_PTR r = 0; r < runs.GetSize(); ++r) {
            if (runs[r].length() >= 2)
                groups.Add(runs[r]);
            else
                answer = 0;
        }
    }
    return answer;
}

} // namespace

int CBanLogic::GroupBanByPlane(int kind, AcDbObjectIdArray slabIds, CArray<AcDbObjectIdArray>& groups)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(kind, op);
    auto* slabOp = dynamic_cast<CSlabGjOp*>(op);
    return GroupByPlane(*this, kind, slabIds, groups, [slabOp](AcDbObjectId id) {
        PlanePoints out;
        int pointKind = 0;
        AcGePoint3dArray pts;
        // A slab with fewer than three elevation points defines no plane and stays out of the
        // grouping.
        if (slabOp && slabOp->GetBGPoints(id, pointKind, pts) && pts.length() >= 3) {
            for (int k = 0; k < 3; ++k)
                out.p[k] = pts[k];
            out.usable = true;
        }
        return out;
    });
}

int CBanLogic::GroupBanByBG(int kind, AcDbObjectIdArray slabIds, CArray<AcDbObjectIdArray>& groups)
{
    return GroupByPlane(*this, kind, slabIds, groups, [](AcDbObjectId id) {
        PlanePoints out;
        // Unlike in GroupBanByPlane, a slab without elevation data still takes part. Its points
        // keep their default at the origin, so it matches level slabs at height 0.
        out.usable = true;
        const boost::shared_ptr<CEntBG> bg = BGOpr::GetEntBG(id);
        int count = 0;
        AcGePoint3dArray pts;
        if (bg && bg->GetBG(count, pts, 1, 0))
            for (int k = 0; k < 3 && k < pts.length(); ++k)
                out.p[k] = pts[k];
        return out;
    });
}

int CBanLogic::IsSamePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                           const AcGePoint3d& q1, const AcGePoint3d& q2, const AcGePoint3d& q3)
{
    const bool pSloped = kvcommon::CompareDbl(p1.z, p3.z) != 0 || kvcommon::CompareDbl(p1.z, p2.z) != 0;
    const bool qSloped = kvcommon::CompareDbl(q1.z, q3.z) != 0 || kvcommon::CompareDbl(q1.z, q2.z) != 0;
    // Two level slabs need only one height compared: 3000 against 3000 matches, 3000 against 3200
    // does not. A level and a sloped slab never share a plane, so only two sloped ones reach the
    // plane test.
    if (!pSloped && !qSloped)
        return kvcommon::CompareDbl(p1.z, q1.z) == 0 ? 1 : 0;
    if (pSloped != qSloped)
        return 0;
    const AcGePlane plane(p1, p2, p3);
    // Three points on one line span no plane, and the pair then counts as different.
    if (!plane.isValid())
        return 0;
    AcGeTol tol;
    // Points of the second slab may lie up to 1 drawing unit off the first slab's plane.
    tol.setEqualPoint(1.0);
    return plane.isOn(q1, tol) && plane.isOn(q2, tol) && plane.isOn(q3, tol) ? 1 : 0;
}

void CBanLogic::IntersectWithLine(AcDbObjectId memberId, const AcDbEntity* line, AcGePoint3dArray& points)
{
    TKvAcDbOpenAcTion<AcDbEntity> open;
    AcDbEntity* member = nullptr;
    if (open.Open(member, memberId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    // kExtendArg extends the line but not the member, so a short line cuts the member over its
    // full width. The points are not cleared here, and a failed open leaves them unchanged.
    member->intersectWith(line, AcDb::kExtendArg, points);
}

int CBanLogic::GetRectByAngle(AcDbObjectId memberId, double angle, AcGePoint3dArray& corners)
{
    AcDbPolyline outline;
    if (!SLPubFun::GetBound(memberId, outline))
        return 0;
    const double a = angle / 180.0 * std::numbers::pi;
    const AcGeVector3d d(std::cos(a), std::sin(a), 0.0);
    const AcGeVector3d p(-d.y, d.x, 0.0);
    AcGePoint3d farD, farMinusD, farP, farMinusP;
    if (!KvPoly::GetFarPoint(outline, d, farD) || !KvPoly::GetFarPoint(outline, -d, farMinusD) ||
        !KvPoly::GetFarPoint(outline, p, farP) || !KvPoly::GetFarPoint(outline, -p, farMinusP))
        return 0;
    auto flat = [](const AcGePoint3d& pt) { return AcGePoint2d(pt.x, pt.y); };
    const AcGeVector2d d2(d.x, d.y), p2(p.x, p.y);
    // Each side passes through the outline's furthest point in one direction and runs at right
    // angles to that direction. The order alternates between the two directions, so neighbouring
    // lines are perpendicular and always meet. At angle 0 an outline from (0, 0) to (4000, 2000)
    // gives x = 4000, y = 2000, x = 0 and y = 0, hence the corners (4000, 2000), (0, 2000), (0, 0)
    // and (4000, 0).
    const AcGeLine2d lines[4] = {AcGeLine2d(flat(farD), p2), AcGeLine2d(flat(farP), d2),
                                 AcGeLine2d(flat(farMinusD), p2), AcGeLine2d(flat(farMinusP), d2)};
    corners.removeAll();
    for (int k = 0; k < 4; ++k) {
        AcGePoint2d corner;
        lines[k].intersectWith(lines[(k + 1) % 4], corner);
        corners.append(AcGePoint3d(corner.x, corner.y, 0.0));
    }
    return 1;
}

AcGePoint3d CBanLogic::GetNeighbourPoint(const AcGePoint3dArray& points, const AcGePoint3d& pt, int next)
{
    const int n = points.length();
    if (n == 0)
        return pt;
    // The first match wins, so a point that occurs twice gets the neighbours of its first
    // occurrence.
    int k = -1;
    for (int i = 0; i < n && k < 0; ++i)
        if (points[i].isEqualTo(pt, AcGeContext::gTol))
            k = i;
    // A point not in the list: the next is the first, the previous the last.
    if (k < 0)
        return next ? points[0] : points[n - 1];
    // The list is closed: of four points, the one after index 3 is index 0, and the one before
    // index 0 is index 3. A list of one point answers that point both ways.
    if (next)
        return points[k + 1 < n ? k + 1 : 0];
    return points[k > 0 ? k - 1 : n - 1];
}

void CBanLogic::GetObjsOfComtype(int comType, AcDbObjectIdArray& ids)
{
    AcArray<int> types;
    types.append(comType);
    SLPubFun::GetObjsOfComtype(types, ids);
}
