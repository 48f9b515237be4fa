// The supports at the start of the first span and at the end of the last: the passes over the
// members at the end point, in their order, each later one asked only while none has been found.
#include <algorithm>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/ZZIdLists.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"

namespace {

AcDbObjectIdArray near(const AcGePoint3d& pt, const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray out;
    // An end often has no member of a kind: nothing is asked of the index for none.
    if (!ids.isEmpty())
        SLPubFun::GetObjInByPoint(pt, 5.0, ids, out);
    return out;
}

CGjOp* opOf(int key)
{
    CGjOp* op = nullptr;
    CRegistOpSingle::GetMe(key, op);
    return op;
}

// The dimensions behind and ahead of pt from the member's outline crossings along dir.
bool boundSpan(AcDbObjectId id, AcGePoint3d pt, AcGeVector3d dir, double& behind, double& ahead)
{
    const AcGePoint3d at = pt;
    AcGePoint3d b, a;
    if (!CLiangDatasetImp::GetBoundSpanAtPoint(pt, dir, id, b, a))
        return false;
    behind = at.distanceTo(b);
    ahead = at.distanceTo(a);
    return true;
}

bool lineSpan(AcDbObjectId id, CGjOp* op, AcGePoint3d pt, AcGeVector3d dir, double& behind, double& ahead,
              double* apart = nullptr)
{
    const AcGePoint3d at = pt;
    AcGePoint3d b, a;
    if (!CLiangDatasetImp::GetOneLineSpanAtPoint(pt, dir, op, id, b, a))
        return false;
    behind = at.distanceTo(b);
    ahead = at.distanceTo(a);
    if (apart)
        *apart = b.distanceTo(a);
    return true;
}

} // namespace

