// Breaking one sloped beam where a span begins or ends, and joining sloped span beams again with
// neighbours that continue them.
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "cad/AcDbHostApplicationServices.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/CString.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic";

AcDbDatabase* currentDb()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// Returns 1 only when a group was made. An empty list, or a beam from which no name can be
// derived, gives 0 and creates nothing.
int groupAgain(const AcDbObjectIdArray& ids, AcDbObjectId nameFrom)
{
    CString name;
    AcDbObjectId group;
    if (ids.isEmpty() || !CLiangExport::CreateGroupName(currentDb(), nameFrom, name))
        return 0;
    return GroupFun::createGroup(ids, name, group) == Acad::eOk;
}

// Position of the border attached to the id, or -1 when none is; CombineZLiang takes -1 to mean
// that the span's end beam is not in the line.
int indexOf(const CArray<CGeBorder>& borders, AcDbObjectId id)
{
    for (INT_PTR i = 0; i < borders.GetSize(); ++i)
        if (borders[i].GetAttachObj() == id)
            return static_cast<int>(i);
    return -1;
}

// Runs backwards so that a removal does not shift entries still to be visited; every occurrence
// goes.
void removeId(AcDbObjectIdArray& ids, AcDbObjectId id)
{
    for (int i = ids.length() - 1; i >= 0; --i)
        if (ids[i] == id)
            ids.removeAt(i);
}

// Replacing two joined beams by one id leaves that id in the list twice, so duplicates are dropped
// at the end.
void replaceId(AcDbObjectIdArray& ids, AcDbObjectId from, AcDbObjectId to)
{
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i] == from)
            ids[i] = to;
    KvFun::ent::RemoveSameObjs(ids);
}

// All three tests must agree: LiangSameJM and LiangSameAngle hold for the pair, and LiangZDian
// does not.
int canJoin(AcDbObjectId a, AcDbObjectId b)
{
    return CLiangExport::LiangSameJM(a, b) && CLiangExport::LiangSameAngle(a, b) && !CLiangExport::LiangZDian(a, b);
}

} // namespace

