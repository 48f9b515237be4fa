// Spatial queries: the R-tree of the candidates' drawing narrows a query to the candidates whose
// extents meet the outline's, then the exact outline test decides.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CandidatePositions.h"
#include "ObjOutline.h"
#include "ObjOutlineOfMember.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbPolyline.h"
#include "mfc/CArray.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/geometry/AxisBoxPoint.h"
#include "suite/geometry/GeArea.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SLPubFun_Bounds.h"
#include "suite/kernel/SLPubFun_ObjIn.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/kernel/StableSlots.h"

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;
using tessarel::suite::kernel::ObjOutline;

namespace {

using tessarel::suite::kernel::CandidatePositions;
using tessarel::suite::kernel::IdKey;
using tessarel::suite::kernel::idKey;

// The outlines of the index's entities, kept until the drawing logs a change to them that moved
// their geometry stamp: a whole-floor loop meets the same members again and again, and marks or
// links written on them keep their outlines. Only an outline an entity gives of
// itself is kept (an operation's boundary may depend on other objects).
class OutlineCache {
public:
    // The outline of an entity that gives none of itself (ownOf answered null).
    const ObjOutline& standIn(const AcDbObjectId& id, const AcDbExtents* ext)
    {
        return scratch_ = tessarel::suite::kernel::outlineOfObject(id, ext);
    }

    // The entity's own outline when it is indexed and gives one, else null.
    const ObjOutline* ownOf(const AcDbObjectId& id, DrawingIndex& index, unsigned long long database)
    {
        bool apart = false;
        return look(id, index, database, false, nullptr, apart);
    }

    // As ownOf, but when apartFrom(box) says that a box holding the entity's own outline settles
    // the question, apart is set and null given without the outline built: most neighbours a
    // query meets are ruled out so, and building an outline costs many times reading its bound.
    // fromIndex: the index itself gave the id for this query, so it holds the id still (nothing
    // changes while a query reads the drawing) and is not asked again.
    template <class Apart>
    const ObjOutline* ownUnlessApart(const AcDbObjectId& id, DrawingIndex& index, unsigned long long database,
                                     bool fromIndex, Apart apartFrom, bool& apart)
    {
        return look(id, index, database, fromIndex, apartFrom, apart);
    }

private:
    // Two cache lines a place, the first holding the stamp, the flags and the box, the second the
    // rest of the outline's fields (whether its area is empty and its kind among them, which a
    // test of a built neighbour reads too): a place never straddles three lines, and a floor's
    // kept outlines are read once per neighbour and outgrow the caches.
    struct alignas(64) Kept {
        // The entity's geometry stamp when the outline was read; 0 when its class keeps none.
        std::uint64_t stamp = 0;
        // While not built, only the box around the entity's bound was read, and the outline
        // holds that box alone: the outline is built when a query first needs it.
        bool built = true;
        // False once the drawing logged a change of the entity: its stamp is read again first.
        bool current = true;
        ObjOutline outline;
    };

    // The kept outlines in blocks, in the order they were first read (a query's neighbours lie
    // together), found by id key through one open-addressed table; a kept outline stays where it
    // is until it is forgotten, and its place serves the next outline read.
    Kept* find(IdKey key)
    {
        const std::uint32_t* at = places_.find(key);
        return at ? &place(*at) : nullptr;
    }
    Kept& add(IdKey key)
    {
        std::uint32_t at;
        if (!free_.empty()) {
            at = free_.back();
            free_.pop_back();
        } else {
            at = static_cast<std::uint32_t>(kept_.size());
            kept_.emplace_back();
        }
        places_.insert(key, at);
        return place(at);
    }
    void forget(IdKey key)
    {
        const std::uint32_t* at = places_.find(key);
        if (!at)
            return;
        place(*at) = Kept();
        free_.push_back(*at);
        places_.erase(key);
    }
    Kept& place(std::uint32_t at) { return kept_[at]; }

