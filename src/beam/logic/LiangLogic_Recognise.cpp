// The support points of one beam piece by beam kind: candidates from the cached lists, covered
// points of lower-ranked supports dropped, the ends snapped, the points sorted along the piece.
#include <cmath>
#include <cstdint>

#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_Project.h"
#include "beam/logic/LiangLogic_Refill.h"
#include "beam/logic/LiangSupportFacts.h"
#include "beam/data/WallPierBorders.h"
#include "cad/AcDbPolyline.h"
#include "cad/AdsDefs.h"
#include "common/ComponentAttributes.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/ComAct.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComParmsSet_ParmName.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"

namespace {

// Near a piece at most this many beams have their points found before they are asked whether
// they reach it.
constexpr int kPointsFirstAtMost = 32;

// The wall set: outer, inner and lift-shaft concrete walls and the key-80 supports; the openings
// by class.
const std::initializer_list<unsigned> kWallSet = {LiangLogicRefill::kTWQ, LiangLogicRefill::kTNQ,
                                                   LiangLogicRefill::kDTJQ, LiangLogicRefill::kZZ80};
const std::initializer_list<unsigned> kOpenings = {LiangLogicRefill::kDwhDoor, LiangLogicRefill::kDwhWindow,
                                                   LiangLogicRefill::kDwhHole, LiangLogicRefill::kDwhPc,
                                                   LiangLogicRefill::kDwhPcDiff};

CString attributeOf(int comId, const wchar_t* name)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

AcDbObjectIdArray concat(std::initializer_list<const AcDbObjectIdArray*> lists)
{
    AcDbObjectIdArray out;
    for (const AcDbObjectIdArray* list : lists)
        out.append(*list);
    return out;
}

double meanDingBG(AcDbObjectId id)
{
    double start = 0.0, end = 0.0;
    CLiangExport::GetDingBG(id, start, end);
    return (start + end) / 2.0;
}

} // namespace

const CLiangLogic::ComponentAnswers& CLiangLogic::AnswersOfComponent(int comId)
{
    ComponentAnswers& kept = m_refill->componentAnswers[comId];
    const std::uint64_t project = LiangLogicProject::Generation();
    if (!kept.read || kept.project != project) {
        kept.type = CSLComponentManager::Instance()->GetComType(comId);
        kept.kind = attributeOf(comId, kAttrComponentType);
        kept.width = attributeOf(comId, CComParmsSet_ParmName::Width);
        kept.defaultMode = GetZZDefaultMode(comId);
        kept.project = project;
        kept.read = true;
    }
    return kept;
}

int CLiangLogic::PieceComId(AcDbObjectId liangId)
{
    RefillState::PieceComponent& kept = m_refill->pieceComponent;
    const std::uint64_t stretch = m_refill->facts.Stretch();
    if (stretch == 0 || kept.stretch != stretch || kept.id != liangId) {
        kept.comId = CLiangExport::GetComId(liangId);
        kept.stretch = stretch;
        kept.id = liangId;
    }
    return kept.comId;
}

int CLiangLogic::RecogniseZZ(const CGeBorder& border, const AcDbObjectIdArray& groupIds, AcGePoint3dArray& pts)
{
    // The search only reads.
    CLiangSupportFacts::Steady steady(m_refill->facts);
    const ComponentAnswers& component = AnswersOfComponent(PieceComId(border.GetAttachObj()));
    const int comType = component.type;
    const CString& kind = component.kind;
    CArray<ZZPt>& list = m_refill->Lists().joined;
    list.RemoveAll();
    switch (comType) {
    case 101: RecogniseZZ_KJL(border, groupIds, list); break;
    case 102: RecogniseZZ_CL(border, groupIds, list); break;
    case 104:
        if (kind == kComponentTypeSecondaryJCL)
            RecogniseZZ_JCCL(border, groupIds, list);
        else
            RecogniseZZ_JCZL(border, groupIds, list);
        break;
    case 107: RecogniseZZ_JCLL(border, groupIds, list); break;
    case 111: RecogniseZZ_KJLL(border, groupIds, list, kind == kComponentTypeKJLWithZZ ? 1 : 0); break;
    case 113: RecogniseZZ_DKL(border, groupIds, list); break;
    default: break;
    }
    AcGePoint3dArray& found = m_refill->Lists().found;
    found.removeAll();
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        found.append(list[i].pt);
    if (!found.isEmpty())
        SortPointsByBorder(found, border);
    KvFun::ent::MoveSamePoints(found, 1e-6);
    pts.removeAll();
    pts.append(found);
    return RTNORM;
}

