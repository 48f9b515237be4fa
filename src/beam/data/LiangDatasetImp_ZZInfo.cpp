// Support ends of every span: the candidate lists of a pass, the ends between two spans, the wall
// piers under a coupling beam, and the values written into the rows and onto the spans.
#include "beam/data/FieldColumn.h"
#include "beam/data/KuaZZHelpers.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/ZZIdLists.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/data/NotationReads.h"
#include "beam/data/RemoveDuplicateIds.h"
#include "beam/data/WallPierBorders.h"
#include "beam/data/WholeCell.h"
#include "beam/logic/LiangLogic.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Passed with __LINE__ when StoreKuaA1A4 opens the support entity, to name the place of the call.
constexpr const wchar_t* kSource = L"LiangDatasetImp_ZZInfo";

// Takes ids by value, so the caller's list keeps its members; GetMidZZInfo relies on this to split
// one candidate list several ways.
AcDbObjectIdArray without(AcDbObjectIdArray ids, const AcDbObjectIdArray& taken)
{
    KvFun::ent::RemoveObjIdArray(ids, taken);
    return ids;
}

// Distance from pt to the farthest hit of the ray along dir; 0 when it meets nothing.
double reach(AcDbObjectId memberId, const AcGePoint3d& pt, const AcGeVector3d& dir)
{
    AcGePoint3d hit;
    return CLiangDatasetImp::GetFarRayHit(memberId, pt, dir, hit) ? pt.distanceTo(hit) : 0.0;
}

} // namespace

int CLiangDatasetImp::GetLiangComType() const
{
    return CSLComponentManager::Instance()->GetComType(m_nComId);
}

// Sorts the related ids into lists by kind, then narrows them for a type 107 beam. Walls and beams
// are not touched by that last step.
void CLiangDatasetImp::MakeZZCandidates(ZZCandidates& lists) const
{
    ClassifyZZCandidates(m_nComId, m_aRelatedIds, lists);
    CLiangLogic::Instance()->TryRemoveGZZhuZZ(m_nComId, lists.columns);
    if (GetLiangComType() != 107)
        return;
    // The merge comes before the rule is read, so 10701 drops the former fifth ids along with the
    // footings. With fifth emptied, such a member is reported as kind 4 and not 5.
    AppendIds(lists.footings, lists.fifth);
    lists.fifth.removeAll();
    CString rule;
    CComponentsContainer::GetComAttribute(m_nComId, L"ldgz", rule);
    // 10701 leaves the columns without footings, 10702 the footings without columns; any other
    // value keeps both.
    if (rule == L"10701")
        lists.footings.removeAll();
    else if (rule == L"10702")
        lists.columns.removeAll();
}

void CLiangDatasetImp::FillKuaZZInfo(AcDbObjectId zzId, int& startKind, int& endKind)
{
    FillKuaZZInfoImp(zzId, startKind, endKind, nullptr, nullptr, nullptr);
}

void CLiangDatasetImp::FillKuaZZInfoEx(AcDbObjectId zzId, int& startKind, int& endKind,
                                       AcDbObjectIdArray& mainLiangIds, AcDbObjectIdArray& zzIds,
                                       AcDbObjectIdArray& liangIds)
{
    FillKuaZZInfoImp(zzId, startKind, endKind, &mainLiangIds, &zzIds, &liangIds);
}

