/*
 * Copies the pieces, sizes and placement of a door-frame wall from its drawing entity into the
 * calculation parameters. The parameters are filled only after both the cast and the open succeed,
 * so a return of 0 leaves them as they were.
 */
#include "calc/GJ_MkqInit.h"

#include "calc/GJ_ParmCast.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/KvAcMembers.h"

namespace {
constexpr const wchar_t* kSource = L"GJ_MkqInit";
constexpr int kOpenLine = 28; // the diagnostic tag of the open
} // namespace

int CGJ_MkqInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                          CComputeData* /*computeData*/)
{
    auto* mkq = GJ_ParmCast<CGJ_MkqParm>(parm);
    if (!mkq)
        return 0;
    TKvAcDbOpenAcTion<CKvAcMKQ> open;
    CKvAcMKQ* wall = nullptr;
    if (open.Open(wall, id, AcDb::kForRead, false, kSource, kOpenLine) != Acad::eOk)
        return 0;
    mkq->m_dBottomBG = wall->GetDiBG();
    AcDbPolyline outline;
    AcGePoint3d ref;
    // Has to come before the two hole reads, which take the ref point it is given to fill.
    wall->GetBoundWithPt(outline, ref);
    wall->GetLeftPolePoly(mkq->m_leftPole);
    wall->GetRightPolePoly(mkq->m_rightPole);
    double bandHeight = 0.0;
    wall->GetTopPoly(mkq->m_top, bandHeight);
    wall->GetBtmPoly(mkq->m_bottom, bandHeight);
    wall->GetHolePolyForRFQ(ref, mkq->m_hole);
    AcDbPolyline special;
    wall->GetSpecialHolePly(ref, special);
    // The parameters own this polyline: the previous one is deleted before the pointer is
    // replaced, and a clone is stored because special ends with this call.
    delete mkq->m_pSpecialHole;
    mkq->m_pSpecialHole = static_cast<AcDbPolyline*>(special.clone());
    mkq->m_dWidth = wall->GetRfqWidth();
    mkq->m_dHeight = wall->GetRfqHeight();
    mkq->m_vctX = wall->GetVctX();
    mkq->m_vctY = wall->GetVctY();
    mkq->m_ptInsert = wall->GetInsertPt();
    mkq->m_nJmDirc = wall->GetJmDirc();
    return 1;
}
