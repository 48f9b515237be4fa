// Showing a support object's spans for editing, its supports-edited mark, the reversal of its
// spans, and the beam found at a support point.
#include <cmath>

#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/models/LiangZZFun.h"

namespace {
constexpr const wchar_t* kSource = L"LiangLogic";
constexpr int kEditStyle = 35;
} // namespace

void CLiangLogic::ShowKua(AcDbObjectId zzId, int on)
{
    ShowKuaStyled(zzId, on, on, kEditStyle);
}

// With on at 0 the rectangles are switched off too, whatever rects says.
void CLiangLogic::ShowKua(AcDbObjectId zzId, int on, int rects, int style)
{
    ShowKuaStyled(zzId, on, on ? rects : 0, style);
}

void CLiangLogic::ShowKua(const AcDbObjectIdArray& zzIds, int on)
{
    for (int i = 0; i < zzIds.length(); ++i)
        ShowKua(zzIds[i], on);
}

// The style found at the first show is kept per object until the hide. An object in style 2 shown
// with 35 and then with 40 still has 2 saved, since try_emplace leaves an existing entry alone,
// and hiding brings back 2. Hiding an object that was not shown leaves its style but still turns
// the rectangles off.
void CLiangLogic::ShowKuaStyled(AcDbObjectId zzId, int on, int rects, int style)
{
    if (!KvFun::ent::IsObjectValid(zzId))
        return;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    if (on) {
        m_mapShowStyle.try_emplace(zzId, zz->GetShowStyle());
        zz->SetShowStyle(style);
    } else if (auto saved = m_mapShowStyle.find(zzId); saved != m_mapShowStyle.end()) {
        zz->SetShowStyle(saved->second);
        // Forgotten once restored, so the next show saves the style the object has by then.
        m_mapShowStyle.erase(saved);
    }
    zz->ShowKuaRect(rects != 0);
}

// The mark is set only when the stored span text is not empty and equals the text built from the
// present span count and cantilever type; otherwise it stays as it was.
void CLiangLogic::SetHasEditZZ(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    const CString built = LiangZZFun::GetJZBZKuaInfo(zz->GetKuaCount(), zz->GetXTLX());
    const CString user = zz->GetUserKuaInfo();
    if (!user.IsEmpty() && user == built)
        zz->SetHasEditZZ(true);
}

void CLiangLogic::ReverseKua(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
        zz->Reverse(1);
}

void CLiangLogic::ReverseGJData(AcDbObjectId zzId)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
        zz->Reverse(2);
}

// Splits the offset of pt into a distance to the beam's line and a run past its end. For a
// straight beam from (0,0) to (1000,0) and pt (1200,50), the closest points are (1200,0) on the
// line and (1000,0) on the beam, giving dist 50 and overshoot 200.
void CLiangLogic::GetDistOrient(const AcGePoint3d& pt, AcDbObjectId liangId, double& dist, double& overshoot) const
{
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(liangId);
    const AcGePoint3d onLine = border.GetClosestPoint(pt, 1);
    const AcGePoint3d onBorder = border.GetClosestPoint(pt, 0);
    dist = 0.0;
    overshoot = 0.0;
    // Both closest points agree within 1.0: pt lies beside the beam itself, so there is no
    // overshoot.
    if (kvcommon::IsSamePt(onLine, onBorder, 1.0)) {
        dist = pt.distanceTo(onBorder);
        return;
    }
    dist = pt.distanceTo(onLine);
    const int side = border.GetClosestSide(onLine);
    if (side != 1 && side != 2)
        return;
    // A copy is stretched to the point on the line, and its gain in length is the overshoot.
    CGeBorder extended = border;
    extended.Extend(side == 1 ? 1 : 0, onLine);
    overshoot = std::abs(extended.GetLength() - border.GetLength());
}

int CLiangLogic::GetLiangAtZZPt(const AcGePoint3d& pt, int takeLast, const AcDbObjectIdArray& ids, AcDbObjectId& out,
                                double maxDist, double maxOvershoot) const
{
    out = AcDbObjectId();
    AcDbObjectIdArray kept = ids;
    // Walked from the back so that a removal does not shift entries still to be tested. The
    // survivors keep their order, and the choice below goes by that order, not by which beam is
    // nearest. Values equal to a limit pass.
    for (int i = kept.length() - 1; i >= 0; --i) {
        double dist = 0.0, overshoot = 0.0;
        GetDistOrient(pt, kept[i], dist, overshoot);
        if (dist > maxDist || overshoot > maxOvershoot)
            kept.removeAt(i);
    }
    if (kept.isEmpty())
        return 0;
    out = (kept.length() > 1 && takeLast) ? kept.last() : kept.first();
    return 1;
}
