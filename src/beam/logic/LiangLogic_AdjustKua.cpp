// Span rebuild after the support points changed: cut the spans at the division points, fit
// their ends, widths, bulges and outlines to the beam pieces, and the small span corrections.
#include <algorithm>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_GroupEdit.h"
#include "beam/logic/LiangLogic_CurveSort.h"
#include "beam/logic/LiangLogic_SpanSense.h"
#include "cad/AcDbPolyline.h"
#include "common/CommonLogic_Borders.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeBorder.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/geometry/KvPoly.h"
#include "suite/kernel/ComAct.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";
// Without this extension, points lying past an end of the spans would all project onto that same
// end point and could not be put in order.
constexpr double kPolyExtension = 10000.0;
// Points closer than this count as the same point: it decides whether a run end sits on a support,
// and which spans have shrunk to nothing.
constexpr double kPointTol = 1.0;
// Step from a span end into the span before looking for a beam, so that the search starts inside
// this span and not on the joint with its neighbour.
constexpr double kProbe = 50.0;
constexpr double kMaxReach = 1000.0;
constexpr double kMaxOvershoot = 250.0;

// The polyline through all spans, lengthened at both ends so that points beyond them project.
bool ExtendedSpanPoly(const CKvAcLiangZZ& zz, AcDbPolyline& poly)
{
    if (!zz.GetAllKuaPoly(poly))
        return false;
    KvPoly::ExtendPoly(poly, kPolyExtension, 1);
    KvPoly::ExtendPoly(poly, kPolyExtension, 0);
    return true;
}

} // namespace

// The order matters. The polyline is taken before the spans are cut, because AdjustKuaByPt makes
// them straight, and it later serves to sort the pieces and cut the outlines. The first
// AdjustKuaBulge gives the new spans their curves, so that AdjustKuaByLiang measures true lengths
// and end directions; the second one follows the ends that step moved. The flags found by
// SortZZPoints are applied again once the set of spans is final. Each open action sits in its own
// block because the helpers open the same object themselves.
void CLiangLogic::AdjustKua(AcDbObjectId zzId)
{
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return;
        zz->AdjustKua();
    }
    AcDbPolyline poly;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        ExtendedSpanPoly(*zz, poly);
    }
    // If SortZZPoints gives up early, these stay empty and 0, and AdjustKuaByPt then leaves the
    // spans as they are.
    AcGePoint3dArray division;
    int flags = 0;
    SortZZPoints(zzId, division, flags);
    AdjustKuaByPt(division, zzId);
    AdjustKuaBulge(zzId);
    AcDbObjectIdArray pieces;
    GetLiang(zzId, pieces);
    SortLiang(poly, pieces);
    AdjustKuaByLiang(zzId, pieces);
    AdjustKuaPoly(zzId, poly);
    AdjustKuaBulge(zzId);
    SetXTLX(zzId, flags);
    UpdateJZBZ(zzId);
}

// Puts the support points in run order, stores them back, and returns the cut points with the
// overhang flags: bit 1 for the start, bit 2 for the end. With spans from 0 to 9000 and supports
// at 6000, 1500 and 9000, the sorted supports are 1500, 6000, 9000, the flags are 1 and the
// division is 0, 1500, 6000, 9000, which makes three spans. On an early return both outputs stay
// untouched.
void CLiangLogic::SortZZPoints(AcDbObjectId zzId, AcGePoint3dArray& division, int& flags) const
{
    AcGePoint3dArray pts;
    AcGePoint3d begin, end;
    AcDbPolyline poly;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        zz->GetZZPoint(pts);
        const int n = zz->GetKuaCount();
        if (n == 0 || pts.isEmpty())
            return;
        begin = zz->GetKua(0)->GetBeginPoint();
        end = zz->GetKua(n - 1)->GetEndPoint();
        ExtendedSpanPoly(*zz, poly);
    }
    SortPoint(poly, pts);
    int found = 0;
    // This comparison needs the sorted points, since only then are the first and last entries the
    // outermost supports.
    if (begin.distanceTo(pts.first()) > kPointTol)
        found |= 1;
    if (end.distanceTo(pts.last()) > kPointTol)
        found |= 2;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) == Acad::eOk) {
            zz->SetZZPoint(pts);
            zz->SetXTLX(found);
        }
    }
    flags = found;
    division.setLogicalLength(0);
    if (found & 1)
        division.append(begin);
    for (int i = 0; i < pts.length(); ++i)
        division.append(pts[i]);
    if (found & 2)
        division.append(end);
}

