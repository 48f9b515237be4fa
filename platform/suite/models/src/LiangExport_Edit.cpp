// Breaking, joining and turning beam pieces.
#include "suite/models/LiangExport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BeamState.h"
#include "OpenedBeam.h"
#include "cad/AcDbBlockTable.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/KvCommon.h"

using tessarel::suite::models::BeamState;
using tessarel::suite::models::haunchesOf;
using tessarel::suite::models::Opened;
using tessarel::suite::models::setHaunches;
using tessarel::suite::models::slopedOrZ;

namespace {

using Beam = Opened<CKvAcLiang>;

// Pieces drawn end to end share their points; this is how near two ends must be to touch.
constexpr double kTouchTol = 1e-3;
constexpr double kPi = 3.14159265358979323846;

double sweepOf(const CGeBorder& b)
{
    return 4.0 * std::atan(b.GetBulge());
}

// Same track: parallel straight axes, or arcs of one circle.
bool sameTrack(const CGeBorder& a, const CGeBorder& b)
{
    if (a.IsArc() != b.IsArc())
        return false;
    if (!a.IsArc())
        return a.IsParallelTo(b, 0.001, 1.0);
    return kvcommon::IsSamePt(a.GetPointCent(), b.GetPointCent(), 1.0) &&
           kvcommon::CompareDbl(a.GetRadius(), b.GetRadius(), 1.0) == 0;
}

// a and b in the order they run, b turned when needed so that the chain keeps a's direction. False when
// they do not touch.
bool chain(const BeamState& a, const BeamState& b, BeamState& first, BeamState& second)
{
    const AcGePoint3d ab = a.axis.GetPointBegin(), ae = a.axis.GetPointEnd();
    const AcGePoint3d bb = b.axis.GetPointBegin(), be = b.axis.GetPointEnd();
    if (kvcommon::IsSamePt(ae, bb, kTouchTol)) {
        first = a, second = b;
    } else if (kvcommon::IsSamePt(ae, be, kTouchTol)) {
        first = a, second = b.reversed();
    } else if (kvcommon::IsSamePt(ab, be, kTouchTol)) {
        first = b, second = a;
    } else if (kvcommon::IsSamePt(ab, bb, kTouchTol)) {
        first = b.reversed(), second = a;
    } else {
        return false;
    }
    return true;
}

double slopeOf(const BeamState& s)
{
    double length = s.axis.GetLength();
    return length > 0.0 ? (s.end.bg - s.start.bg) / length : 0.0;
}

// The section two pieces must share to be joined: width, height and the coupling-beam mark.
struct Section {
    double width = 0.0, height = 0.0;
    int bjm = 0;
};

Section sectionOf(const CKvAcLiang& beam)
{
    return {beam.GetWidth(), beam.GetHeight(), beam.IsBJM()};
}

bool sameSection(const Section& a, const Section& b)
{
    return kvcommon::CompareDbl(a.width, b.width) == 0 && kvcommon::CompareDbl(a.height, b.height) == 0 &&
           a.bjm == b.bjm;
}

// 1 when the elevation profile folds or jumps where the two touch; 0 also when they do not.
int foldsWhereTheyTouch(const BeamState& a, const BeamState& b)
{
    BeamState head, tail;
    if (!chain(a, b, head, tail))
        return 0;
    return kvcommon::CompareDbl(head.end.bg, tail.start.bg) != 0 ||
           kvcommon::CompareDbl(slopeOf(head), slopeOf(tail)) != 0;
}

// What the combining asks of a piece before it tries a join, read in one open.
struct JoinFacts {
    bool beam = false; // opened as a beam
    int comId = -1;
    Section section;
    BeamState state;