int CLiangDatasetImp::GetEndZZInfo(int atStart, const CGeBorder& kuaBorder, const ZZCandidates& lists, double& first,
                                   double& second, int& kind, AcDbObjectId& memberId)
{
    kind = 0;
    if (kuaBorder.GetPointBegin().distanceTo(kuaBorder.GetPointEnd()) < 1.0)
        return 0;
    const AcGePoint3d pt = atStart ? kuaBorder.GetPointBegin() : kuaBorder.GetPointEnd();
    const AcGeVector3d dir = atStart ? kuaBorder.GetVectorBegin() : kuaBorder.GetVectorEnd();
    const AcGePoint3d other = atStart ? kuaBorder.GetPointEnd() : kuaBorder.GetPointBegin();
    const double length = kuaBorder.GetLength();

    // The members at the end point of the later passes are looked for only when a pass that
    // needs them runs, that is while no support has been found.
    const AcDbObjectIdArray walls = near(pt, lists.walls);
    // The columns near the end point, those of type 202 apart, made for the first pass that needs
    // them: a line's end held by its column needs neither list.
    AcDbObjectIdArray columns, c202;
    bool columnsMade = false;
    auto nearColumns = [&] {
        if (columnsMade)
            return;
        columnsMade = true;
        columns = near(pt, lists.columns);
        c202 = lists.OfComType(columns, 202);
        KvFun::ent::RemoveObjIdArray(columns, c202);
    };

    int found = 0;
    AcDbObjectId member;
    auto take = [&](AcDbObjectId id, int k, double behind, double ahead) {
        member = id;
        kind = k;
        first = behind;
        second = ahead;
        found = 1;
    };

    // 1. Columns and footings.
    if (GetLiangComType() == 107) {
        nearColumns();
        GetJCLLZZInfo(atStart, found, kuaBorder, pt, dir, columns, lists.footings, first, second, kind, member);
    } else if (lists.footings.isEmpty() && lists.fifth.isEmpty()) {
        // Most ends have neither footings nor fifth members: the first column holding the point.
        const AcDbObjectId column = GetFirstColumnAt(pt, lists);
        if (column.isNull()) {
            kind = 8;
        } else {
            double behind = 0.0, ahead = 0.0;
            boundSpan(column, pt, dir, behind, ahead);
            take(column, 0, behind, ahead);
        }
    } else {
        nearColumns();
        AcDbObjectIdArray ordered;
        AppendIds(ordered, m_bOrderSwitch ? columns : lists.footings);
        AppendIds(ordered, m_bOrderSwitch ? lists.footings : columns);
        AppendIds(ordered, lists.fifth);
        AcDbObjectIdArray at;
        if (ordered.isEmpty() || !GetObjsAtPoint(kuaBorder, ordered, pt, at)) {
            kind = 8;
        } else {
            double behind = 0.0, ahead = 0.0;
            boundSpan(at[0], pt, dir, behind, ahead);
            take(at[0], lists.footings.contains(at[0]) ? 4 : lists.fifth.contains(at[0]) ? 5 : 0, behind, ahead);
        }
    }
    // 2. A door-frame wall there is the support whatever was found, but lets later passes look on.
    const AcDbObjectIdArray frames = lists.OfComType(walls, 317);
    AcDbObjectIdArray framesAt;
    if (!frames.isEmpty() && GetObjsAtPoint(kuaBorder, frames, pt, framesAt)) {
        double behind = 0.0, ahead = 0.0;
        boundSpan(framesAt[0], pt, dir, behind, ahead);
        if (atStart && ahead > length)
            ahead = 0.0;
        if (!atStart && behind > length)
            behind = 0.0;
        member = framesAt[0];
        kind = 9;
        first = behind;
        second = ahead;
    }
    // What an end found is written back, its dimensions at most 9999.
    auto done = [&] {
        if (found) {
            first = std::min(first, 9999.0);
            second = std::min(second, 9999.0);
        }
        memberId = member;
        return found;
    };
    // The passes below run only while nothing is found: most ends have their column by now, and
    // their lists are not made for them.
    if (found)
        return done();
    // 3. The other walls, along and across the span.
    AcDbObjectIdArray parallelWalls, crossWalls;
    {
        AcDbObjectIdArray otherWalls = walls;
        KvFun::ent::RemoveObjIdArray(otherWalls, frames);
        SplitByParallel(kuaBorder, pt, otherWalls, parallelWalls, crossWalls);
    }
    // Each later pass's operation is looked up only while nothing is found.
    CGjOp* wallOp = opOf(CRegistOpSingle::EOp_Qiang);
    // Passes 4 and 11: a member along the span, the first one that reaches more than 1 there.
    auto along = [&](const AcDbObjectIdArray& candidates, CGjOp* op, int k, bool wall) {
        AcDbObjectIdArray at;
        if (!GetWallsAtPoint(kuaBorder, op, candidates, pt, at))
            return;
        SortByMidPoint(atStart ? dir : -dir, at);
        for (int i = 0; i < at.length(); ++i) {
            double behind = 0.0, ahead = 0.0, apart = 0.0;
            if (!lineSpan(at[i], op, pt, dir, behind, ahead, &apart) || apart <= 1.0)
                continue;
            take(at[i], k, behind, ahead);
            if (wall && IsOutsideKua(pt, other, at[i]))
                ExtendByCrossWall(atStart, kuaBorder, pt, dir, wallOp, crossWalls, first, second);
            // A member reaching to within 100 of the span's far end is no end support there.
            double& inner = atStart ? second : first;
            if (length <= inner + 100.0) {
                inner = 0.0;
                if (wall)
                    found = 0;
            }
            return;
        }
    };
    // Passes 5, 7, 9 and 12: the first member across the span at the end point.
    auto across = [&](const AcDbObjectIdArray& candidates, CGjOp* op, int k) {
        AcDbObjectIdArray at;
        if (!GetWallsAtPoint(kuaBorder, op, candidates, pt, at))
            return;
        double behind = 0.0, ahead = 0.0;
        lineSpan(at[0], op, pt, dir, behind, ahead);
        take(at[0], k, behind, ahead);
    };
    along(parallelWalls, wallOp, 1, true);
    if (!found)
        across(crossWalls, wallOp, 2);
    // 6. The beams across the span, secondary beams apart.
    AcDbObjectIdArray parallelBeams, crossBeams, crossSecondary;
    if (!found) {
        AcDbObjectIdArray beams = near(pt, lists.beams);
        // Coupling and secondary beams come after the others.
        const AcDbObjectIdArray b111 = lists.OfComType(beams, 111), b102 = lists.OfComType(beams, 102);
        KvFun::ent::RemoveObjIdArray(beams, b111);
        KvFun::ent::RemoveObjIdArray(beams, b102);
        AppendIds(beams, b111);
        AppendIds(beams, b102);
        SplitByParallel(kuaBorder, pt, beams, parallelBeams, crossBeams);
        crossSecondary = lists.OfComType(crossBeams, 102);
        KvFun::ent::RemoveObjIdArray(crossBeams, crossSecondary);
    }
    CGjOp* beamOp = found ? nullptr : opOf(CRegistOpSingle::EOp_Liang);
    if (!found)
        across(crossBeams, beamOp, 3);
    AcDbObjectIdArray c202At;
    if (!found)
        nearColumns();
    if (!found && GetObjsAtPoint(kuaBorder, c202, pt, c202At)) {
        double behind = 0.0, ahead = 0.0;
        boundSpan(c202At[0], pt, dir, behind, ahead);
        take(c202At[0], 0, behind, ahead);
    }
    if (!found)
        across(crossSecondary, beamOp, 3);
    // 10. The members of type 501, outlined by their own operation.
    AcDbObjectIdArray parallel501, cross501;
    if (!found)
        SplitByParallel(kuaBorder, pt, near(pt, lists.t501), parallel501, cross501);
    CGjOp* op501 = found ? nullptr : opOf(CRegistOpSingle::EOp_ZZ3);
    if (!found)
        along(parallel501, op501, 7, false);
    if (!found)
        across(cross501, op501, 6);
    return done();
}

