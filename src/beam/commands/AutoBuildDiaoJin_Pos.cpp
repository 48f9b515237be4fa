// GENDJ's candidate bar positions: crossings and ends of beam pairs, and the tests a position
// must pass.
#include "beam/commands/AutoBuildDiaoJin.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "beam/commands/LiangHIMOps.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGeVector3d.h"
#include "common/CommonLogic_Borders.h"
#include "common/CommonLogic_Objects.h"
#include "common/ComponentTypes.h"
#include "common/ExtentsGrid.h"
#include "common/IdExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "common/OperationKeys.h"
#include "suite/arxbase/KVGeoOpr.h"
#include "suite/arxbase/KVPreparedOutline.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangGroup.h"

namespace {

constexpr const wchar_t* kSource = L"AutoBuildDiaoJin";
// Who carries, as bits.
enum { kACarriesB = 1, kBCarriesA = 2 };
// A bar the main beam already carries this close to the point stops a new one.
constexpr double kNearDJ = 10.0;
// The margin by which a secondary beam's outline is grown to see whether the main beam ends in it.
constexpr double kEndInSecMargin = 50.0;
// Crossings this far from an end point may cover it.
constexpr double kCoverReach = 1000.0;
constexpr double kSameTol = 1.0;
// Two candidates on one main beam repeat when their secondary beams run within this angle.
constexpr double kRepeatAngle = 0.017453292519943295;
// Beam extents closer than this may meet: the pairs are taken from those.
constexpr double kPairMargin = 1.0;
// A beam's facts begin with its box's corners in the plan.
constexpr int kBoxBits = 4;

int Boundary(int key, AcDbObjectId id, AcDbPolyline& poly)
{
    CGjOp* op = LiangHIMOps::OfKey(key);
    return op ? op->GetBoundary(id, poly) : 0;
}

// Every pair of the two sets the passes meet, in the sets' orders, by their places in the sets:
// each A of the main set with each B of the other set whose extents (others, the index of the
// other set) come near A's; B == A is passed over, and so is B when it stands in the main set
// before A (each unordered pair of one set once). boxOf(a, box) gives the indexed extents of the
// main set's beam a as the build has read them.
template <class BoxOf, class Visit>
void ForEachNearPair(const AcDbObjectIdArray& mainSet, const AcDbObjectIdArray& otherSet,
                     CommonLogic::CIdExtentsIndex& others, BoxOf boxOf, Visit visit)
{
    const std::vector<int> inMain = CAutoBuildDiaoJin::FirstPlacesIn(mainSet, otherSet);
    std::vector<int> near; // each A's, one list for all
    for (int a = 0; a < mainSet.length(); ++a) {
        const AcDbObjectId A = mainSet[a];
        AcDbExtents box;
        others.Near(boxOf(a, box) ? &box : nullptr, kPairMargin, near);
        for (int b : near) {
            if (otherSet[b] == A)
                continue;
            const int first = inMain[static_cast<std::size_t>(b)];
            if (first >= 0 && first < a)
                continue;
            visit(a, b);
        }
    }
}

// The candidates not marked, in their order: one pass, as the lists run to thousands.
void KeepUnmarked(CArray<CAutoBuildDiaoJin::PosInfo>& list, const std::vector<bool>& marked)
{
    INT_PTR kept = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (!marked[static_cast<std::size_t>(i)])
            list[kept++] = list[i];
    list.SetSize(kept);
}

// Whether the outline a beam's, column's or wall's operation gives holds the point, as a prepared
// outline of it answers; -1 when the kernel keeps no own outline of the member. Those operations
// give the member's own outline, which the kernel keeps for an indexed member until the drawing
// logs a change to it: later builds and other work on the floor meet it again.
int OwnOutlineHolds(AcDbObjectId id, const AcGePoint3d& pt)
{
    return SLPubFun::PtInOwnBound(id, pt, 1e-6);
}

// The end of the line lying inside the outline when exactly one does.
bool OneEndIn(const CGeBorder& line, const CKVPreparedOutline& outline, AcGePoint3d& end)
{
    const bool begin = outline.IsPtIn(line.GetPointBegin()) != 0;
    const bool last = outline.IsPtIn(line.GetPointEnd()) != 0;
    if (begin == last)
        return false;
    end = begin ? line.GetPointBegin() : line.GetPointEnd();
    return true;
}

// RemoveRepeatedDJPos's rule asked of each candidate as it comes: a candidate repeats one kept
// before it on the same main beam that lies within kSameTol of it, when its secondary beam runs
// within kRepeatAngle of the kept one's at the kept one's point (directionAt gives a beam's
// direction at a point). The tests a candidate must pass only answer, so a repeat needs no test:
// the candidates kept are those the tests and then RemoveRepeatedDJPos would leave.
template <class DirectionAt>
class RepeatFilter {
public:
    explicit RepeatFilter(DirectionAt directionAt) : directionAt_(directionAt) {}

