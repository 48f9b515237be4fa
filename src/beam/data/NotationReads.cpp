#include "beam/data/NotationReads.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "cad/AcDbDatabase.h"
#include "cad/AcRxClass.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/geometry/GeLineOpr.h"
#include "suite/kernel/IndexFollowedEntries.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::kernel::DrawingIndex;

namespace {

// A span asked of a member at a point along a direction, and the answer with what it gave back.
struct SpanAt {
    AcGePoint3d askedAt;
    AcGeVector3d askedAlong;
    int answer = 0;
    AcGePoint3d pt, behind, ahead;
    AcGeVector3d dir;
};

// Points and vectors alike, coordinate by coordinate.
template <class XYZ>
bool sameBits(const XYZ& a, const XYZ& b)
{
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0 &&
           std::memcmp(&a.z, &b.z, sizeof a.z) == 0;
}

} // namespace

// What is read of a beam: most members are asked their component only, and their entries stay
// small (a floor's entries are made once each and outgrow the caches).
struct CNotationReads::BeamReads {
    bool hasLine = false;
    CGeBorder line;
    bool hasBG = false;
    int bgAnswer = 0;
    double bgStart = 0.0, bgEnd = 0.0;
    bool hasWidth = false, hasHeight = false, hasLiangType = false;
    double width = 0.0, height = 0.0;
    int liangType = 0;
};

struct CNotationReads::Kept {
    // The component id a suite entity carries, and its component's type as the project gave it
    // at a data generation.
    bool hasComId = false;
    bool hasComType = false;
    // Whether the outline is the member's own (asked once), and the spans asked of it.
    bool hasOwnBound = false, ownBound = false;
    int comId = -1;
    int comType = -1;
    std::uint64_t comTypeAt = 0;
    std::vector<SpanAt> spans;
    // Made at the first of those readings.
    std::unique_ptr<BeamReads> beam;

    BeamReads& Beam()
    {
        if (!beam)
            beam = std::make_unique<BeamReads>();
        return *beam;
    }

    // A logged change of the member (a write, an erase, a restore) forgets every reading, which
    // the next question reads afresh; the entry keeps its place, so a support its own build has
    // written is not looked for again in the drawing index by its neighbours' builds.
    bool keptThroughChange()
    {
        *this = Kept();
        return true;
    }
};

struct CNotationReads::State {
    tessarel::suite::kernel::IndexFollowedEntries<Kept> kept;
    // The entry found last, for a member asked again step after step: the one entryOf answers
    // while the index logs nothing (entries move or go only when it brings them in step).
    AcDbObjectId lastId;
    Kept* last = nullptr;
    std::uint64_t lastGeneration = 0;
};

namespace {

// The readings of the floor whose builds run; null outside a Scope.
CNotationReads* active = nullptr;

} // namespace

CNotationReads::CNotationReads(AcDbDatabase* db) : m_state(std::make_unique<State>())
{
    DrawingIndex* index = db ? DrawingIndex::of(db) : nullptr;
    m_state->kept.follow(index);
    // A floor's builds read nearly every member: the entries' table is made for them at once.
    if (index)
        m_state->kept.reserve(index->size());
}

CNotationReads::~CNotationReads() = default;

CNotationReads::Scope::Scope(AcDbDatabase* db) : m_reads(new CNotationReads(db)), m_before(active)
{
    active = m_reads.get();
}

CNotationReads::Scope::Scope(AcDbDatabase* db, Store& store) : m_before(active)
{
    const unsigned long long database = db ? db->serialNumber() : 0;
    if (!store.m_reads || !db || store.m_database != database) {
        store.m_reads.reset(new CNotationReads(db));
        store.m_database = database;
    }
    active = store.m_reads.get();
}

CNotationReads::Scope::~Scope()
{
    active = m_before;
}

CNotationReads::Kept* CNotationReads::KeptOf(const AcDbObjectId& id)
{
    State& state = *m_state;
    const DrawingIndex* index = state.kept.index();
    if (state.last && id == state.lastId && index->generation() == state.lastGeneration)
        return state.last;
    Kept* kept = state.kept.entryOf(id);
    // Only a kept entry is remembered: for another id entryOf asks the index again.
    state.last = kept;
    state.lastId = id;
    state.lastGeneration = kept ? index->generation() : 0;
    return kept;
}

bool CNotationReads::KeptComId(AcDbObjectId id, Kept& kept)
{
    if (kept.hasComId)
        return true;
    // The field alone is read, as an open for read would give it, without opening the entity.
    if (!CKvAcEntity::ComIdOf(id, kept.comId))
        return false;
    kept.hasComId = true;
    return true;
}

