// Support editing: offering every candidate support point of a beam, switching points on and
// off, and applying or restoring the edit.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_GroupEdit.h"
#include "beam/logic/LiangLogic_KuaRead.h"
#include "beam/logic/LiangLogic_CurveSort.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeCircArc3d.h"
#include "cad/AcGeLinearEnt3d.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Components.h"
#include "common/CommonLogic_Groups.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"
#include "suite/project/CComponentsContainer.h"
#include "win32/Crt.h"

namespace {

// Offers the places along a beam line that could carry a support, moves points between the support
// object's active and closed lists, and then applies the result. ShowAllPtCanBeZZ stores the
// unused candidates as closed points, EditZZPt swaps one picked point between the lists, and
// EditZZ on the support object sorts the active points, empties the closed list through RestZZPt
// and has the spans adjusted. If no active point is left, that last step removes the support
// object instead. The EditZZ overload taking a border only collects support points and writes
// nothing to the drawing.
constexpr const wchar_t* kSource = L"LiangLogic";
constexpr double kOfferTol = 10.0;
// The comparison is strict, so a point exactly 200 from the pick is not taken.
constexpr double kPickTol = 200.0;
constexpr double kEndSnap = 10.0;

// The curve the offer's distance tests project onto: the full circle of an arc border, the
// unbounded line of a straight one.
class ReferenceCurve {
public:
    explicit ReferenceCurve(const CGeBorder& border)
        : m_arc(kvcommon::CompareDbl(border.GetBulge(), 0.0) != 0)
    {
        if (m_arc) {
            AcGePoint3d centre = border.GetPointCent();
            centre.z = 0.0;
            m_circle = AcGeCircArc3d(centre, AcGeVector3d::kZAxis, border.GetPointBegin().distanceTo(centre));
        } else {
            m_line = AcGeLine3d(border.GetPointBegin(), border.GetPointEnd());
        }
    }
    AcGePoint3d Project(const AcGePoint3d& pt) const
    {
        // Neither curve stops at the border's ends, so points of the other pieces project properly
        // too: with a border from (0,0) to (5000,0), the point (7000,150) lands on (7000,0), not
        // on the end.
        return m_arc ? m_circle.closestPointTo(pt) : m_line.closestPointTo(pt);
    }

private:
    bool m_arc;
    AcGeCircArc3d m_circle;
    AcGeLine3d m_line;
};

void AppendList(CArray<CLiangLogic::ZZPt>& to, const CArray<CLiangLogic::ZZPt>& from)
{
    for (INT_PTR i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
}

void AppendIds(AcDbObjectIdArray& to, const AcDbObjectIdArray& from)
{
    for (int i = 0; i < from.length(); ++i)
        to.append(from[i]);
}

// Removes the first entry within tol of pt; 1 when one was removed (into moved).
int TakeFirstNear(AcGePoint3dArray& pts, const AcGePoint3d& pt, double tol, AcGePoint3d& moved)
{
    // The first match in list order wins, not the nearest: with a tolerance of 200 and entries 150
    // and 20 away, in that order, the one at 150 is taken.
    for (int i = 0; i < pts.length(); ++i) {
        if (pts[i].distanceTo(pt) < tol) {
            moved = pts[i];
            pts.removeAt(i);
            return 1;
        }
    }
    return 0;
}

} // namespace

void CLiangLogic::ReachedSupports(const CGeBorder& border, const AcDbObjectIdArray& candidates, CArray<ZZPt>& list)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    AcDbObjectIdArray reached;
    SLPubFun::GetObjIn(liangId, candidates, reached);
    // The beam can stand in its own candidate list, as when m_aLiang is passed, and must not be
    // examined as its own support.
    reached.remove(liangId);
    RecogniseZZ(border, reached, list);
}

