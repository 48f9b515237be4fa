// Support candidate filters: members reached at an overlapping elevation, constructional
// columns, and the stretches of members that run along a beam.
#include <utility>
#include <vector>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "cad/AcDbExtents.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcMembers.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/CSLComponentManager.h"

using tessarel::suite::kernel::DrawingIndex;

namespace {
// Extents are compared with this slack before the exact outline test decides.
constexpr double kNearMargin = 1.0;
} // namespace

bool CLiangLogic::OwnBGRange(const AcDbObjectId& liangId, double& low, double& high) const
{
    CLiangSupportFacts& facts = m_refill->facts;
    RefillState::OwnElevations& own = m_refill->ownElevations;
    const std::uint64_t stretch = facts.Stretch();
    if (stretch == 0 || own.stretch != stretch || own.id != liangId) {
        own.answer = facts.BGMost(liangId, own.mode, own.lowest, own.highest);
        own.stretch = stretch;
        own.id = liangId;
    }
    low = own.lowest;
    high = own.highest;
    return own.answer != 0;
}

bool CLiangLogic::MeetsOnBG(double low, double high, AcDbObjectId id) const
{
    int otherMode = 0;
    double otherLow = 0.0, otherHigh = 0.0;
    return m_refill->facts.BGMost(id, otherMode, otherLow, otherHigh) &&
           kvcommon::IsRangeInsect(high, low, otherHigh, otherLow, 1, 1.0);
}

void CLiangLogic::RemoveEntUnInsectOnBG(const AcDbObjectId& liangId, AcDbObjectIdArray& ids) const
{
    // Nothing to filter: the beam's elevations are not read.
    if (ids.isEmpty())
        return;
    std::vector<char>& keep = m_refill->keep;
    keep.assign(static_cast<std::size_t>(ids.length()), 0);
    double low = 0.0, high = 0.0;
    if (!OwnBGRange(liangId, low, high))
        return;
    for (int i = 0; i < ids.length(); ++i) {
        int first = i;
        ids.find(ids[i], first);
        if (MeetsOnBG(low, high, ids[i]) && !keep[first])
            keep[first] = 1;
    }
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (!keep[i])
            ids.removeAt(i);
    }
}

void CLiangLogic::GetObjInWithBG(const AcDbObjectId& liangId, const AcDbObjectIdArray& ids,
                                 AcDbObjectIdArray& out) const
{
    out.removeAll();
    // No candidate meets the beam, and nothing is read for none: most beams ask of walls none
    // stands near.
    if (ids.isEmpty())
        return;
    SLPubFun::GetObjIn(liangId, ids, out);
    RemoveEntUnInsectOnBG(liangId, out);
}

void CLiangLogic::RemoveZZZ(AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length();) {
        TKvAcDbOpenAcTion<CKvAcPole> open;
        CKvAcPole* pole = nullptr;
        int comId = -1;
        if (open.Open(pole, ids[i], AcDb::kForRead, false, L"LiangLogic", __LINE__) == Acad::eOk)
            comId = pole->GetComId();
        open.Close();
        if (pole && CSLComponentManager::Instance()->GetComType(comId) == 202)
            ids.removeAt(i);
        else
            ++i;
    }
}

void CLiangLogic::GetObjsOnBorder(CGeBorder border, const AcDbObjectIdArray& ids, CArray<CGeBorder>& out) const
{
    out.RemoveAll();
    border.ExtendDist(20, 1);
    border.ExtendDist(20, 0);
    const AcGePoint3d middle = border.GetPointLCent();
    for (int i = 0; i < ids.length(); ++i) {
        CArray<CGeBorder> borders;
        CGeLineOpr::Instance()->CreateBorder(ids[i], borders);
        for (INT_PTR k = 0; k < borders.GetSize(); ++k) {
            const CGeBorder& b = borders[k];
            if (!b.IsParallelTo(border, 0.001, 1.0))
                continue;
            if (middle.distanceTo(b.GetClosestPoint(middle, 1)) > 250)
                continue;
            CGeBorder projected;
            if (AreaOpr::ProjectBorder(border, b, projected, 0) && projected.GetLength() > 10) {
                projected.SetAttachObj(b.GetAttachObj());
                out.Add(projected);
            }
        }
    }
}

void CLiangLogic::GetObjInWithBG(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists,
                                 AcDbObjectIdArray& out, const AcDbObjectIdArray* leftOut) const
{
    GetObjInNear(liangId, lists, out, leftOut);
    RemoveEntUnInsectOnBG(liangId, out);
}