    bool Repeats(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt) const
    {
        auto kept = byMain_.find(mainLiang);
        if (kept == byMain_.end())
            return false;
        for (const Kept& k : kept->second)
            if (pt.distanceTo(k.pt) < kSameTol &&
                kvcommon::IsParallel(directionAt_(secondaryLiang, k.pt), k.direction, kRepeatAngle))
                return true;
        return false;
    }
    void Keep(CArray<CAutoBuildDiaoJin::PosInfo>& list, const CAutoBuildDiaoJin::PosInfo& pos)
    {
        byMain_[pos.mainLiang].push_back({pos.pt, directionAt_(pos.secondaryLiang, pos.pt)});
        list.Add(pos);
    }

private:
    struct Kept {
        AcGePoint3d pt;
        AcGeVector3d direction;
    };
    DirectionAt directionAt_;
    CAutoBuildDiaoJin::IdMap<std::vector<Kept>> byMain_;
};

// The bottom and top readings of a member's elevations at the point, linear along its border.
template <class Readings>
bool BGRangeAt(const Readings* bg, const CGeBorder& border, const AcGePoint3d& pt, double& bottom, double& top)
{
    if (!bg)
        return false;
    const double length = border.GetLength();
    const double t = length > 0.0 ? border.GetDistAtPoint(pt) / length : 0.0;
    bottom = bg->bottomStart + (bg->bottomEnd - bg->bottomStart) * t;
    top = bg->topStart + (bg->topEnd - bg->topStart) * t;
    return true;
}

// The other beam pieces of the beam's group that meet one of its ends where that end lies inside
// the outline; borderOf gives a beam's centre line.
template <class BorderOfFn>
AcDbObjectIdArray PiecesJoinedInside(AcDbObjectId liang, const CKVPreparedOutline& outline, BorderOfFn borderOf)
{
    AcDbObjectIdArray joined;
    AcDbObjectId group;
    AcDbObjectIdArray members;
    if (!CLiangGroup::Instance()->GetGroup(liang, group, members))
        return joined;
    const CGeBorder& own = borderOf(liang);
    AcGePoint3dArray ends;
    for (const AcGePoint3d& end : {own.GetPointBegin(), own.GetPointEnd()})
        if (outline.IsPtIn(end))
            ends.append(end);
    for (int i = 0; i < members.length() && !ends.isEmpty(); ++i) {
        if (members[i] == liang || !KvFun::ent::IsKindOf(members[i], CKvAcLiang::desc()))
            continue;
        const CGeBorder& piece = borderOf(members[i]);
        for (int e = 0; e < ends.length(); ++e)
            if (kvcommon::IsSamePt(piece.GetPointBegin(), ends[e], kSameTol) ||
                kvcommon::IsSamePt(piece.GetPointEnd(), ends[e], kSameTol)) {
                joined.append(members[i]);
                break;
            }
    }
    return joined;
}

} // namespace

int CAutoBuildDiaoJin::WhoCarries(int buildBoth, int rule, Beam& a, AcDbObjectId aId, Beam& b, AcDbObjectId bId)
{
    if (rule == kMainSetCarries)
        return kACarriesB;
    switch (kvcommon::CompareDbl(HeightOf(b, bId), HeightOf(a, aId))) {
    case 1:
        return kBCarriesA;
    case -1:
        return kACarriesB;
    default:
        return buildBoth ? kACarriesB | kBCarriesA : 0;
    }
}

CAutoBuildDiaoJin::NearPairs& CAutoBuildDiaoJin::FindNearPairs(int buildBoth, std::pair<int, int> pass,
                                                                 const AcDbObjectIdArray& mainSet,
                                                                 const AcDbObjectIdArray& otherSet, SetIndex& others,
                                                                 int rule)
{
    // The pairs follow from the options, the two lists and each beam's facts alone: a pass of the
    // build before that found them from the same takes its pairs over.
    const bool withHeight = rule == kHigherCarries;
    const bool oneSet = &otherSet == &mainSet;
    KeptFloor::Pairs& kept = Kept().pairs[pass];
    // What the build has read of each beam of the sets, by place: every pair reads two.
    const std::vector<Beam*>& mainBeams = BeamsOfSet(pass.first, mainSet);
    const std::vector<Beam*>& otherOnes = oneSet ? mainBeams : BeamsOfSet(pass.second, otherSet);
    const SetFacts& mainFacts = FactsOfSet(pass.first, mainSet, mainBeams, withHeight);
    const SetFacts& otherFacts = oneSet ? mainFacts : FactsOfSet(pass.second, otherSet, otherOnes, withHeight);
    auto heightsOf = [withHeight](const SetFacts& facts) { return withHeight ? facts.heightsSerial : 0; };
    if (kept.valid && kept.buildBoth == buildBoth && kept.rule == rule && kept.oneSet == oneSet &&
        kept.mainFacts == mainFacts.factsSerial && kept.mainHeights == heightsOf(mainFacts) &&
        kept.otherFacts == otherFacts.factsSerial && kept.otherHeights == heightsOf(otherFacts))
        return kept.near;

    kept = KeptFloor::Pairs();
    // No beam moves during a build: the extents it read of a beam are those the drawing indexes.
    if (!others)
        others = std::make_unique<CommonLogic::CIdExtentsIndex>(otherSet.length(), [&](int i, AcDbExtents& box) {
            return BoxOf(*otherOnes[static_cast<std::size_t>(i)], otherSet[i], box);
        });
    auto boxOf = [&](int a, AcDbExtents& box) { return BoxOf(*mainBeams[static_cast<std::size_t>(a)], mainSet[a], box); };
    AcGePoint3dArray found; // emptied by each crossing
    ForEachNearPair(mainSet, otherSet, *others, boxOf, [&](int ia, int ib) {
        Beam& beamA = *mainBeams[static_cast<std::size_t>(ia)];
        Beam& beamB = *otherOnes[static_cast<std::size_t>(ib)];
        const AcDbObjectId a = mainSet[ia], b = otherSet[ib];
        NearPair pair;
        pair.a = a;
        pair.b = b;
        pair.carries = WhoCarries(buildBoth, rule, beamA, a, beamB, b);
        if (!pair.carries)
            return;
        int count = 0;
        BorderOf(beamA, a).IntersectWith(BorderOf(beamB, b), count, found);
        pair.firstCrossing = static_cast<int>(kept.near.crossings.size());
        pair.crossingCount = found.length();
        for (int i = 0; i < found.length(); ++i)
            kept.near.crossings.push_back(found[i]);
        kept.near.pairs.push_back(pair);
    });
    kept.valid = true;
    kept.buildBoth = buildBoth;
    kept.rule = rule;
    kept.oneSet = oneSet;
    kept.mainFacts = mainFacts.factsSerial;
    kept.mainHeights = heightsOf(mainFacts);
    kept.otherFacts = otherFacts.factsSerial;
    kept.otherHeights = heightsOf(otherFacts);
    return kept.near;
}