int CLiangLogic::EditZZ(const CGeBorder& border, AcGePoint3dArray& pts)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    const int comType = CommonLogic::GetComTypeOfEnt(liangId);
    const int comId = CLiangExport::GetComId(liangId);
    CString zyxjsz, ctzz;
    CComponentsContainer::GetComAttribute(comId, L"zyxjsz", zyxjsz);
    CComponentsContainer::GetComAttribute(comId, L"ctzz", ctzz);

    CArray<ZZPt> c, f, w, b, k;
    ReachedSupports(border, m_aZhu, c);
    // Foundations are asked only for a beam that passes IsJCLiang and whose component has ctzz set
    // to 1.
    if (CommonLogic::IsJCLiang(liangId) && ctzz == L"1")
        ReachedSupports(border, m_aJiChu, f);
    ReachedSupports(border, m_aQiang, w);
    ReachedSupports(border, m_aLiang, b);
    if (comType == 111)
        ReachedSupports(border, m_aKJLL162, b);
    else if (comType == 101 || comType == 102)
        ReachedSupports(border, m_aLianLiang, b);
    ReachedSupports(border, m_aZZ3, k);

    CArray<ZZPt> cf;
    // The setting decides whether columns or foundations lead the joint list; any value other than
    // 1 puts foundations first.
    if (_wtoi(zyxjsz.GetString()) == 1) {
        AppendList(cf, c);
        AppendList(cf, f);
    } else {
        AppendList(cf, f);
        AppendList(cf, c);
    }
    // The joint list is set against the other three, and walls against beams. The list k is not
    // set against w or b, so points they share can both reach found.
    RemoveSrcInDes(cf, w);
    RemoveSrcInDes(cf, b);
    RemoveSrcInDes(cf, k);
    RemoveSrcInDes(w, b);

    CArray<ZZPt> e;
    // Supports found at a beam end are taken out of their lists and replaced by one entry at the
    // end point itself, so several members meeting there give a single point. An end with no
    // support adds nothing.
    for (const AcGePoint3d& end : {border.GetPointBegin(), border.GetPointEnd()}) {
        AcDbObjectIdArray inCF, inW, inK, inB;
        RemoveDesIfPtIn(cf, end, inCF);
        RemoveDesIfPtIn(w, end, inW);
        RemoveDesIfPtIn(k, end, inK);
        RemoveDesIfPtIn(b, end, inB);
        AcDbObjectIdArray ids;
        AppendIds(ids, inCF);
        AppendIds(ids, inW);
        AppendIds(ids, inB);
        AppendIds(ids, inK);
        if (!ids.isEmpty())
            e.Add(ZZPt{end, ids[0]});
    }

    AcGePoint3dArray found;
    for (const CArray<ZZPt>* group : {&e, &cf, &w, &k, &b}) {
        for (INT_PTR i = 0; i < group->GetSize(); ++i)
            found.append((*group)[i].pt);
    }
    KvFun::ent::MoveSamePoints(found, 1e-6);
    // A temporary polyline that is never added to the drawing. It carries the border's bulge, so
    // points on an arc beam are ordered along the arc rather than along its chord.
    AcDbPolyline line;
    const AcGePoint3d pb = border.GetPointBegin(), pe = border.GetPointEnd();
    line.addVertexAt(0, AcGePoint2d(pb.x, pb.y), border.GetBulge(), -1, -1);
    line.addVertexAt(1, AcGePoint2d(pe.x, pe.y), 0.0, -1, -1);
    KvFun::ent::SortPoints(found, line);
    pts = found;
    return RTNORM;
}