    // Marks the outlines of entities the drawing logged as changed since the last call; those
    // without a stamp are forgotten.
    void follow(DrawingIndex& index, unsigned long long database)
    {
        if (database != database_) {
            places_.clear();
            kept_.clear();
            free_.clear();
            database_ = database;
            generation_ = index.generation();
        } else if (generation_ != index.generation()) {
            for (const IndexChange& change : index.changesSinceInPlace(generation_)) {
                Kept* kept = find(idKey(change.id));
                if (!kept)
                    continue;
                if (kept->stamp == 0)
                    forget(idKey(change.id));
                else
                    kept->current = false;
            }
            generation_ = index.generation();
        }
    }

    template <class Apart>
    const ObjOutline* look(const AcDbObjectId& id, DrawingIndex& index, unsigned long long database, bool fromIndex,
                           Apart apartFrom, bool& apart)
    {
        // Most questions find the outline built and kept with nothing logged since: answered
        // inline, the drawing's changes and the outline's reading in a call of their own.
        if (database == database_ && generation_ == index.generation()) {
            if (const Kept* found = find(idKey(id)); found && found->current && found->built) {
                apart = false;
                return &found->outline;
            }
        }
        return lookAfresh(id, index, database, fromIndex, apartFrom, apart);
    }

    template <class Apart>
    [[gnu::noinline]] const ObjOutline* lookAfresh(const AcDbObjectId& id, DrawingIndex& index,
                                                   unsigned long long database, bool fromIndex, Apart apartFrom,
                                                   bool& apart)
    {
        constexpr bool boxFirst = !std::is_same_v<Apart, std::nullptr_t>;
        apart = false;
        follow(index, database);
        const IdKey key = idKey(id);
        Kept* found = find(key);
        if (found && found->current) {
            if (found->built)
                return &found->outline;
            if constexpr (boxFirst) {
                if (apartFrom(found->outline.box)) {
                    apart = true;
                    return nullptr;
                }
            }
        }
        CKvAcEntity* entity = nullptr;
        if ((!fromIndex && !index.contains(id)) || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) {
            if (found)
                forget(key);
            return nullptr;
        }
        const std::uint64_t stamp = entity->followsGeometryStamp() ? entity->geometryStamp() : 0;
        if (found && found->built && stamp != 0 && stamp == found->stamp) {
            // Written since, but not its geometry.
            entity->close();
            found->current = true;
            return &found->outline;
        }
        tessarel::suite::kernel::MemberBound bound;
        const bool has = bound.read(*entity);
        entity->close();
        if (!has) {
            if (found)
                forget(key);
            return nullptr;
        }
        // Read straight into the kept slot: a floor's first query reads every outline it meets.
        Kept& kept = found ? *found : add(key);
        kept.stamp = stamp;
        kept.current = true;
        if constexpr (boxFirst) {
            // A bound of one vertex or more gives an outline, so the box answers for it.
            const AcDbExtents around = bound.box();
            if (finiteInPlan(around) && apartFrom(around)) {
                kept.built = false;
                kept.outline = ObjOutline();
                kept.outline.box = around;
                apart = true;
                return nullptr;
            }
        }
        kept.outline = bound.outline();
        if (kept.outline.empty()) {
            forget(key);
            return nullptr;
        }
        kept.built = true;
        return &kept.outline;
    }

    static bool finiteInPlan(const AcDbExtents& box)
    {
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        return !box.isEmpty() && std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) &&
               std::isfinite(hi.y);
    }

    unsigned long long database_ = 0;
    std::uint64_t generation_ = 0;
    tessarel::suite::kernel::IdKeyedTable<std::uint32_t> places_;
    tessarel::suite::kernel::StableSlots<Kept, 8> kept_;
    std::vector<std::uint32_t> free_;
    ObjOutline scratch_;
};

OutlineCache& outlines()
{
    static OutlineCache cache;
    return cache;
}

// What the index answered for one box and margin, kept for the next list asked about them while
// nothing changes in between.
struct NearIds {
    const DrawingIndex* index = nullptr;
    std::vector<AcDbObjectId> ids;
};

