// The candidate supports of a beam line: sorted by what they are, the member crossing a span end,
// and the members along and across the line there.
#include <algorithm>
#include <vector>

#include "beam/data/KeptComponentReading.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/ZZIdLists.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint2d.h"
#include "common/CommonLogic_Objects.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/GjParam.h"
#include "win32/Crt.h"

namespace {

// Decides which candidate members may carry a beam line and in what order they are tried.
// ClassifyZZCandidates reads each candidate's type once, then fills the lists of a ZZCandidates by
// rules that depend on the type of the line's own component. List order is priority, since the
// passes at a span end mostly take the first member that fits. The types read are kept beside the
// lists, so later questions about a type need no second read. The geometric methods then choose,
// split or sort ids by how the members lie to the span at a point.
int componentTypeAttribute(int comId)
{
    CString value;
    if (!CComponentsContainer::GetComAttribute(comId, GjParam::LiangParam::strcomponenttype, value))
        return 0;
    // Text that is no number also gives 0, the same answer as a missing attribute.
    return _wtoi(value.GetString());
}

} // namespace

namespace {

// The kinds a candidate's component type sorts it into.
enum CandidateKind { kColumn, kWall, kBeam101, kBeam102, kBeam104, kBeam107, kBeam111, kBeam113, kFooting, kT501,
                     kOpening, kOpening605, kOther };

// The single beam types stay apart because their order in the beam list changes with the line's
// type. For example 602 gives kOpening, 605 gives kOpening605, and 502 falls through to kOther.
CandidateKind kindOfType(int t)
{
    if (t >= 201 && t <= 204)
        return kColumn;
    if (t == 302 || t == 303 || t == 308 || t == 317)
        return kWall;
    switch (t) {
    case 101: return kBeam101;
    case 102: return kBeam102;
    case 104: return kBeam104;
    case 107: return kBeam107;
    case 111: return kBeam111;
    case 113: return kBeam113;
    case 503:
    case 504:
    case 509: return kFooting;
    case 501: return kT501;
    case 605: return kOpening605;
    default: return t >= 601 && t <= 604 ? kOpening : kOther;
    }
}

struct TypedCandidate {
    AcDbObjectId id;
    // Kept beside the kind because one kind covers several types: columns 201 and 203 are picked
    // out singly further down.
    int type = 0;
    CandidateKind kind = kOther;
    bool pier = false; // a coupling beam of the wall-pier kind
};

// Appends to the list the candidates, in their order, that pass the test.
template <class Test>
void appendWhere(AcDbObjectIdArray& to, const std::vector<TypedCandidate>& typed, Test test)
{
    for (const TypedCandidate& c : typed)
        if (test(c))
            to.append(c.id);
}

// The kind's value is its bit position, so the enum must stay small enough for an unsigned;
// kOther, the last, is bit 12.
unsigned kindBit(CandidateKind k) { return 1u << k; }

} // namespace

