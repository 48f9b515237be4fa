// The rebar-side parameter of one member: made for its kind, filled from its entity, then by
// the initialiser registered for its component type.
#include "calc/CalParmPreparer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "beam/data/RemoveDuplicateIds.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbPolyline.h"
#include "calc/BGInitForCal.h"
#include "calc/ParmInitRegistry.h"
#include "common/CommonLogic_Groups.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcFoundationParts.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"

namespace {

constexpr double kWallExtend = 1000.0;

// A plane whose normal points down is turned to point up.
AcGePlane upward(const AcGePlane& plane)
{
    if (plane.normal().z < 0.0)
        return AcGePlane(plane.pointOnPlane(), -plane.normal());
    return plane;
}

// The member's top and bottom from its readings (as BGOpr::GetEntBG gives them, read in the
// member's open): nonzero when it has any.
bool readElevations(CEntBG& bg, CGJ_EntParm& parm)
{
    AcGeDoubleArray bottoms, tops;
    const bool hasBottom = bg.GetBG(1, 0, bottoms) && !bottoms.isEmpty();
    const bool hasTop = bg.GetBG(2, 0, tops) && !tops.isEmpty();
    if (!hasBottom && !hasTop)
        return false;
    bg.GenPlane();
    if (const AcGePlane* top = bg.GetDingPlane(0))
        parm.m_dingPlane = upward(*top);
    if (const AcGePlane* bottom = bg.GetDiPlane())
        parm.m_diPlane = upward(*bottom);
    if (hasTop)
        parm.m_dBGUp = *std::max_element(tops.begin(), tops.end());
    if (hasBottom)
        parm.m_dBGDown = *std::min_element(bottoms.begin(), bottoms.end());
    parm.GetBGData() = std::move(bg);
    return true;
}

} // namespace

