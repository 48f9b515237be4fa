// Preparation of a build: the beams of a support object sorted along the line and cut into one
// portion per span; span outlines and cantilever heights brought in step with the beams.
#include <bit>
#include <cmath>
#include <cstdint>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/ReadOrOpen.h"
#include "beam/logic/LiangLogic.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGePoint2d.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/models/LiangExport.h"

using tessarel::suite::entities::KvOutline;
using tessarel::suite::entities::KvVertex;

namespace {

constexpr const wchar_t* kSource = L"LiangDatasetImp_Load";
// Outlines and border joints closer than this are the same.
constexpr double kSameTol = 1.0;

AcGePoint3d flat(AcGePoint3d pt)
{
    pt.z = 0.0;
    return pt;
}

// The vertices GetPolyOfBorders makes, with the bulge of the segment each starts: a border's
// begin, its end where the next border begins elsewhere, the last border's end.
template <class Add>
void ForVerticesOfBorders(const CArray<CGeBorder>& borders, Add add)
{
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        const CGeBorder& b = borders[i];
        if (i > 0 && !kvcommon::IsSamePt(b.GetPointBegin(), borders[i - 1].GetPointEnd(), kSameTol))
            add(borders[i - 1].GetPointEnd(), 0.0);
        add(b.GetPointBegin(), b.GetBulge());
    }
    if (!borders.IsEmpty())
        add(borders[borders.GetSize() - 1].GetPointEnd(), 0.0);
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The beam already carries exactly these cantilever values: a write would change nothing but
// would still re-file the beam in the drawing's index and drop its kept outline.
bool HasXTinfo(AcDbObjectId liangId, int flags, double startHeight, double startLength, double endHeight,
               double endLength)
{
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    const CKvAcLiang* beam = ReadOrOpen(liangId, open, kSource, __LINE__);
    if (!beam)
        return false;
    int f = 0;
    double sH = 0.0, sL = 0.0, eH = 0.0, eL = 0.0;
    beam->GetXTinfo(f, sH, sL, eH, eL);
    return f == flags && sameBits(sH, startHeight) && sameBits(sL, startLength) && sameBits(eH, endHeight) &&
           sameBits(eL, endLength);
}

} // namespace

int CLiangDatasetImp::LoadZZ(AcDbObjectId zzId, int comId) { return LoadZZ(zzId, comId, nullptr); }

int CLiangDatasetImp::LoadZZ(AcDbObjectId zzId, int comId, const AcDbObjectIdArray* liangIds,
                             const ChainedPieces* chained)
{
    Reset();
    m_zzId = zzId;
    ReadComponent(comId);
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray read;
    if (!liangIds) {
        logic->GetLiang(zzId, read);
        liangIds = &read;
    }
    if (chained && *liangIds == chained->ids)
        m_aLiangBorders.Copy(chained->chain);
    else if (!logic->SortLiang(*liangIds, m_aLiangBorders, 0))
        return 0;
    // The sense of the spans along the chain and what the support object tells of its
    // cantilevers are read in one open, before the beams are written.
    XTOfZZ xt;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        if (const CKvAcLiangZZ* zz = ReadOrOpen(zzId, open, kSource, __LINE__)) {
            CLiangLogic::SortLiangByZZ(*zz, m_aLiangBorders);
            xt = ReadXTOfZZ(*zz);
        }
    }
    if (m_aLiangBorders.IsEmpty())
        return 0;
    SetLiangXTInfo(xt);
    for (INT_PTR i = 0; i < m_aLiangBorders.GetSize(); ++i)
        m_aLiangIds.append(m_aLiangBorders[i].GetAttachObj());

    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    // With the cantilevers carried onto the beams, span flags that do not fit their place are
    // cleared, in a write of their own, before the spans are read.
    if (xt.read && !CLiangLogic::XTFits(*zz)) {
        open.Close();
        logic->CorrectXT(zzId);
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
    }
    bool writable = false;
    for (int i = 0; i < zz->GetKuaCount(); ++i) {
        const CKvAcLiangKua* kua = zz->GetKua(i);
        auto group = std::make_unique<KuaBorderGroup>();
        if (!GetKuaBorders(flat(kua->GetBeginPoint()), flat(kua->GetEndPoint()), group->m_aBorders))
            continue;
        group->m_nXTLX = kua->GetXTLX();
        group->m_nKuaIndex = i;
        m_aKuaGroups.push_back(std::move(group));
        const CArray<CGeBorder>& borders = m_aKuaGroups.back()->m_aBorders;
        if (IsPolyOfBorders(borders, *kua))
            continue;
        AcDbPolyline poly;
        GetPolyOfBorders(borders, poly);
        if (!writable) {
            if (zz->upgradeOpen() != Acad::eOk)
                continue;
            writable = true;
        }
        zz->GetKua(i)->SetPolyKua(poly);
    }
    return 1;
}

int CLiangDatasetImp::LoadLiangIds(const AcDbObjectIdArray& ids)
{
    Reset();
    ReadComponent(ids.isEmpty() ? -1 : CLiangExport::GetComId(ids[0]));
    m_aLiangIds = ids;
    CLiangLogic::Instance()->SortLiang(ids, m_aLiangBorders);
    for (INT_PTR i = 0; i < m_aLiangBorders.GetSize(); ++i) {
        if (m_aLiangBorders[i].IsNull())
            continue;
        auto group = std::make_unique<KuaBorderGroup>();
        group->m_aBorders.Add(m_aLiangBorders[i]);
        group->m_nKuaIndex = static_cast<int>(i);
        m_aKuaGroups.push_back(std::move(group));
    }
    return 1;
}