CAutoBuildDiaoJin::SetFacts& CAutoBuildDiaoJin::FactsOfSet(int name, const AcDbObjectIdArray& set,
                                                           const std::vector<Beam*>& beams, bool withHeight)
{
    KeptFloor& floor = Kept();
    SetFacts& record = floor.sets[name];
    auto beamAt = [&](int i) -> Beam& { return *beams[static_cast<std::size_t>(i)]; };
    if (record.factsCheckedIn != floor.builds) {
        record.factsCheckedIn = floor.builds;
        bool same = record.factsSerial != 0 && SameIds(record.ids, set);
        for (int i = 0; same && i < set.length(); ++i)
            same = FactsStand(beamAt(i), set[i], record, static_cast<std::size_t>(i));
        if (!same) {
            record.ids = set;
            record.facts.clear();
            record.stamps.clear();
            record.facts.reserve(static_cast<std::size_t>(set.length()));
            record.stamps.reserve(static_cast<std::size_t>(set.length()));
            for (int i = 0; i < set.length(); ++i) {
                Beam& beam = beamAt(i);
                record.facts.push_back(PairFactsOf(beam, set[i]));
                // The stamp stands for the line only where the facts give the line back whole.
                const bool lineGivenBack = beam.border.GetAttachObj() == set[i] && beam.border.GetTag1() == 0 &&
                                           beam.border.GetTag2() == 0;
                record.stamps.push_back(lineGivenBack ? CKvAcEntity::GeometryStampOf(set[i]) : 0);
            }
            record.factsSerial = ++floor.serials;
            record.heights.clear();
            record.heightsSerial = 0;
            record.heightsCheckedIn = 0;
        }
    }
    if (withHeight && record.heightsCheckedIn != floor.builds) {
        record.heightsCheckedIn = floor.builds;
        auto heightAt = [&](int i) { return std::bit_cast<std::uint64_t>(HeightOf(beamAt(i), set[i])); };
        bool same = record.heightsSerial != 0;
        for (int i = 0; same && i < set.length(); ++i)
            same = heightAt(i) == record.heights[static_cast<std::size_t>(i)];
        if (!same) {
            record.heights.clear();
            record.heights.reserve(static_cast<std::size_t>(set.length()));
            for (int i = 0; i < set.length(); ++i)
                record.heights.push_back(heightAt(i));
            record.heightsSerial = ++floor.serials;
        }
    }
    return record;
}

bool CAutoBuildDiaoJin::FactsStand(Beam& beam, AcDbObjectId liang, const SetFacts& record, std::size_t i)
{
    const PairFacts& facts = record.facts[i];
    if (const std::uint64_t stamp = record.stamps[i];
        stamp != 0 && !beam.hasBorder && CKvAcEntity::GeometryStampOf(liang) == stamp) {
        beam.hasBorder = true;
        beam.border = BorderOfFacts(facts, liang);
    }
    // The box is the drawing index's, which a beam may leave with its stamp standing.
    return PairFactsOf(beam, liang) == facts;
}

const std::vector<CAutoBuildDiaoJin::Beam*>& CAutoBuildDiaoJin::BeamsOfSet(int name, const AcDbObjectIdArray& set)
{
    auto [at, added] = m_setBeams.try_emplace(name);
    if (added) {
        at->second.reserve(static_cast<std::size_t>(set.length()));
        for (int i = 0; i < set.length(); ++i)
            at->second.push_back(&BeamOf(set[i]));
    }
    return at->second;
}

CGeBorder CAutoBuildDiaoJin::BorderOfFacts(const PairFacts& facts, AcDbObjectId liang)
{
    const std::uint64_t* bits = facts.bits + kBoxBits;
    auto next = [&bits] { return std::bit_cast<double>(*bits++); };
    const double bx = next(), by = next(), bz = next(), ex = next(), ey = next(), ez = next();
    const double bulge = next();
    return CGeBorder(AcGePoint3d(bx, by, bz), AcGePoint3d(ex, ey, ez), bulge, liang);
}