CGJ_EntParm* CCalParmPreparer::BuildCalParm_GJ(int floorId, AcDbDatabase* db, const AcDbObjectId& id,
                                               const CGJ_ParmPreparer* preparer)
{
    CGJ_EntParm* parm = CreateCalParm_GJ(floorId, id);
    if (!parm)
        return nullptr;
    InitParmByComtype(preparer, floorId, db, id, parm);

    // Only bars along a column and pits take more from the member: the others are not opened
    // again (the id tells its class).
    const AcRxClass* cls = id.objectClass();
    if (!cls || !(cls->isDerivedFrom(CKvAcZZSteel::desc()) || cls->isDerivedFrom(CKvAcPitOfWell::desc())))
        return parm;
    CKvAcEntity* entity = nullptr;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
        return parm;
    if (auto* bar = CKvAcZZSteel::cast(entity); bar && parm->IsKindOf(CGJ_ZZSteelParm::desc())) {
        static_cast<CGJ_ZZSteelParm*>(parm)->m_border = bar->GetBorder();
    } else if (CKvAcPitOfWell::cast(entity) && parm->IsKindOf(CGJ_PitOfWellParm::desc())) {
        const AcDbObjectId host = entity->GetAttach();
        AcDbHandle mat;
        CKvAcMtjc* hostMat = nullptr;
        TKvAcDbOpenAcTion<CKvAcMtjc> openHost;
        if (!host.isNull() && openHost.Open(hostMat, host, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk)
            mat = host.handle();
        static_cast<CGJ_PitOfWellParm*>(parm)->m_mtjcHandle = mat;
    }
    return parm;
}

CGJ_EntParm* CCalParmPreparer::CreateCalParm_GJ(int floorId, const AcDbObjectId& id)
{
    std::unique_ptr<CGJ_EntParm> parm;
    bool isSupport = false;
    // The member's axis position as its extension data holds it, read in the one open below.
    struct {
        bool held = false;
        int i1 = -1, i2 = -1, i3 = -1, i4 = -1;
        CString text;
    } axis;
    AcDbPolyline outline;
    const AcDbPolyline* kept = nullptr;
    bool ownOutline = false;
    CEntBG readings;
    {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return nullptr;
        entity->GetEntBG(readings);
        // The component's type, as SLPubFun::GetComTypeFromObjId answers it for a suite entity.
        const int comId = entity->GetComId();
        const int type = comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(comId);
        isSupport = CKvAcLiangZZ::cast(entity) != nullptr;
        if (isSupport)
            parm.reset(new CGJ_LiangZZParm(floorId));
        else
            parm.reset(CSerializeGJParm::Instance()->Create(type));
        if (!parm || !entity->GetEntData(&parm->GetEntityData()))
            return nullptr;
        if (!isSupport)
            axis.held = CEntExDataManager::GetAxisInfo(entity, axis.text, axis.i1, axis.i2, axis.i3, axis.i4) != 0;
        if (isSupport) {
            parm->GetEntityData().comId = -1;
            parm->GetEntityData().comType = 1015;
        } else if (auto* ring = CKvAcQuanLiang::cast(entity)) {
            if (parm->IsKindOf(CGJ_LiangParm::desc()))
                static_cast<CGJ_LiangParm*>(parm.get())->m_actualBorder = ring->GetActualBorder();
        } else if (auto* footing = CKvAcDuJi::cast(entity); footing && parm->IsKindOf(CGJ_DulijiParm::desc())) {
            auto* duji = static_cast<CGJ_DulijiParm*>(parm.get());
            duji->m_edgeInfo.CopyEdgeInfoFrom(parm->GetEntityData().edgeLine);
            GetBound_CT(footing, duji->m_calBound);
        } else if (auto* wall = CKvAcWall::cast(entity); wall && parm->IsKindOf(CGJ_WallParm::desc())) {
            CGeBorder border = wall->GetBorder();
            border.ExtendDist(kWallExtend, 1);
            border.ExtendDist(kWallExtend, 0);
            const double half = wall->GetWidth() / 2.0;
            KvPoly::GenByBorderMove(border, half, half, static_cast<CGJ_WallParm*>(parm.get())->m_wallBound);
        }
        parm->ResignParentData();
        // A member's own outline is read in this open: SLPubFun::GetBound below asks for the
        // operation's boundary only when there is none.
        // The outline the type-modify pass read, while the member's geometry is as it was then.
        if (!isSupport) {
            kept = KeptBound(id, *entity);
            ownOutline = kept || AcEntPubFun::GetClosedBoundOf(*entity, outline) != 0;
        }
    }
    // The class answers as IsKindOf(CGJ_LiangParm::desc()) does, without making the names.
    if (auto* beam = dynamic_cast<CGJ_LiangParm*>(parm.get())) {
        AcDbObjectId support;
        if (CommonLogic::GetLiangZZOfGroup(id, support) && !support.isNull())
            beam->m_zzHandle = support.handle();
    }

    parm->m_handle = id.handle();
    if (!isSupport) {
        if (!ownOutline && !SLPubFun::GetBound(id, outline))
            return nullptr;
        parm->m_bound.ResignFrom(kept ? *kept : outline);
    }

    if (!readElevations(readings, *parm)) {
        CKvAcEntity* entity = nullptr;
        TKvAcDbOpenAcTion<CKvAcEntity> open;
        if (open.Open(entity, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk) {
            if (CKvAcQtjj_Zj::cast(entity)) {
                // A reinforcement piece has no height of its own: top below bottom says so.
                parm->m_dBGUp = -99999.0;
                parm->m_dBGDown = 99999.0;
            } else if (CKvAcSTJSJ::cast(entity)) {
                open.Close();
                double top = 0.0, bottom = 0.0;
                AcGeVector3d up(0, 0, 1);
                if (CBGInitForCal::GetExDataBG(id, top, bottom)) {
                    AcGePoint3dArray vertices;
                    parm->m_bound.GetVertexs(vertices);
                    const AcGePoint3d first = vertices.isEmpty() ? AcGePoint3d() : vertices[0];
                    parm->m_dBGUp = top;
                    parm->m_dBGDown = bottom;
                    parm->m_dingPlane = AcGePlane(AcGePoint3d(first.x, first.y, top), up);
                    parm->m_diPlane = AcGePlane(AcGePoint3d(first.x, first.y, bottom), up);
                }
            }
        }
    }

    if (isSupport) {
        GetZZAxisInfoFromExData(id, parm->m_nAxis1, parm->m_nAxis2, parm->m_nAxis3, parm->m_nAxis4, parm->m_strAxis);
    } else if (axis.held) {
        parm->m_nAxis1 = axis.i1;
        parm->m_nAxis2 = axis.i2;
        parm->m_nAxis3 = axis.i3;
        parm->m_nAxis4 = axis.i4;
        parm->m_strAxis = std::move(axis.text);
    }
    return parm.release();
}

int CCalParmPreparer::NeedGetLiangZZ(int comId) const
{
    switch (CSLComponentManager::Instance()->GetComType(comId)) {
    case 101: case 102: case 104: case 107: case 111: case 113: case 116:
        return 1;
    default:
        return 0;
    }
}

void CCalParmPreparer::GetLiangZZ(const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& supports) const
{
    supports.setLogicalLength(0);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectId support;
        if (CLiangLogic::Instance()->GetZZ(ids[i], support))
            supports.append(support);
    }
    RemoveDuplicateIds(supports);
}

void CCalParmPreparer::SetHandle(CKvEntParm* /*parm*/, AcDbEntity* /*ent*/) const {}
