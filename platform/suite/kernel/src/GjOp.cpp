#include "suite/kernel/GjOp.h"

#include "OpenEntity.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/geometry/KvPoly.h"
#include "suite/project/CSLComponentManager.h"

using tessarel::suite::kernel::OpenEntity;

IMPLEMENT_DYNAMIC(CGjOp, CObject)

CGjOp::~CGjOp() = default;

int CGjOp::GetComId(AcDbObjectId id, int& comId)
{
    OpenEntity<CKvAcEntity> ent(id, AcDb::kForRead);
    if (!ent || !ent->HasComId())
        return 0;
    comId = ent->GetComId();
    return 1;
}

int CGjOp::SetComId(AcDbObjectId id, int comId)
{
    OpenEntity<CKvAcEntity> ent(id, AcDb::kForWrite);
    return ent ? ent->SetComId(comId) : 0;
}

int CGjOp::GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges)
{
    AcDbPolyline poly;
    int found = 0;
    {
        OpenEntity<CKvAcEntity> ent(id, AcDb::kForRead);
        if (!ent)
            return 0;
        found = ent->GetBound(poly);
    }
    if (found)
        KvPoly::GetPlPtAndBugle(poly, pts, bulges);
    return found;
}

bool CGjOp::BoundaryIsOwnBound(AcDbObjectId) const { return true; }

int CGjOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (UpDateFromDbImp(ids[i], flags) != 1)
            all = 0;
    return all;
}

int CGjOp::UpDateFromDbImp(AcDbObjectId id, int flags)
{
    OpenEntity<CKvAcEntity> ent(id, AcDb::kForWrite);
    if (!ent)
        return 0;
    ent->UpdateFromDb(flags);
    ent->Invalidate();
    return 1;
}

int CGjOp::GetBoundary(AcDbObjectId id, AcDbPolyline& poly)
{
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    if (!GetBoundary(id, pts, bulges))
        return 0;
    poly.reset(false, 0);
    for (int i = 0; i < pts.length(); ++i)
        poly.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(pts[i].x, pts[i].y), i < bulges.length() ? bulges[i] : 0.0);
    if (pts.length() > 0)
        poly.setElevation(pts[0].z);
    poly.setClosed(true);
    return 1;
}

int CGjOp::GetComType(AcDbObjectId id, int& type)
{
    int comId = -1;
    if (!GetComId(id, comId))
        return 0;
    const int found = CSLComponentManager::Instance()->GetComType(comId);
    if (found == -1)
        return 0;
    type = found;
    return 1;
}

int CGjOp::GetVariant(AcDbObjectId id, const CString& name, CPropVariants& props)
{
    return GetVariantImp(id, name, props);
}

int CGjOp::UpDateFromDb(const AcDbObjectIdArray& ids, int flags) { return UpDateFromDbImp(ids, flags); }

// Operations the kernel gives no behaviour of its own: not supported unless a kind overrides them.
int CGjOp::CheckMainId(AcDbObjectId) { return 0; }
int CGjOp::GetSubId(AcDbObjectId, int, AcDbObjectIdArray&) { return 0; }
const AcRxClass* CGjOp::GetMyEntClass() { return nullptr; }

int CGjOp::IsCustomEntity() { return 0; }
int CGjOp::UpdateByGjFlex(AcDbObjectId, const AcGePoint2d&, double, int) { return 0; }
int CGjOp::SetUseDefaultBG(AcDbObjectId) { return 0; }
double CGjOp::GetDefaultHeight(AcDbObjectId) { return 0.0; }
int CGjOp::IsSameBG(AcDbObjectId, AcDbObjectId) { return 0; }
int CGjOp::UpdateXDataToEnt(AcDbObjectId) { return 0; }
int CGjOp::UpDateByComIdImp(const AcDbObjectIdArray&, int) { return 0; }
AcDbEntity* CGjOp::CreateEntImp(int) { return nullptr; }
int CGjOp::UniqueArrImp(AcDbObjectIdArray&) { return 0; }
int CGjOp::EraseImp(const AcDbObjectIdArray&) { return 0; }
int CGjOp::CreateComImpForMulte(int, const AcArray<CPropVariants*>&, AcDbObjectIdArray&) { return 0; }
int CGjOp::CreateComImp(int, const CPropVariants&, AcDbObjectId&) { return 0; }
int CGjOp::GetVariantFromEntImp(AcDbObjectId, CPropVariants&) { return 0; }
int CGjOp::AfterCopyFloorImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) { return 0; }
int CGjOp::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&, int, const AcDbObjectIdArray&) { return 0; }
int CGjOp::ValideOperateImp(const AcDbObjectIdArray&, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { return 0; }
int CGjOp::GetSizeInfoImp(AcDbObjectId, CString&) { return 0; }
int CGjOp::GetGjNameByComId(AcDbObjectId, int, int, CString&) { return 0; }
int CGjOp::CopyFormatImp(const AcDbObjectIdArray&, AcDbObjectId) { return 0; }
int CGjOp::GetClickEdgeImp(const AcGePoint3d&, AcDbObjectId&, AcGePoint3dArray&) { return 0; }
int CGjOp::MoveEntImp(const AcDbObjectIdArray&, const AcGeVector3d&) { return 0; }
int CGjOp::MoveEntImp(AcDbObjectId, const AcGeVector3d&) { return 0; }
int CGjOp::MirrorEntImp(AcDbObjectId, const AcGeMatrix3d&) { return 0; }
void CGjOp::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) {}
int CGjOp::GetAttachObjsImp(AcDbObjectId, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetVariantImp(AcDbObjectId, const CString&, CPropVariants&) { return 0; }
int CGjOp::CloneImp(int, AcDbDatabase*, int, AcDbDatabase*) { return 0; }
int CGjOp::HighLightImp(AcDbObjectId) { return 0; }
int CGjOp::UnHighLightImp(AcDbObjectId) { return 0; }
int CGjOp::IsSameRealizeType(int, int) { return 0; }
int CGjOp::UpDataForName(AcDbObjectId, int) { return 0; }
int CGjOp::DoSbtgImp(AcDbObjectId, const AcDbObjectIdArray&, int, AcDbObjectIdArray&, int) { return 0; }
int CGjOp::UpdateXDataToEntImp(AcDbObjectId) { return 0; }
int CGjOp::NeedZoomForHightLight() { return 0; }