// The present support points come back in pts; the candidates are not returned but stored on the
// support object zzId as its closed points.
int CLiangLogic::ShowAllPtCanBeZZ(AcDbObjectId liangId, AcGePoint3dArray& pts, AcDbObjectId& zzId)
{
    AcDbObjectIdArray pieces;
    if (!GetLiang(liangId, pieces) || pieces.isEmpty())
        return RTERROR;
    CArray<CGeBorder> chain;
    SortLiang(pieces, chain, 1);
    if (chain.GetSize() == 0)
        return RTERROR;
    // The first border stands for the whole chain, which presumes that the pieces share one line
    // or circle.
    const ReferenceCurve curve(chain[0]);

    // The candidates are kept on the support object, so a beam line that has none must get one
    // first.
    if (!GetZZ(liangId, zzId)) {
        if (const int result = RecogniseZZ(pieces, zzId); result != RTNORM)
            return result;
    }
    CArray<CLiangZZPtsOfPiece> ptsByPiece;
    int head = 0, tail = 0;
    if (const int result = RecogniseZZPt(chain, ptsByPiece, head, tail, 1); result != RTNORM)
        return result;

    AcGePoint3dArray projectedZZ;
    if (!LiangLogicKua::ReadZZPoints(zzId, pts))
        return RTERROR;
    for (int i = 0; i < pts.length(); ++i)
        projectedZZ.append(curve.Project(pts[i]));

    // These arrays run in parallel: candidates holds the points as found, projected their feet for
    // the distance tests. Each removal must hit both at the same index.
    AcGePoint3dArray candidates, projected;
    for (INT_PTR i = 0; i < ptsByPiece.GetSize(); ++i) {
        for (int k = 0; k < ptsByPiece[i].pts.length(); ++k) {
            candidates.append(ptsByPiece[i].pts[k]);
            projected.append(curve.Project(ptsByPiece[i].pts[k]));
        }
    }
    for (int s = 0; s < projectedZZ.length(); ++s) {
        for (int i = 0; i < projected.length();) {
            // After a removal the next entry slides into place i, so i advances only when the
            // entry stays. With a support at 3000, a candidate at 3006 goes and one at 3010 stays.
            if (projected[i].distanceTo(projectedZZ[s]) < kOfferTol) {
                candidates.removeAt(i);
                projected.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    // Of candidates close together the earliest stays, and distances are measured from it alone:
    // of 0, 6 and 12, only 6 is dropped.
    for (int i = 0; i < projected.length(); ++i) {
        for (int j = i + 1; j < projected.length();) {
            if (projected[j].distanceTo(projected[i]) < kOfferTol) {
                candidates.removeAt(j);
                projected.removeAt(j);
            } else {
                ++j;
            }
        }
    }

    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return RTERROR;
    // Written even when no candidate is left, so offers from an earlier call do not linger.
    zz->SetZZClosed(candidates);
    zz->Invalidate();
    return RTNORM;
}

int CLiangLogic::EditZZPt(const AcDbObjectId zzId, const AcGePoint3d& pt) const
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    AcGePoint3dArray on, off;
    zz->GetZZPoint(on);
    zz->GetZZClosed(off);
    AcGePoint3d moved;
    // Active points are searched first, so a pick near both kinds switches one off. The moved
    // point goes to the end of its list, which leaves the active points unsorted until EditZZ puts
    // them in order.
    if (TakeFirstNear(on, pt, kPickTol, moved))
        off.append(moved);
    else if (TakeFirstNear(off, pt, kPickTol, moved))
        on.append(moved);
    else
        return 0;
    // The object is opened for write only once a point has changed lists; if that fails, only the
    // local arrays have changed.
    if (zz->upgradeOpen() != Acad::eOk)
        return 0;
    zz->SetZZPoint(on);
    zz->SetZZClosed(off);
    zz->Invalidate();
    return 1;
}

int CLiangLogic::EditZZ(AcDbObjectId zzId)
{
    AcGePoint3dArray pts;
    if (!LiangLogicKua::ReadZZPoints(zzId, pts))
        return RTERROR;
    if (!pts.isEmpty()) {
        AcDbObjectIdArray pieces;
        GetLiang(zzId, pieces);
        CArray<CGeBorder> chain;
        SortLiang(pieces, chain);
        AcDbPolyline joined;
        GetJoinPoly(chain, joined);
        AcGePoint3dArray closest;
        for (int i = 0; i < pts.length(); ++i) {
            // Starts as the point itself, which is what remains if the polyline yields no closest
            // point.
            AcGePoint3d onLine = pts[i];
            joined.getClosestPointTo(pts[i], onLine, false);
            closest.append(onLine);
        }
        if (!liang_sort::SortPtsByCurve(closest, joined, pts))
            return RTERROR;
        // AdjustKua receives only the id, so the new points must be on the object before it runs.
        RestZZPt(zzId, pts);
        AdjustKua(zzId);
        return RTNORM;
    }

    // With no active point left, the beams of the group are marked as not recognised before the
    // support object goes.
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    LiangLogicGroup::EditMembers<CKvAcLiang>(zzId, groupId, members,
                                             [](CKvAcLiang& liang) { liang.SetRecognise(0); });
    // A group of two, for example, is dissolved entirely; with three or more members only the
    // support object leaves and the rest stay grouped.
    if (members.length() < 3) {
        // Erased first: a group dissolved with its members kept would otherwise leave the
        // support object loose in the drawing.
        KvFun::ent::Erase(zzId, true);
        GroupFun::RemoveGroup(groupId, 0);
    } else {
        CommonLogic::RemoveFromGroupAndErase(zzId, groupId);
    }
    return RTNORM;
}

void CLiangLogic::RestZZPt(AcDbObjectId zzId, const AcGePoint3dArray& pts)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    zz->SetZZPoint(pts);
    zz->SetZZClosed(AcGePoint3dArray());
    zz->Invalidate();
}

AcGePoint3d CLiangLogic::GetClosestPt(AcDbObjectId liangId, const AcGePoint3d& pt) const
{
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(liangId);
    const AcGePoint3d foot = border.GetClosestPoint(pt, 0);
    // The begin is tested first, so it wins when both ends are near: on a border 15 long, a foot 7
    // from the begin returns the begin.
    if (foot.distanceTo(border.GetPointBegin()) < kEndSnap)
        return border.GetPointBegin();
    if (foot.distanceTo(border.GetPointEnd()) < kEndSnap)
        return border.GetPointEnd();
    return foot;
}
