// Chairs of slabs and raft slabs: one entity per slab over the slab's outline, its symbol at a
// point inside; and U-shaped raft edge bars along one border each.
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Components.h"
#include "slab/BanLogic.h"
#include "slab/BanLogic_Rebar.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/arxbase/KvFunGeo.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"

namespace {

// Makes chair entities on slab-like hosts and U-shaped edge bars on single borders. The four
// single-chair methods differ only in the entity class and in where the component id comes from,
// so they all run through CreateChair, which checks component and outline before it allocates,
// fills the entity, appends it and then links it with its host. The two batch methods get a point
// for each host from GetInnerPoint and go the same way with the current component. CreateUXFBJ
// takes no host and writes no links.
template <class Chair>
int CreateChair(CBanLogic& logic, int comId, AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId)
{
    // A rebar area links its chair to the slabs inside it itself.
    const bool inArea = KvFun::ent::IsKindOf(hostId, CKvAcBanJinArea::desc()) != 0;
    if (!slabrebar::IsRebarComponent(comId))
        return 0;
    const CommonLogic::ComponentTexts texts = CommonLogic::ComponentTexts::Of(comId);
    AcDbPolyline bound;
    if (!SLPubFun::GetBound(hostId, bound) || KvPoly::IsPointPoly(bound, 1.0))
        return 0;
    slabrebar::DropNeedlessVertices(bound);
    auto* chair = new Chair;
    // Until the append the chair belongs to this function, so a refused component id means
    // deleting it here.
    if (!chair->SetComId(comId)) {
        delete chair;
        return 0;
    }
    chair->SetBound(bound);
    chair->SetInsertPt(pt);
    chair->SetVctX(AcGeVector3d::kXAxis);
    texts.ApplyTo(*chair);
    chair->InitTextPosition(slabrebar::kTextPosition);
    const int appended = slabrebar::AppendToWorkingDb(chair, newId);
    // The links need the id that the append gives, so they come last. They go both ways, host ids
    // on the chair and the chair's id on the host.
    if (appended && !inArea) {
        AcDbObjectIdArray host;
        host.append(hostId);
        logic.SetBanOnBanJin(newId, host);
        logic.AddBanJinToBan(hostId, newId);
    }
    return appended;
}

template <class Create>
void CreateChairsInside(CBanLogic& logic, const AcArray<AcDbObjectId>& hostIds, AcArray<AcDbObjectId>& newIds,
                        Create create)
{
    for (int i = 0; i < hostIds.length(); ++i) {
        CGeArea area;
        AcGePoint3d pt;
        AcDbObjectId id;
        // The order of the tests matters: the area feeds GetInnerPoint, which sets the point that
        // create uses. A host failing at one of them is skipped and the rest go on, so newIds can
        // be shorter than hostIds and the two don't match by index.
        if (KvFun::GetArea(hostIds[i], area) && logic.GetInnerPoint(area, pt) && create(hostIds[i], pt, id))
            newIds.append(id);
    }
}

} // namespace

int CBanLogic::CreateCJBy(int comId, AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId)
{
    return CreateChair<CKvAcChengJin>(*this, comId, hostId, pt, newId);
}

int CBanLogic::CreateFBCJBy(int comId, AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId)
{
    return CreateChair<CKvAcChengJin_FB>(*this, comId, hostId, pt, newId);
}

int CBanLogic::CreateCJ(AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId)
{
    return CreateCJBy(CommonLogic::GetCurComponentId(), hostId, pt, newId);
}

int CBanLogic::CreateFBCJ(AcDbObjectId hostId, const AcGePoint3d& pt, AcDbObjectId& newId)
{
    return CreateFBCJBy(CommonLogic::GetCurComponentId(), hostId, pt, newId);
}

int CBanLogic::CreateCJOnBans(const AcArray<AcDbObjectId>& hostIds, AcArray<AcDbObjectId>& newIds)
{
    CreateChairsInside(*this, hostIds, newIds, [this](AcDbObjectId host, const AcGePoint3d& pt, AcDbObjectId& id) {
        return CreateCJ(host, pt, id);
    });
    // The answer is 1 even when no host took a chair. New ids are appended to what newIds already
    // held.
    return 1;
}

int CBanLogic::CreateFBCJOnBans(const AcArray<AcDbObjectId>& hostIds, AcArray<AcDbObjectId>& newIds)
{
    CreateChairsInside(*this, hostIds, newIds, [this](AcDbObjectId host, const AcGePoint3d& pt, AcDbObjectId& id) {
        return CreateFBCJ(host, pt, id);
    });
    return 1;
}

int CBanLogic::GetInnerPoint(const CGeArea& area, AcGePoint3d& pt)
{
    AcDbPolyline outline;
    if (!area.GetPoly(outline))
        return 0;
    // Begin, middle and end of every border: corners shared by two borders come twice.
    AcGePoint3dArray points;
    for (int i = 0; i < area.GetBorderCount(); ++i) {
        const CGeBorder border = area.GetBorder(i);
        points.append(border.GetPointBegin());
        points.append(border.GetPointLCent());
        points.append(border.GetPointEnd());
    }
    const int n = points.length();
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d& a = points[i];
        // Pairs each point with the one half the list further on. A rectangle of four borders
        // gives n = 12, so point 0 pairs with point 6, the begin of the third border and thus the
        // opposite corner, and the first middle is already the centre. For an L or U shape that
        // middle may fall outside, and the loop tries the next pair. With n = 0 the loop is not
        // entered, so the modulo never divides by zero.
        const AcGePoint3d& b = points[(n / 2 + i) % n];
        const AcGePoint3d middle = a + (b - a) / 2.0;
        if (CKVGeoOpr::IsPtIn(middle, outline)) {
            pt = middle;
            return 1;
        }
    }
    return 0;
}

int CBanLogic::CreateUXFBJ(const CGeBorder& border, AcDbObjectId& newId)
{
    if (border.IsNull())
        return 0;
    const CommonLogic::ComponentTexts texts = CommonLogic::ComponentTexts::Of(CommonLogic::GetCurComponentId());
    if (!slabrebar::IsRebarComponent(texts.comId))
        return 0;
    AcDbPolyline path;
    // A polyline vertex carries the bulge of the segment that starts at it, so the border's bulge
    // belongs on the first vertex and the last has 0.
    path.addVertexAt(0, AcGePoint2d(border.GetPointBegin().x, border.GetPointBegin().y), border.GetBulge());
    path.addVertexAt(1, AcGePoint2d(border.GetPointEnd().x, border.GetPointEnd().y), 0.0);
    auto* bar = new CKvAcUXFBJ;
    if (!bar->SetComId(texts.comId)) {
        delete bar;
        return 0;
    }
    texts.ApplyTo(*bar);
    bar->SetUXFBJ(path);
    bar->SetInsertPt(border.GetPointLCent());
    bar->SetVctX(border.GetVectorLCent());
    bar->InitTextPosition(slabrebar::kTextPosition);
    return slabrebar::AppendToWorkingDb(bar, newId);
}
