// Moving the beams of one span sideways, and the span with them.
#include <cmath>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaRead.h"
#include "beam/logic/LiangLogic_Regroup.h"
#include "common/CommonLogic_Borders.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"

namespace {
// Moves the beams under one span sideways and sets the span from the moved borders. SetLeftOffset
// breaks the beams at the span, shifts the pieces inside it, then joins and regroups everything.
// Once the break has succeeded, each way out must go through done, or the pieces would stay
// broken.
constexpr const wchar_t* kSource = L"LiangLogic";
} // namespace

int CLiangLogic::GetLeftDirc(AcDbObjectId zzId, int kua, AcGeVector3d& dir)
{
    LiangLogicKua::KuaLine line;
    if (!LiangLogicKua::ReadKuaLine(zzId, kua, line))
        return 0;
    dir = CommonLogic::GetSegLeftVct(line.begin, line.end, line.bulge);
    return 1;
}

int CLiangLogic::SetLeftOffset(AcDbObjectId zzId, int kua, double offset)
{
    // Beams moved by no number would be saved at no place.
    if (!std::isfinite(offset))
        return 0;
    AcDbObjectIdArray all, inKua;
    if (!BreakLiangOnKua(zzId, kua, all, inKua))
        return 0;
    CArray<CGeBorder> sorted;
    SortLiang(inKua, sorted);

    // Whatever stops the move, the pieces are joined and regrouped again.
    auto done = [&](int result) {
        LiangLogicRegroup::CombineAndRegroup(zzId, all);
        return result;
    };
    CArray<CGeBorder> moved;
    for (INT_PTR i = 0; i < sorted.GetSize(); ++i) {
        AcGeVector3d dir;
        // Gives the same direction for every piece, since the span itself is rewritten only after
        // the loop.
        GetLeftDirc(zzId, kua, dir);
        // A zero vector has no direction to scale and is passed on as it is.
        if (dir.length() > 0.0)
            dir.normalize();
        CGeBorder copy = sorted[i];
        if (!copy.MoveByZoom(dir, offset))
            return done(0);
        moved.Add(copy);
        const CGeBorder own = CGeLineOpr::Instance()->CreateBorder(copy.GetAttachObj());
        // Opposite signs mean the sorted border runs against the beam: 0.2 and -0.2 give -0.04, so
        // the copy is turned back before it is written. The border already added to moved keeps
        // the chain's direction for SetKua.
        if (own.GetBulge() * copy.GetBulge() < 0)
            copy.Reverse();
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, copy.GetAttachObj(), AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        liang->Resign(copy.GetPointBegin(), copy.GetPointEnd(), copy.GetBulge());
        liang->Invalidate();
    }
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return done(0);
        SetKua(zz->GetKua(kua), moved);
    }
    return done(1);
}