// The three array pointers go together: only zzIds is tested before mainLiangIds and liangIds are
// used, so pass all three or none. startKind is written only if the first span has a supported
// start, endKind only if the last has a supported end; otherwise the caller's values stay.
void CLiangDatasetImp::FillKuaZZInfoImp(AcDbObjectId zzId, int& startKind, int& endKind,
                                        AcDbObjectIdArray* mainLiangIds, AcDbObjectIdArray* zzIds,
                                        AcDbObjectIdArray* liangIds)
{
    if (m_aLiangBorders.IsEmpty() || !m_pDataSet)
        return;
    // The lists are a member that outlives the call, so they are emptied before each pass to keep
    // out ids of an earlier one.
    ZZCandidates& lists = m_zzLists;
    lists.Clear();
    MakeZZCandidates(lists);
    const bool pier = m_nComType == 162;
    CArray<CGeBorder> pieces;
    if (pier) {
        CArray<CGeBorder> walls, openings, merged;
        for (int i = 0; i < lists.walls.length(); ++i)
            walls.Add(GetWallCenterBorder(lists.walls[i]));
        for (int i = 0; i < lists.openings.length(); ++i)
            openings.Add(CGeLineOpr::Instance()->CreateBorder(lists.openings[i]));
        // Walls are merged first and the openings cut out afterwards, so an opening still splits a
        // merged wall into separate piers. The sort matters because GetWallPierZZ takes the first
        // piece that fits.
        MergeParallelBorders(m_aLiangBorders[0], walls, merged);
        SubtractBorders(m_aLiangBorders[0], merged, openings, pieces);
        AreaOpr::SortBorder(pieces, m_aLiangBorders[0], 1);
    }
    const int groups = static_cast<int>(m_aKuaGroups.size());
    // Rows are addressed by span number below, so a table whose row count differs from the spans
    // is left as it is.
    if (m_pDataSet->GetRowCount() != groups)
        return;
    // An end off the wall piers: the line's own end, else one between two spans.
    auto supportAt = [&](int atStart, bool lineEnd, const CGeBorder& border, double& first, double& second,
                         int& kind, AcDbObjectId& id) {
        if (lineEnd)
            GetEndZZInfo(atStart, border, lists, first, second, kind, id);
        else
            GetMidZZInfo(atStart, border, lists, first, second, kind, id);
    };
    for (int g = 0; g < groups; ++g) {
        const KuaBorderGroup& group = *m_aKuaGroups[g];
        const bool firstGroup = g == 0, lastGroup = g == groups - 1;
        // These four are members read back into the row further down. Without the reset, a span
        // whose lookups set nothing would show the figures of the span before it.
        m_dStartExtent = -1.0;
        m_dEndExtent = -1.0;
        m_dStartWidth = 0.0;
        m_dEndWidth = 0.0;
        // 0 means both ends are supported, 1 that the start is free, 2 that the end is free. A
        // free end skips the support search, keeping a null id and kind 0.
        const int t = group.m_nXTLX;
        const CGeBorder firstBorder = group.GetFirstBorder(), lastBorder = GetGroupLastBorder(group);
        double s1 = 0.0, s2 = 0.0, e1 = 0.0, e2 = 0.0;
        int sKind = 0, eKind = 0;
        AcDbObjectId sId, eId;
        if (t == 0 || t == 2) {
            // A pier search that fails has already set the kind to 1 and the figures to 0, so the
            // general lookup must follow it and decide the kind anew.
            const int found = pier && (firstGroup ? GetWallPierZZAtEnd(1, firstBorder, pieces, s1, s2, sKind, sId)
                                                  : GetWallPierZZ(1, firstBorder, pieces, s1, s2, sKind, sId));
            if (!found)
                supportAt(1, firstGroup, firstBorder, s1, s2, sKind, sId);
            if (firstGroup)
                startKind = sKind;
        }
        if (t == 0 || t == 1) {
            const int found = pier && GetWallPierZZ(0, lastBorder, pieces, e1, e2, eKind, eId);
            if (!found)
                supportAt(0, lastGroup, lastBorder, e1, e2, eKind, eId);
            if (lastGroup)
                endKind = eKind;
        }
        // Each span adds its start and only the last adds its end, because neighbours share a
        // support: three spans give four entries. A free end still adds its null id, which keeps
        // the positions in step.
        if (zzIds) {
            zzIds->append(sId);
            if (lastGroup)
                zzIds->append(eId);
            const AcDbObjectIdArray beams = group.GetLiangIds();
            if (!beams.isEmpty()) {
                const AcDbObjectId main = GetKuaMainLiang(group);
                // The first beam stands in when the span has no main one. A span without beams
                // adds nothing, so this list can be shorter than the number of spans.
                mainLiangIds->append(main.isNull() ? beams[0] : main);
                AppendIds(*liangIds, beams);
            }
        }
        // A free end carries nothing of its own: the secondary beam resting on it gives its width.
        if (t == 1)
            s1 = GetCLWidthAtEnd(1, firstBorder);
        if (t == 2)
            e2 = GetCLWidthAtEnd(0, lastBorder);
        // -1 marks an end without a member, be it free or with nothing found.
        const int sComId = sId.isNull() ? -1 : CNotationReads::ComId(sId);
        const int eComId = eId.isNull() ? -1 : CNotationReads::ComId(eId);
        // Both figures of an end are divided by that end's factor, a free end's width included:
        // 250 with a factor of 1.25 becomes 200. This comes before the writing, so row and span
        // get the same figures.
        const double sFactor = GetSlopeFactorAtEnd(firstBorder, 1), eFactor = GetSlopeFactorAtEnd(lastBorder, 0);
        s1 /= sFactor;
        s2 /= sFactor;
        e1 /= eFactor;
        e2 /= eFactor;

        // Row numbers start one above the span index: span 0 goes to row 1. StoreKuaA1A4 takes the
        // index itself.
        const int row = group.m_nKuaIndex + 1;
        using Field = LiangPFKey::Field;
        static FieldColumn a1Col(LiangPFKey::a1), a2Col(LiangPFKey::a2), a3Col(LiangPFKey::a3),
            a4Col(LiangPFKey::a4), zzzTypeCol(Field::zzzType), yzzTypeCol(Field::yzzType),
            zzzcomidCol(Field::zzzcomid), yzzcomidCol(Field::yzzcomid), zzctjlCol(Field::zzctjl),
            yzctjlCol(Field::yzctjl), zzzkCol(Field::zzzk), yzzkCol(Field::yzzk);
        NDataModelDataSet& table = *m_pDataSet;
        // A free end's width is written in brackets.
        auto wholeOrBracketed = [&](int col, double v, bool bracketed) {
            if (bracketed)
                table.SetAsString(col, row, L"(" + kvcommon::SimpleStr(v, 0) + L")");
            else
                SetWholeCell(table, col, row, v);
        };
        // Only a1 and a4 can hold a free end's width, so only they can be bracketed. A width of 0
        // is written as a plain cell.
        wholeOrBracketed(a1Col.Of(table), s1, t == 1 && s1 > 0.0);
        SetWholeCell(table, a2Col.Of(table), row, s2);
        SetWholeCell(table, a3Col.Of(table), row, e1);
        wholeOrBracketed(a4Col.Of(table), e2, t == 2 && e2 > 0.0);
        // A kind is whole: its text with three decimals is its digits alone.
        table.SetAsInteger(zzzTypeCol.Of(table), row, sKind);
        table.SetAsInteger(yzzTypeCol.Of(table), row, eKind);
        table.SetAsInteger(zzzcomidCol.Of(table), row, sComId);
        table.SetAsInteger(yzzcomidCol.Of(table), row, eComId);
        SetWholeCell(table, zzctjlCol.Of(table), row, m_dStartExtent);
        SetWholeCell(table, yzctjlCol.Of(table), row, m_dEndExtent);
        SetWholeCell(table, zzzkCol.Of(table), row, m_dStartWidth);
        SetWholeCell(table, yzzkCol.Of(table), row, m_dEndWidth);
        // The span entity gets the plain numbers; the brackets exist only in the table.
        StoreKuaA1A4(zzId, group.m_nKuaIndex, s1, s2, e1, e2);
    }
    // A beam that runs through several spans was added once for each of them.
    if (liangIds)
        RemoveDuplicateIds(*liangIds);
}