CAutoBuildDiaoJin::PairFacts CAutoBuildDiaoJin::PairFactsOf(Beam& beam, AcDbObjectId liang)
{
    PairFacts facts;
    std::uint64_t* out = facts.bits;
    auto add = [&out](double value) { *out++ = std::bit_cast<std::uint64_t>(value); };
    // The box as the build keeps it: facts are compared only with facts made here.
    AcDbExtents unused;
    facts.hasBox = BoxOf(beam, liang, unused);
    if (facts.hasBox) {
        for (const AcGePoint3d& corner : {beam.box.minPoint(), beam.box.maxPoint()}) {
            add(corner.x);
            add(corner.y);
        }
    } else {
        out += kBoxBits;
    }
    const CGeBorder& border = BorderOf(beam, liang);
    for (const AcGePoint3d& pt : {border.GetPointBegin(), border.GetPointEnd()}) {
        add(pt.x);
        add(pt.y);
        add(pt.z);
    }
    add(border.GetBulge());
    return facts;
}

bool CAutoBuildDiaoJin::BoxOf(Beam& beam, AcDbObjectId liang, AcDbExtents& box)
{
    if (!beam.boxRead) {
        beam.boxRead = true;
        AcDbExtents read;
        beam.hasBox = CommonLogic::GetIndexedExtents(liang, read);
        if (beam.hasBox)
            beam.box = AcDbExtents(AcGePoint3d(read.minPoint().x, read.minPoint().y, 0.0),
                                   AcGePoint3d(read.maxPoint().x, read.maxPoint().y, 0.0));
    }
    if (beam.hasBox)
        box = beam.box;
    return beam.hasBox;
}

void CAutoBuildDiaoJin::FindCrossingDJPos(NearPairs& near, int gzzBlocks, CArray<PosInfo>& list)
{
    const std::uint64_t answers = Kept().answers;
    if (near.blockedGzz != gzzBlocks || near.blockedAnswers != answers) {
        near.blocked.assign(near.crossings.size(), -1);
        near.blockedGzz = gzzBlocks;
        near.blockedAnswers = answers;
    }
    // Where two secondary beams meet a main beam at one point, the second is a repeat of the
    // first: only the first is tested.
    RepeatFilter repeats([this](AcDbObjectId liang, const AcGePoint3d& at) {
        return CommonLogic::GetBorderTanVctAt(BorderOf(liang), at);
    });
    for (const NearPair& pair : near.pairs) {
        const AcDbObjectId a = pair.a, b = pair.b;
        for (int i = pair.firstCrossing; i < pair.firstCrossing + pair.crossingCount; ++i) {
            const AcGePoint3d& pt = near.crossings[static_cast<std::size_t>(i)];
            // IsValidDJPos, its first test's answer kept with the crossing. The repeat test and
            // the others only answer: the crossings of the nodes, inside columns, are passed over
            // before the repeats are looked up.
            auto blocked = [&] {
                signed char& known = near.blocked[static_cast<std::size_t>(i)];
                if (known < 0)
                    known = IsInZhuOrQiang(pt, gzzBlocks) ? 1 : 0;
                return known == 1;
            };
            if ((pair.carries & kACarriesB) && !blocked() && !repeats.Repeats(a, b, pt) && IsValidOffBlocking(a, b, pt))
                repeats.Keep(list, {pt, BGOpr::GetDiBGAtPoint(b, pt, 0), a, b});
            if ((pair.carries & kBCarriesA) && !blocked() && !repeats.Repeats(b, a, pt) && IsValidOffBlocking(b, a, pt))
                repeats.Keep(list, {pt, BGOpr::GetDiBGAtPoint(a, pt, 0), b, a});
        }
    }
    RemoveDJBGNotOverlap(list);
}

void CAutoBuildDiaoJin::FindEndDJPos(const NearPairs& near, int gzzBlocks,
                                     const CArray<PosInfo>& crossings, CArray<PosInfo>& list)
{
    // Only crossings near an end point can cover it: they are looked up by position.
    CommonLogic::CExtentsGrid crossingIndex;
    for (int i = 0; i < crossings.GetSize(); ++i)
        crossingIndex.Insert(i, CommonLogic::PointExtents(crossings[i].pt, 0.0));
    auto crossingsNear = [&](const AcGePoint3d& pt, CArray<PosInfo>& near) {
        for (int i : crossingIndex.Meeting(CommonLogic::PointExtents(pt, kCoverReach + kSameTol)))
            near.Add(crossings[i]);
    };

    for (const NearPair& pair : near.pairs) {
        if (pair.crossingCount > 0)
            continue;
        const AcDbObjectId a = pair.a, b = pair.b;
        const CGeBorder& borderA = BorderOf(a);
        const CGeBorder& borderB = BorderOf(b);
        // An end of the carried beam inside the carrying one's outline.
        auto tryEnd = [&](AcDbObjectId carrying, const CGeBorder& carryingBorder, AcDbObjectId carried,
                          const CGeBorder& carriedBorder) {
            const CKVPreparedOutline* outline = SecondaryOutlineOf(carrying).outline();
            AcGePoint3d end;
            if (!outline || !OneEndIn(carriedBorder, *outline, end))
                return;
            const double bottom = BGOpr::GetDiBGAtPoint(carried, end, 0);
            CArray<PosInfo> near;
            crossingsNear(end, near);
            if (IsCoveredByCrossing(carryingBorder, carriedBorder, end, bottom, near))
                return;
            if (IsValidDJPos(carrying, carried, end, gzzBlocks))
                list.Add({end, bottom, carrying, carried});
        };
        if (pair.carries & kBCarriesA)
            tryEnd(b, borderB, a, borderA);
        if (pair.carries & kACarriesB)
            tryEnd(a, borderA, b, borderB);
    }
    RemoveRepeatedDJPos(list);
    RemoveDJBGNotOverlap(list);
}