void CLiangDatasetImp::GetJCLLZZInfo(int atStart, int& found, const CGeBorder& kuaBorder, const AcGePoint3d& pt,
                                     const AcGeVector3d& dir, const AcDbObjectIdArray& columns,
                                     const AcDbObjectIdArray& footings, double& first, double& second, int& kind,
                                     AcDbObjectId& memberId)
{
    kind = 0;
    auto measure = [&](const AcDbObjectIdArray& members) {
        EndMeasure m;
        AcDbObjectIdArray at;
        m.found = GetObjsAtPoint(kuaBorder, members, pt, at) && boundSpan(at[0], pt, dir, m.behind, m.ahead);
        if (m.found)
            m.id = at[0];
        return m;
    };
    const EndMeasure column = measure(columns);
    const EndMeasure footing = measure(footings);
    if (column.found || footing.found)
        found = 1;
    if (!TakeFootingOrColumn(atStart, footing, column, first, second, kind, memberId))
        kind = 8;
}

bool CLiangDatasetImp::TakeFootingOrColumn(int atStart, const EndMeasure& footing, const EndMeasure& column,
                                           double& first, double& second, int& kind, AcDbObjectId& memberId)
{
    if (footing.found) {
        first = footing.behind;
        second = footing.ahead;
        kind = 4;
        memberId = footing.id;
        if (column.found) {
            (atStart ? m_dStartExtent : m_dEndExtent) = atStart ? column.ahead : column.behind;
            (atStart ? m_dStartWidth : m_dEndWidth) = column.behind + column.ahead;
        }
        return true;
    }
    if (column.found) {
        first = column.behind;
        second = column.ahead;
        kind = 0;
        memberId = column.id;
        return true;
    }
    return false;
}

bool CLiangDatasetImp::IsOutsideKua(const AcGePoint3d& pt, const AcGePoint3d& other, AcDbObjectId memberId)
{
    const CGeBorder border = CNotationReads::Line(memberId);
    double d = 0.0;
    if (border.GetPointBegin().distanceTo(pt) <= 1.0)
        d = border.GetPointEnd().distanceTo(other);
    else if (border.GetPointEnd().distanceTo(pt) <= 1.0)
        d = border.GetPointBegin().distanceTo(other);
    else
        return false;
    return d > border.GetLength();
}

void CLiangDatasetImp::ExtendByCrossWall(int atStart, const CGeBorder& kuaBorder, const AcGePoint3d& pt,
                                         const AcGeVector3d& dir, CGjOp* wallOp, const AcDbObjectIdArray& crossWalls,
                                         double& first, double& second)
{
    AcDbObjectIdArray at;
    if (!GetWallsAtPoint(kuaBorder, wallOp, crossWalls, pt, at))
        return;
    double behind = 0.0, ahead = 0.0;
    if (!lineSpan(at[0], wallOp, pt, dir, behind, ahead))
        return;
    if (atStart)
        second = std::max(second, ahead);
    else
        first = std::max(first, behind);
}
