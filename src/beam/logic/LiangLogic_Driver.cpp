// The support recognition driver: one beam group in, one support object with its spans out.
#include <memory>

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "common/ComponentAttributes.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"
#include "win32/Crt.h"

namespace {

struct Piece {
    CGeBorder border;
    int startsSpan = 0;
};

// Recognised pieces draw in their layer's colour.
void MarkRecognised(const AcDbObjectIdArray& pieces)
{
    for (int i = 0; i < pieces.length(); ++i) {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, pieces[i], AcDb::kForWrite, false, L"LiangLogic", __LINE__) != Acad::eOk)
            continue;
        liang->setColorIndex(256);
        liang->SetRecognise(1);
    }
}

AcDbObjectIdArray piecesOf(const CArray<CGeBorder>& chain)
{
    AcDbObjectIdArray ids;
    for (INT_PTR i = 0; i < chain.GetSize(); ++i)
        ids.append(chain[i].GetAttachObj());
    return ids;
}

// A free end where the first (or last) support point lies more than 1 from the chain's end.
int freeEnds(const CArray<CGeBorder>& chain, const AcGePoint3d* first, const AcGePoint3d* last, int& head, int& tail)
{
    if (chain.IsEmpty() || !first)
        return 0;
    head = first->distanceTo(chain[0].GetPointBegin()) > 1 ? 1 : 0;
    tail = last->distanceTo(chain[chain.GetSize() - 1].GetPointEnd()) > 1 ? 1 : 0;
    return 1;
}

} // namespace

int CLiangLogic::GetXTLX(const CArray<CGeBorder>& chain, const AcGePoint3dArray& pts, int& head, int& tail)
{
    return pts.isEmpty() ? 0 : freeEnds(chain, &pts.first(), &pts.last(), head, tail);
}

int CLiangLogic::RecogniseZZPt(const CArray<CGeBorder>& chain, const AcDbObjectIdArray& ids,
                               CArray<CLiangZZPtsOfPiece>& ptsByPiece, int& head, int& tail, int edit)
{
    head = 0;
    tail = 0;
    // Each piece's points go straight into its place; the places of the pieces not reached go
    // again where a piece fails. Only the first and the last point of all tell the free ends.
    const INT_PTR before = ptsByPiece.GetSize();
    ptsByPiece.SetSize(before + chain.GetSize());
    const AcGePoint3d* first = nullptr;
    const AcGePoint3d* last = nullptr;
    for (INT_PTR i = 0; i < chain.GetSize(); ++i) {
        CLiangZZPtsOfPiece& piece = ptsByPiece[before + i];
        piece.liangId = chain[i].GetAttachObj();
        const int result = edit ? EditZZ(chain[i], piece.pts) : RecogniseZZ(chain[i], ids, piece.pts);
        if (result != RTNORM) {
            ptsByPiece.SetSize(before + i);
            return RTERROR;
        }
        // The search and the edit give their points thinned already.
        if (!piece.pts.isEmpty()) {
            if (!first)
                first = &piece.pts.first();
            last = &piece.pts.last();
        }
    }
    freeEnds(chain, first, last, head, tail);
    return ptsByPiece.IsEmpty() ? RTNONE : RTNORM;
}

int CLiangLogic::RecogniseZZPt(const CArray<CGeBorder>& chain, CArray<CLiangZZPtsOfPiece>& ptsByPiece, int& head,
                               int& tail, int edit)
{
    return RecogniseZZPt(chain, piecesOf(chain), ptsByPiece, head, tail, edit);
}