// The candidates whose outline the test accepts, in list order, of those whose extents meet the
// box grown by margin. The test is given the candidate's id when the outline is its own.
// Candidates of the index's database go through the R-tree; any other (a foreign or unindexed
// id) is tested directly.
// With apartFrom (given a box holding a candidate's own outline, true when the test rejects any
// outline in it), a candidate so ruled out is not tested.
template <class Accepts, class Apart = std::nullptr_t>
std::vector<int> acceptedAround(const AcDbExtents& box, double margin, const AcDbObjectIdArray& candidates,
                                const AcDbObjectId& self, Accepts accepts, NearIds* kept = nullptr,
                                Apart apartFrom = nullptr)
{
    std::vector<int> hits;
    if (candidates.isEmpty())
        return hits;
    AcDbDatabase* db = candidates[0].database();
    DrawingIndex* index = DrawingIndex::of(db);
    OutlineCache& outlineCache = outlines();
    const unsigned long long database = index ? db->serialNumber() : 0;
    // Room for every candidate met, made at the first hit: a floor's member meets a few dozen,
    // and growing the answer one doubling after another allocates for each.
    std::size_t room = 0;
    // A candidate the R-tree gave stands, when it gives no outline of itself, as its indexed
    // extents: they are looked up only then.
    auto test = [&](int i, bool fromTree) {
        const AcDbObjectId& id = candidates[i];
        if (id == self)
            return;
        bool accepted = false;
        if (!index) {
            accepted = accepts(tessarel::suite::kernel::outlineOfObject(id, nullptr), nullptr);
        } else if (bool apart = false;
                   const ObjOutline* own = outlineCache.ownUnlessApart(id, *index, database, fromTree, apartFrom, apart)) {
            accepted = accepts(*own, &id);
        } else if (apart) {
            return;
        } else {
            AcDbExtents ext;
            if (fromTree)
                index->extentsOf(id, ext);
            accepted = accepts(outlineCache.standIn(id, fromTree ? &ext : nullptr), nullptr);
        }
        if (!accepted)
            return;
        if (hits.empty())
            hits.reserve(room);
        hits.push_back(i);
    };
    if (!index || candidates.length() < 16) {
        // A short list is tested whole: room for all of it at the first hit.
        room = static_cast<std::size_t>(candidates.length());
        for (int i = 0; i < candidates.length(); ++i)
            test(i, false);
        return hits;
    }
    static CandidatePositions cache;
    CandidatePositions::Positions& positions = cache.of(candidates, *index, database);
    using Grid = CandidatePositions::Positions::Grid;
    const CandidatePositions::OwnGrid* own =
        kept || positions.gridState == Grid::kNone ? nullptr : CandidatePositions::ownGrid(positions, candidates, *index);
    if (own) {
        // The drawing's pending changes read in, as the index's own search does first.
        index->size();
        std::vector<int> near;
        tessarel::suite::kernel::meetingPositions(*own, box, margin, [&](int at) { near.push_back(at); });
        room = near.size() + positions.outsiders.size();
        for (int at : near)
            test(at, true);
    } else {
        std::vector<AcDbObjectId> asked;
        const std::vector<AcDbObjectId>* near = &asked;
        if (kept && kept->index == index) {
            near = &kept->ids;
        } else {
            asked = index->queryInAnyOrder(box, margin);
            if (kept) {
                kept->index = index;
                kept->ids = std::move(asked);
                near = &kept->ids;
            }
        }
        room = near->size() + positions.outsiders.size();
        for (const AcDbObjectId& id : *near) {
            const int at = positions.at.find(idKey(id));
            if (at < 0 || candidates[at] != id)
                continue;
            test(at, true);
        }
    }
    for (int i : positions.outsiders)
        test(i, false);
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
}

// The reach test's answers between members' own outlines through one candidate map: the test
// answers the same both ways round, so a member asking about a candidate that asked about it
// before takes that answer. Kept for pairs whose boxes meet: the others cost less than a look-up.
class ReachAnswers {
public:
    // The answer found when asking asked about this member, taken out; none when not asked.
    std::optional<bool> take(IdKey asking, IdKey asked)
    {
        auto it = answers_.find({asking, asked});
        if (it == answers_.end())
            return std::nullopt;
        const bool met = it->second;
        answers_.erase(it);
        return met;
    }
    void put(IdKey asking, IdKey asked, bool met) { answers_.emplace(Pair{asking, asked}, met); }

private:
    using Pair = std::pair<IdKey, IdKey>;
    struct PairHash {
        std::size_t operator()(const Pair& p) const
        {
            const std::hash<IdKey> h;
            return h(p.first) * 1000003u ^ h(p.second);
        }
    };
    std::unordered_map<Pair, bool, PairHash> answers_;
};