std::vector<int> CAutoBuildDiaoJin::FirstPlacesIn(const AcDbObjectIdArray& mainSet, const AcDbObjectIdArray& otherSet)
{
    // One open table by the ids' values, filled in place order so that an id keeps its first
    // place; the two values it cannot hold (the null id's among them) have a place of their own.
    using tessarel::suite::kernel::idKey;
    tessarel::suite::kernel::IdKeyedTable<int> first;
    first.reserve(static_cast<std::size_t>(mainSet.length()));
    int unheld[2] = {-1, -1}; // values 0 and all ones
    auto unheldOf = [&unheld](std::uint64_t key) -> int* {
        return key == 0 ? &unheld[0] : key == ~std::uint64_t(0) ? &unheld[1] : nullptr;
    };
    for (int a = 0; a < mainSet.length(); ++a) {
        const std::uint64_t key = idKey(mainSet[a]);
        if (int* own = unheldOf(key)) {
            if (*own < 0)
                *own = a;
        } else {
            first.insert(key, a);
        }
    }
    std::vector<int> places(static_cast<std::size_t>(otherSet.length()), -1);
    for (int b = 0; b < otherSet.length(); ++b) {
        const std::uint64_t key = idKey(otherSet[b]);
        if (const int* own = unheldOf(key))
            places[static_cast<std::size_t>(b)] = *own;
        else if (const int* at = first.find(key))
            places[static_cast<std::size_t>(b)] = *at;
    }
    return places;
}

void CAutoBuildDiaoJin::RemoveRepeatedDJPos(CArray<PosInfo>& list)
{
    RemoveRepeated(list, [this](AcDbObjectId liang, const AcGePoint3d& pt) {
        return CommonLogic::GetBorderTanVctAt(BorderOf(liang), pt);
    });
}