    static JoinFacts read(AcDbObjectId id)
    {
        JoinFacts facts;
        Beam beam(id, AcDb::kForRead);
        if (!beam)
            return facts;
        facts.beam = true;
        facts.comId = beam->GetComId();
        facts.section = sectionOf(*beam.get());
        facts.state = BeamState::read(*beam.get());
        return facts;
    }
};

// As asking GetComId, LiangSameJM and LiangZDian of the two: a join is worth trying.
bool mayJoin(const JoinFacts& a, const JoinFacts& b)
{
    return a.comId == b.comId && a.beam && b.beam && sameSection(a.section, b.section) &&
           !foldsWhereTheyTouch(a.state, b.state);
}

Acad::ErrorStatus appendBeside(AcDbObjectId ownerId, CKvAcLiang* beam, AcDbObjectId& id)
{
    AcDbObject* owner = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(owner, ownerId, AcDb::kForWrite);
    if (es != Acad::eOk)
        return es;
    auto* block = AcDbBlockTableRecord::cast(owner);
    es = block ? block->appendAcDbEntity(id, beam) : Acad::eNotThatKindOfClass;
    owner->close();
    return es;
}

// a's records with b's added: a column a has a record of gains b's haunches of marks it lacks, a
// column it has none of gains b's record. Pieces of one broken beam carry copies of the same
// records, so joining them back gives each column's haunches once.
std::vector<CJiaYeCommByZhu> mergedHaunches(std::vector<CJiaYeCommByZhu> a, const std::vector<CJiaYeCommByZhu>& b)
{
    for (const auto& record : b) {
        auto same = std::find_if(a.begin(), a.end(),
                                 [&](const CJiaYeCommByZhu& r) { return r.GetZhuHandle() == record.GetZhuHandle(); });
        if (same == a.end()) {
            a.push_back(record);
            continue;
        }
        KvArray<CJiaYeCommParm> have, add;
        same->GetJiaYeCommAry(have);
        record.GetJiaYeCommAry(add);
        for (INT_PTR i = 0; i < add.GetSize(); ++i) {
            bool known = false;
            for (INT_PTR j = 0; j < have.GetSize() && !known; ++j)
                known = have[j].GetJiaYeCommMark() == add[i].GetJiaYeCommMark();
            if (!known)
                have.Add(add[i]);
        }
        same->SetJiaYeCommAry(have);
    }
    return a;
}

// JoinLiang given, when known, the pieces' states as a read of them gives them now.
int joinPieces(AcDbObjectId a, AcDbObjectId b, int mode, const BeamState* knownA, const BeamState* knownB,
               AcDbObjectId& joined)
{
    if (a == b)
        return 0;
    Beam first(a, AcDb::kForWrite);
    Beam second(b, AcDb::kForWrite);
    if (!first || !second || first->isA() != second->isA())
        return 0;
    if ((mode & 1) && (kvcommon::CompareDbl(first->GetWidth(), second->GetWidth()) != 0 ||
                       kvcommon::CompareDbl(first->GetHeight(), second->GetHeight()) != 0))
        return 0;
    const BeamState sa = knownA ? *knownA : BeamState::read(*first.get());
    const BeamState sb = knownB ? *knownB : BeamState::read(*second.get());
    BeamState head, tail;
    if (!chain(sa, sb, head, tail))
        return 0;
    if ((mode & 2) && !sameTrack(head.axis, tail.axis))
        return 0;
    double bulge = 0.0;
    if (head.axis.IsArc()) {
        double sweep = sweepOf(head.axis) + sweepOf(tail.axis);
        if (sweepOf(head.axis) * sweepOf(tail.axis) <= 0.0 || std::fabs(sweep) >= 2.0 * kPi - 1e-9)
            return 0;
        bulge = std::tan(sweep / 4.0);
    }
    BeamState result;
    result.axis = CGeBorder(head.axis.GetPointBegin(), tail.axis.GetPointEnd(), bulge);
    result.start = head.start;
    result.end = tail.end;
    const auto records = mergedHaunches(haunchesOf(*first.get()), haunchesOf(*second.get()));
    result.write(*first.get());
    setHaunches(*first.get(), records);
    second->erase();
    joined = a;
    return 1;
}

} // namespace

int CLiangExport::BreakLiang(AcDbObjectId id, const AcGePoint3dArray& pts, AcDbObjectIdArray& pieces)
{
    std::vector<CGeBorder> axes;
    return BreakLiang(id, pts, pieces, axes);
}

int CLiangExport::BreakLiang(AcDbObjectId id, const AcGePoint3dArray& pts, AcDbObjectIdArray& pieces,
                             std::vector<CGeBorder>& pieceAxes)
{
    pieces.removeAll();
    pieceAxes.clear();
    Beam beam(id, AcDb::kForWrite);
    if (!beam)
        return 0;
    const BeamState whole = BeamState::read(*beam.get());
    CArray<CGeBorder, const CGeBorder&> axes;
    if (whole.axis.Split(pts, axes) < 2)
        return 0;
    const double length = whole.axis.GetLength();
    // Every piece keeps all the records; the caller trims them to the columns each piece touches.
    const auto records = haunchesOf(*beam.get());

    // Copies are made of the piece as it was, before it takes the first part.
    std::vector<std::unique_ptr<CKvAcLiang>> copies;
    for (INT_PTR k = 1; k < axes.GetSize(); ++k)
        copies.emplace_back(CKvAcLiang::cast(beam->clone()));
    const AcDbObjectId ownerId = beam->ownerId();

    double along = 0.0;
    auto stateOf = [&](INT_PTR k) {
        BeamState s;
        s.axis = axes[k];
        double d0 = along, d1 = along + axes[k].GetLength();
        s.start.bg = whole.start.bg + (whole.end.bg - whole.start.bg) * (length > 0 ? d0 / length : 0.0);
        s.end.bg = whole.start.bg + (whole.end.bg - whole.start.bg) * (length > 0 ? d1 / length : 0.0);
        if (k == 0)
            s.start = {s.start.bg, whole.start.cantilever, whole.start.cantileverHeight,
                       whole.start.cantileverLength, whole.start.zFlag};
        if (k == axes.GetSize() - 1)
            s.end = {s.end.bg, whole.end.cantilever, whole.end.cantileverHeight, whole.end.cantileverLength,
                     whole.end.zFlag};
        along = d1;
        return s;
    };
    stateOf(0).write(*beam.get());
    setHaunches(*beam.get(), records);
    pieceAxes.push_back(beam->GetBorder());
    beam.close();
    pieces.append(id);

    AcDbObjectIdArray added;
    for (INT_PTR k = 1; k < axes.GetSize(); ++k) {
        CKvAcLiang* piece = copies[k - 1].get();
        stateOf(k).write(*piece);
        setHaunches(*piece, records);
        AcDbObjectId pieceId;
        if (appendBeside(ownerId, piece, pieceId) != Acad::eOk)
            continue; // the copy is freed with its holder
        pieceAxes.push_back(piece->GetBorder());
        copies[k - 1].release()->close();
        pieces.append(pieceId);
        added.append(pieceId);
    }
    AcDbObjectIdArray groups;
    GroupFun::GetGroup(id, groups);
    for (int g = 0; g < groups.length(); ++g)
        GroupFun::GroupObjects(groups[g], added);
    return 1;
}