// The candidates met by the outline, in list order. With answers (a reach test of the member's
// own outline), the answers of candidates that asked about the member before are taken.
std::vector<int> hitsOf(const ObjOutline& query, const AcDbObjectIdArray& candidates, double tol,
                        const AcDbObjectId& self, ReachAnswers* answers = nullptr, NearIds* kept = nullptr)
{
    if (query.empty())
        return {};
    const auto accepts = [&](const ObjOutline& outline, const AcDbObjectId* own) {
        using tessarel::suite::kernel::outlinesMeet;
        if (!answers || !own || !tessarel::suite::kernel::boxesMayMeet(query, outline, tol))
            return outlinesMeet(query, outline, tol);
        if (const std::optional<bool> met = answers->take(idKey(*own), idKey(self)))
            return *met;
        const bool met = outlinesMeet(query, outline, tol);
        answers->put(idKey(self), idKey(*own), met);
        return met;
    };
    const double margin = (tol > 0.0 ? tol : 0.0) + tessarel::suite::kernel::kOutlineReach;
    // Within a tolerance the R-tree's extents all but settle the box test already; a reach
    // inside leaves to it the neighbours that only touch, which their bound's box rules out.
    if (tol >= 0.0)
        return acceptedAround(query.box, margin, candidates, self, accepts, kept);
    // What boxesMayMeet rules out, outlinesMeet rejects, and no answer is kept for.
    return acceptedAround(query.box, margin, candidates, self, accepts, kept, [&](const AcDbExtents& around) {
        return !tessarel::suite::kernel::boxMayMeet(query, around, tol);
    });
}

// The candidates the member meets, in list order; answers as hitsOf, for tol < 0 only.
std::vector<int> memberHits(AcDbObjectId member, const AcDbObjectIdArray& candidates, double tol,
                            ReachAnswers* answers)
{
    AcDbDatabase* db = member.database();
    DrawingIndex* index = DrawingIndex::of(db);
    if (!index)
        return hitsOf(tessarel::suite::kernel::outlineOfObject(member), candidates, tol, member);
    if (const ObjOutline* own = outlines().ownOf(member, *index, db->serialNumber())) {
        // The kept outline itself, not a copy: the candidates' outlines join the cache beside it,
        // and nothing leaves the cache while the query reads the drawing (the candidates of
        // another drawing would empty it, so then it is copied).
        if (candidates.isEmpty() || candidates[0].database() == db)
            return hitsOf(*own, candidates, tol, member, tol < 0.0 ? answers : nullptr);
        const ObjOutline query = *own;
        return hitsOf(query, candidates, tol, member, tol < 0.0 ? answers : nullptr);
    }
    const ObjOutline query = outlines().standIn(member, nullptr);
    return hitsOf(query, candidates, tol, member);
}

int appendHits(const std::vector<int>& hits, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out)
{
    for (int i : hits)
        out.append(candidates[i]);
    return static_cast<int>(hits.size());
}

// The kept own outline of an indexed entity when it is the outline itself; null otherwise.
const ObjOutline* exactOwnOutline(AcDbObjectId id)
{
    AcDbDatabase* db = id.database();
    DrawingIndex* index = db ? DrawingIndex::of(db) : nullptr;
    const ObjOutline* own = index ? outlines().ownOf(id, *index, db->serialNumber()) : nullptr;
    return own && own->exact ? own : nullptr;
}

