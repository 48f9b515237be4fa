// Spans fitted back onto their beam pieces, the section text of spans on variable-section
// beams, and small readings of a chain of beam borders.
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaRead.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "common/CommonLogic_Groups.h"
#include "common/CommonLogic_Selection.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvClsCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangGroup.h"
#include "suite/models/LiangZZFun.h"

namespace {

// Puts spans back in step with the beam pieces grouped with their support object, and answers
// small questions about a chain of beam borders. The methods that write start from a picked or
// given object, go through its group to the CKvAcLiang members and then set section text or end
// points on the spans. Support objects are mostly opened in short blocks, so that the group,
// sorting and recognition steps run while they are closed. GetInLiangBulge and GetZDToZZInfo
// change nothing in the drawing.
constexpr const wchar_t* kSource = L"LiangLogic";
// A beam piece this short or shorter is left over from editing and goes.
constexpr double kStubLength = 10.0;
// Largest distance at which GetInLiangBulge still takes a point as lying on a border or at a
// joint; a distance of exactly 0.1 counts.
constexpr double kOnPointTol = 0.1;

// The group comes back beside the pieces because callers need it too: SetBJMJM stops when it is
// null, and UpDataKuaPt passes it on when it erases a stub.
AcDbObjectIdArray piecesOfGroup(AcDbObjectId id, AcDbObjectId& group)
{
    AcDbObjectIdArray members, pieces;
    CLiangGroup::Instance()->GetGroup(id, group, members);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), pieces);
    return pieces;
}

} // namespace