void CLiangLogic::AdjustKuaByPt(const AcGePoint3dArray& division, AcDbObjectId zzId) const
{
    // With fewer than two division points there is no interval to cut, and the loop below would
    // read "span -1"; nothing changes.
    if (division.length() < 2)
        return;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    const int n = zz->GetKuaCount();
    const int m = division.length() - 1;
    // Existing spans are rewritten in place, so whatever the setters below don't touch stays with
    // them; only the difference in number is removed or inserted.
    for (int k = 0; k < std::max(n, m); ++k) {
        if (k < n && k < m) {
            CKvAcLiangKua* kua = zz->GetKua(k);
            kua->SetBeginPoint(division[k]);
            kua->SetEndPoint(division[k + 1]);
            kua->SetBulge(0.0);
        } else if (k >= m) {
            // The index stays at m because each removal moves the next surplus span into that
            // place. With 5 spans and 3 intervals, the passes k = 3 and k = 4 both remove index 3.
            zz->RemoveKuaAt(m);
        } else {
            const CKvAcLiangKua kua(division[k], division[k + 1], 0.0, 0.0);
            zz->InsertKua(-1, &kua);
        }
    }
}

// A span with no closest beam is left out, so the result can be shorter than the span list and its
// indices need not match the span numbers. Callers that need them to match go through
// GetBordersOfEverySpan.
void CLiangLogic::GetBordersFromZZ(AcDbObjectId zzId, CArray<CGeBorder>& borders) const
{
    borders.RemoveAll();
    AcDbObjectIdArray pieces;
    GetLiang(zzId, pieces);
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    for (int k = 0; k < zz->GetKuaCount(); ++k) {
        const CKvAcLiangKua* kua = zz->GetKua(k);
        CGeBorder border(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge());
        AcDbObjectId liangId;
        if (!GetClosestLiang(border.GetPointLCent(), pieces, liangId))
            continue;
        border.SetAttachObj(liangId);
        borders.Add(border);
    }
}

bool CLiangLogic::GetBordersOfEverySpan(AcDbObjectId zzId, CArray<CGeBorder>& borders) const
{
    GetBordersFromZZ(zzId, borders);
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    // Equal counts prove that no span was skipped, so border k belongs to span k. An object
    // without spans also yields false.
    return borders.GetSize() > 0 && borders.GetSize() == zz->GetKuaCount();
}

void CLiangLogic::AdjustKuaBulge(AcDbObjectId zzId)
{
    CArray<CGeBorder> borders;
    if (!GetBordersOfEverySpan(zzId, borders))
        return;
    AcDbObjectIdArray pieces;
    GetLiang(zzId, pieces);
    for (INT_PTR k = 0; k < borders.GetSize(); ++k) {
        AcDbObjectId liangId;
        GetClosestLiang(borders[k].GetPointLCent(), pieces, liangId);
        // Without a valid beam the border keeps the bulge it was read with, so the span is written
        // back unchanged.
        if (!KvFun::ent::IsObjectValid(liangId))
            continue;
        const CGeBorder beam = CGeLineOpr::Instance()->CreateBorder(liangId);
        if (beam.IsArc()) {
            // The span may cover only part of the arc, so the bulge is taken between the span ends
            // projected onto the beam and not copied from it. For example, a quarter circle has a
            // bulge of about 0.414, but half of it only about 0.199.
            const AcGePoint3d a = beam.GetClosestPoint(borders[k].GetPointBegin(), 0);
            const AcGePoint3d b = beam.GetClosestPoint(borders[k].GetPointEnd(), 0);
            borders[k].SetBulge(beam.GetBulgeBetween(a, b));
        } else {
            borders[k].SetBulge(0.0);
        }
    }
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    for (int k = 0; k < zz->GetKuaCount() && k < borders.GetSize(); ++k)
        zz->GetKua(k)->SetBulge(borders[k].GetBulge());
}