void CAutoBuildDiaoJin::RemoveRepeated(CArray<PosInfo>& list, const DirectionAt& directionAt)
{
    // Only candidates of one main beam can repeat each other: the candidates by main beam, each
    // beam's in their order, one sorted list for all of them.
    const int count = static_cast<int>(list.GetSize());
    std::vector<std::pair<std::int64_t, int>> byMain(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        byMain[static_cast<std::size_t>(i)] = {list[i].mainLiang.asOldId(), i};
    std::sort(byMain.begin(), byMain.end());
    std::vector<int> groupEnd(static_cast<std::size_t>(count)); // past the last of i's main beam, in byMain
    for (int g = count; g > 0;) {
        const std::int64_t main = byMain[static_cast<std::size_t>(g - 1)].first;
        const int end = g;
        while (g > 0 && byMain[static_cast<std::size_t>(g - 1)].first == main)
            groupEnd[static_cast<std::size_t>(byMain[static_cast<std::size_t>(--g)].second)] = end;
    }
    std::vector<bool> removed(list.GetSize(), false);
    for (int i = 0; i < count; ++i) {
        if (removed[i])
            continue;
        const PosInfo& first = list[i];
        std::optional<AcGeVector3d> direction; // made when a candidate near enough needs it
        for (int at = groupEnd[static_cast<std::size_t>(i)] - 1; at >= 0; --at) {
            const int j = byMain[static_cast<std::size_t>(at)].second;
            if (j <= i)
                break;
            if (removed[j] || !(list[j].pt.distanceTo(first.pt) < kSameTol))
                continue;
            if (!direction)
                direction = directionAt(first.secondaryLiang, first.pt);
            const AcGeVector3d other = directionAt(list[j].secondaryLiang, first.pt);
            if (kvcommon::IsParallel(other, *direction, kRepeatAngle))
                removed[j] = true;
        }
    }
    KeepUnmarked(list, removed);
}

void CAutoBuildDiaoJin::RemoveDJBGNotOverlap(CArray<PosInfo>& list)
{
    std::vector<bool> removed(list.GetSize(), false);
    for (int i = static_cast<int>(list.GetSize()) - 1; i >= 0; --i)
        removed[i] = !IsDJBGOverlap(list[i].mainLiang, list[i].secondaryLiang, list[i].pt);
    KeepUnmarked(list, removed);
}

int CAutoBuildDiaoJin::IsDJBGOverlap(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt)
{
    double mainBottom, mainTop, secBottom, secTop;
    if (!BGRangeAt(BGOf(mainLiang), BorderOf(mainLiang), pt, mainBottom, mainTop) ||
        !BGRangeAt(BGOf(secondaryLiang), BorderOf(secondaryLiang), pt, secBottom, secTop))
        return 1;
    return CGeLineOpr::Instance()->IsRangeInsect(mainBottom, mainTop, secBottom, secTop, 0, 1.0) ? 1 : 0;
}

int CAutoBuildDiaoJin::IsValidDJPos(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt,
                                    int gzzBlocks)
{
    // The tests only answer, so the cheaper one goes first: most crossings lie at the nodes, whose
    // column answer is kept by point. Where two beams meet end to end, the end test, made from
    // the other beam's outline that every pair reads, settles it before the main beam's own
    // outline is needed.
    return IsInZhuOrQiang(pt, gzzBlocks) ? 0 : IsValidOffBlocking(mainLiang, secondaryLiang, pt);
}

int CAutoBuildDiaoJin::IsValidOffBlocking(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt)
{
    AcDbObjectIdArray near;
    if (HasDJNearPoint(mainLiang, pt, near))
        return 0;
    if (IsMainLiangEndInSec(mainLiang, secondaryLiang, pt))
        return 0;
    const bool inside = IsInMainOutline(mainLiang, pt);
    if (!inside && !IsOnJointOfGroup(mainLiang, secondaryLiang, pt))
        return 0;
    return 1;
}

int CAutoBuildDiaoJin::IsOnJointOfGroup(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt)
{
    AcDbObjectId group;
    AcDbObjectIdArray members;
    CLiangGroup::Instance()->GetGroup(mainLiang, group, members);
    std::vector<CGeArea> pieces;
    for (int i = 0; i < members.length(); ++i) {
        if (!KvFun::ent::IsKindOf(members[i], CKvAcLiang::desc()))
            continue;
        AcDbPolyline poly;
        CGeArea area;
        if (Boundary(EOp_Liang, members[i], poly))
            area.ResignFrom(poly);
        pieces.push_back(area);
    }
    if (pieces.size() < 2 ||
        kvcommon::CompareDbl(HeightOf(mainLiang), HeightOf(secondaryLiang)) < 0)
        return 0;
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (std::size_t q = p + 1; q < pieces.size(); ++q)
            if (pieces[p].IsJoin(pieces[q]) == 1 && pieces[p].IsPtOn(pt, 1e-6) && pieces[q].IsPtOn(pt, 1e-6))
                return 1;
    return 0;
}

const std::vector<CAutoBuildDiaoJin::CarriedBar>& CAutoBuildDiaoJin::CarriedBarsOf(AcDbObjectId mainLiang)
{
    static const std::vector<CarriedBar> kNone;
    Beam& beam = BeamOf(mainLiang);
    if (!beam.hasCarried) {
        beam.hasCarried = true;
        AcDbObjectIdArray own;
        if (beam.carriedRead < 0)
            GetDJOfLiang(mainLiang, kDJMainSlot, own);
        const AcDbObjectIdArray& carried =
            beam.carriedRead < 0 ? own : m_carriedRead[static_cast<std::size_t>(beam.carriedRead)];
        for (int i = 0; i < carried.length(); ++i) {
            TKvAcDbOpenAcTion<CKvAcDiaoJin> open;
            CKvAcDiaoJin* bar = nullptr;
            if (open.Open(bar, carried[i], AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk) {
                if (!beam.carried) // most beams carry none: their lists take no place
                    beam.carried = &m_carried.emplace_back();
                beam.carried->push_back({carried[i], bar->GetInsertPt()});
            }
        }
    }
    return beam.carried ? *beam.carried : kNone;
}

int CAutoBuildDiaoJin::HasDJNearPoint(AcDbObjectId mainLiang, const AcGePoint3d& pt, AcDbObjectIdArray& djIds)
{
    for (const CarriedBar& bar : CarriedBarsOf(mainLiang))
        if (bar.pt.distanceTo(pt) < kNearDJ)
            djIds.append(bar.id);
    return djIds.isEmpty() ? 0 : 1;
}

CAutoBuildDiaoJin::SecondaryOutline& CAutoBuildDiaoJin::SecondaryOutlineOf(AcDbObjectId secondaryLiang)
{
    Beam& beam = BeamOf(secondaryLiang);
    if (!beam.hasSecondary) {
        beam.hasSecondary = true;
        SecondaryOutline& secondary = *(beam.secondary = &m_secondaries.emplace_back());
        std::shared_ptr<OutlineShapes>& kept = Kept().shapes[secondaryLiang];
        // The outline polyline is the beam's own (or its operation's) alone: while the stamp and
        // the operations stand, the shapes made from it hold without reading it again.
        const std::uint64_t stamp = CKvAcEntity::GeometryStampOf(secondaryLiang);
        const std::uint64_t ops = CRegistOpSingle::Version();
        if (kept && stamp != 0 && kept->stamp == stamp && kept->ops == ops) {
            secondary.shapes = kept;
            return secondary;
        }
        AcDbPolyline poly;
        if (SLPubFun::GetBound(secondaryLiang, poly)) {
            std::vector<std::uint64_t> bits;
            if (stamp == 0)
                bits = PolylineBits(poly);
            if (!kept || stamp != 0 || kept->stamp != 0 || kept->polyBits != bits) {
                kept = std::make_shared<OutlineShapes>();
                kept->stamp = stamp;
                kept->ops = ops;
                kept->polyBits = std::move(bits);
                kept->outline = std::make_shared<CKVPreparedOutline>(poly);
                kept->rectangle = GrownRectangleOf(poly, kEndInSecMargin);
            }
            secondary.shapes = kept;
        }
    }
    return *beam.secondary;
}

void CAutoBuildDiaoJin::DeleteOutline::operator()(AcDbPolyline* poly) const
{
    delete poly;
}

void CAutoBuildDiaoJin::DeleteOutline::operator()(CKVPreparedOutline* outline) const
{
    delete outline;
}

const AcDbPolyline& CAutoBuildDiaoJin::SecondaryPolyOf(AcDbObjectId secondaryLiang)
{
    SecondaryOutline& secondary = SecondaryOutlineOf(secondaryLiang);
    if (!secondary.poly) {
        secondary.poly.reset(new AcDbPolyline);
        SLPubFun::GetBound(secondaryLiang, *secondary.poly);
    }
    return *secondary.poly;
}

const CGeBorder& CAutoBuildDiaoJin::BorderOf(AcDbObjectId liang)
{
    return BorderOf(BeamOf(liang), liang);
}

const CGeBorder& CAutoBuildDiaoJin::BorderOf(Beam& beam, AcDbObjectId liang)
{
    if (!beam.hasBorder) {
        beam.hasBorder = true;
        beam.border = CGeLineOpr::Instance()->CreateBorder(liang);
    }
    return beam.border;
}

double CAutoBuildDiaoJin::HeightOf(AcDbObjectId liang)
{
    return HeightOf(BeamOf(liang), liang);
}

double CAutoBuildDiaoJin::HeightOf(Beam& beam, AcDbObjectId liang)
{
    if (!beam.hasHeight) {
        beam.hasHeight = true;
        beam.height = HeightReadingOf(liang);
    }
    return beam.height;
}

CAutoBuildDiaoJin::Beam& CAutoBuildDiaoJin::BeamOf(AcDbObjectId liang)
{
    return m_beams.Of(liang);
}

void CAutoBuildDiaoJin::BeamTable::Reset(std::size_t count)
{
    // Letting go of the blocks reads none of the thousands of entries.
    static_assert(std::is_trivially_destructible_v<Beam>);
    m_blocks.clear();
    m_at.clear();
    m_null.reset();
    if (count == 0)
        return;
    m_blocks.emplace_back().reserve(count);
    m_at.reserve(count);
}

CAutoBuildDiaoJin::Beam& CAutoBuildDiaoJin::BeamTable::Of(AcDbObjectId liang)
{
    // Beams beyond the room made for the selection take blocks of this many.
    constexpr std::size_t kBlock = 64;
    auto [at, added] = m_at.insert(tessarel::suite::kernel::idKey(liang), nullptr);
    if (!at) {
        if (!m_null)
            m_null = std::make_unique<Beam>();
        return *m_null;
    }
    if (!added)
        return **at;
    if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity())
        m_blocks.emplace_back().reserve(kBlock);
    *at = &m_blocks.back().emplace_back();
    return **at;
}

bool CAutoBuildDiaoJin::ElevationReadingsOf(AcDbObjectId id, CEntBG& bg)
{
    // The readings are the member's own fields: no open is needed where one would succeed, and
    // GetEntBG answers where it would not.
    const AcDbObject* object = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, CKvAcEntity::desc(), object) == Acad::eOk) {
        static_cast<const CKvAcEntity*>(object)->GetEntBG(bg);
        return true;
    }
    const boost::shared_ptr<CEntBG> read = BGOpr::GetEntBG(id);
    if (!read)
        return false;
    bg = *read;
    return true;
}