// PtInOwnBound's answer of the point from the entity's kept exact outline.
int ownBoundAnswer(const ObjOutline& own, const AcGePoint3d& pt, double tol)
{
    const AcGePoint3d lo = own.box.minPoint(), hi = own.box.maxPoint();
    const double reach = std::max(tol, 0.0) + 1e-6;
    if (!own.box.isEmpty() &&
        (pt.x < lo.x - reach || pt.x > hi.x + reach || pt.y < lo.y - reach || pt.y > hi.y + reach))
        return 0;
    // An outline that is its box has its corners in the box: the box answers as the area would,
    // without the area checking its borders again.
    if (own.isBox && own.area.GetBorderCount() == 4) {
        if (const int out = tessarel::geo::axisBoxPtOut(lo.x, lo.y, hi.x, hi.y, pt, tol); out >= 0)
            return out ? 0 : 1;
    }
    return own.area.IsPtOut(pt, tol) ? 0 : 1;
}

} // namespace

namespace SLPubFun {

int GetBound(AcDbObjectId id, AcDbPolyline& poly)
{
    if (AcEntPubFun::GetClosedBound(id, poly))
        return 1;
    CGjOp* op = GetGJOpSuitable(id);
    if (op && op->GetBoundary(id, poly)) {
        poly.setClosed(true);
        return 1;
    }
    return 0;
}

int GetBound(AcDbObjectId id, CGeArea& area)
{
    AcDbPolyline poly;
    return GetBound(id, poly) && area.ResignFrom(poly) ? 1 : 0;
}

const CGeArea* BoundAreaOf(AcDbObjectId id, CGeArea& scratch)
{
    // The kept outline is the area of the member's own bound closed, at the bound's elevation;
    // GetBound's polyline has the bound's vertices at elevation 0, so a kept area in that plane
    // is the one GetBound gives.
    const ObjOutline* own = exactOwnOutline(id);
    if (own && own->area.GetBorderCount() > 0 && own->area.BorderAt(0).GetPointBegin().z == 0.0)
        return &own->area;
    return GetBound(id, scratch) ? &scratch : nullptr;
}

const CGeArea* OwnBoundArea(AcDbObjectId id)
{
    const ObjOutline* own = exactOwnOutline(id);
    return own ? &own->area : nullptr;
}

int GetBoundArea(AcDbObjectId id, CGeArea& area)
{
    const CGeArea* found = BoundAreaOf(id, area);
    if (found && found != &area)
        area = *found;
    return found ? 1 : 0;
}

bool HasOwnBound(AcDbObjectId id)
{
    AcDbDatabase* db = id.database();
    DrawingIndex* index = db ? DrawingIndex::of(db) : nullptr;
    return index && outlines().ownOf(id, *index, db->serialNumber()) != nullptr;
}

int PtInOwnBound(AcDbObjectId id, const AcGePoint3d& pt, double tol)
{
    const ObjOutline* own = exactOwnOutline(id);
    return own ? ownBoundAnswer(*own, pt, tol) : -1;
}

int PtInBound(AcDbObjectId id, const AcGePoint3d& pt, double tol)
{
    int in = -1;
    PtInBound(id, std::span<const AcGePoint3d>(&pt, 1), std::span<int>(&in, 1), tol);
    return in;
}

void PtInBound(AcDbObjectId id, std::span<const AcGePoint3d> pts, std::span<int> in, double tol)
{
    // Answering a point reads nothing of the drawing and leaves the kept outline where it is.
    if (const ObjOutline* own = exactOwnOutline(id)) {
        for (std::size_t i = 0; i < pts.size() && i < in.size(); ++i)
            in[i] = ownBoundAnswer(*own, pts[i], tol);
        return;
    }
    CGeArea area;
    const bool has = GetBound(id, area) != 0;
    for (std::size_t i = 0; i < pts.size() && i < in.size(); ++i)
        in[i] = has ? (area.IsPtOut(pts[i], tol) ? 0 : 1) : -1;
}

int GetObjIn(const AcDbPolyline& outline, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol)
{
    return appendHits(hitsOf(tessarel::suite::kernel::outlineOfPoly(outline), candidates, tol, AcDbObjectId()),
                      candidates, out);
}

int GetObjIn(const AcDbPolyline& outline, std::initializer_list<ObjInList> lists, double tol)
{
    return GetObjIn(outline, lists, tol, AcDbObjectId());
}

int GetObjIn(const AcDbPolyline& outline, std::initializer_list<ObjInList> lists, double tol,
             const AcDbObjectId& leftOut)
{
    const ObjOutline query = tessarel::suite::kernel::outlineOfPoly(outline);
    // Asking the lists reads the drawing and writes nothing to it: the index answers the same box
    // the same way for each.
    NearIds kept;
    int found = 0;
    for (const ObjInList& list : lists)
        found += appendHits(hitsOf(query, list.candidates, tol, leftOut, nullptr, &kept), list.candidates, list.out);
    return found;
}

int GetObjIn(AcDbObjectId member, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& out, double tol)
{
    return appendHits(memberHits(member, candidates, tol, nullptr), candidates, out);
}

int GetObjInPositions(AcDbObjectId member, const AcDbObjectIdArray& candidates, std::vector<int>& positions,
                      double tol)
{
    const std::vector<int> hits = memberHits(member, candidates, tol, nullptr);
    positions.insert(positions.end(), hits.begin(), hits.end());
    return static_cast<int>(hits.size());
}

int GetObjIn(const AcDbObjectIdArray& members, const AcDbObjectIdArray& candidates, ObjInMap& out, double tol)
{
    int found = 0;
    ReachAnswers answers;
    for (int m = 0; m < members.length(); ++m) {
        const std::vector<int> hits = memberHits(members[m], candidates, tol, &answers);
        if (hits.empty())
            continue;
        // Members come in drawing order, mostly after every key the map holds: the entry goes in
        // at the end without a search (each comparison of ids looks both up), sized for its hits.
        const bool last = out.empty() || std::prev(out.end())->first < members[m];
        AcDbObjectIdArray& entry =
            last ? out.emplace_hint(out.end(), members[m], AcDbObjectIdArray(static_cast<int>(hits.size())))->second
                 : out[members[m]];
        found += appendHits(hits, candidates, entry);
    }
    return found;
}

void ForEachObjIn(const AcDbObjectIdArray& members, const AcDbObjectIdArray& candidates, double tol,
                  const std::function<void(const AcDbObjectId&, std::span<const int>)>& visit)
{
    // The places of the members in the map's key order, equal ones in list order: most lists come
    // in drawing order, which is that order already (each comparison of ids looks both up).
    const int count = members.length();
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int m = 0; m < count; ++m)
        order[static_cast<std::size_t>(m)] = m;
    bool ascending = true;
    for (int m = 1; m < count && ascending; ++m)
        ascending = !(members[m] < members[m - 1]);
    if (!ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return members[a] < members[b]; });
    ReachAnswers answers;
    std::vector<int> hits;
    for (std::size_t first = 0; first < order.size();) {
        // One key's members: its entry is keyed by the first with a hit and holds the hits of
        // each in turn.
        std::size_t end = first + 1;
        while (end < order.size() && !(members[order[first]] < members[order[end]]))
            ++end;
        hits.clear();
        const AcDbObjectId* key = nullptr;
        for (std::size_t k = first; k < end; ++k) {
            const AcDbObjectId& member = members[order[k]];
            const std::vector<int> own = memberHits(member, candidates, tol, &answers);
            if (!own.empty() && !key)
                key = &member;
            hits.insert(hits.end(), own.begin(), own.end());
        }
        if (key)
            visit(*key, hits);
        first = end;
    }
}

int GetObjIn(const AcDbObjectIdArray& members, ObjInMap& out, double tol)
{
    return GetObjIn(members, members, out, tol);
}

int GetObjInByPoint(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& candidates,
                    AcDbObjectIdArray& out)
{
    // What comes within radius of the point meets the square about it: the square picks the
    // candidates from the R-tree, the distance decides.
    const AcDbExtents box(AcGePoint3d(pt.x - radius, pt.y - radius, pt.z),
                          AcGePoint3d(pt.x + radius, pt.y + radius, pt.z));
    return appendHits(acceptedAround(box, tessarel::suite::kernel::kOutlineReach, candidates, AcDbObjectId(),
                                     [&](const ObjOutline& outline, const AcDbObjectId*) {
                                         return tessarel::suite::kernel::comesWithin(outline, pt, radius);
                                     }),
                      candidates, out);
}

} // namespace SLPubFun