// Ranks the candidates, takes the first that crosses the span's end point, and derives the kind
// from the list it belongs to. first and second keep the caller's values when nothing is found or
// the member is unsuitable, so the caller must set them to 0 beforehand.
int CLiangDatasetImp::GetMidZZInfo(int atStart, const CGeBorder& kuaBorder, const ZZCandidates& lists, double& first,
                                   double& second, int& kind, AcDbObjectId& memberId)
{
    kind = 0;
    const AcGePoint3d pt = atStart ? kuaBorder.GetPointBegin() : kuaBorder.GetPointEnd();
    const AcGeVector3d dir = atStart ? kuaBorder.GetVectorBegin() : kuaBorder.GetVectorEnd();
    // These types are split off to rank behind the others: beams 111 and 102 after the remaining
    // beams, and columns 202 after all beams.
    const AcDbObjectIdArray b111 = lists.OfComType(lists.beams, 111), b102 = lists.OfComType(lists.beams, 102);
    const AcDbObjectIdArray c202 = lists.OfComType(lists.columns, 202);
    const AcDbObjectIdArray otherBeams = without(without(lists.beams, b111), b102);
    const AcDbObjectIdArray otherColumns = without(lists.columns, c202);

    AcDbObjectIdArray priority;
    // The switch only swaps the two top ranks, footings and ordinary columns; the rest of the
    // order is fixed.
    if (m_bOrderSwitch) {
        AppendIds(priority, otherColumns);
        AppendIds(priority, lists.footings);
    } else {
        AppendIds(priority, lists.footings);
        AppendIds(priority, otherColumns);
    }
    for (const AcDbObjectIdArray* l : {&lists.walls, &otherBeams, &b111, &b102, &c202, &lists.fifth, &lists.t501})
        AppendIds(priority, *l);
    // The line's own beams are taken out, or a span could be found resting on itself.
    KvFun::ent::RemoveObjIdArray(priority, m_aLiangIds);

    AcDbObjectId member;
    GetFirstCrossObjAt(pt, kuaBorder, priority, member);
    // The tests run in their own order, not that of the ranking, so a 202 column found late still
    // gives kind 0. Kind 8 means that nothing crosses the point.
    if (member.isNull())
        kind = 8;
    else if (lists.columns.contains(member))
        kind = 0;
    else if (lists.footings.contains(member))
        kind = 4;
    else if (lists.walls.contains(member))
        kind = CommonLogic::IsObjectKindOf(member, CKvAcMKQ::desc()) ? 9 : 2;
    else if (lists.beams.contains(member))
        kind = 3;
    else if (lists.fifth.contains(member))
        kind = 5;
    else if (lists.t501.contains(member))
        kind = 6;

    if (GetLiangComType() == 107 && (kind == 0 || kind == 4)) {
        // A tie beam on a footing measures the footing, and the column standing on it.
        auto measure = [&](const AcDbObjectIdArray& members) {
            // found stays unset unless a member both crosses the point and is suitable, even if an
            // id was filled in.
            EndMeasure m;
            if (GetFirstCrossObjAt(pt, kuaBorder, members, m.id) && SLPubFun::GetGJOpSuitable(m.id)) {
                m.behind = reach(m.id, pt, -dir);
                m.ahead = reach(m.id, pt, dir);
                m.found = true;
            }
            return m;
        };
        const EndMeasure column = measure(lists.columns);
        const EndMeasure footing = measure(lists.footings);
        // If neither measure is taken, the id falls back to the member from the ranked search.
        if (!TakeFootingOrColumn(atStart, footing, column, first, second, kind, memberId))
            memberId = member;
        return 1;
    }
    if (!member.isNull() && SLPubFun::GetGJOpSuitable(member)) {
        // first is measured against the direction of the span and second along it. With 200 of a
        // 600 wide member behind the point, they are 200 and 400.
        first = reach(member, pt, -dir);
        second = reach(member, pt, dir);
    }
    memberId = member;
    return 1;
}

