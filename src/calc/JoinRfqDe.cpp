/*
 * Groups finish parameters into joined items, wall by wall. Join works on a copy of the caller's
 * list; JoinMKQParms indexes the candidates by host, has JoinOneComtype split and sort them for
 * each wall and kind, takes the joined ones out of the list and lastly cuts the items down by the
 * selection. SetSelHandles therefore has to be called before Join to have an effect. Items are
 * allocated here and handed over through the joined array; the parameters are only pointed to.
 */
#include "calc/JoinRfqDe.h"

#include "common/KvAcDbOpenAction.h"
#include "suite/calc/KvEntParm.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/kernel/SLPubFun.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace {

// Finish kinds joined at a door-frame wall, in the order they are worked.
constexpr int kFinishKinds[] = {704, 705, 712, 706, 703};

// The parameter as a face line, or null for other classes. The cast rests on both accepted classes
// deriving from CKvFaceLineParm, so a class added here must do so too.
const CKvFaceLineParm* faceLine(const CKvEntParm* parm)
{
    if (parm->IsKindOf(CBwcParm::desc()) || parm->IsKindOf(CWallDerocateParm::desc()))
        return static_cast<const CKvFaceLineParm*>(parm);
    return nullptr;
}

// Allocates the item; it belongs to whoever holds the array it is added to, until
// FilterBySelHandles deletes it or the caller takes it over.
CCalParmJoined* itemOf(const KvArray<const CKvEntParm*>& parms)
{
    auto* item = new CCalParmJoined;
    item->SetUnionArray(parms);
    return item;
}

} // namespace

void CJoinRfqDe::SetSelHandles(const KvArray<AcDbHandle>& handles) { m_selHandles.Copy(handles); }

void CJoinRfqDe::Join(AcDbDatabase* db, CArray<const CKvEntParm*>& parms, KvArray<CCalParmJoined*>& joined)
{
    // The steps below take a KvArray, so the list is copied in and the shortened one copied back
    // at the end.
    KvArray<const CKvEntParm*> working;
    working.Copy(parms);
    JoinMKQParms(db, working, joined);
    parms.Copy(working);
}

void CJoinRfqDe::JoinMKQParms(AcDbDatabase* db, KvArray<const CKvEntParm*>& working, KvArray<CCalParmJoined*>& joined)
{
    // The candidates grouped once by host, so that each wall finds its own in one lookup.
    m_byHost.clear();
    for (INT_PTR i = 0; i < working.GetSize(); ++i) {
        const CKvEntParm* parm = working[i];
        // Private parameters are never candidates, so they stay in the list unjoined.
        if (parm->IsPrivateProp())
            continue;
        if (parm->IsKindOf(CWallDerocateParm::desc()) || parm->IsKindOf(CBwcParm::desc()))
            m_byHost[static_cast<const CKvFaceLineParm*>(parm)->GetHostHandle()].Add(parm);
    }

    AcDbObjectIdArray walls;
    SLPubFun::GetObjsOfKey(db, CKvAcMKQ::desc(), walls);
    KvArray<CCalParmJoined*> items;
    for (int w = 0; w < walls.length(); ++w) {
        KvArray<const CKvEntParm*> parms;
        GetParmsOfMKQ(walls[w].handle(), parms);
        const CGeBorder line = GetHoleCentreLine(walls[w]);
        // Without a centre line there are no sides to sort by; this wall's parameters are not
        // joined and stay in the list.
        if (line.IsNull())
            continue;
        for (int kind : kFinishKinds)
            JoinOneComtype(line, kind, parms, items);
    }
    joined.Append(items);

    // Collected before the selection filter runs, since that cuts members out of items and deletes
    // some. A parameter joined here thus leaves the list even when the filter then drops it.
    std::unordered_set<const CKvEntParm*> taken;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const KvArray<const CKvEntParm*>& members = items[i]->UnionArray();
        for (INT_PTR k = 0; k < members.GetSize(); ++k)
            taken.insert(members[k]);
    }
    KvArray<const CKvEntParm*> left;
    for (INT_PTR i = 0; i < working.GetSize(); ++i)
        if (!taken.count(working[i]))
            left.Add(working[i]);
    working.Copy(left);
    m_byHost.clear();

    // Works on the whole array, so items the caller already had in joined are filtered as well.
    FilterBySelHandles(joined);
}

void CJoinRfqDe::GetParmsOfMKQ(const AcDbHandle& wall, KvArray<const CKvEntParm*>& parms) const
{
    parms.RemoveAll();
    auto it = m_byHost.find(wall);
    if (it != m_byHost.end())
        parms.Copy(it->second);
}