// Moves each span's ends onto the beams found near them and takes the width from the beam at the
// far end. All lengths come from the borders read at the start, so moving one span doesn't alter
// the search range of the next. If either end finds no beam, the whole span keeps its ends and
// width.
void CLiangLogic::AdjustKuaByLiang(AcDbObjectId zzId, const AcDbObjectIdArray& pieces) const
{
    CArray<CGeBorder> borders;
    if (!GetBordersOfEverySpan(zzId, borders))
        return;
    const INT_PTR count = borders.GetSize();
    for (INT_PTR k = 0; k < count; ++k) {
        const CGeBorder& border = borders[k];
        const double length = border.GetLength();
        const AcGePoint3d b = border.GetPointBegin(), e = border.GetPointEnd();
        const AcGeVector3d db = border.GetVectorBegin().normal(), de = border.GetVectorEnd().normal();

        // The reach stops at half of this span and half of the neighbour, so that the search can't
        // run into a beam beyond them. For a span of 6000 after one of 1200, it is min(3000, 1000)
        // = 1000, then min(1000, 600) = 600.
        double reach = std::min(length / 2.0, kMaxReach);
        if (k > 0)
            reach = std::min(reach, borders[k - 1].GetLength() / 2.0);
        AcDbObjectId beginBeam;
        if (!GetLiangAtZZPt(b + db * kProbe, 1, pieces, beginBeam, reach, kMaxOvershoot))
            continue;
        const AcGePoint3d newBegin = GetClosestPt(beginBeam, b);

        // The reach is worked out afresh for the far end, where the next span sets the limit and
        // not the previous one.
        reach = std::min(length / 2.0, kMaxReach);
        if (k + 1 < count)
            reach = std::min(reach, borders[k + 1].GetLength() / 2.0);
        AcDbObjectId endBeam;
        if (!GetLiangAtZZPt(e - de * kProbe, 0, pieces, endBeam, reach, kMaxOvershoot))
            continue;
        const AcGePoint3d newEnd = GetClosestPt(endBeam, e);
        double width = 0.0;
        if (!ComAct::GetWidth(endBeam, width))
            width = 0.0;

        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            continue;
        if (CKvAcLiangKua* kua = zz->GetKua(static_cast<int>(k))) {
            kua->SetBeginPoint(newBegin);
            kua->SetEndPoint(newEnd);
            kua->SetWidth(width);
        }
    }
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    // Both ends of a short span may have landed on the same spot, and such spans are dropped.
    // Going backwards keeps the indices still to be visited valid after a removal.
    for (int k = zz->GetKuaCount() - 1; k >= 0; --k) {
        const CKvAcLiangKua* kua = zz->GetKua(k);
        if (kua->GetBeginPoint().distanceTo(kua->GetEndPoint()) < kPointTol)
            zz->RemoveKuaAt(k);
    }
}

// Expects the polyline taken before the cut, which still carries the full course of the run. Each
// span receives the stretch between its two ends.
void CLiangLogic::AdjustKuaPoly(AcDbObjectId zzId, const AcDbPolyline& poly) const
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    for (int k = 0; k < zz->GetKuaCount(); ++k) {
        CKvAcLiangKua* kua = zz->GetKua(k);
        // The ends may lie off the polyline, so they are projected first; the span's own points
        // are the starting values should a projection fail.
        AcGePoint3d from = kua->GetBeginPoint(), to = kua->GetEndPoint();
        poly.getClosestPointTo(kua->GetBeginPoint(), from, false);
        poly.getClosestPointTo(kua->GetEndPoint(), to, false);
        AcDbPolyline part;
        KvPoly::GetSubPoly(poly, from, to, part);
        KvPoly::RemoveVertexNotNeed(part, kPointTol, 3);
        kua->SetPolyKua(part);
    }
}

