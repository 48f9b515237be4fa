// The varying cantilever end of the beam at a beam line's free end.
#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/models/LiangExport.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";
// A support point this near the line's end supports it.
constexpr double kFreeEndTol = 10.0;

struct FreeEnds {
    int count = 0;
    AcGePoint3d start, end;
    double startA3 = 0.0, endA2 = 0.0;
    bool startFree = false, endFree = false;
};

// False also when span kua is at neither end of the line: no free end is asked for then.
bool readFreeEnds(AcDbObjectId zzId, int kua, FreeEnds& ends)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    ends.count = zz->GetKuaCount();
    if (ends.count == 0 || (kua != 0 && kua != ends.count - 1))
        return false;
    ends.start = zz->GetKua(0)->GetBeginPoint();
    ends.end = zz->GetKua(ends.count - 1)->GetEndPoint();
    ends.startA3 = zz->GetKua(0)->GetA3();
    ends.endA2 = zz->GetKua(ends.count - 1)->GetA2();
    AcGePoint3dArray supports;
    zz->GetZZPoint(supports);
    ends.startFree = ends.endFree = true;
    for (int i = 0; i < supports.length(); ++i) {
        if (kvcommon::IsSamePt(supports[i], ends.start, kFreeEndTol))
            ends.startFree = false;
        if (kvcommon::IsSamePt(supports[i], ends.end, kFreeEndTol))
            ends.endFree = false;
    }
    return true;
}

// Gives (set) or takes (not set) the varying end of the first given beam that reaches the free
// end at pt, at whichever of its own ends lies there.
int changeEndAt(const AcDbObjectIdArray& ids, const AcGePoint3d& pt, double endHeight, double dimension, bool set)
{
    for (int i = 0; i < ids.length(); ++i) {
        CGeBorder axis;
        {
            TKvAcDbOpenAcTion<CKvAcLiang> open;
            CKvAcLiang* liang = nullptr;
            if (open.Open(liang, ids[i], AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                continue;
            axis = liang->GetBorder();
        }
        const bool atBegin = kvcommon::IsSamePt(axis.GetPointBegin(), pt, kFreeEndTol);
        if (!atBegin && !kvcommon::IsSamePt(axis.GetPointEnd(), pt, kFreeEndTol))
            continue;
        const double length = CLiangExport::GetLiangLength(ids[i]) - dimension;
        if (set)
            atBegin ? CLiangExport::SetLeftXT(ids[i], endHeight, length)
                    : CLiangExport::SetRightXT(ids[i], endHeight, length);
        else
            atBegin ? CLiangExport::UnLeftXT(ids[i]) : CLiangExport::UnRightXT(ids[i]);
        return 1;
    }
    return 0;
}

int changeFreeEnd(AcDbObjectId zzId, int kua, const AcDbObjectIdArray& ids, double endHeight, bool set)
{
    FreeEnds ends;
    if (!readFreeEnds(zzId, kua, ends))
        return 0;
    if (!ends.startFree && !ends.endFree)
        return 0;
    if (kua == 0 && ends.startFree)
        return changeEndAt(ids, ends.start, endHeight, ends.startA3, set);
    if (kua == ends.count - 1 && ends.endFree)
        return changeEndAt(ids, ends.end, endHeight, ends.endA2, set);
    return 0;
}

} // namespace

int CLiangLogic::SetXTHeight(AcDbObjectId zzId, int kua, AcDbObjectIdArray ids, double endHeight)
{
    return changeFreeEnd(zzId, kua, ids, endHeight, true);
}

int CLiangLogic::SetUnXT(AcDbObjectId zzId, int kua, AcDbObjectIdArray ids)
{
    return changeFreeEnd(zzId, kua, ids, 0.0, false);
}
