// Span queries and the small point, direction and number helpers of the beam logic.
#include <cmath>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangZZFun.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
} // namespace

double CLiangLogic::GetDist(const AcGePoint3d& pt, AcDbObjectId id) const
{
    return CGeLineOpr::Instance()->CreateBorder(id).GetClosestDist(pt, 0);
}

int CLiangLogic::GetClosestLiang(const AcGePoint3d& pt, const AcDbObjectIdArray& ids, AcDbObjectId& out) const
{
    // The only candidate is the closest whatever its distance: its outline need not be built.
    if (ids.length() == 1) {
        out = ids[0];
        return 1;
    }
    CGeBorder border;
    return GetClosestLiang(pt, ids, out, border);
}

int CLiangLogic::GetClosestLiang(const AcGePoint3d& pt, const AcDbObjectIdArray& ids, AcDbObjectId& out,
                                 CGeBorder& border) const
{
    out = AcDbObjectId();
    if (ids.isEmpty())
        return 0;
    double best = 0.0;
    for (int i = 0; i < ids.length(); ++i) {
        // GetDist, its border kept.
        CGeBorder candidate = CGeLineOpr::Instance()->CreateBorder(ids[i]);
        const double d = candidate.GetClosestDist(pt, 0);
        if (i == 0 || d < best) {
            best = d;
            out = ids[i];
            border = candidate;
        }
    }
    return 1;
}

int CLiangLogic::ClosestBorder(const AcGePoint3d& pt, const std::vector<CGeBorder>& borders)
{
    int closest = -1;
    double best = 0.0;
    for (int i = 0; i < static_cast<int>(borders.size()); ++i) {
        const double d = borders[static_cast<std::size_t>(i)].GetClosestDist(pt, 0);
        if (i == 0 || d < best) {
            best = d;
            closest = i;
        }
    }
    return closest;
}

int CLiangLogic::GetKuaLCent(AcDbObjectId zzId, int index, AcGePoint3d& pt)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    if (index < 0 || index >= zz->GetKuaCount())
        return 0;
    pt = zz->GetKua(index)->GetBorder().GetPointLCent();
    return 1;
}

int CLiangLogic::GetAttachLiang(AcDbObjectId zzId, int index, AcDbObjectId& out)
{
    AcDbObjectIdArray beams;
    AcGePoint3d middle;
    if (!GetLiang(zzId, beams) || !GetKuaLCent(zzId, index, middle))
        return 0;
    return GetClosestLiang(middle, beams, out);
}

int CLiangLogic::GetKuaClosestLiang(int index, AcDbObjectId id, AcDbObjectId& out)
{
    AcDbObjectId zzId;
    if (!GetZZ(id, zzId))
        return 0;
    AcGePoint3d middle;
    if (!GetKuaLCent(zzId, index, middle))
        return 0;
    AcDbObjectId group;
    AcDbObjectIdArray members, beams;
    GroupFun::GetGroup(zzId, group, members);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), beams);
    if (beams.isEmpty())
        return 0;
    return GetClosestLiang(middle, beams, out);
}

int CLiangLogic::GetPolyFromZZ(AcDbObjectId, AcDbPolyline&) { return 0; }

int CLiangLogic::GetZZBorder(AcDbObjectId zzId, CArray<CGeBorder>& borders)
{
    borders.RemoveAll();
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
        return 0;
    for (int k = 0; k < zz->GetKuaCount(); ++k) {
        const CKvAcLiangKua* kua = zz->GetKua(k);
        borders.Add(CGeBorder(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge()));
    }
    return 1;
}

void CLiangLogic::GetJoinPoly(const CArray<CGeBorder>& borders, AcDbPolyline& poly)
{
    unsigned at = 0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const AcGePoint3d b = borders[i].GetPointBegin(), e = borders[i].GetPointEnd();
        poly.addVertexAt(at++, AcGePoint2d(b.x, b.y), borders[i].GetBulge(), -1, -1);
        poly.addVertexAt(at++, AcGePoint2d(e.x, e.y), 0.0, -1, -1);
    }
}

AcGeVector3d CLiangLogic::GetPositiveVector(AcGeVector3d v, double tol)
{
    if (v.length() <= AcGeContext::gTol.equalVector())
        return AcGeVector3d(0, 0, 0);
    v.normalize();
    const double angle = kvcommon::GetAngleOnXY(v);
    const bool vertical = (angle >= kPi / 2 - tol && angle < kPi / 2 + tol) ||
                          (angle >= 3 * kPi / 2 - tol && angle <= 3 * kPi / 2 + tol);
    if (vertical ? v.y < 0 : v.x < 0)
        v = -v;
    return v;
}