// The one procedure of BreakKuaBoth, BreakKuaLeft and BreakKuaRight: the beam's group is taken
// apart, the beam is broken at the points, the pieces get their elevations along the slope and
// are grouped again with the members kept. which: 0 both, 1 left, 2 right.
static int breakSlopedPiece(CLiangLogic& logic, AcDbObjectId liangId, const AcGePoint3dArray& pts, int which,
                            AcDbObjectIdArray& pieces, AcDbObjectId& inKua)
{
    pieces.removeAll();
    AcDbObjectId group;
    AcDbObjectIdArray kept;
    if (CLiangGroup::Instance()->GetGroup(liangId, group, kept))
        GroupFun::RemoveGroup(group, 0);
    // Declared ahead of the lambda, which captures it by reference and so sees whatever pieces a
    // later step has put in it.
    AcDbObjectIdArray broken;
    // A failed break leaves the beam (and any pieces made) grouped with what it was grouped with.
    auto fail = [&]() {
        AcDbObjectIdArray ids = kept;
        for (int i = 0; i < broken.length(); ++i)
            if (!kept.contains(broken[i]))
                ids.append(broken[i]);
        // A beam that stood in no group is not given one by a failed break.
        if (!ids.isEmpty() && !group.isNull())
            groupAgain(ids, liangId);
        return 0;
    };

    // Flags, start point, length and elevations are all read before the break, since they describe
    // the whole beam and the pieces' values are worked out from them.
    const int startFlag = CLiangExport::IsLZLiang(liangId);
    const int endFlag = CLiangExport::IsRZLiang(liangId);
    AcGePoint3d s;
    {
        TKvAcDbOpenAcTion<CKvAcLiang> open;
        CKvAcLiang* liang = nullptr;
        if (open.Open(liang, liangId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return fail();
        s = liang->GetBorder().GetPointBegin();
    }
    s.z = 0.0;
    const double length = CLiangExport::GetLiangLength(liangId);
    double e0 = 0.0, e1 = 0.0;
    CLiangExport::GetBG(liangId, e0, e1);
    std::vector<double> bgAt;
    // Linear along the slope: with elevations 0 and 600 over a length of 6000, a cut 2000 from the
    // start gets 200. A beam without length gets its start elevation, which avoids dividing by
    // zero.
    for (int i = 0; i < pts.length(); ++i)
        bgAt.push_back(length > 0.0 ? e0 + (e1 - e0) * s.distanceTo(pts[i]) / length : e0);

    // Each point must yield one more piece; with any other count the elevations in bgAt would not
    // match the pieces.
    if (!CLiangExport::BreakLiang(liangId, pts, broken) || broken.length() != pts.length() + 1)
        return fail();
    CArray<CGeBorder> sorted;
    logic.SortLiang(broken, sorted);
    int turned = 0;
    if (sorted.GetSize() != broken.length() || !CLiangExport::MatchBorder2Liang(sorted, turned))
        return fail();

    // Along the line the pieces run from the beam's end when they had to be turned: its end
    // elevation and end flag then stand at the line's start.
    const double lineStartBG = turned ? e1 : e0, lineEndBG = turned ? e0 : e1;
    const int lineStartFlag = turned ? endFlag : startFlag, lineEndFlag = turned ? startFlag : endFlag;
    const int n = static_cast<int>(sorted.GetSize());
    for (int k = 0; k < n; ++k) {
        // Neighbouring pieces share the elevation at their cut. For one cut at 200 on a beam from
        // 0 to 600, the pieces run 0 to 200 and 200 to 600, or, when turned, 600 to 200 and 200 to
        // 0. Only the two outer ends keep the beam's flags; ends at a cut get 0.
        const double from = k == 0 ? lineStartBG : bgAt[static_cast<std::size_t>(k - 1)];
        const double to = k == n - 1 ? lineEndBG : bgAt[static_cast<std::size_t>(k)];
        CLiangExport::SetZLiang(sorted[k].GetAttachObj(), from, to, k == 0 ? lineStartFlag : 0,
                                k == n - 1 ? lineEndFlag : 0);
    }

    AcDbObjectIdArray members = kept;
    // The beam's own id goes first, so that it is not listed twice if a piece has kept it.
    removeId(members, liangId);
    members.append(broken);
    groupAgain(members, broken.first());
    pieces = broken;
    // With two cuts the span is the middle of three pieces, whichever way the line runs. With one
    // cut the choice indexes the unsorted pieces, so a turned line swaps the two.
    if (which == 0)
        inKua = sorted[1].GetAttachObj();
    else if (which == 1)
        inKua = broken[turned ? 0 : 1];
    else
        inKua = broken[turned ? 1 : 0];
    return 1;
}

// Both span ends lie inside this beam: it becomes three pieces, and inKua receives the middle one.
int CLiangLogic::BreakKuaBoth(AcDbObjectId liangId, AcGePoint3d p1, AcGePoint3d p2, AcDbObjectIdArray& pieces,
                              AcDbObjectId& inKua)
{
    AcGePoint3dArray pts;
    pts.append(p1);
    pts.append(p2);
    return breakSlopedPiece(*this, liangId, pts, 0, pieces, inKua);
}

// The span begins inside this beam, so inKua receives the piece beyond the cut along the line.
int CLiangLogic::BreakKuaLeft(AcDbObjectId liangId, AcGePoint3d pt, AcDbObjectIdArray& pieces, AcDbObjectId& inKua)
{
    AcGePoint3dArray pts;
    pts.append(pt);
    return breakSlopedPiece(*this, liangId, pts, 1, pieces, inKua);
}

// The span ends inside this beam, so inKua receives the piece before the cut along the line.
int CLiangLogic::BreakKuaRight(AcDbObjectId liangId, AcGePoint3d pt, AcDbObjectIdArray& pieces, AcDbObjectId& inKua)
{
    AcGePoint3dArray pts;
    pts.append(pt);
    return breakSlopedPiece(*this, liangId, pts, 2, pieces, inKua);
}

// Joins the span's first and last beams with the beams just outside the span, where canJoin allows
// it, and updates both lists in place. Returns 0 when a line cannot be ordered or the span's ends
// are not found in it; having nothing to join still returns 1.
int CLiangLogic::CombineZLiang(AcDbObjectId memberId, AcDbObjectIdArray& all, AcDbObjectIdArray& inKua)
{
    CArray<CGeBorder> sortedAll, sortedSpan;
    int flag = 0;
    SortLiang(all, sortedAll);
    if (!CLiangExport::MatchBorder2Liang(sortedAll, flag))
        return 0;
    SortLiang(inKua, sortedSpan);
    if (!CLiangExport::MatchBorder2Liang(sortedSpan, flag) || sortedSpan.IsEmpty())
        return 0;
    const AcDbObjectId first = sortedSpan[0].GetAttachObj();
    AcDbObjectId last = sortedSpan[sortedSpan.GetSize() - 1].GetAttachObj();
    const int i = indexOf(sortedAll, first), j = indexOf(sortedAll, last);
    const int n = static_cast<int>(sortedAll.GetSize());
    if (i < 0 || j < 0)
        return 0;
    // The span covers the whole line, so there is no neighbour outside it.
    if (i == 0 && j == n - 1)
        return 1;
    const AcDbObjectId prev = i > 0 ? sortedAll[i - 1].GetAttachObj() : AcDbObjectId();
    const AcDbObjectId next = j < n - 1 ? sortedAll[j + 1].GetAttachObj() : AcDbObjectId();
    // The index test comes first, so canJoin is not asked about the null id that stands for a
    // missing neighbour.
    const bool joinStart = i > 0 && canJoin(prev, first);
    const bool joinEnd = j < n - 1 && canJoin(last, next);
    if (!joinStart && !joinEnd)
        return 1;

    AcDbObjectId group;
    AcDbObjectIdArray members;
    if (CLiangGroup::Instance()->GetGroup(memberId, group, members))
        GroupFun::RemoveGroup(group, 0);
    else
        members.removeAll();
    // Must be taken before the joins: they append to members, which would then look like a former
    // group.
    const bool hadGroup = !members.isEmpty();
    AcDbObjectIdArray joinedIds;

    // Joins a (before) and b (after) into one sloped beam from a's start to b's end. The beam
    // model keeps a's id for the joined beam; only what it absorbed goes.
    auto join = [&](AcDbObjectId a, AcDbObjectId b) {
        const int startFlag = CLiangExport::IsLZLiang(a), endFlag = CLiangExport::IsRZLiang(b);
        // Only the outer elevations survive: a from 0 to 200 and b from 200 to 600 give a joined
        // beam from 0 to 600. The elevations where they meet are discarded.
        double startBG = 0.0, unused = 0.0, endBG = 0.0;
        CLiangExport::GetBG(a, startBG, unused);
        CLiangExport::GetBG(b, unused, endBG);
        AcDbObjectId joined;
        // On failure the null id is returned before members or either list is touched.
        if (!CLiangExport::JoinLiang(a, b, 3, joined))
            return AcDbObjectId();
        CLiangExport::SetZLiang(joined, startBG, endBG, startFlag, endFlag);
        removeId(members, a);
        removeId(members, b);
        members.append(joined);
        joinedIds.append(joined);
        for (AcDbObjectId gone : {a, b})
            if (gone != joined)
                KvFun::ent::Erase(gone, true);
        for (AcDbObjectId gone : {a, b}) {
            replaceId(all, gone, joined);
            replaceId(inKua, gone, joined);
        }
        return joined;
    };
    if (joinStart) {
        const AcDbObjectId joined = join(prev, first);
        // A span of a single beam may be joined at both sides. For A, S, B the first join absorbs
        // S into A, so the second must join A with B, not the erased S.
        if (!joined.isNull() && first == last)
            last = joined;
    }
    if (joinEnd)
        join(last, next);
    // Without a former group only the joined beams are grouped; if no join succeeded that list is
    // empty and no group is made.
    groupAgain(hadGroup ? members : joinedIds, hadGroup ? members.last() : joinedIds.isEmpty() ? AcDbObjectId()
                                                                                                : joinedIds.last());
    return 1;
}
