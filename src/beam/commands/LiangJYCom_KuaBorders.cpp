// The haunch builder's span borders of a beam support object.
#include "beam/commands/LiangJYCom.h"

#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcLiangZZ.h"

namespace {

// Turns a support object into an ordered chain of beam borders and a list of span borders, each
// attached to its nearest beam. Beams are found and sorted first, then the support is opened for
// read and its spans are copied out, and last, neighbouring spans are made to meet. The results go
// into the builder's member arrays.
constexpr const wchar_t* kSource = L"LiangJYCom";

} // namespace

int CLiangJYCom::GetKuaBorders(AcDbObjectId zzId)
{
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray beams;
    logic->GetLiang(zzId, beams);
    CArray<CGeBorder> chain;
    if (beams.isEmpty() || !logic->SortLiang(beams, chain, 0))
        return 0;
    logic->SortLiangByZZ(zzId, chain);

    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    // The member arrays change only from here on, so each return of 0 above leaves them as they
    // were.
    m_arrLiangBorder.Copy(chain);
    for (INT_PTR i = 0; i < chain.GetSize(); ++i)
        m_arrLiangId.append(chain[i].GetAttachObj());

    // The array may already hold spans, and joining starts after this index so that the first new
    // span is not pulled towards an older one.
    const INT_PTR first = m_arrKuaBorder.GetSize();
    for (int k = 0; k < zz->GetKuaCount(); ++k) {
        const CKvAcLiangKua* kua = zz->GetKua(k);
        if (!kua)
            continue;
        CGeBorder span(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge());
        AcDbObjectId nearest;
        logic->GetClosestLiang(span.GetPointLCent(), m_arrLiangId, nearest);
        span.SetAttachObj(nearest);
        span.SetTag1(kua->GetXTLX());
        m_arrKuaBorder.Add(span);
    }
    // Spans that leave a gap between them meet in its middle.
    for (INT_PTR i = first + 1; i < m_arrKuaBorder.GetSize(); ++i) {
        CGeBorder& before = m_arrKuaBorder[i - 1];
        CGeBorder& after = m_arrKuaBorder[i];
        if (before.GetPointEnd().isEqualTo(after.GetPointBegin()))
            continue;
        // On a straight run, an end at 1000 and a begin at 1200 both move to 1100.
        const AcGePoint3d middle = before.GetPointEnd() + (after.GetPointBegin() - before.GetPointEnd()) / 2.0;
        before.Extend(0, middle);
        after.Extend(1, middle);
    }
    return 1;
}