// Looks at each piece of the group that answers IsBJM and gives an outline, and writes its section
// text to the spans whose middle lies in that outline. Where two outlines cover the same middle,
// the later piece in the group's order overwrites the text of the earlier one.
int CLiangLogic::SetBJMJM(const AcDbObjectId& zzId)
{
    int count = 0;
    if (!LiangLogicKua::ReadKuaCount(zzId, count))
        return 0;
    AcDbObjectId group;
    const AcDbObjectIdArray pieces = piecesOfGroup(zzId, group);
    if (group.isNull())
        return 0;
    for (int i = 0; i < pieces.length(); ++i) {
        AcDbPolyline outline;
        CString text;
        {
            TKvAcDbOpenAcTion<CKvAcLiang> open;
            CKvAcLiang* liang = nullptr;
            if (open.Open(liang, pieces[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk ||
                !liang->IsBJM() || !liang->GetBound(outline))
                continue;
            // Both sizes are rounded to whole numbers: 300.2 by 699.8 gives "300*700".
            text.Format(L"%.0f*%.0f", liang->GetWidth(), liang->GetHeight());
        }
        for (int c = 0; c < count; ++c) {
            {
                // Opened anew for each span and closed at the end of this block, so that
                // SetFieldValue, which is given only the id, does not run while this write is
                // open.
                TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
                CKvAcLiangZZ* zz = nullptr;
                if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
                    continue;
                CKvAcLiangKua* span = zz->GetKua(c);
                const AcGePoint3d middle = span->GetBorder().GetPointLCent();
                double param = 0.0;
                // A middle exactly on the outline counts as well: getParamAtPoint answers eOk for
                // a point on the curve.
                if (!CKVGeoOpr::IsPtIn(middle, outline) && outline.getParamAtPoint(middle, param) != Acad::eOk)
                    continue;
                span->AddValue(L"jm", text);
                span->RemoveFieldError(L"jm");
            }
            LiangZZFun::SetFieldValue(zzId, c, L"jm", text);
        }
    }
    return 0;
}

// Only the first picked object is used. The result is 0 when nothing is picked, the object cannot
// be opened or its group holds no beam pieces; otherwise it is 1, even if no span found a piece to
// fit.
int CLiangLogic::SetKuaInLiang()
{
    KvCls::cad::CDocLock lock;
    AcDbObjectIdArray picked;
    if (CommonLogic::SelectGjByOpKey(L"\n请选择构件:", EOp_LiangZZ, true, picked) != RTNORM || picked.isEmpty())
        return 0;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, picked[0], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    AcDbObjectIdArray members, pieces;
    AcDbObjectId group;
    GroupFun::GetGroup(picked[0], group, members);
    SLPubFun::GetObjsOfClass(members, CKvAcLiang::desc(), pieces);
    if (pieces.isEmpty())
        return 0;
    for (int i = 0; i < zz->GetKuaCount(); ++i) {
        CKvAcLiangKua* span = zz->GetKua(i);
        // The support object is open here, so the span's middle is read from the span itself.
        const AcGePoint3d middle = span->GetBorder().GetPointLCent();
        AcDbObjectId liangId;
        if (!GetClosestLiang(middle, pieces, liangId) || !KvFun::ent::IsKindOf(liangId, CKvAcLiang::desc()))
            continue;
        // Both ends go onto the one piece closest to the span's middle, even where another piece
        // lies nearer to an end.
        span->SetBeginPoint(GetClosestPt(liangId, span->GetBeginPoint()));
        span->SetEndPoint(GetClosestPt(liangId, span->GetEndPoint()));
    }
    return 1;
}

// Works in two passes: the first collects the support objects and erases stubs, the second refits
// each support object from what is left. Stubs must go first, or they would take part in the
// sorting and recognition.
int CLiangLogic::UpDataKuaPt(AcDbObjectIdArray ids)
{
    AcDbObjectIdArray supports;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObjectId zzId;
        if (!GetZZ(ids[i], zzId))
            continue;
        supports.append(zzId);
        AcDbObjectId group;
        const AcDbObjectIdArray pieces = piecesOfGroup(ids[i], group);
        for (int k = pieces.length() - 1; k >= 0; --k)
            if (CGeLineOpr::Instance()->CreateBorder(pieces[k]).GetLength() <= kStubLength)
                CommonLogic::RemoveFromGroupAndErase(pieces[k], group);
    }
    // Several of the given beams may belong to one support object; after this each is refitted
    // once.
    KvFun::ent::RemoveSameObjs(supports);
    ReGetZLQ();

    for (int s = 0; s < supports.length(); ++s) {
        int count = 0;
        {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, supports[s], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            count = zz->GetKuaCount();
        }
        AcDbObjectId group;
        // Asked for again, since the first pass may have erased pieces of this group.
        const AcDbObjectIdArray pieces = piecesOfGroup(supports[s], group);
        CArray<CGeBorder> chain;
        SortLiang(pieces, chain);
        CArray<CLiangZZPtsOfPiece> ptsByPiece;
        int head = 0, tail = 0;
        RecogniseZZPt(chain, pieces, ptsByPiece, head, tail, 0);

        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, supports[s], AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        for (INT_PTR e = 0; e < ptsByPiece.GetSize(); ++e) {
            const AcGePoint3dArray& pts = ptsByPiece[e].pts;
            // Spans share their inner points, so 3 spans need 4 points: span 0 takes points 0 and
            // 1, span 2 takes points 2 and 3. A list of any other length leaves the spans as they
            // are.
            if (pts.length() != count + 1)
                continue;
            // The second bound covers a span count that differs from the one read before the
            // object was closed and opened again.
            for (int j = 0; j < count && j < zz->GetKuaCount(); ++j) {
                zz->GetKua(j)->SetBeginPoint(pts[j]);
                zz->GetKua(j)->SetEndPoint(pts[j + 1]);
            }
        }
    }
    return 1;
}

// A border that holds both points gives the bulge between them, and the last such border wins.
// Failing that, a joint of the sorted chain decides: a point a there takes the bulge of the piece
// after it, a point b there that of the piece before. The answer is 0, a straight line, when
// nothing matches.
double CLiangLogic::GetInLiangBulge(const AcDbObjectIdArray& ids, const AcGePoint3d& a, const AcGePoint3d& b)
{
    bool matched = false;
    double bulge = 0.0;
    for (int i = 0; i < ids.length(); ++i) {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(ids[i]);
        const AcGePoint3d onA = border.GetClosestPoint(a, 0), onB = border.GetClosestPoint(b, 0);
        if (onA.distanceTo(a) <= kOnPointTol && onB.distanceTo(b) <= kOnPointTol) {
            bulge = border.GetBulgeBetween(onA, onB);
            matched = true;
        }
    }
    if (matched)
        return bulge;
    CArray<CGeBorder> chain;
    SortLiang(ids, chain);
    for (INT_PTR j = 0; j + 1 < chain.GetSize(); ++j) {
        // The joint is halfway across any gap: an end at x = 100 and a next begin at x = 100.1
        // meet at 100.05.
        const AcGePoint3d joint = chain[j].GetPointEnd() + (chain[j + 1].GetPointBegin() - chain[j].GetPointEnd()) / 2.0;
        if (joint.distanceTo(a) <= kOnPointTol)
            return chain[j + 1].GetBulge();
        if (joint.distanceTo(b) <= kOnPointTol)
            return chain[j].GetBulge();
    }
    return 0.0;
}

// Flags the two outer ends of the chain with 1 and the joints between with 0. Three borders whose
// beams all open give starts 1, 0, 0 and ends 0, 0, 1. A joint that is passed over adds to neither
// array, so both keep the same length; an empty chain still gives one 1 in each.
void CLiangLogic::GetZDToZZInfo(CArray<CGeBorder>& borders, AcArray<int>& starts, AcArray<int>& ends)
{
    starts.removeAll();
    ends.removeAll();
    starts.append(1);
    auto opens = [](const CGeBorder& border) {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        return open.Open(liang, border.GetAttachObj(), AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk;
    };
    for (INT_PTR j = 1; j < borders.GetSize(); ++j) {
        if (!opens(borders[j]) || (j == 1 && !opens(borders[0])))
            continue;
        // Every joint counts as free, whatever the sections on either side of it.
        ends.append(0);
        starts.append(0);
    }
    ends.append(1);
}