void CLiangLogic::GetObjInNear(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists,
                               AcDbObjectIdArray& out, const AcDbObjectIdArray* leftOut) const
{
    AcDbObjectIdArray& candidates = m_refill->candidates;
    const bool near = NearCandidates(liangId, lists, candidates, leftOut);
    out.removeAll();
    if (candidates.isEmpty())
        return;
    // Of the few members near the beam, those its outline plainly reaches into are not asked: the
    // rest are, in their order, and the answer keeps the candidates' order. The lists whole are
    // asked as they stand.
    if (!near) {
        SLPubFun::GetObjIn(liangId, candidates, out);
        return;
    }
    RefillState::ReachRoom& room = m_refill->reachRoom;
    room.plain.assign(static_cast<std::size_t>(candidates.length()), 0);
    room.asked.removeAll();
    for (int i = 0; i < candidates.length(); ++i) {
        room.plain[static_cast<std::size_t>(i)] = m_refill->facts.PlainlyMeets(liangId, candidates[i]) ? 1 : 0;
        if (!room.plain[static_cast<std::size_t>(i)])
            room.asked.append(candidates[i]);
    }
    room.hits.clear();
    if (!room.asked.isEmpty())
        SLPubFun::GetObjInPositions(liangId, room.asked, room.hits);
    std::size_t hit = 0;
    for (int i = 0, at = 0; i < candidates.length(); ++i) {
        if (room.plain[static_cast<std::size_t>(i)]) {
            out.append(candidates[i]);
            continue;
        }
        if (hit < room.hits.size() && room.hits[hit] == at) {
            out.append(candidates[i]);
            ++hit;
        }
        ++at;
    }
}

bool CLiangLogic::NearCandidates(const AcDbObjectId& liangId, std::initializer_list<unsigned> lists,
                                 AcDbObjectIdArray& out, const AcDbObjectIdArray* leftOut) const
{
    out.removeAll();
    DrawingIndex* index = DrawingIndex::of(liangId.database());
    RefillState& state = *m_refill;
    // Unchanged since the last question about the same beam, the index answers as it did then.
    const bool asked = index && state.filled && state.nearIndex == index && state.nearOf == liangId &&
                       state.nearGeneration == index->generation();
    AcDbExtents extents;
    if (!asked && (!index || !state.filled || !index->extentsOf(liangId, extents))) {
        // No index to narrow by: the lists as they stand.
        const AcDbObjectIdArray* const byList[LiangLogicRefill::kListCount] = {
            &m_aZhu, &m_aJiChu, &m_aLiang, &m_aQiang, &m_aZZ3, &m_aLianLiang,
            &m_refill->openings[0], &m_refill->openings[1], &m_refill->openings[2], &m_refill->openings[3],
            &m_refill->openings[4], &m_aJCZL, &m_aJCCL, &m_aCL, &m_aKJL, &m_aKJLL162, &m_aTNQ, &m_aTWQ, &m_aDTJQ,
            &m_aZZ80};
        for (unsigned list : lists)
            out.append(*byList[list]);
        if (leftOut)
            KvFun::ent::RemoveObjIdArray(out, *leftOut);
        return false;
    }
    // Members near the beam in drawing order, each with the lists it stands in, looked up once
    // for all the questions about the beam; each list keeps that order, lists follow each other.
    std::vector<std::pair<AcDbObjectId, unsigned>>& listed = state.listed;
    if (!asked) {
        state.near = index->query(extents, kNearMargin);
        state.nearIndex = index;
        state.nearOf = liangId;
        state.nearGeneration = index->generation();
        listed.clear();
        state.listedLists = 0;
        for (const AcDbObjectId& id : state.near) {
            const LiangLogicRefill::Filed* filed = m_refill->lists.find(tessarel::suite::kernel::idKey(id));
            if (filed && filed->lists) {
                listed.emplace_back(id, filed->lists);
                state.listedLists |= filed->lists;
            }
        }
    }
    // A list none of the members near stands in gives none of them.
    for (unsigned list : lists) {
        if (!(state.listedLists & (1u << list)))
            continue;
        for (const auto& [id, in] : listed) {
            if ((in & (1u << list)) && !(leftOut && leftOut->contains(id)))
                out.append(id);
        }
    }
    return true;
}
