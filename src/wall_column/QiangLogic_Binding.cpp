/*
 * Ties reinforcement pieces to walls through the wall handle stored in each piece. AdaptQTJJWall
 * finds pieces whose handle leads to no masonry wall and hands each, still open for write, to
 * BindQTJJByBound. That stores the only wall inside the piece's bound, or else closes the piece
 * and lets MatchQTJJWall share the walls found among it and its neighbours. AttachQTJJWall works
 * on its own and judges walls by direction and distance instead. Pieces are reopened by id for
 * storing, so an earlier open must have ended by then.
 */
#include "wall_column/QiangLogic_Binding.h"

#include "cad/AcDbPolyline.h"
#include "cad/AcedCommandLine.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_ObjIn.h"
#include "suite/project/CSLComponentManager.h"
#include "wall_column/QiangLogic.h"

namespace {

// A literal, which the open guard keeps without a copy at each open.
const wchar_t* const kSource = L"QiangLogic_Binding.cpp";

// Bubble sort of indices by key, ascending; equal keys keep their order.
void sortByKey(AcArray<int>& order, const AcArray<double>& keys)
{
    // Only the indices move, the keys stay put: keys 300, 100, 200 turn the order 0, 1, 2 into 1,
    // 2, 0.
    for (int i = 0; i < order.length(); ++i)
        for (int j = 0; j + 1 < order.length() - i; ++j)
            if (keys[order[j]] > keys[order[j + 1]]) {
                const int t = order[j];
                order[j] = order[j + 1];
                order[j + 1] = t;
            }
}

// A piece that cannot be opened for write keeps its old handle, and the caller is not told.
void storeWallHdl(AcDbObjectId pieceId, AcDbObjectId wallId)
{
    TKvAcDbOpenAcTion<CKvAcQTJJ> open;
    CKvAcQTJJ* piece = nullptr;
    if (open.Open(piece, pieceId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
        piece->SetWallHdl(KvFun::cad::Handle2Str(wallId));
}

// The wall's centre segment runs along the piece's and comes within the limit of its middle:
// strictly inside half the width when strict, else not beyond it.
bool wallFits(AcDbObjectId wallId, const CGeBorder& segment, const AcGePoint3d& mid, bool strict)
{
    const CGeBorder centre = CGeLineOpr::Instance()->CreateBorder(wallId);
    if (!CGeLineOpr::Instance()->IsParallel(segment, centre, 0.087, 1.0))
        return false;
    double width = 0.0;
    ComAct::GetWidth(wallId, width);
    // The two tests differ only on the limit itself: with width 240 and distance 120 the strict
    // one fails and the other passes.
    const double dist = centre.GetClosestDist(mid, 0);
    return strict ? dist < width / 2.0 : dist <= width / 2.0;
}

} // namespace

namespace tessarel::wall_column {

bool IsMasonryWallType(int comType) { return comType == 304 || comType == 305; }

// Expects the piece open for write and closes it on both paths, so the caller must not touch the
// pointer afterwards. Without a bound no wall is found, and the matching then leaves the handle as
// it was.
void BindQTJJByBound(AcDbObjectId pieceId, CKvAcQTJJ* piece, const AcDbObjectIdArray& walls,
                     const AcDbObjectIdArray& groupFrom)
{
    AcDbPolyline bound;
    AcDbObjectIdArray inside, group;
    if (piece->GetBound(bound)) {
        // The piece itself, open for write here, is no neighbour of its own.
        SLPubFun::GetObjIn(bound, {{walls, inside}, {groupFrom, group}}, 0.0, pieceId);
    }
    // The search was told to leave this piece out, so it is added here to take its share in the
    // matching.
    group.append(pieceId);
    if (inside.length() == 1) {
        piece->SetWallHdl(KvFun::cad::Handle2Str(inside[0]));
        piece->close();
        return;
    }
    // MatchQTJJWall opens the pieces of the group again, this one included, which a write open
    // still in force would refuse.
    piece->close();
    CQiangLogic::Instance()->MatchQTJJWall(group, inside);
}

} // namespace tessarel::wall_column

using tessarel::wall_column::IsMasonryWallType;

void CQiangLogic::AdaptQTJJWall(const AcArray<AcDbObjectId>& qtjjIds)
{
    acutPrintf(L"给砌体加筋关联合适的墙");
    AcDbObjectIdArray walls;
    SLPubFun::GetObjsOfKey(CKvAcWall::desc(), walls);
    for (int i = 0; i < qtjjIds.length(); ++i) {
        CKvAcQTJJ* piece = nullptr;
        if (acdbOpenObject(piece, qtjjIds[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        // A piece may already have got a wall as a neighbour in an earlier piece's group, so the
        // handle is read only when its own turn comes.
        const CString hdl = piece->GetWallHdl();
        bool masonry = false;
        AcDbObjectId wallId;
        // An empty handle, one that resolves to no id and one whose entity does not open as a wall
        // all leave masonry false, so the piece is bound anew.
        if (!hdl.IsEmpty() && KvFun::cad::Str2Id(hdl, wallId)) {
            TKvAcDbOpenAcTion<CKvAcWall> open;
            CKvAcWall* wall = nullptr;
            if (open.Open(wall, wallId, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
                masonry = IsMasonryWallType(CSLComponentManager::Instance()->GetComType(wall->GetComId()));
        }
        // This open has no guard, so the piece is closed by hand here; on the other path
        // BindQTJJByBound closes it.
        if (masonry) {
            piece->close();
            continue;
        }
        tessarel::wall_column::BindQTJJByBound(qtjjIds[i], piece, walls, qtjjIds);
    }
}

int CQiangLogic::MatchQTJJWall(const AcArray<AcDbObjectId>& qtjjIds, const AcArray<AcDbObjectId>& wallIds)
{
    // Ids and keys are appended together, so an entity that cannot be opened is missing from both
    // lists and their indices still agree.
    AcDbObjectIdArray pieces, walls;
    AcArray<double> pieceKeys, wallKeys;
    for (int i = 0; i < qtjjIds.length(); ++i) {
        TKvAcDbOpenAcTion<CKvAcQTJJ> open;
        CKvAcQTJJ* piece = nullptr;
        if (open.Open(piece, qtjjIds[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            continue;
        pieces.append(qtjjIds[i]);
        pieceKeys.append(piece->GetZSRCD() + piece->GetYSRCD());
    }
    for (int i = 0; i < wallIds.length(); ++i) {
        TKvAcDbOpenAcTion<CKvAcWall> open;
        CKvAcWall* wall = nullptr;
        if (open.Open(wall, wallIds[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            continue;
        walls.append(wallIds[i]);
        wallKeys.append(wall->GetBorder().GetLength());
    }
    AcArray<int> pieceOrder, wallOrder;
    for (int i = 0; i < pieces.length(); ++i)
        pieceOrder.append(i);
    for (int i = 0; i < walls.length(); ++i)
        wallOrder.append(i);
    sortByKey(pieceOrder, pieceKeys);
    sortByKey(wallOrder, wallKeys);
    for (int i = 0; i < pieceOrder.length(); ++i) {
        if (walls.isEmpty())
            break;
        // Pieces of 500, 900 and 1200 with walls of 3000 and 5000: the first takes 3000, the
        // second 5000, and the third, past the last wall, 3000 again.
        const int w = i < wallOrder.length() ? wallOrder[i] : wallOrder[0];
        storeWallHdl(pieces[pieceOrder[i]], walls[w]);
    }
    return 1;
}

void CQiangLogic::AttachQTJJWall(AcDbObjectId qtjjId, const AcArray<AcDbObjectId>& wallIds)
{
    CGeBorder segment;
    AcDbObjectId wallId;
    {
        // The block ends the read open before storeWallHdl opens the same piece for write; only
        // the segment and the wall id are carried out of it.
        TKvAcDbOpenAcTion<CKvAcQTJJ> open;
        CKvAcQTJJ* piece = nullptr;
        if (open.Open(piece, qtjjId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        segment = CGeBorder(piece->GetBeginPt(), piece->GetEndPt(), piece->GetBulge());
        KvFun::cad::Handle2Id(KvFun::cad::Str2Handle(piece->GetWallHdl()), wallId, piece->database());
    }
    const AcGePoint3d mid = segment.GetPointLCent();
    if (wallId.isValid() && KvFun::ent::IsKindOf(wallId, CKvAcWall::desc()) && wallFits(wallId, segment, mid, true))
        return;
    // The first fitting wall wins, not the nearest, so the order of wallIds decides between
    // several. When none fits, the piece keeps its handle.
    for (int i = 0; i < wallIds.length(); ++i) {
        if (!KvFun::ent::IsKindOf(wallIds[i], CKvAcWall::desc()))
            continue;
        int type = -1;
        SLPubFun::GetComTypeFromObjId(wallIds[i], type);
        if (!IsMasonryWallType(type) || !wallFits(wallIds[i], segment, mid, false))
            continue;
        storeWallHdl(qtjjId, wallIds[i]);
        return;
    }
}