void CLiangLogic::RecogniseZZ_ColumnsAndWalls(const CGeBorder& border, CArray<ZZPt>& columns, CArray<ZZPt>& walls)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    AcDbObjectIdArray& reached = m_refill->Lists().reached;
    GetObjInWithBG(liangId, {LiangLogicRefill::kZhu}, reached);
    TryRemoveGZZhuZZ(PieceComId(liangId), reached);
    RecogniseZZ(border, reached, columns);
    GetObjInWithBG(liangId, kWallSet, reached);
    RecogniseZZ(border, reached, walls);
}

void CLiangLogic::RecogniseZZ_ReachedBeams(const CGeBorder& border, std::initializer_list<unsigned> lists,
                                           const AcDbObjectIdArray& groupIds, int without, CArray<ZZPt>& beams,
                                           const CArray<ZZPt>* covering)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    // The group's own pieces are no support of it: they are not even asked about. Of the few beams
    // near the piece the points are found first; the reach question and the elevation filter are
    // then asked only of the beams that give points: a beam whose points all lie where an earlier
    // kind's footprint drops them is asked nothing. Every filter there keeps or drops a beam on its
    // own, so the order does not change the answer. The lists whole (no index to narrow by), or a
    // crowd near the piece, are asked the reach question first.
    AcDbObjectIdArray& reached = m_refill->Lists().reached;
    const bool pointsFirst =
        NearCandidates(liangId, lists, reached, &groupIds) && reached.length() <= kPointsFirstAtMost;
    if (!pointsFirst && !reached.isEmpty()) {
        const AcDbObjectIdArray asked = reached;
        reached.removeAll();
        SLPubFun::GetObjIn(liangId, asked, reached);
    }
    double low = 0.0, high = 0.0;
    const bool ranged = !reached.isEmpty() && OwnBGRange(liangId, low, high);
    // One list holds each member once, as does the index's near list, and the reach question
    // keeps some of the ids it is asked in their order: only lists together can name one twice.
    if (ranged && lists.size() > 1)
        KvFun::ent::RemoveSameObjs(reached);
    if (without & kWithoutSelf)
        reached.remove(liangId);
    if (without & kWithoutLower)
        RemoveLowBGLiang(liangId, reached);
    const INT_PTR from = beams.GetSize();
    RecogniseZZ(border, reached, beams, covering);
    if (!pointsFirst && !ranged)
        return;
    AcDbObjectIdArray& given = m_refill->Lists().given;
    given.removeAll();
    for (INT_PTR i = from; i < beams.GetSize(); ++i)
        if (given.isEmpty() || given.last() != beams[i].id)
            given.append(beams[i].id);
    AcDbObjectIdArray& meeting = m_refill->Lists().meeting;
    meeting.removeAll();
    if (pointsFirst && !given.isEmpty())
        SLPubFun::GetObjIn(liangId, given, meeting);
    AcDbObjectId last;
    bool kept = true;
    for (INT_PTR i = beams.GetSize() - 1; i >= from; --i) {
        if (beams[i].id != last) {
            last = beams[i].id;
            kept = (!pointsFirst || meeting.contains(last)) && (!ranged || MeetsOnBG(low, high, last));
        }
        if (!kept)
            beams.RemoveAt(i);
    }
}