int CLiangExport::JoinLiang(AcDbObjectId a, AcDbObjectId b, int mode, AcDbObjectId& joined)
{
    return joinPieces(a, b, mode, nullptr, nullptr, joined);
}

int CLiangExport::CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& combined)
{
    std::vector<CGeBorder> axes;
    return CombineLiang(std::move(ids), combined, axes);
}

int CLiangExport::CombineLiang(AcDbObjectIdArray ids, AcDbObjectIdArray& combined, std::vector<CGeBorder>& pieceAxes,
                              bool* flat)
{
    KvFun::ent::GetObjectValid(ids);
    // A join writes the piece it keeps and erases the other; one that fails writes nothing. So
    // the facts of the others stand.
    std::vector<JoinFacts> facts;
    facts.reserve(static_cast<std::size_t>(ids.length()));
    for (const AcDbObjectId& id : ids)
        facts.push_back(JoinFacts::read(id));
    bool joinedAny = true;
    while (joinedAny) {
        joinedAny = false;
        for (int i = 0; i < ids.length() && !joinedAny; ++i)
            for (int j = 0; j < ids.length() && !joinedAny; ++j) {
                if (i == j || !mayJoin(facts[static_cast<std::size_t>(i)], facts[static_cast<std::size_t>(j)]))
                    continue;
                AcDbObjectId joined;
                if (joinPieces(ids[i], ids[j], 3, &facts[static_cast<std::size_t>(i)].state,
                               &facts[static_cast<std::size_t>(j)].state, joined)) {
                    ids.removeAt(j);
                    facts.erase(facts.begin() + j);
                    const int kept = j < i ? i - 1 : i;
                    facts[static_cast<std::size_t>(kept)] = JoinFacts::read(ids[kept]);
                    joinedAny = true;
                }
            }
    }
    combined = ids;
    pieceAxes.clear();
    if (flat)
        *flat = false;
    if (std::all_of(facts.begin(), facts.end(), [](const JoinFacts& f) { return f.beam; })) {
        pieceAxes.reserve(facts.size());
        for (const JoinFacts& f : facts)
            pieceAxes.push_back(f.state.axis);
        if (flat)
            *flat = std::none_of(facts.begin(), facts.end(), [](const JoinFacts& f) {
                return slopedOrZ(f.state.start.bg, f.state.end.bg, f.state.start.zFlag, f.state.end.zFlag);
            });
    }
    return 1;
}

int CLiangExport::LiangSameJM(AcDbObjectId a, AcDbObjectId b)
{
    Beam first(a, AcDb::kForRead);
    Beam second(b, AcDb::kForRead);
    if (!first || !second)
        return 0;
    return sameSection(sectionOf(*first.get()), sectionOf(*second.get())) ? 1 : 0;
}

int CLiangExport::LiangSameAngle(AcDbObjectId a, AcDbObjectId b)
{
    Beam first(a, AcDb::kForRead);
    Beam second(b, AcDb::kForRead);
    return first && second && sameTrack(first->GetBorder(), second->GetBorder());
}

int CLiangExport::LiangZDian(AcDbObjectId a, AcDbObjectId b)
{
    Beam first(a, AcDb::kForRead);
    Beam second(b, AcDb::kForRead);
    if (!first || !second)
        return 0;
    return foldsWhereTheyTouch(BeamState::read(*first.get()), BeamState::read(*second.get()));
}

int CLiangExport::MatchBorder2Liang(const CArray<CGeBorder, const CGeBorder&>& borders, int& flag)
{
    flag = 0;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        Beam beam(borders[i].GetAttachObj(), AcDb::kForWrite);
        if (!beam)
            return 0;
        CGeBorder axis = beam->GetBorder();
        const AcGePoint3d begin = borders[i].GetPointBegin();
        if (axis.GetPointBegin().distanceTo(begin) <= axis.GetPointEnd().distanceTo(begin))
            continue;
        BeamState::read(*beam.get()).reversed().write(*beam.get());
        flag = 1;
    }
    return 1;
}