int CLiangLogic::IsSamePt(const AcGePoint3d& a, const AcGePoint3d& b, double tol)
{
    return a.distanceTo(b) < tol ? 1 : 0;
}

int CLiangLogic::IsSameDirc(const AcGeVector3d& a, const AcGeVector3d& b, double tol)
{
    const double angle = a.angleTo(b, AcGeVector3d::kZAxis);
    return (angle >= 0 && angle < tol) || (angle > 2 * kPi - tol && angle <= 2 * kPi) ? 1 : 0;
}

int CLiangLogic::GetPtIndex(const AcGePoint3d& pt, AcGePoint3dArray pts, double)
{
    for (int i = 0; i < pts.length(); ++i)
        if (pt.distanceTo(pts[i]) < 500)
            return i;
    return -1;
}

int CLiangLogic::GetMaxValue(const AcArray<double>& values, double& out)
{
    int index = 0;
    out = 0.0;
    for (int i = 0; i < values.length(); ++i) {
        if (values[i] > out) {
            out = values[i];
            index = i;
        }
    }
    return index;
}

int CLiangLogic::GetMinValue(const AcArray<double>& values, double& out)
{
    int index = 0;
    out = 9999.0;
    for (int i = 0; i < values.length(); ++i) {
        if (values[i] >= 0 && values[i] < out) {
            out = values[i];
            index = i;
        }
    }
    return index;
}

CString CLiangLogic::ShowZZInfo(AcDbObjectId zzId)
{
    CString text = L"\n 支座信息:";
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangLogic", __LINE__) == Acad::eOk) {
        AcGePoint3dArray pts;
        zz->GetZZPoint(pts);
        text.Format(L"跨数:%d,悬挑状态:%d,支座点个数:%d", zz->GetKuaCount(), zz->GetXTLX(), pts.length());
    }
    return text;
}

namespace {

// Whether the object is a support object of the component other than zzId whose name holds a
// line feed, that is, one that shows the component's centralised notation; with a space given,
// one that space owns.
bool carriesNotation(AcDbObjectId id, AcDbObjectId zzId, int comId, AcDbObjectId space = AcDbObjectId())
{
    if (id.isNull() || id == zzId)
        return false;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* other = nullptr;
    return open.Open(other, id, AcDb::kForRead, false, L"LiangLogic", __LINE__) == Acad::eOk &&
           (space.isNull() || other->ownerId() == space) && other->GetComId() == comId &&
           other->GetName().Find(L'\n') >= 0;
}

} // namespace

void CLiangLogic::UpdateJZBZ(AcDbObjectId zzId)
{
    int comId = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, L"LiangLogic", __LINE__) != Acad::eOk)
            return;
        comId = zz->GetComId();
    }
    UpdateJZBZ(zzId, comId);
}

void CLiangLogic::UpdateJZBZ(AcDbObjectId zzId, int comId)
{
    // The carrier found last time for the component answers at once while it is still a live
    // support object in the working drawing's model space that carries the notation (one the
    // read of all below would meet: asked of the object itself, so the drawing's index is not
    // brought in step halfway through a recognition); only without one are all the support
    // objects read, so a floor reads them once per component, not once per support. It is
    // remembered by handle, which stays safe to look up after its drawing has gone.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    RefillState& state = *m_refill;
    if (state.carriersDb != db) {
        state.carriers.clear();
        state.carriersDb = db;
    }
    bool carried = false;
    if (auto known = state.carriers.find(comId); known != state.carriers.end() && db) {
        AcDbObjectId id;
        carried = db->getAcDbObjectId(id, false, known->second) == Acad::eOk &&
                  carriesNotation(id, zzId, comId, db->modelSpaceId());
    }
    if (!carried) {
        AcDbObjectIdArray supports;
        SLPubFun::GetObjsOfKey(CKvAcLiangZZ::desc(), supports);
        for (int i = 0; i < supports.length() && !carried; ++i) {
            if (carriesNotation(supports[i], zzId, comId)) {
                carried = true;
                state.carriers[comId] = supports[i].handle();
            }
        }
    }
    LiangZZFun::UpdateJZBZInfo(zzId, carried ? 0 : 1);
    // Shown with the notation now, the object is the carrier the component's next support finds.
    if (!carried)
        state.carriers[comId] = zzId.handle();
}