int CLiangDatasetImp::GetKuaBorders(const AcGePoint3d& p, const AcGePoint3d& q, CArray<CGeBorder>& portion) const
{
    portion.RemoveAll();
    AcGePoint3d pAt, qAt;
    // Of equally close borders the latest in the line starts the portion and the earliest ends it.
    const int s = AreaOpr::GetClosestBorder(p, m_aLiangBorders, pAt, 1);
    const int e = AreaOpr::GetClosestBorder(q, m_aLiangBorders, qAt, 0);
    if (s < 0 || e < 0)
        return 0;
    for (int i = s; i <= e && i < m_aLiangBorders.GetSize(); ++i) {
        const CGeBorder& source = m_aLiangBorders[i];
        CGeBorder piece = source;
        bool sound = true;
        if (i == s)
            sound = piece.Extend(1, pAt) != 0;
        if (sound && i == e)
            sound = piece.Extend(0, qAt) != 0;
        if (!sound || piece.IsNull() || !piece.IsSameDirc(source)) {
            if (i == s)
                continue;
            break;
        }
        portion.Add(piece);
    }
    return portion.IsEmpty() ? 0 : 1;
}

void CLiangDatasetImp::GetPolyOfBorders(const CArray<CGeBorder>& borders, AcDbPolyline& poly)
{
    ForVerticesOfBorders(borders, [&poly](const AcGePoint3d& pt, double bulge) {
        poly.addVertexAt(poly.numVerts(), AcGePoint2d(pt.x, pt.y), bulge);
    });
    poly.setClosed(false);
}

bool CLiangDatasetImp::IsPolyOfBorders(const CArray<CGeBorder>& borders, const CKvAcLiangKua& kua)
{
    // The made polyline is open; an outline read from a span without one is an empty open one.
    const KvOutline& outline = kua.PolyKua();
    if (!outline.empty() && outline.closed)
        return false;
    const std::vector<KvVertex>& stored = outline.vertices;
    std::size_t at = 0;
    bool same = true;
    ForVerticesOfBorders(borders, [&](const AcGePoint3d& pt, double bulge) {
        if (!same || at == stored.size()) {
            same = false;
            return;
        }
        const KvVertex& v = stored[at++];
        same = !(AcGePoint2d(pt.x, pt.y).distanceTo(AcGePoint2d(v.pt.x, v.pt.y)) > kSameTol) &&
               !(std::fabs(bulge - v.bulge) > kSameTol);
    });
    return same && at == stored.size();
}

CLiangDatasetImp::XTOfZZ CLiangDatasetImp::ReadXTOfZZ(const CKvAcLiangZZ& zz)
{
    XTOfZZ xt;
    const int count = zz.GetKuaCount();
    const CKvAcLiangKua* first = count > 0 ? zz.GetKua(0) : nullptr;
    const CKvAcLiangKua* last = count > 0 ? zz.GetKua(count - 1) : nullptr;
    if (!first || !last)
        return xt;
    xt.read = true;
    // Most supports have no cantilever: their labels are not parsed for end heights nobody reads.
    xt.flags = zz.GetXTLX();
    if ((xt.flags & 3) == 0)
        return xt;
    CLiangLogic::ReadXTHeight(zz, xt.flags, xt.startHeight, xt.endHeight);
    xt.firstKua = first->GetBorder();
    xt.lastKua = last->GetBorder();
    return xt;
}

void CLiangDatasetImp::SetLiangXTInfo(const XTOfZZ& xt)
{
    if (!xt.read)
        return;
    int flags = xt.flags;
    const double startHeight = xt.startHeight, endHeight = xt.endHeight;
    const CGeBorder& firstKua = xt.firstKua;
    const CGeBorder& lastKua = xt.lastKua;
    if (startHeight == 0.0)
        flags &= ~1;
    if (endHeight == 0.0)
        flags &= ~2;
    const INT_PTR n = m_aLiangBorders.GetSize();
    const AcGePoint3d lineStart = m_aLiangBorders[0].GetPointBegin();
    const AcGePoint3d lineEnd = m_aLiangBorders[n - 1].GetPointEnd();
    for (INT_PTR k = 0; k < n; ++k) {
        const AcDbObjectId liangId = m_aLiangBorders[k].GetAttachObj();
        int bits = 0;
        double sH = 0.0, sL = 0.0, eH = 0.0, eL = 0.0;
        // The end height goes to the side of the beam that lies at the line's end.
        auto give = [&](bool atStart, double height, double length) {
            bits |= atStart ? 1 : 2;
            (atStart ? sH : eH) = height;
            (atStart ? sL : eL) = length;
        };
        // The beam's own line is read only for a line end that carries a height.
        if (k == 0 && (flags & 1))
            give(CNotationReads::Line(liangId).GetClosestSide(lineStart) == 1, startHeight, firstKua.GetLength());
        if (k == n - 1 && (flags & 2))
            give(CNotationReads::Line(liangId).GetClosestSide(lineEnd) != 2, endHeight, lastKua.GetLength());
        if (HasXTinfo(liangId, bits, sH, sL, eH, eL))
            continue;
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* beam = nullptr;
        if (open.Open(beam, liangId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk)
            beam->SetXTinfo(bits, sH, sL, eH, eL);
    }
}