int CLiangLogic::RecogniseZZ_KJL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list)
{
    RefillState::PieceLists& lists = m_refill->Lists();
    CArray<ZZPt>& c = lists.columns;
    CArray<ZZPt>& w = lists.walls;
    CArray<ZZPt>& b = lists.beams;
    c.RemoveAll();
    w.RemoveAll();
    b.RemoveAll();
    RecogniseZZ_ColumnsAndWalls(border, c, w);
    RecogniseZZ_ReachedBeams(border, {LiangLogicRefill::kKJL}, groupIds, kKeepReached, b, &c);
    return RecogniseZZ_Join(border, {&c, &w, &b}, list);
}

int CLiangLogic::RecogniseZZ_CL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    AcDbObjectIdArray reached;
    CArray<ZZPt> c, w, b;
    RecogniseZZ_ColumnsAndWalls(border, c, w);
    RecogniseZZ_ReachedBeams(border, {LiangLogicRefill::kKJL}, groupIds, kKeepReached, b, &c);
    GetObjInWithBG(liangId, {LiangLogicRefill::kCL}, reached, &groupIds);
    reached.remove(liangId);
    const double height = CLiangExport::GetHeight(liangId);
    for (int i = reached.length() - 1; i >= 0; --i) {
        if (kvcommon::CompareDbl(CLiangExport::GetHeight(reached[i]), height) != 1)
            reached.removeAt(i);
    }
    RecogniseZZ(border, reached, b, &c);
    return RecogniseZZ_Join(border, {&c, &w, &b}, list);
}

int CLiangLogic::RecogniseZZ_DKL(const CGeBorder& border, const AcDbObjectIdArray& /*groupIds*/, CArray<ZZPt>& list)
{
    CArray<ZZPt> c, w;
    RecogniseZZ_ColumnsAndWalls(border, c, w);
    return RecogniseZZ_Join(border, {&c, &w}, list);
}

// The members a foundation beam sits on: its foundations when "ctzz" is "1", else its columns
// without the constructional ones.
void CLiangLogic::RecogniseZZ_FoundationSeats(const CGeBorder& border, CArray<ZZPt>& seats)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    AcDbObjectIdArray reached;
    if (attributeOf(PieceComId(liangId), L"ctzz") == L"1") {
        GetObjInWithBG(liangId, {LiangLogicRefill::kJiChu}, reached);
    } else {
        GetObjInWithBG(liangId, {LiangLogicRefill::kZhu}, reached);
        RemoveZZZ(reached);
    }
    RecogniseZZ(border, reached, seats);
}

int CLiangLogic::RecogniseZZ_JCZL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list)
{
    CArray<ZZPt> s, m;
    RecogniseZZ_FoundationSeats(border, s);
    RecogniseZZ_ReachedBeams(border, {LiangLogicRefill::kJCZL}, groupIds, kWithoutLower, m, &s);
    return RecogniseZZ_Join(border, {&s, &m}, list);
}

int CLiangLogic::RecogniseZZ_JCCL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list)
{
    CArray<ZZPt> s, m;
    RecogniseZZ_FoundationSeats(border, s);
    RecogniseZZ_ReachedBeams(border, {LiangLogicRefill::kJCZL}, groupIds, kKeepReached, m, &s);
    RecogniseZZ_ReachedBeams(border, {LiangLogicRefill::kJCCL}, groupIds, kWithoutSelf | kWithoutLower, m, &s);
    return RecogniseZZ_Join(border, {&s, &m}, list);
}

int CLiangLogic::RecogniseZZ_JCLL(const CGeBorder& border, const AcDbObjectIdArray& /*groupIds*/, CArray<ZZPt>& list)
{
    const AcDbObjectId liangId = border.GetAttachObj();
    const CString ldgz = attributeOf(PieceComId(liangId), L"ldgz");
    AcDbObjectIdArray f, c, reached;
    CArray<ZZPt> s, w;
    GetObjInWithBG(liangId, {LiangLogicRefill::kJiChu}, f);
    GetObjInWithBG(liangId, {LiangLogicRefill::kZhu}, c);
    if (ldgz == L"10701")
        f.removeAll();
    else if (ldgz == L"10702")
        c.removeAll();
    RecogniseZZ(border, concat({&f, &c}), s);
    GetObjInWithBG(liangId, kWallSet, reached);
    RecogniseZZ(border, reached, w);
    return RecogniseZZ_Join(border, {&s, &w}, list);
}