// Looks for the pier piece under one end of a span and returns 1 if there is one, else 0. The
// outputs are reset first, so they are overwritten even when nothing is found.
int CLiangDatasetImp::GetWallPierZZ(int atStart, const CGeBorder& kuaBorder, const CArray<CGeBorder>& pieces,
                                    double& first, double& second, int& kind, AcDbObjectId& memberId)
{
    kind = 1;
    first = 0.0;
    second = 0.0;
    memberId = AcDbObjectId();
    const AcGePoint3d pt = atStart ? kuaBorder.GetPointBegin() : kuaBorder.GetPointEnd();
    const AcGeVector3d dir = atStart ? kuaBorder.GetVectorBegin() : kuaBorder.GetVectorEnd();
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        CGeBorder piece = pieces[i];
        const AcGePoint3d q = piece.GetClosestPoint(pt, 1);
        // Distances run from the piece's beginning, so it must point the same way as the span, or
        // the two sides would swap. piece is a copy, which leaves the shared array unchanged.
        if (piece.GetTanVct(q).dotProduct(dir) < 0.0)
            piece.Reverse();
        if (!piece.IsPtOn(q, 1e-6))
            continue;
        const AcGePoint3d other = atStart ? kuaBorder.GetPointEnd() : kuaBorder.GetPointBegin();
        const double length = piece.GetLength();
        // Position of the span's other end as a fraction of the piece. A piece without length gets
        // -1 and so counts as not reaching it.
        const double param = length > 0.0 ? piece.GetDistAtExtend(other) / length : -1.0;
        const double toQ = piece.GetDistAtPoint(q);
        // If the other end lies off the piece, both sides are given: length 1000, near end at 400,
        // other at 2400 gives 2.4, so 400 and 600. With the other at 900 the piece runs under the
        // whole span, and a start gets 400 and 0, only the part outside the span.
        if (param < 0.0 || param > 1.0) {
            first = toQ;
            second = length - toQ;
        } else if (atStart) {
            first = toQ;
        } else {
            second = length - toQ;
        }
        memberId = piece.GetAttachObj();
        return 1;
    }
    return 0;
}