int CLiangLogic::RecogniseZZ(const AcDbObjectIdArray& ids, AcDbObjectId& zzId, AcDbObjectId firstGroup)
{
    if (ids.isEmpty())
        return RTNONE;
    const int comId = CLiangExport::GetComId(ids[0]);
    if (const ComponentAnswers& component = AnswersOfComponent(comId);
        component.type == 111 && component.kind != kComponentTypeKJLWithZZ)
        return RTNONE;

    // A walk that visits a piece twice (SortLiang answers 0) would give spans over one piece
    // twice and none over another, so such a chain is not recognised at all.
    // The notation write-back at the end chains the group's pieces again, unoriented: it is
    // handed the unoriented chain made here.
    CArray<CGeBorder> walk;
    if (!SortLiang(ids, walk, 0) || walk.GetSize() != ids.length())
        return RTERROR;
    CArray<CGeBorder> chain;
    chain.Copy(walk);
    OrientChain(chain, 0, ids.length());

    const AcDbObjectIdArray chainIds = piecesOf(chain);
    CArray<CLiangZZPtsOfPiece> ptsByPiece;
    int head = 0, tail = 0;
    if (const int result = RecogniseZZPt(chain, chainIds, ptsByPiece, head, tail, 0); result != RTNORM)
        return result;

    // Cut the line at the support points; a piece marked 1 starts a span.
    std::vector<Piece> pieces;
    std::size_t parts = 0;
    for (INT_PTR k = 0; k < ptsByPiece.GetSize(); ++k)
        parts += static_cast<std::size_t>(ptsByPiece[k].pts.length()) + 1;
    pieces.reserve(parts);
    // One array takes each piece's split in turn (Split empties it first), its room kept.
    CArray<CGeBorder, const CGeBorder&> split;
    for (INT_PTR k = 0; k < ptsByPiece.GetSize(); ++k) {
        CGeBorder border;
        for (INT_PTR i = 0; i < chain.GetSize(); ++i) {
            if (chain[i].GetAttachObj() == ptsByPiece[k].liangId) {
                border = chain[i];
                break;
            }
        }
        const AcGePoint3dArray& pts = ptsByPiece[k].pts;
        if (pts.isEmpty()) {
            pieces.push_back({border, 0});
            continue;
        }
        border.Split(pts, split);
        for (INT_PTR i = 0; i < split.GetSize(); ++i) {
            const int starts = i > 0 || kvcommon::IsSamePt(pts.first(), border.GetPointBegin(), 1.0) ? 1 : 0;
            pieces.push_back({split[i], starts});
        }
    }

    auto* zz = new CKvAcLiangZZ;
    AcGePoint3dArray zzPts;
    const int m = static_cast<int>(pieces.size());
    CArray<CGeBorder> spanBorders;
    for (int start = 0, p = 1; p <= m; ++p) {
        if (p < m && !pieces[static_cast<std::size_t>(p)].startsSpan)
            continue;
        spanBorders.RemoveAll();
        for (int q = start; q < p; ++q)
            spanBorders.Add(pieces[static_cast<std::size_t>(q)].border);
        const AcGePoint3d begin = spanBorders[0].GetPointBegin();
        const AcGePoint3d end = spanBorders[spanBorders.GetSize() - 1].GetPointEnd();
        auto kua = std::make_unique<CKvAcLiangKua>(begin, end, spanBorders[0].GetBulge(), 0.0);
        AcDbPolyline outline;
        AreaOpr::GetPlFromBorder(spanBorders, outline);
        kua->SetPolyKua(outline);
        zz->InsertKua(-1, std::move(kua));
        if (zzPts.isEmpty()) {
            zzPts.append(begin);
        } else {
            const AcGePoint3d last = zzPts.last();
            zzPts.last() = last + (begin - last) / 2.0;
        }
        zzPts.append(end);
        start = p;
    }

    int type = 0;
    if (head && tail) {
        type = 3;
        zzPts.removeFirst();
        if (!zzPts.isEmpty())
            zzPts.removeLast();
    } else if (head) {
        type = 1;
        zzPts.removeFirst();
    } else if (tail) {
        type = 2;
        zzPts.removeLast();
    }
    if (zzPts.isEmpty()) {
        zzPts.append(pieces.front().border.GetPointBegin());
        zzPts.append(pieces.back().border.GetPointEnd());
        type = 0;
    }
    zz->SetXTLX(type);
    // The free ends are the first span's start and the last span's end.
    if (zz->GetKuaCount() > 0) {
        zz->GetKua(0)->SetXTLX(type & 1);
        CKvAcLiangKua* last = zz->GetKua(zz->GetKuaCount() - 1);
        last->SetXTLX(last->GetXTLX() | (type & 2));
    }
    zz->SetZZPoint(zzPts);
    zz->SetComId(comId);
    const ComponentAnswers& component = AnswersOfComponent(comId);
    zz->SetKuaWidth(component.width.IsEmpty() ? 0.0 : _wtof(component.width.GetString()));
    zz->SetShowStyle(component.defaultMode);
    KvLayer::SetLayer(zz, L"LIANGZZ", 7);

    // A support object the drawing refuses is deleted and the pieces are left as they were:
    // pieces marked recognised without a support object would pass for recognised beams.
    if (!SLPubFun::AppendToDb(zz, zzId)) {
        delete zz;
        zzId = AcDbObjectId();
        return RTERROR;
    }
    MarkRecognised(chainIds);
    UpdateJZBZ(zzId, comId);
    // Pieces already in a beam group keep it and the support joins them there: a second group
    // would leave the first one, without a support, to be found by the queries.
    AcDbObjectIdArray members;
    members.setPhysicalLength(ids.length() + 1);
    members.append(ids);
    members.append(zzId);
    // Marking the pieces and making the support object since the caller's look-up change no group.
    AcDbObjectId group = firstGroup;
    if (group.isNull()) {
        AcDbObjectIdArray grouped;
        CLiangGroup::Instance()->GetGroup(ids[0], group, grouped);
    }
    // Joined, the new support object is in that group alone, so its beams are the group's.
    AcDbObjectIdArray groupBeams;
    const bool joined = CLiangExport::GroupLiang(members, group) != 0;
    if (joined) {
        AcDbObjectIdArray inGroup;
        GroupFun::GetObjsInGroup(group, inGroup);
        SLPubFun::GetObjsOfClass(inGroup, CKvAcLiang::desc(), groupBeams);
    }
    // Since the chain was made the pieces were only marked and linked, which keeps their
    // geometry.
    const ChainedPieces handed{ids, walk};
    CLiangDatasetImp::Instance()->UpdateKuaInfo(zzId, comId, &handed, joined ? &groupBeams : nullptr);
    return RTNORM;
}