int CLiangLogic::RecogniseZZ_KJLL(const CGeBorder& border, const AcDbObjectIdArray& groupIds, CArray<ZZPt>& list,
                                  int flag)
{
    list.RemoveAll();
    if (!flag)
        return 0;
    const AcDbObjectId liangId = border.GetAttachObj();
    AcDbObjectIdArray walls, openings, reached;
    GetObjInWithBG(liangId, kWallSet, walls);
    GetObjInWithBG(liangId, kOpenings, openings);

    // Wall piers: the wall stretches along the beam with the openings cut out.
    CArray<CGeBorder> wallStretches, openingStretches, merged, piers;
    GetObjsOnBorder(border, walls, wallStretches);
    GetObjsOnBorder(border, openings, openingStretches);
    MergeParallelBorders(border, wallStretches, merged);
    SubtractBorders(border, merged, openingStretches, piers);
    CArray<ZZPt> p, c, t;
    auto pierPoint = [&](const AcGePoint3d& pt) {
        AcDbObjectId wall;
        for (INT_PTR i = 0; i < wallStretches.GetSize() && wall.isNull(); ++i) {
            const AcGePoint3d closest = wallStretches[i].GetClosestPoint(pt, 0);
            if (closest.distanceTo(pt) <= 250 && wallStretches[i].IsPtOn(closest, 1.0))
                wall = wallStretches[i].GetAttachObj();
        }
        p.Add(ZZPt{pt, wall});
    };
    const INT_PTR k = piers.GetSize();
    if (k >= 1) {
        pierPoint(border.GetPointBegin());
        for (INT_PTR i = 1; i + 1 < k; ++i)
            pierPoint(piers[i].GetPointLCent());
        pierPoint(border.GetPointEnd());
    }

    GetObjInWithBG(liangId, {LiangLogicRefill::kZhu}, reached);
    TryRemoveGZZhuZZ(PieceComId(liangId), reached);
    RecogniseZZ(border, reached, c);
    AcDbObjectIdArray crossing;
    GetWallUnparallel(walls, border, crossing);
    RecogniseZZ(border, crossing, c);

    GetObjInWithBG(liangId, {LiangLogicRefill::kKJL, LiangLogicRefill::kKJLL162}, reached, &groupIds);
    const double height = CLiangExport::GetHeight(liangId);
    for (int i = reached.length() - 1; i >= 0; --i) {
        if (!(CLiangExport::GetHeight(reached[i]) > height))
            reached.removeAt(i);
    }
    RecogniseZZ(border, reached, t, &c);
    return RecogniseZZ_Join(border, {&c, &p, &t}, list);
}

int CLiangLogic::RecogniseZZ_Join(const CGeBorder& border, std::initializer_list<CArray<ZZPt>*> ranked,
                                  CArray<ZZPt>& list)
{
    for (auto earlier = ranked.begin(); earlier != ranked.end(); ++earlier)
        for (auto later = earlier + 1; later != ranked.end(); ++later)
            RemoveSrcInDes(**earlier, **later);
    for (const CArray<ZZPt>* kind : ranked)
        for (INT_PTR i = 0; i < kind->GetSize(); ++i)
            list.Add((*kind)[i]);
    return RecogniseZZ_DealHeadAndTail(border, list);
}