// Appends to the lists without emptying them, so a ZZCandidates used again needs Clear first.
void CLiangDatasetImp::ClassifyZZCandidates(int comId, const AcDbObjectIdArray& candidates, ZZCandidates& lists)
{
    // One pass reads each candidate's type; the lists then take their kinds in candidate order.
    // The list keeps its room from one support to the next: nothing below classifies again.
    thread_local std::vector<TypedCandidate> typed;
    // The vector outlives the call, so without this the previous support's candidates would be
    // sorted in again.
    typed.clear();
    typed.reserve(static_cast<std::size_t>(candidates.length()));
    lists.types.reserve(lists.types.size() + static_cast<std::size_t>(candidates.length()));
    // The kinds met: a list of a kind no candidate has is not looked through for it.
    unsigned met = 0;
    for (int i = 0; i < candidates.length(); ++i) {
        const AcDbObjectId id = candidates[i];
        int t = 0;
        // A candidate whose type can't be read enters no list and leaves no entry in types.
        if (!CNotationReads::ComType(id, t))
            continue;
        // Recorded for kOther as well, so IsOfComType can answer for any candidate read here.
        lists.types.emplace_back(id, t);
        TypedCandidate c{id, t, kindOfType(t), false};
        if (c.kind == kBeam111)
            c.pier = IsLianLiang162(id) != 0;
        met |= kindBit(c.kind);
        typed.push_back(c);
    }
    // The candidates of one kind, in their order.
    auto appendKind = [&](AcDbObjectIdArray& to, CandidateKind k) {
        if (met & kindBit(k))
            appendWhere(to, typed, [k](const TypedCandidate& c) { return c.kind == k; });
    };
    // Beams of the given kinds, the kinds' lists one after the other.
    auto beams = [&](std::initializer_list<CandidateKind> kinds) {
        // The order of kinds outranks candidate order: for {101, 111, 102}, candidates typed 102,
        // 101, 111 come out as 101, 111, 102.
        for (CandidateKind k : kinds)
            appendKind(lists.beams, k);
    };
    thread_local KeptComponentReading<int> kinds;
    const int kind = kinds.Of(comId, componentTypeAttribute);
    // Two numbers are in play: the component type picks the case, while kind, read from an
    // attribute, only refines cases 104 and 111.
    switch (CSLComponentManager::Instance()->GetComType(comId)) {
    case 101:
        appendKind(lists.columns, kColumn);
        appendKind(lists.walls, kWall);
        beams({kBeam101, kBeam111, kBeam102});
        break;
    case 102:
        appendKind(lists.columns, kColumn);
        appendKind(lists.walls, kWall);
        beams({kBeam101, kBeam102, kBeam111});
        break;
    case 104: {
        appendKind(lists.columns, kColumn);
        appendKind(lists.walls, kWall);
        beams({kBeam104});
        // Only a main or secondary foundation beam says whether its footings carry it.
        CString onFootings;
        if ((kind == 131 || kind == 132) && CComponentsContainer::GetComAttribute(comId, L"ctzz", onFootings) &&
            onFootings == L"1")
            appendKind(lists.footings, kFooting);
        break;
    }
    case 107:
        appendKind(lists.columns, kColumn);
        appendKind(lists.walls, kWall);
        beams({kBeam104, kBeam107});
        appendKind(lists.footings, kFooting);
        appendKind(lists.t501, kT501);
        break;
    case 111:
        // Any other 111 line gets no candidate supports, though the types read above remain in
        // lists.types.
        if (kind != 162)
            break;
        // Two passes put every 201 before every 203 whatever the candidate order; 202 and 204 are
        // left out.
        appendWhere(lists.columns, typed, [](const TypedCandidate& c) { return c.type == 201; });
        appendWhere(lists.columns, typed, [](const TypedCandidate& c) { return c.type == 203; });
        appendKind(lists.walls, kWall);
        beams({kBeam101, kBeam102});
        // Tests the flag instead of the kind, so a 111 beam that failed IsLianLiang162 is not
        // offered as a support.
        appendWhere(lists.beams, typed, [](const TypedCandidate& c) { return c.pier; });
        appendKind(lists.openings, kOpening);
        appendKind(lists.openings, kOpening605);
        break;
    case 113:
        appendKind(lists.columns, kColumn);
        appendKind(lists.walls, kWall);
        beams({kBeam104, kBeam107, kBeam113});
        break;
    default:
        break;
    }
}

void ZZCandidates::Clear()
{
    for (AcDbObjectIdArray* list : {&columns, &walls, &beams, &footings, &fifth, &t501, &openings})
        list->removeAll();
    // The types must go with the lists, or a lookup could answer from an earlier classification.
    types.clear();
}

// Looks through the recorded types first and reads the type only for an id not among them. An id
// whose type can't be read matches no type.
bool ZZCandidates::IsOfComType(AcDbObjectId id, int type) const
{
    auto known = std::find_if(types.begin(), types.end(), [&](const auto& k) { return k.first == id; });
    int t = 0;
    return known != types.end() ? known->second == type : CNotationReads::ComType(id, t) && t == type;
}

// Keeps the order of ids, so the first match in the result is also the first in the input.
AcDbObjectIdArray ZZCandidates::OfComType(const AcDbObjectIdArray& ids, int type) const
{
    AcDbObjectIdArray out;
    for (int i = 0; i < ids.length(); ++i)
        if (IsOfComType(ids[i], type))
            out.append(ids[i]);
    return out;
}

int CLiangDatasetImp::IsLianLiang162(AcDbObjectId id)
{
    // The class is tested first, so the component attribute is read for coupling beams alone.
    if (!CommonLogic::IsObjectKindOf(id, CKvAcLianLiang::desc()))
        return 0;
    return componentTypeAttribute(SLPubFun::GetComIdFromObjId(id)) == 162 ? 1 : 0;
}

