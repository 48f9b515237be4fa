/*
 * Reads a span's line, the span count and the support points from a support object opened for
 * read. Each function hands its reading to readZZ as a lambda, which runs while the object is open
 * and copies the answer into the caller's output. A 0 result leaves that output unwritten.
 */
#include "beam/logic/LiangLogic_KuaRead.h"

#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/ui/UIFunction.h"

namespace LiangLogicKua {

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";

// What read answers of the support object opened for read; 0 when it cannot be opened.
template <class Read> int readZZ(AcDbObjectId zzId, Read read)
{
    // Lives until the lambda has returned, so the lambda may use zz freely but must keep no
    // pointer into it.
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return read(open, *zz);
}

} // namespace

int ReadKuaLine(AcDbObjectId zzId, int kua, KuaLine& line)
{
    return readZZ(zzId, [&](TKvAcDbOpenAcTion<CKvAcLiangZZ>& open, const CKvAcLiangZZ& zz) {
        if (kua < 0 || kua >= zz.GetKuaCount()) {
            // Closed before the message box, which waits for the user and would otherwise hold the
            // object open meanwhile.
            open.Close();
            UIFunction::KVMessageBox(L"界面更新失败!", L"", 64);
            return 0;
        }
        const CKvAcLiangKua* span = zz.GetKua(kua);
        line.begin = span->GetBeginPoint();
        line.end = span->GetEndPoint();
        line.bulge = span->GetBulge();
        return 1;
    });
}

int ReadKuaCount(AcDbObjectId zzId, int& count)
{
    return readZZ(zzId, [&](TKvAcDbOpenAcTion<CKvAcLiangZZ>&, const CKvAcLiangZZ& zz) {
        count = zz.GetKuaCount();
        return 1;
    });
}

int ReadZZPoints(AcDbObjectId zzId, AcGePoint3dArray& pts)
{
    return readZZ(zzId, [&](TKvAcDbOpenAcTion<CKvAcLiangZZ>&, const CKvAcLiangZZ& zz) {
        zz.GetZZPoint(pts);
        return 1;
    });
}

} // namespace LiangLogicKua