void CLiangLogic::RemoveSrcInDes(const CArray<ZZPt>& src, CArray<ZZPt>& des)
{
    // Once nothing is left to remove, no footprint needs building.
    for (INT_PTR s = 0; s < src.GetSize() && !des.IsEmpty(); ++s) {
        // A member without an operation has no footprint to test; the later sources still apply.
        const CLiangSupportFacts::Footprint footprint = m_refill->facts.FootprintOf(src[s].id);
        if (!footprint.claimed)
            continue;
        CGeArea box;
        const CGeArea* area = footprint.area;
        if (footprint.alongLine) {
            AcDbPolyline outline;
            GetBoxBound(src[s].pt, footprint.width > 0 ? footprint.width : 100, outline);
            area = box.ResignFrom(outline) ? &box : nullptr;
        }
        if (!area)
            continue;
        // The member's own footprint answers from its box where it is one; a box along the line is
        // asked as an area.
        const bool own = area == footprint.area;
        for (INT_PTR d = 0; d < des.GetSize();) {
            const bool out = own ? footprint.IsPtOut(des[d].pt, 1e-6) : area->IsPtOut(des[d].pt, 1e-6);
            if (!out)
                des.RemoveAt(d);
            else
                ++d;
        }
    }
}

namespace {

// How near a member's outline must come to a beam end to hold it.
constexpr double kEndRange = 5;

// How far beyond what a test allows a point must lie off a box before the box alone may answer:
// well past what rounding in the exact tests reaches at the point's size.
double slackAt(const AcGePoint3d& pt)
{
    return 1e-3 + 1e-12 * (std::fabs(pt.x) + std::fabs(pt.y));
}

bool holdsPoint(const AcDbPolyline& outline, const AcGePoint3d& pt)
{
    AcGePoint3d closest;
    return CKVGeoOpr::IsPtIn(pt, outline) ||
           (outline.getClosestPointTo(pt, closest, false) == Acad::eOk && closest.distanceTo(pt) < kEndRange);
}

// The same with the outline prepared: one answer for the same polyline. A point plainly off the
// outline's box by more than the range is neither in the outline nor near it.
bool holdsPoint(const CLiangSupportFacts::Outline& outline, const AcGePoint3d& pt)
{
    if (outline.IsApart(pt, kEndRange + slackAt(pt)))
        return false;
    AcGePoint3d closest;
    return outline.IsPtIn(pt) ||
           (outline.poly->getClosestPointTo(pt, closest, false) == Acad::eOk && closest.distanceTo(pt) < kEndRange);
}

} // namespace

int CLiangLogic::RecogniseZZ_DealHeadAndTail(const CGeBorder& border, CArray<ZZPt>& list)
{
    // Both ends are judged on the list as it came. Were the end scanned after the begin, a member
    // holding both ends (a coupling beam within one wall, a beam along a wall) would lose the
    // begin candidate just put in, and with it, from the begin scan, its points between the ends:
    // the beam would come out a cantilever on one support. Such a member loses only its
    // candidates at the ends.
    const AcGePoint3d ends[2] = {border.GetPointBegin(), border.GetPointEnd()};
    AcDbObjectId endMember[2];
    for (INT_PTR i = 0; i < list.GetSize();) {
        bool held[2] = {false, false};
        if (const CLiangSupportFacts::Outline outline = m_refill->facts.Bound(list[i].id); outline.poly) {
            for (int k = 0; k < 2; ++k) {
                held[k] = holdsPoint(outline, ends[k]);
                if (held[k] && endMember[k].isNull())
                    endMember[k] = list[i].id;
            }
        }
        const bool atAnEnd = list[i].pt.distanceTo(ends[0]) < kEndRange || list[i].pt.distanceTo(ends[1]) < kEndRange;
        if (held[0] != held[1] || (held[0] && held[1] && atAnEnd))
            list.RemoveAt(i);
        else
            ++i;
    }
    for (int k = 0; k < 2; ++k) {
        if (!endMember[k].isNull())
            list.Add(ZZPt{ends[k], endMember[k]});
    }
    return 1;
}