int CLiangDatasetImp::GetWallPierZZAtEnd(int atStart, const CGeBorder& kuaBorder, const CArray<CGeBorder>& pieces,
                                         double& first, double& second, int& kind, AcDbObjectId& memberId)
{
    return GetWallPierZZ(atStart, kuaBorder, pieces, first, second, kind, memberId);
}

// Opens the entity for reading and upgrades to writing only when a value differs, so an unchanged
// span does not modify the drawing. The result is 1 on every path and does not tell whether
// anything was stored.
int CLiangDatasetImp::StoreKuaA1A4(AcDbObjectId zzId, int kuaIndex, double a1, double a2, double a3, double a4)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 1;
    const CKvAcLiangKua* kua = zz->GetKua(kuaIndex);
    if (!kua)
        return 1;
    if (kvcommon::CompareDbl(kua->GetA1(), a1) == 0 && kvcommon::CompareDbl(kua->GetA2(), a2) == 0 &&
        kvcommon::CompareDbl(kua->GetA3(), a3) == 0 && kvcommon::CompareDbl(kua->GetA4(), a4) == 0)
        return 1;
    if (zz->upgradeOpen() != Acad::eOk)
        return 1;
    zz->Invalidate();
    // Fetched again because the pointer used for comparing is const.
    CKvAcLiangKua* writable = zz->GetKua(kuaIndex);
    writable->SetA1(a1);
    writable->SetA2(a2);
    writable->SetA3(a3);
    writable->SetA4(a4);
    return 1;
}