CGeBorder CJoinRfqDe::GetHoleCentreLine(const AcDbObjectId& wall) const
{
    CGeBorder line;
    CKvAcMKQ* frameWall = nullptr;
    TKvAcDbOpenAcTion<CKvAcMKQ> open;
    if (open.Open(frameWall, wall, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) == Acad::eOk)
        frameWall->GetHoleLCent(line);
    return line;
}

void CJoinRfqDe::JoinOneComtype(const CGeBorder& line, int comtype, const KvArray<const CKvEntParm*>& parms,
                                KvArray<CCalParmJoined*>& items) const
{
    // Only the two end points decide the side: both left, both right, or one of each, which makes
    // the parameter a crossing one. A bulge that swings over the line between two left ends still
    // counts as left.
    KvArray<const CKvEntParm*> leftParms, rightParms, crossing;
    KvArray<CGeBorder> leftSegs, rightSegs;
    for (INT_PTR i = 0; i < parms.GetSize(); ++i) {
        const CKvEntParm* parm = parms[i];
        const CKvFaceLineParm* face = parm->GetComtype() == comtype ? faceLine(parm) : nullptr;
        if (!face)
            continue;
        const CGeBorder segment(face->GetBegin(), face->GetEnd(), face->GetBulge());
        const bool beginLeft = line.IsLeft(segment.GetPointBegin());
        const bool endLeft = line.IsLeft(segment.GetPointEnd());
        if (beginLeft && endLeft) {
            leftParms.Add(parm);
            leftSegs.Add(segment);
        } else if (!beginLeft && !endLeft) {
            rightParms.Add(parm);
            rightSegs.Add(segment);
        } else {
            crossing.Add(parm);
        }
    }
    // Each side is sorted before its item is made, because the item takes the parameters in the
    // order they stand in.
    SortAlongLine(line, leftParms, leftSegs);
    SortAlongLine(line, rightParms, rightSegs);
    if (leftParms.GetSize() > 0)
        items.Add(itemOf(leftParms));
    if (rightParms.GetSize() > 0)
        items.Add(itemOf(rightParms));
    // Crossing parameters keep the order they came in and are not sorted along the line.
    for (INT_PTR i = 0; i < crossing.GetSize(); ++i)
        items.Add(new CCalParmJoined(crossing[i]));
}

void CJoinRfqDe::SortAlongLine(const CGeBorder& line, KvArray<const CKvEntParm*>& parms, KvArray<CGeBorder>& segments)
{
    // A stable sort by position gives the order of neighbour swaps on strictly greater positions.
    const std::size_t n = static_cast<std::size_t>(std::min(parms.GetSize(), segments.GetSize()));
    // Positions are measured once up front and indices are sorted instead of the arrays, so one
    // order serves both and each segment stays with its parameter. Positions 30, 10, 10 give the
    // order 1, 2, 0: the two equal ones keep their sequence.
    std::vector<double> positions(n);
    for (std::size_t i = 0; i < n; ++i)
        positions[i] = line.GetDistAtExtend(segments[static_cast<INT_PTR>(i)].GetPointLCent());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    KvArray<const CKvEntParm*> sortedParms;
    KvArray<CGeBorder> sortedSegs;
    for (std::size_t i : order) {
        sortedParms.Add(parms[static_cast<INT_PTR>(i)]);
        sortedSegs.Add(segments[static_cast<INT_PTR>(i)]);
    }
    parms.Copy(sortedParms);
    segments.Copy(sortedSegs);
}

void CJoinRfqDe::FilterBySelHandles(KvArray<CCalParmJoined*>& joined) const
{
    std::unordered_set<std::uint64_t> selected;
    for (INT_PTR i = 0; i < m_selHandles.GetSize(); ++i)
        selected.insert(m_selHandles[i].value());
    KvArray<CCalParmJoined*> kept;
    for (INT_PTR i = 0; i < joined.GetSize(); ++i) {
        CCalParmJoined* item = joined[i];
        KvArray<const CKvEntParm*> parms;
        item->GetUnionArray(parms);
        // The members are taken out first and the item emptied, then refilled below with what is
        // kept.
        item->ClearParmArray();
        KvArray<const CKvEntParm*> left;
        if (selected.empty()) {
            if (parms.GetSize() > 0)
                left.Add(parms[0]);
        } else {
            for (INT_PTR k = 0; k < parms.GetSize(); ++k)
                if (selected.count(parms[k]->GetHandle().value()))
                    left.Add(parms[k]);
        }
        // Without a selection even an item with no parameters is kept; with one, an item that lost
        // all its members is deleted and must not be used again.
        if (left.GetSize() > 0 || selected.empty()) {
            item->SetUnionArray(left);
            kept.Add(item);
        } else {
            delete item;
        }
    }
    // Drops the pointers to the items deleted above, so none stays behind in the caller's array.
    joined.Copy(kept);
}