int CLiangLogic::RemoveDesIfPtIn_Range(CArray<ZZPt>& list, const AcGePoint3d& pt, AcDbObjectIdArray& ids,
                                       double /*range*/)
{
    for (INT_PTR i = 0; i < list.GetSize();) {
        AcDbPolyline outline;
        if (SLPubFun::GetBound(list[i].id, outline) && holdsPoint(outline, pt)) {
            ids.append(list[i].id);
            list.RemoveAt(i);
        } else {
            ++i;
        }
    }
    return 0;
}

int CLiangLogic::RemoveDesIfPtIn(CArray<ZZPt>& list, const AcGePoint3d& pt, AcDbObjectIdArray& ids)
{
    for (INT_PTR i = 0; i < list.GetSize();) {
        // A member without an operation has no outline to test; the others still count.
        CGjOp* op = SLPubFun::GetGJOpSuitable(list[i].id);
        AcDbPolyline outline;
        if (op && op->GetBoundary(list[i].id, outline) && CKVGeoOpr::IsPtIn(pt, outline)) {
            ids.append(list[i].id);
            list.RemoveAt(i);
        } else {
            ++i;
        }
    }
    return 0;
}

int CLiangLogic::RemoveLowBGLiang(AcDbObjectId liangId, AcDbObjectIdArray& ids)
{
    const double mine = meanDingBG(liangId);
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (!(meanDingBG(ids[i]) - mine > 0.0001))
            ids.removeAt(i);
    }
    return 1;
}

int CLiangLogic::TryRemoveGZZhuZZ(int liangComId, AcDbObjectIdArray& ids)
{
    // The component's setting is read once per generation of the project's data: every piece of
    // a floor's beams asks it.
    RefillState::KeptSetting& kept = m_refill->constructionalColumnsOut[liangComId];
    const std::uint64_t project = LiangLogicProject::Generation();
    if (!kept.read || kept.project != project) {
        CString gzzz = L"2";
        CComponentsContainer::GetComAttribute(liangComId, CComParmsSet_ParmName::GJ_JSSZ_ParmType, L"gzzz", gzzz);
        kept.on = gzzz == L"2";
        kept.project = project;
        kept.read = true;
    }
    if (!kept.on)
        return 1;
    for (int i = 0; i < ids.length();) {
        if (m_refill->facts.ComType(ids[i]) == 202)
            ids.removeAt(i);
        else
            ++i;
    }
    return 1;
}

void CLiangLogic::GetWallUnparallel(const AcDbObjectIdArray& walls, const CGeBorder& border, AcDbObjectIdArray& out)
{
    for (int i = 0; i < walls.length(); ++i) {
        if (!CGeLineOpr::Instance()->IsParallel(CGeLineOpr::Instance()->CreateBorder(walls[i]), border, 0.087, 1.0))
            out.append(walls[i]);
    }
}

void CLiangLogic::SortPointsByBorder(AcGePoint3dArray& pts, const CGeBorder& border)
{
    for (int i = 0; i < pts.length(); ++i)
        pts[i] = border.GetClosestPoint(pts[i], 0);
    // One point is in order on any course.
    if (pts.length() < 2)
        return;
    AcDbPolyline course;
    course.addVertexAt(0, AcGePoint2d(border.GetPointBegin().x, border.GetPointBegin().y), border.GetBulge());
    course.addVertexAt(1, AcGePoint2d(border.GetPointEnd().x, border.GetPointEnd().y), 0.0);
    KvFun::ent::SortPoints(pts, course);
}

void CLiangLogic::GetBoxBound(const AcGePoint3d& pt, double size, AcDbPolyline& poly) const
{
    const double half = size / 2;
    poly.addVertexAt(0, AcGePoint2d(pt.x - half, pt.y + half), 0, -1, -1);
    poly.addVertexAt(1, AcGePoint2d(pt.x - half, pt.y - half), 0, -1, -1);
    poly.addVertexAt(2, AcGePoint2d(pt.x + half, pt.y - half), 0, -1, -1);
    poly.addVertexAt(3, AcGePoint2d(pt.x + half, pt.y + half), 0, -1, -1);
    poly.setClosed(true);
}
