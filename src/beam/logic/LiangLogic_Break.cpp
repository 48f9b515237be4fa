// Breaking a beam line at the ends of one span, so that a change of the span's physical form acts
// on the beams under that span only.
#include <cmath>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaRead.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";
// A span end this near a beam's end does not break the beam.
constexpr double kBreakNearEnd = 100.0;
// A span end this near a beam joint starts or ends at the joint.
constexpr double kJointTol = 1.0;

double chordOf(const AcGePoint3d& begin, const AcGePoint3d& end)
{
    return std::hypot(end.x - begin.x, end.y - begin.y);
}

void replaceByPieces(AcDbObjectIdArray& beams, AcDbObjectId broken, const AcDbObjectIdArray& pieces)
{
    for (int i = beams.length() - 1; i >= 0; --i)
        if (beams[i] == broken)
            beams.removeAt(i);
    beams.append(pieces);
}

} // namespace

int CLiangLogic::BreakLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& toCombine, AcDbObjectIdArray& inKua)
{
    return BreakLiangOnKua(zzId, kua, toCombine, inKua, nullptr);
}

int CLiangLogic::BreakLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& toCombine, AcDbObjectIdArray& inKua,
                                 const KnownBeams* known, bool* flat)
{
    LiangLogicKua::KuaLine line;
    if (!LiangLogicKua::ReadKuaLine(zzId, kua, line))
        return 0;
    const AcGePoint3d p1 = line.begin, p2 = line.end;
    AcDbObjectIdArray read;
    if (!known && !GetLiang(zzId, read))
        return 0;
    const AcDbObjectIdArray& beams = known ? known->ids : read;
    // Borders known for each beam come with their flatness: a flat line is not read again.
    const bool bordersKnown = known && static_cast<int>(known->axes.size()) == beams.length();
    const bool sloped = bordersKnown && known->flat ? false : CLiangExport::HaveZLiang(beams) != 0;
    if (flat)
        *flat = !sloped;
    if (sloped) {
        toCombine = beams;
        return BreakZLiangOnKua(zzId, kua, toCombine, inKua);
    }

    // The span's middle, as GetKuaLCent reads it: the span is as read above.
    const AcGePoint3d c = CGeBorder(line.begin, line.end, line.bulge).GetPointLCent();
    AcDbObjectId beamId;
    CGeBorder border;
    if (bordersKnown) {
        const int closest = ClosestBorder(c, known->axes);
        if (closest < 0)
            return 0;
        beamId = beams[closest];
        border = known->axes[static_cast<std::size_t>(closest)];
    } else if (!GetClosestLiang(c, beams, beamId, border)) {
        return 0;
    }

    AcGePoint3dArray cuts;
    for (const AcGePoint3d& p : {p1, p2}) {
        const AcGePoint3d onBeam = border.GetClosestPoint(p, 1);
        if (onBeam.distanceTo(border.GetPointBegin()) > kBreakNearEnd &&
            onBeam.distanceTo(border.GetPointEnd()) > kBreakNearEnd)
            cuts.append(onBeam);
    }
    AcDbObjectIdArray pieces;
    std::vector<CGeBorder>& pieceAxes = m_refill->brokenAxes;
    if (!cuts.isEmpty() && CLiangExport::BreakLiang(beamId, cuts, pieces, pieceAxes) && !pieces.isEmpty()) {
        for (int i = 0; i < beams.length(); ++i)
            if (beams[i] != beamId)
                toCombine.append(beams[i]);
        toCombine.append(pieces);
        // The pieces as the break left them, as their outline borders give them: none is read.
        const int piece = ClosestBorder(c, pieceAxes);
        if (piece < 0)
            return 0;
        inKua.append(pieces[piece]);
        // The beam model keeps the broken beam's id for its first piece, which stays grouped. The
        // break only adds pieces to the beam's groups: its beam group is found after it as before.
        if (!pieces.contains(beamId)) {
            AcDbObjectId group;
            AcDbObjectIdArray members;
            CLiangGroup::Instance()->GetGroup(beamId, group, members);
            if (GroupFun::IsGroupId(group))
                GroupFun::RemoveEntGroup(beamId, group);
        }
        AdjustJiaYeInfo(pieces);
    } else {
        inKua.append(beamId);
        toCombine.append(beams);
    }
    return 1;
}