double CAutoBuildDiaoJin::HeightReadingOf(AcDbObjectId id)
{
    // The height is the beam's own field, and an open for read only counts a reader: where one
    // would succeed the field is read as it stands, and GetHeight answers where it would not.
    const AcDbObject* object = nullptr;
    if (tessarel::cad::ObjectAccess::readable(id, CKvAcLiang::desc(), object) == Acad::eOk)
        return static_cast<const CKvAcLiang*>(object)->GetHeight();
    return CLiangExport::GetHeight(id);
}

const CAutoBuildDiaoJin::BGReadings* CAutoBuildDiaoJin::BGOf(AcDbObjectId liang)
{
    Beam& beam = BeamOf(liang);
    if (!beam.hasBG) {
        beam.hasBG = true;
        CEntBG bg;
        if (ElevationReadingsOf(liang, bg)) {
            beam.bgFound = true;
            AcGeDoubleArray values; // replaced by each reading
            auto reading = [&](int kind, double& start, double& end) {
                if (bg.GetBG(kind, 0, values) == 1 && values.length() == 2) {
                    start = values[0];
                    end = values[1];
                }
            };
            reading(1, beam.bg.bottomStart, beam.bg.bottomEnd);
            reading(2, beam.bg.topStart, beam.bg.topEnd);
        }
    }
    return beam.bgFound ? &beam.bg : nullptr;
}

bool CAutoBuildDiaoJin::IsInMainOutline(AcDbObjectId mainLiang, const AcGePoint3d& pt)
{
    if (LiangHIMOps::OfKey(EOp_Liang)) {
        const int own = OwnOutlineHolds(mainLiang, pt);
        if (own >= 0)
            return own == 1;
    }
    const CKVPreparedOutline* outline = MainOutlineOf(mainLiang);
    return outline && outline->IsPtIn(pt);
}

const CKVPreparedOutline* CAutoBuildDiaoJin::MainOutlineOf(AcDbObjectId mainLiang)
{
    Beam& beam = BeamOf(mainLiang);
    if (!beam.hasMain) {
        beam.hasMain = true;
        AcDbPolyline poly;
        if (Boundary(EOp_Liang, mainLiang, poly))
            beam.main = m_mains.emplace_back(new CKVPreparedOutline(poly)).get();
    }
    return beam.main;
}

