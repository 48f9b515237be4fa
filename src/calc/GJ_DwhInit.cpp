/*
 * Works out where a wall opening's reference point lies and how high it sits, and stores both in
 * the opening's parameter object. InitParm returns 0 when the parameter is of another kind or the
 * opening cannot be read; GetRefPoint gets the opening already open for read. m_dBGDown has to be
 * set beforehand, as the raised elevation is built on it.
 */
#include "calc/GJ_DwhInit.h"

#include "cad/AcDbPolyline.h"
#include "calc/GJ_ParmCast.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunBG.h"
#include "suite/calc/GJParms.h"
#include "suite/entities/CreateEntityPubFun.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/KvPoly.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Crt.h"

namespace {
constexpr const wchar_t* kSource = L"GJ_DwhInit";
// Section codes from this one are sections drawn by hand.
constexpr int kFirstDrawnVectorID = 10000000;
} // namespace

AcGePoint3d CGJ_DwhInit::GetRefPoint(const CKvAcDwhEnt& opening)
{
    const AcGePoint3d centre = opening.GetLCenter();
    const CGeBorder border = opening.GetBorder();
    const int comId = opening.GetComId();
    CString text;
    // A component without the attribute counts as 0 and so takes the plain centre.
    const int vectorId =
        CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::VectorID, text) ? _wtoi(text.GetString())
                                                                                            : 0;
    if (vectorId < kFirstDrawnVectorID)
        return centre;

    const int dirc = opening.GetKQDirc();
    const AcGeVector3d dir = dirc == 0 || dirc == 1 ? border.GetVectorLCent() : -border.GetVectorLCent();
    AcDbPolyline section;
    CreateEntityPubFun::GetSectionPolyLine(comId, section);
    const double far = KvPoly::GetFarPoint(section, AcGeVector3d(-1, 0, 0));
    double length = 0.0;
    if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Vector_ParmType,
                                              CComParmsSet_ParmName::Length, text))
        length = _wtof(text.GetString());
    // For a section 1200 long that reaches 500 to the left of its origin, the centre moves 600 -
    // 500 = 100 along dir; a section centred on its origin reaches 600 and does not move.
    return centre + dir * (length / 2 - far);
}

int CGJ_DwhInit::InitParm(int /*floorId*/, AcDbDatabase* /*db*/, const AcDbObjectId& id, CGJ_EntParm* parm,
                          CComputeData* /*computeData*/)
{
    auto* dwh = GJ_ParmCast<CGJ_DwhParm>(parm);
    if (!dwh)
        return 0;
    TKvAcDbOpenAcTion<CKvAcDwhEnt> open;
    CKvAcDwhEnt* opening = nullptr;
    if (open.Open(opening, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    const int comId = opening->GetComId();
    const int mode = opening->GetBGModeProject();
    dwh->m_ptRef = GetRefPoint(*opening);
    dwh->m_dRaisedBG = dwh->m_dBGDown + KvFun::GetInsert2DefaultBG(comId, mode);
    return 1;
}
