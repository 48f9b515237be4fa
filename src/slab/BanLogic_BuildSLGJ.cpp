// Straight bars: through a point along a direction, from one side of the host to the other, in
// one host or across a run of touching slabs.
#include <memory>
#include <utility>
#include <vector>

#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbPolyline.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Cut.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/UIFunction.h"

namespace slabcut {

const wchar_t* const kNotAdjacent = L"板不相邻，不能跨板布钢筋!";

void DefaultPointIfUnusable(CBanLogic& logic, int comId, const AcDbPolyline& outline, int ptGiven, bool flatCorners,
                            AcGePoint3d& pt)
{
    if (ptGiven && CKVGeoOpr::IsPtIn(pt, outline))
        return;
    AcDbExtents extents;
    if (outline.getGeomExtents(extents) != Acad::eOk)
        return;
    AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    if (flatCorners)
        lo.z = hi.z = 0.0;
    pt = logic.GetDefaultBanJinPos(CSLComponentManager::Instance()->GetComType(comId), lo, hi);
}

int MergedOutline(const AcDbObjectIdArray& slabs, AcDbPolyline& merged)
{
    std::vector<std::unique_ptr<AcDbPolyline>> owned;
    AcArray<AcDbPolyline*> outlines;
    for (int i = 0; i < slabs.length(); ++i) {
        auto outline = std::make_unique<AcDbPolyline>();
        if (!SLPubFun::GetBound(slabs[i], *outline))
            return 0;
        outlines.append(outline.get());
        owned.push_back(std::move(outline));
    }
    CArray<CGeArea> areas;
    if (!CAreaOprFast::AnalyseAreas_Large(outlines, areas, 0) || areas.GetSize() != 1)
        return 0;
    return areas[0].GetPoly(merged);
}

bool SpansTheHost(AcGePoint3dArray& points, const AcGeVector3d& dir)
{
    if (points.length() < 2)
        return false;
    KvFun::ent::SortPoints(points, dir);
    return points.first().distanceTo(points.last()) >= kMinBarLength;
}

void LinkToSlabs(CBanLogic& logic, AcDbObjectId barId, const AcDbObjectIdArray& slabs)
{
    logic.SetBanOnBanJin(barId, slabs);
    logic.AddBanJinToBans(slabs, barId);
}

void ShowNotAdjacent() { UIFunction::KVMessageBox(kNotAdjacent, L"", 64); }

} // namespace slabcut

namespace {

// A bar's host as every direction's bar reads it: its class, its outline and, once a bar gets
// that far, the outline cleaned for the bar's bound (none where the outline is a point).
struct BarHost {
    bool inArea = false;
    AcDbPolyline outline;
    bool boundTried = false;
    bool hasBound = false;
    AcDbPolyline bound;

    bool Read(int comId, AcDbObjectId hostId)
    {
        inArea = KvFun::ent::IsKindOf(hostId, CKvAcBanJinArea::desc()) != 0;
        return comId > 0 && SLPubFun::GetBound(hostId, outline);
    }
    const AcDbPolyline* Bound()
    {
        if (!std::exchange(boundTried, true) && !KvPoly::IsPointPoly(outline, 1.0)) {
            slabrebar::CleanOutline(outline, bound);
            hasBound = true;
        }
        return hasBound ? &bound : nullptr;
    }
};

// The bar through pt, the point settled in the host already.
int BuildAlong(CBanLogic& logic, BarHost& host, int comId, AcDbObjectId hostId, const AcGePoint3d& pt,
               AcGeVector3d& dir, AcDbObjectId& newId)
{
    dir = dir.normal();
    if (dir.isZeroLength())
        return 0;
    const AcDbLine line(pt, pt + dir * slabcut::kCutLength);
    AcGePoint3dArray points;
    logic.IntersectWithLine(hostId, &line, points);
    if (!slabcut::SpansTheHost(points, dir))
        return 0;
    AcGePoint3d first = points.first(), last = points.last();
    const AcDbPolyline* bound = host.Bound();
    const int created = bound ? logic.CreateBanJinInBound(*bound, comId, first, last, 0.0, newId) : 0;
    if (created && !host.inArea) {
        AcDbObjectIdArray slabs;
        slabs.append(hostId);
        slabcut::LinkToSlabs(logic, newId, slabs);
    }
    return created;
}

} // namespace

int CBanLogic::BuildSLGJ(int comId, AcDbObjectId hostId, AcGePoint3d& pt, int ptGiven, AcGeVector3d& dir,
                         AcDbObjectId& newId)
{
    BarHost host;
    if (!host.Read(comId, hostId))
        return 0;
    slabcut::DefaultPointIfUnusable(*this, comId, host.outline, ptGiven, true, pt);
    return BuildAlong(*this, host, comId, hostId, pt, dir, newId);
}

void CBanLogic::BuildSLGJ_EachDir(int comId, AcDbObjectId hostId, AcGePoint3d& pt, int ptGiven,
                                  std::vector<AcGeVector3d>& dirs, std::vector<AcDbObjectId>& newIds)
{
    BarHost host;
    if (dirs.empty() || newIds.empty() || !host.Read(comId, hostId))
        return;
    // Settled once for all: a point settled is kept as it is when it is settled again.
    slabcut::DefaultPointIfUnusable(*this, comId, host.outline, ptGiven, true, pt);
    for (std::size_t d = 0; d < dirs.size() && d < newIds.size(); ++d)
        BuildAlong(*this, host, comId, hostId, pt, dirs[d], newIds[d]);
}

int CBanLogic::BuildSLGJ_MultiBan(int comId, AcArray<AcDbObjectId> slabIds, AcGePoint3d& pt, int ptGiven,
                                  AcGeVector3d& dir, AcDbObjectId& newId, int showMessage)
{
    dir = dir.normal();
    AcDbPolyline merged;
    if (!slabcut::MergedOutline(slabIds, merged)) {
        if (showMessage)
            slabcut::ShowNotAdjacent();
        return 0;
    }
    slabcut::DefaultPointIfUnusable(*this, comId, merged, ptGiven, false, pt);
    if (dir.isZeroLength())
        return 0;
    const AcDbLine line(pt, pt + dir * slabcut::kCutLength);
    // A slab the line only touches (at a corner, along no length) holds none of the bar, as a
    // slab alone gets no bar there: its points are left out and it is not linked.
    AcGePoint3dArray points;
    AcDbObjectIdArray crossed;
    for (int i = 0; i < slabIds.length(); ++i) {
        AcGePoint3dArray own;
        IntersectWithLine(slabIds[i], &line, own);
        if (!slabcut::SpansTheHost(own, dir))
            continue;
        points.append(own);
        crossed.append(slabIds[i]);
    }
    if (points.length() < 2)
        return 0;
    KvFun::ent::SortPoints(points, dir);
    AcGePoint3d first = points.first(), last = points.last();
    const int created = CreateBanJin(merged, comId, first, last, 0.0, newId);
    if (created)
        slabcut::LinkToSlabs(*this, newId, crossed);
    return created;
}