// Looks in a square of side 100 centred on pt: for (1000, 2000) it runs from (950, 1950) to (1050,
// 2050). When nothing is left the result is 0 and found is unchanged.
int CLiangDatasetImp::GetFirstCrossObjAt(const AcGePoint3d& pt, const CGeBorder& border,
                                         const AcDbObjectIdArray& candidates, AcDbObjectId& found)
{
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(pt.x - 50, pt.y - 50));
    square.addVertexAt(1, AcGePoint2d(pt.x + 50, pt.y - 50));
    square.addVertexAt(2, AcGePoint2d(pt.x + 50, pt.y + 50));
    square.addVertexAt(3, AcGePoint2d(pt.x - 50, pt.y + 50));
    square.setClosed(true);
    AcDbObjectIdArray inside;
    if (!SLPubFun::GetObjIn(square, candidates, inside, 0.0))
        return 0;
    // Walls, beams and the axis foundations running along the span there carry nothing.
    CGeLineOpr* lines = CGeLineOpr::Instance();
    AcDbObjectIdArray along;
    for (int key : {0, 27, 3})
        SLPubFun::GetObjsSuitGjOp(key, inside, along);
    AcDbObjectIdArray dropped;
    for (int i = 0; i < along.length(); ++i) {
        const CGeBorder own = CNotationReads::Line(along[i]);
        // A member without a line has no direction to compare and is dropped with the parallel
        // ones. Members not gathered in along, whatever their direction, stay in.
        if (own.IsNull() || lines->IsParallelAt(border, own, pt, 0.1))
            dropped.append(along[i]);
    }
    KvFun::ent::RemoveObjIdArray(inside, dropped);
    // Walks candidates rather than inside, so the caller's order decides which member is first.
    for (int i = 0; i < candidates.length(); ++i) {
        if (inside.contains(candidates[i])) {
            found = candidates[i];
            return 1;
        }
    }
    return 0;
}

// Appends to both lists in the order of ids.
void CLiangDatasetImp::SplitByParallel(const CGeBorder& border, const AcGePoint3d& pt, const AcDbObjectIdArray& ids,
                                       AcDbObjectIdArray& parallel, AcDbObjectIdArray& others)
{
    CGeLineOpr* lines = CGeLineOpr::Instance();
    for (int i = 0; i < ids.length(); ++i) {
        const CGeBorder own = CNotationReads::Line(ids[i]);
        // A member whose ends coincide gives no direction, so it goes into neither list and the
        // passes along and across the span both miss it.
        if (kvcommon::Compare(own.GetPointBegin(), own.GetPointEnd()) == 0)
            continue;
        if (lines->IsParallelAt(border, own, pt, 0.087))
            parallel.append(ids[i]);
        else
            others.append(ids[i]);
    }
}

// Sorts by the midpoint's projection on dir: with dir (1, 0, 0), midpoints at x 300 and 100 come
// out as 100, 300. GetEndZZInfo passes -dir at the end point, which turns the keys into -300 and
// -100 and puts the farther member first.
void CLiangDatasetImp::SortByMidPoint(const AcGeVector3d& dir, AcDbObjectIdArray& ids)
{
    std::vector<std::pair<double, AcDbObjectId>> keyed;
    for (int i = 0; i < ids.length(); ++i)
        keyed.emplace_back(CNotationReads::Line(ids[i]).GetPointLCent().asVector().dotProduct(dir), ids[i]);
    // Members with equal keys keep their earlier order, so the priority given by the lists still
    // settles a tie.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.removeAll();
    for (const auto& [key, id] : keyed)
        ids.append(id);
}

// Gathers the candidates met by the slightly enlarged outlines of the beams and appends them to
// found.
void CLiangDatasetImp::GetObjsInLiangs(const AcDbObjectIdArray& liangIds, const AcDbObjectIdArray& candidates,
                                       AcDbObjectIdArray& found)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(CRegistOpSingle::EOp_Liang, op))
        return;
    AcGeDoubleArray lengthen;
    for (double d : {0.0, 5.0, 0.0, 5.0})
        lengthen.append(d);
    AcDbObjectIdArray all;
    for (int i = 0; i < liangIds.length(); ++i) {
        AcDbPolyline outline, longer;
        // A beam that yields no outline is skipped, and the others still contribute.
        if (!op->GetBoundary(liangIds[i], outline) || !CKVGeoOpr::MovePoly_Spec(outline, lengthen, longer))
            continue;
        SLPubFun::GetObjIn(longer, candidates, all);
    }
    // A candidate touching two of the beams may have been gathered twice.
    KvFun::ent::RemoveSameObjs(all);
    // The beams may be among the candidates themselves, and each would be met by its own outline.
    KvFun::ent::RemoveObjIdArray(all, liangIds);
    // Repeats were removed within all alone, so an id that found held before the call can appear
    // in it again.
    for (int i = 0; i < all.length(); ++i)
        found.append(all[i]);
}