void CLiangLogic::SortLiangByZZ(AcDbObjectId zzId, CArray<CGeBorder>& borders)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
        SortLiangByZZ(*zz, borders);
}

// Leaves the borders alone unless they run against the spans. Otherwise both the list and each
// border are turned round: 0 to 5, 5 to 9 becomes 9 to 5, 5 to 0. Reversing only the list would
// break the chain from end to begin.
void CLiangLogic::SortLiangByZZ(const CKvAcLiangZZ& zz, CArray<CGeBorder>& borders)
{
    if (!liang_sort::SpansRunAgainst(zz, borders))
        return;
    CArray<CGeBorder> copy;
    copy.Copy(borders);
    borders.RemoveAll();
    for (INT_PTR i = copy.GetSize() - 1; i >= 0; --i) {
        CGeBorder border = copy[i];
        border.Reverse();
        borders.Add(border);
    }
}

// Builds a line from the begin point of each piece plus the end of the last, so the pieces must
// already be in run order and point the same way. Pieces 0 to 4000 and 4000 to 9000 give the
// vertices 0, 4000, 9000; a gap between two pieces is simply bridged.
void CLiangLogic::SortPoint(const AcDbObjectIdArray& pieces, AcGePoint3dArray& pts)
{
    AcDbPolyline line;
    unsigned at = 0;
    AcGePoint3d lastEnd;
    for (int i = 0; i < pieces.length(); ++i) {
        AcGePoint3d begin, end;
        double bulge = 0.0;
        CommonLogic::GetBorderPtsAndBulge(pieces[i], begin, end, bulge);
        line.addVertexAt(at++, AcGePoint2d(begin.x, begin.y), bulge, -1, -1);
        lastEnd = end;
    }
    if (!pieces.isEmpty())
        line.addVertexAt(at, AcGePoint2d(lastEnd.x, lastEnd.y), 0.0, -1, -1);
    AcGePoint3dArray closest;
    for (int i = 0; i < pts.length(); ++i) {
        AcGePoint3d onLine = pts[i];
        line.getClosestPointTo(pts[i], onLine, false);
        // One entry is added per point, even if the projection fails, so that closest and pts keep
        // matching indices.
        closest.append(onLine);
    }
    liang_sort::SortPtsByCurve(closest, line, pts);
}

void CLiangLogic::SortPoint(const AcDbPolyline& poly, AcGePoint3dArray& pts) const
{
    AcArray<double> params;
    for (int i = 0; i < pts.length(); ++i) {
        AcGePoint3d onLine = pts[i];
        poly.getClosestPointTo(pts[i], onLine, false);
        double param = 0.0;
        // A polyline parameter grows along the curve, 1.5 lying within the second segment, so it
        // serves as the sort key. It is defined only for points on the curve, hence the projection
        // before it.
        poly.getParamAtPoint(onLine, param);
        params.append(param);
    }
    liang_sort::SortByDoubles(params, pts);
}

void CLiangLogic::SortLiang(const AcDbPolyline& poly, AcDbObjectIdArray& pieces) const
{
    AcArray<double> params;
    for (int i = 0; i < pieces.length(); ++i) {
        // Middles are used because neighbouring pieces share an end: 0 to 4000 and 4000 to 9000
        // meet at 4000, while their middles, 2000 and 6500, are distinct.
        const AcGePoint3d middle = CGeLineOpr::Instance()->CreateBorder(pieces[i]).GetPointLCent();
        AcGePoint3d onLine = middle;
        poly.getClosestPointTo(middle, onLine, false);
        double param = 0.0;
        poly.getParamAtPoint(onLine, param);
        params.append(param);
    }
    liang_sort::SortByDoubles(params, pieces);
}

