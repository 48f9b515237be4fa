#pragma once
// The per-database index behind the drawing queries: the extents of every model-space entity in
// an R-tree, the entities of each class, and sets of ids picked by a caller's predicate (the
// entities an operation claims). Made on the first query for a database by one walk of model
// space, then kept in step by the database's own notifications (appended, modified, erased,
// un-erased, undone appends): it is never rebuilt by scanning again.
//
// Every change bumps the database's generation and is logged, so a caller that keeps its own
// candidate lists asks for what changed since the generation it last saw and applies only that.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "cad/AcDbObjectId.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbExtents;
class AcGePoint3d;
class AcRxClass;

namespace tessarel::suite::kernel {

struct IndexChange {
    enum Kind { kAdded = 1, kModified = 2, kRemoved = 3 };
    AcDbObjectId id;
    Kind kind = kAdded;
    std::uint64_t generation = 0;
};

class DrawingIndex {
public:
    // Asked with the entity closed (an entity that changed is asked again on the next call).
    using Predicate = std::function<bool(const AcDbObjectId&)>;

    // The index of db, made (and filled from model space) on first use; null for a null db.
    static DrawingIndex* of(AcDbDatabase* db);
    // Whether db already has an index, asked without making one.
    static bool exists(const AcDbDatabase* db);

    ~DrawingIndex();
    DrawingIndex(const DrawingIndex&) = delete;
    DrawingIndex& operator=(const DrawingIndex&) = delete;

    // Entities whose extents meet the box grown by margin on every side, in drawing order (the
    // order of their handles, which is the order they were appended in).
    std::vector<AcDbObjectId> query(const AcDbExtents& box, double margin = 0.0) const;
    // The same, only the entities whose class is cls or derives from it.
    std::vector<AcDbObjectId> queryOfClass(const AcDbExtents& box, const AcRxClass* cls, double margin = 0.0) const;
    // The entities query answers, each once, in no order kept: for callers that order what they
    // find themselves.
    std::vector<AcDbObjectId> queryInAnyOrder(const AcDbExtents& box, double margin = 0.0) const;
    // The indexed extents of id; false when id is not indexed (erased, foreign, no extents).
    bool extentsOf(const AcDbObjectId& id, AcDbExtents& out) const;
    // The middle of those extents in plan (at z 0); false as extentsOf.
    bool middleOf(const AcDbObjectId& id, AcGePoint3d& out) const;
    bool contains(const AcDbObjectId& id) const;
    // Whether the log follows id: contains(id) as it will answer once what the notifications
    // named is read, asked without reading it (a write close names the entity it closed).
    bool follows(const AcDbObjectId& id) const;
    std::size_t size() const;

    // Live entities whose class is cls (or derives from it when derived), in drawing order.
    std::vector<AcDbObjectId> idsOfClass(const AcRxClass* cls, bool derived = true) const;
    // Live entities whose class has the name or the DXF name.
    std::vector<AcDbObjectId> idsOfClassNamed(const wchar_t* name) const;
    // Every live entity indexed.
    std::vector<AcDbObjectId> allIds() const;
    // The entities whose extents are indexed (those extentsOf answers true for), each once, in no
    // order kept.
    std::vector<AcDbObjectId> idsWithExtents() const;
    // Live entities the predicate accepts, in drawing order. The set is made on the first call
    // for name and kept in step afterwards: only entities changed since the last call are asked
    // again. A call with another owner (the operation under a key was replaced) remakes it.
    // Given within, the predicate refuses every entity whose class is not within or derived
    // from it: those are left out unasked (a call with another within remakes the set).
    std::vector<AcDbObjectId> idsOfSet(int name, const void* owner, const Predicate& predicate,
                                       const AcRxClass* within = nullptr);
    // Brings the set in step as idsOfSet does and answers its version: the same version as long
    // as its members stay the same, a version never answered before once they change.
    std::uint64_t refreshSet(int name, const void* owner, const Predicate& predicate,
                             const AcRxClass* within = nullptr);
    // Brings the set in step as idsOfSet does and answers whether it holds the entity.
    bool inSet(int name, const void* owner, const Predicate& predicate, const AcDbObjectId& id,
               const AcRxClass* within = nullptr);

    // Read inline: whole-floor loops ask it before every kept answer they give.
    std::uint64_t generation() const { return *generation_; }
    // Changes after generation since, oldest first; one entry per change (an id may repeat).
    std::vector<IndexChange> changesSince(std::uint64_t since) const;
    // The same changes in place, without a copy: valid until the index records the next change,
    // so the reader may not write to the drawing while it reads them (questions to the index
    // record nothing).
    std::span<const IndexChange> changesSinceInPlace(std::uint64_t since) const;

    struct State;

private:
    explicit DrawingIndex(AcDbDatabase* db);
    std::unique_ptr<State> state_;
    const std::uint64_t* generation_ = nullptr; // the state's, which lives as long as the index
};

} // namespace tessarel::suite::kernel