int CAutoBuildDiaoJin::IsMainLiangEndInSec(AcDbObjectId mainLiang, AcDbObjectId secondaryLiang, const AcGePoint3d& pt)
{
    SecondaryOutline& secondary = SecondaryOutlineOf(secondaryLiang);
    if (!secondary.outline() || !secondary.outline()->IsPtIn(pt))
        return 0;
    // How often a line crosses the outline grown by the end margin: read off the outline where
    // that is plain, else counted on the grown outline, made the first time it is needed; -1
    // when it cannot be grown (then no main beam ends in it).
    OutlineShapes& shapes = *secondary.shapes;
    auto crossingsOf = [&](const CGeBorder& line) {
        if (const int plain = CrossingsOfGrownRectangle(shapes.rectangle, line); plain >= 0)
            return plain;
        if (!shapes.grownTried) {
            shapes.grownTried = true;
            AcDbPolyline grown;
            if (CKVGeoOpr::MoveSimplePoly_Spec(SecondaryPolyOf(secondaryLiang), kEndInSecMargin, grown))
                shapes.grown = std::make_shared<CKVPreparedOutline>(grown);
        }
        if (!shapes.grown)
            return -1;
        AcGePoint3dArray pts;
        return shapes.grown->IntersectWith(line, pts);
    };
    int crossings = crossingsOf(BorderOf(mainLiang));
    if (crossings < 0 || crossings > 1)
        return 0; // joined pieces only add crossings
    // Where the main beam's own pieces join inside the secondary beam, the main beam goes on
    // through it: the joined line is what must cross the outline only once.
    const AcDbObjectIdArray joined =
        PiecesJoinedInside(mainLiang, *secondary.outline(), [this](AcDbObjectId id) -> const CGeBorder& {
            return BorderOf(id);
        });
    for (int i = 0; i < joined.length(); ++i) {
        const int more = crossingsOf(BorderOf(joined[i]));
        if (more < 0)
            return 0;
        crossings += more;
    }
    return crossings == 1 ? 1 : 0;
}

int CAutoBuildDiaoJin::IsCoveredByCrossing(const CGeBorder& carrying, const CGeBorder& carried, const AcGePoint3d& pt,
                                           double bg, const CArray<PosInfo>& crossings)
{
    AcGePoint3dArray pts;
    carrying.IntersectWith(carried, 0, 3, kSameTol, pts);
    for (int i = 0; i < pts.length(); ++i) {
        if (pts[i].distanceTo(pt) > kCoverReach)
            continue;
        for (int k = 0; k < crossings.GetSize(); ++k)
            if (kvcommon::IsSamePt(crossings[k].pt, pts[i], kSameTol) &&
                kvcommon::CompareDbl(crossings[k].secondaryDiBG, bg, kSameTol) == 0)
                return 1;
    }
    return 0;
}

bool CAutoBuildDiaoJin::PointKey::operator==(const PointKey& other) const
{
    return bits[0] == other.bits[0] && bits[1] == other.bits[1] && bits[2] == other.bits[2] &&
           gzzBlocks == other.gzzBlocks;
}

std::size_t CAutoBuildDiaoJin::PointKeyHash::operator()(const PointKey& key) const
{
    std::size_t h = std::hash<int>()(key.gzzBlocks);
    for (std::uint64_t b : key.bits)
        h = h * 1000003u ^ std::hash<std::uint64_t>()(b);
    return h;
}

int CAutoBuildDiaoJin::IsInZhuOrQiang(const AcGePoint3d& pt, int gzzBlocks)
{
    PointKey key{{std::bit_cast<std::uint64_t>(pt.x), std::bit_cast<std::uint64_t>(pt.y),
                  std::bit_cast<std::uint64_t>(pt.z)},
                 gzzBlocks};
    auto [known, added] = Kept().blockedAt.try_emplace(key, 0);
    if (!added)
        return known->second;
    auto inOneOf = [&](int opKey, const AcDbObjectIdArray& members, bool skipGZZ, Blocking& blocking) {
        CGjOp* op = LiangHIMOps::OfKey(opKey);
        if (!op)
            return false;
        if (!blocking.extents)
            blocking.extents = std::make_unique<CommonLogic::CIdExtentsIndex>(
                members.length(), [&](int i, AcDbExtents& box) { return CommonLogic::GetIndexedExtents(members[i], box); });
        IdMap<BlockingOutline>& outlines = blocking.outlines;
        AcDbObjectIdArray near;
        CommonLogic::GetObjInByPointNear(pt, 0.0, members, *blocking.extents, near);
        for (int i = 0; i < near.length(); ++i) {
            BlockingOutline& outline = outlines[near[i]];
            if (skipGZZ && !outline.typeRead) {
                outline.typeRead = true;
                int type = -1;
                outline.isGZZ = op->GetComType(near[i], type) && type == ComType_GZZhu;
            }
            if (skipGZZ && outline.isGZZ)
                continue;
            if (const int own = OwnOutlineHolds(near[i], pt); own >= 0) {
                if (own == 1)
                    return true;
                continue;
            }
            if (!outline.outlineTried) {
                outline.outlineTried = true;
                AcDbPolyline poly;
                if (op->GetBoundary(near[i], poly))
                    outline.outline = std::make_shared<CKVPreparedOutline>(poly);
            }
            if (outline.outline && outline.outline->IsPtIn(pt))
                return true;
        }
        return false;
    };
    known->second = inOneOf(EOp_Zhu, m_arrZhu, gzzBlocks == 0, m_blocking[0]) ||
                            inOneOf(EOp_Qiang, m_arrQiang, false, m_blocking[1])
                        ? 1
                        : 0;
    return known->second;
}