void CLiangLogic::SetGroupColorByLayer(const AcDbObjectId id) const
{
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    // Colour index 256 is ByLayer.
    LiangLogicGroup::EditMembers<AcDbEntity>(id, groupId, members,
                                             [](AcDbEntity& ent) { ent.setColorIndex(256, true); });
}

// Returns 1 if the beam closest to the middle of the span has type bit 0x20 or 0x40. A 0 can also
// mean that the index is out of range, no beam was found or an object couldn't be opened.
int CLiangLogic::IsZliangKua(AcDbObjectId zzId, int index) const
{
    AcGePoint3d middle;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        const CKvAcLiangKua* kua = zz->GetKua(index);
        if (!kua)
            return 0;
        middle = kua->GetBorder().GetPointLCent();
    }
    AcDbObjectIdArray pieces;
    GetLiang(zzId, pieces);
    AcDbObjectId liangId;
    if (!GetClosestLiang(middle, pieces, liangId))
        return 0;
    TKvAcDbOpenAcTion<CKvAcLiang> open;
    CKvAcLiang* liang = nullptr;
    if (open.Open(liang, liangId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return (liang->GetLiangType() & (0x20 | 0x40)) ? 1 : 0;
}

namespace {

// The cantilever flags f of the k-th of n spans that fit its place: the first span keeps its
// start's, the last its end's, one between none.
int fittedXT(int f, int k, int n)
{
    // With f = 3 and three spans the results are 1, 0 and 2. A single span would match the first
    // case and lose its end flag, so callers must handle n == 1 beforehand.
    return k == 0 ? (f & ~2) : (k == n - 1 ? (f & ~1) : 0);
}

} // namespace

// The read-only test for what CorrectXT would change: true means that call has nothing to do. A
// single span may overhang at both ends, so it fits with any flags.
bool CLiangLogic::XTFits(const CKvAcLiangZZ& zz)
{
    const int n = zz.GetKuaCount();
    if (n == 1)
        return true;
    for (int k = 0; k < n; ++k) {
        const int f = zz.GetKua(k)->GetXTLX();
        if (fittedXT(f, k, n) != f)
            return false;
    }
    return true;
}

// Opens for read and upgrades to write only at the first span whose flags don't fit, so an object
// that is already right is never opened for write.
void CLiangLogic::CorrectXT(const AcDbObjectId zzId) const
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    const int n = zz->GetKuaCount();
    if (n == 1)
        return;
    bool writable = false;
    for (int k = 0; k < n; ++k) {
        CKvAcLiangKua* kua = zz->GetKua(k);
        const int f = kua->GetXTLX();
        const int fitted = fittedXT(f, k, n);
        if (fitted == f)
            continue;
        if (!writable) {
            if (zz->upgradeOpen() != Acad::eOk)
                return;
            writable = true;
            // The span is fetched again after the upgrade, so that the change goes through a
            // pointer obtained under the write open.
            kua = zz->GetKua(k);
        }
        kua->SetXTLX(fitted);
    }
}

// Reads the current width and height first and passes them back to SetJM, so the size is kept
// while type bit 8 and the left and right overhang marks are taken off. The result is 1 in every
// case and says nothing about success.
int CLiangLogic::RemoveJmInfo(AcDbObjectId liangId)
{
    double width = 0.0, height = 0.0;
    GetWidthAndHeight(liangId, width, height);
    AcDbObjectIdArray ids;
    ids.append(liangId);
    CLiangExport::SetJM(ids, width, height, 0);
    CLiangExport::RemoveLiangType(liangId, 8);
    CLiangExport::UnLeftXT(liangId);
    CLiangExport::UnRightXT(liangId);
    return 1;
}