void CLiangLogic::GetKuaPoints(AcDbObjectId zzId, int kua, AcGePoint3d& begin, AcGePoint3d& end)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    if (const CKvAcLiangKua* span = zz->GetKua(kua)) {
        begin = span->GetBeginPoint();
        end = span->GetEndPoint();
    }
}

int CLiangLogic::FindKuaPos(CArray<CGeBorder>& sorted, AcDbObjectId zzId, int kua, int& startBeam, int& endBeam,
                            int& startCut, int& endCut)
{
    double before = 0.0, spanEnd = 0.0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        if (kua < 0 || kua >= zz->GetKuaCount())
            return 0;
        for (int k = 0; k < kua; ++k)
            before += chordOf(zz->GetKua(k)->GetBeginPoint(), zz->GetKua(k)->GetEndPoint());
        spanEnd = before + chordOf(zz->GetKua(kua)->GetBeginPoint(), zz->GetKua(kua)->GetEndPoint());
    }

    const int count = static_cast<int>(sorted.GetSize());
    int next = 0;
    double sum = 0.0;
    // Adds the next beam's chord; false when no beam is left or it cannot be opened.
    auto addNext = [&]() {
        if (next >= count)
            return false;
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, sorted[next].GetAttachObj(), AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return false;
        sum += chordOf(sorted[next].GetPointBegin(), sorted[next].GetPointEnd());
        ++next;
        return true;
    };
    // A sum within the joint tolerance of a span end has reached it: the walk must not go on to
    // the next beam and count the span as starting a hair inside it.
    auto endAt = [&](double at) {
        if (std::abs(sum - at) <= kJointTol) {
            endBeam = next - 1;
            endCut = 0;
        } else if (sum > at) {
            endBeam = next - 1;
            endCut = 1;
        }
    };

    startBeam = 0;
    startCut = 0;
    while (kvcommon::CompareDbl(sum, before, kJointTol) < 0) {
        if (!addNext())
            return 0;
        if (std::abs(sum - before) <= kJointTol) {
            startBeam = next;
            startCut = 0;
        } else if (sum > before) {
            startBeam = next - 1;
            startCut = 1;
        }
        if (startBeam >= count)
            return 0;
    }
    endAt(spanEnd);
    while (kvcommon::CompareDbl(sum, spanEnd, kJointTol) < 0) {
        if (!addNext())
            return 0;
        endAt(spanEnd);
    }
    return 1;
}

int CLiangLogic::BreakZLiangOnKua(AcDbObjectId zzId, int kua, AcDbObjectIdArray& beams, AcDbObjectIdArray& inKua)
{
    inKua.removeAll();
    CArray<CGeBorder> sorted;
    SortLiang(beams, sorted);
    int startBeam = 0, endBeam = 0, startCut = 0, endCut = 0;
    if (!FindKuaPos(sorted, zzId, kua, startBeam, endBeam, startCut, endCut))
        return 0;
    AcGePoint3d p1, p2;
    GetKuaPoints(zzId, kua, p1, p2);
    if (endBeam < startBeam)
        return 0;
    for (int i = startBeam + 1; i < endBeam; ++i)
        inKua.append(sorted[i].GetAttachObj());

    const AcDbObjectId first = sorted[startBeam].GetAttachObj();
    const AcDbObjectId last = sorted[endBeam].GetAttachObj();
    AcDbObjectIdArray pieces;
    AcDbObjectId piece;
    if (startBeam == endBeam && startCut && endCut) {
        if (!BreakKuaBoth(first, p1, p2, pieces, piece))
            return 0;
        replaceByPieces(beams, first, pieces);
        inKua.append(piece);
        return 1;
    }
    if (startCut) {
        if (!BreakKuaLeft(first, p1, pieces, piece))
            return 0;
        replaceByPieces(beams, first, pieces);
        inKua.append(piece);
    } else if (!(startBeam == endBeam && endCut)) {
        inKua.append(first);
    }
    if (endCut) {
        if (!BreakKuaRight(last, p2, pieces, piece))
            return 0;
        replaceByPieces(beams, last, pieces);
        inKua.append(piece);
    } else if (endBeam != startBeam) {
        inKua.append(last);
    }
    return 1;
}