int CNotationReads::ComType(AcDbObjectId id, int& type)
{
    // A suite entity answers from the component it carries; any other asks its operation, as
    // the lookup does, every time. The candidates asked one after another differ: no memo.
    Kept* kept = active ? active->m_state->kept.entryOf(id) : nullptr;
    if (!kept)
        return SLPubFun::GetComTypeFromObjId(id, type);
    if (!KeptComId(id, *kept))
        return SLPubFun::GetComTypeFromObjId(id, type);
    const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    const std::uint64_t now = project ? project->dataGeneration() : 0;
    if (!kept->hasComType || kept->comTypeAt != now) {
        kept->comType = kept->comId == -1 ? -1 : CSLComponentManager::Instance()->GetComType(kept->comId);
        kept->comTypeAt = now;
        kept->hasComType = true;
    }
    const int found = kept->comType;
    if (found == -1)
        return 0;
    type = found;
    return 1;
}

int CNotationReads::ComId(AcDbObjectId id)
{
    // A suite entity's own id, as the lookup reads it; any other object asks its operation.
    Kept* kept = active ? active->m_state->kept.entryOf(id) : nullptr;
    if (!kept || !KeptComId(id, *kept))
        return SLPubFun::GetComIdFromObjId(id);
    return kept->comId;
}

template <class T, class Read>
T CNotationReads::Answer(AcDbObjectId id, bool BeamReads::*has, T BeamReads::*value, Read read)
{
    Kept* kept = active ? active->KeptOf(id) : nullptr;
    if (!kept)
        return read();
    BeamReads& beam = kept->Beam();
    if (!(beam.*has)) {
        beam.*value = read();
        beam.*has = true;
    }
    return beam.*value;
}

CGeBorder CNotationReads::Line(AcDbObjectId id)
{
    return Answer(id, &BeamReads::hasLine, &BeamReads::line, [&] { return CGeLineOpr::Instance()->CreateBorder(id); });
}

double CNotationReads::Width(AcDbObjectId id)
{
    return Answer(id, &BeamReads::hasWidth, &BeamReads::width, [&] { return CLiangExport::GetWidth(id); });
}

double CNotationReads::Height(AcDbObjectId id)
{
    return Answer(id, &BeamReads::hasHeight, &BeamReads::height, [&] { return CLiangExport::GetHeight(id); });
}

int CNotationReads::LiangType(AcDbObjectId id)
{
    return Answer(id, &BeamReads::hasLiangType, &BeamReads::liangType, [&] { return CLiangExport::GetLiangType(id); });
}

int CNotationReads::BoundSpan(AcDbObjectId id, AcGePoint3d& pt, AcGeVector3d& dir, AcGePoint3d& behind,
                              AcGePoint3d& ahead, SpanRead read)
{
    Kept* kept = active ? active->KeptOf(id) : nullptr;
    if (!kept)
        return read(pt, dir, id, behind, ahead);
    for (const SpanAt& span : kept->spans) {
        if (!sameBits(span.askedAt, pt) || !sameBits(span.askedAlong, dir))
            continue;
        // A span not found gives nothing back.
        if (span.answer) {
            pt = span.pt;
            dir = span.dir;
            behind = span.behind;
            ahead = span.ahead;
        }
        return span.answer;
    }
    if (!kept->hasOwnBound) {
        kept->ownBound = SLPubFun::HasOwnBound(id);
        kept->hasOwnBound = true;
    }
    if (!kept->ownBound)
        return read(pt, dir, id, behind, ahead);
    SpanAt span;
    span.askedAt = pt;
    span.askedAlong = dir;
    span.answer = read(pt, dir, id, behind, ahead);
    span.pt = pt;
    span.dir = dir;
    span.behind = behind;
    span.ahead = ahead;
    // The read writes nothing, but the entry is looked up again rather than trusted across it.
    if ((kept = active->KeptOf(id)) != nullptr)
        kept->spans.push_back(span);
    return span.answer;
}

int CNotationReads::BG(AcDbObjectId id, double& start, double& end)
{
    Kept* kept = active ? active->KeptOf(id) : nullptr;
    if (!kept)
        return CLiangExport::GetBG(id, start, end);
    BeamReads& beam = kept->Beam();
    if (!beam.hasBG) {
        beam.bgAnswer = CLiangExport::GetBG(id, beam.bgStart, beam.bgEnd);
        beam.hasBG = true;
    }
    if (beam.bgAnswer) {
        start = beam.bgStart;
        end = beam.bgEnd;
    }
    return beam.bgAnswer;
}
