#include "suite/kernel/SpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <cwchar>
#include <unordered_map>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObject.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace tessarel::suite::kernel {
namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Handle = std::uint64_t;
using RtreeValue = std::pair<Box, Handle>;
using Rtree = bgi::rtree<RtreeValue, bgi::quadratic<16>>;
// Entities told of at once from which the R-tree is packed anew rather than added to.
constexpr std::size_t kPackedBatch = 256;

struct Entry {
    AcDbObjectId id;
    const AcRxClass* cls = nullptr;
    bool hasBox = false;
    Box box;
    // The entity's geometry stamp when the box was read; 0 when its class keeps none.
    std::uint64_t stamp = 0;
};

// The entities of one class, in drawing order. An entity taken out leaves its handle behind
// until such handles are half of the list: erasing a whole floor then frees no tree nodes one by
// one. Readers pass over the handles no longer indexed under the class.
struct ClassList {
    std::vector<Handle> handles; // ascending
    std::size_t stale = 0;
};

struct PredicateSet {
    const void* owner = nullptr;
    DrawingIndex::Predicate predicate;
    std::set<Handle> members;
    // Changed since the last call, asked again then in handle order. Kept as a list, repeats and
    // entities taken out since included: an entity is put after every write, and a list takes
    // that without a node per handle.
    std::vector<Handle> pending;
    std::uint64_t version = 0;
};

// Versions of every set of the process come from one counter, so a set made anew never answers
// the version of one before it.
std::uint64_t newSetVersion()
{
    static std::uint64_t last = 0;
    return ++last;
}

// Never destroyed: a database that outlives the other statics still tells its index goodbye.
std::map<const AcDbDatabase*, std::unique_ptr<DrawingIndex>>& registry()
{
    static auto* indexes = new std::map<const AcDbDatabase*, std::unique_ptr<DrawingIndex>>();
    return *indexes;
}

bool boxOf(const AcDbEntity& entity, Box& box)
{
    AcDbExtents ext;
    if (entity.getGeomExtents(ext) != Acad::eOk || ext.isEmpty())
        return false;
    box = Box(Point(ext.minPoint().x, ext.minPoint().y), Point(ext.maxPoint().x, ext.maxPoint().y));
    return true;
}

} // namespace

struct DrawingIndex::State : AcDbDatabaseReactor {
    AcDbDatabase* db = nullptr;
    std::unordered_map<Handle, Entry> entries;
    Rtree rtree;
    // Boxes longer than a sixteenth of the floor as the last packing measured it (a beam or a
    // wall along a whole grid line) are held in a tree of their own: packed with the rest they
    // would stretch the nodes around them across the floor, and every query would walk those.
    Rtree longRtree;
    double longSide = HUGE_VAL;
    // Values of the R-tree left behind by entities erased or moved since. Taking a value out
    // walks every node whose box covers it, and erasing a whole floor would pay that for each
    // entity; so a query passes over stale values, and the tree is packed anew from the live
    // entries once they outnumber the live ones.
    std::size_t stale = 0;
    // The values a query meets, kept between queries: a whole-floor loop asks once per member.
    std::vector<RtreeValue> hits;
    // While many entities are put in at once their boxes stay out of the R-tree, which is packed
    // anew from the entries afterwards: several times faster than one insertion after another,
    // and a query finds the same live boxes either way.
    bool packing = false;
    std::size_t unpacked = 0;
    std::map<const AcRxClass*, ClassList> byClass;
    std::map<int, PredicateSet> sets;
    // Counts every entry put in or taken out: the entries' handles (and their ids) stay as they
    // are while it does not move.
    std::uint64_t entriesVersion = 1;
    // Every indexed entity in handle order, as the last set made read it, at its entries'
    // version: sets made one after another between changes read it once.
    std::vector<std::pair<Handle, AcDbObjectId>> allInOrder;
    std::uint64_t allInOrderAt = 0;
    std::uint64_t generation = 0;
    std::vector<IndexChange> log;
    // Entities told of but not read yet. A notification may come while the object cannot be read
    // (a write close tells of the modification after the write access ended), so the extents
    // and classes are read at the next query.
    std::unordered_map<Handle, AcDbObjectId> dirty;

    static double sideOf(const Box& b)
    {
        return std::max(b.max_corner().get<0>() - b.min_corner().get<0>(), b.max_corner().get<1>() - b.min_corner().get<1>());
    }
    bool isLong(const Box& b) const { return sideOf(b) > longSide; }
    std::size_t treeSize() const { return rtree.size() + longRtree.size(); }

    bool inModelSpace(const AcDbObject* object) const
    {
        // The owner first: the database keeps the model space, and most objects told of are
        // records and dictionaries, which the class test would walk up to the root.
        return object && !object->isErased() && object->ownerId() == db->modelSpaceId() &&
               AcDbEntity::cast(object) != nullptr;
    }

    void record(const AcDbObjectId& id, IndexChange::Kind kind)
    {
        ++generation;
        log.push_back({id, kind, generation});
    }

    // Puts the entity's current extents, class and set memberships in; answers whether it was
    // already indexed.
    bool put(const AcDbEntity& entity)
    {
        const Handle h = entity.objectId().handle();
        auto [it, added] = entries.try_emplace(h);
        if (added)
            ++entriesVersion;
        Entry& e = it->second;
        const std::uint64_t stamp = entity.followsGeometryStamp() ? entity.geometryStamp() : 0;
        // A write since the box was read that kept the geometry (colour, layer, flags, links,
        // groups) leaves the box without working the extents out again.
        const bool asFiled = !added && stamp != 0 && stamp == e.stamp;
        Box box;
        const bool hasBox = asFiled ? e.hasBox : boxOf(entity, box);
        // A change that leaves the extents as they were (data, links, groups) leaves the R-tree.
        const bool moved = added || (!asFiled && (hasBox != e.hasBox || (hasBox && !bg::equals(box, e.box))));
        if (moved && !added && e.hasBox)
            ++stale;
        e.id = entity.objectId();
        e.cls = entity.isA();
        e.hasBox = hasBox;
        e.stamp = stamp;
        if (moved)
            e.box = box; // else the R-tree keeps the box it holds
        if (moved && e.hasBox) {
            if (packing)
                ++unpacked;
            else
                (isLong(e.box) ? longRtree : rtree).insert(RtreeValue(e.box, h));
        }
        addToClass(e.cls, h);
        // The entity may be open for write now, so the predicate asks later.
        for (auto& [name, set] : sets)
            set.pending.push_back(h);
        return !added;
    }

    bool take(Handle h)
    {
        auto it = entries.find(h);
        if (it == entries.end())
            return false;
        if (it->second.hasBox)
            ++stale;
        const AcRxClass* cls = it->second.cls;
        for (auto& [name, set] : sets)
            set.members.erase(h); // its pending handle is passed over as no longer indexed
        entries.erase(it);
        ++entriesVersion;
        takeFromClass(cls);
        return true;
    }

    bool holds(const AcRxClass* cls, Handle h) const
    {
        auto it = entries.find(h);
        return it != entries.end() && it->second.cls == cls;
    }

    void addToClass(const AcRxClass* cls, Handle h)
    {
        std::vector<Handle>& handles = byClass[cls].handles;
        if (handles.empty() || handles.back() < h) {
            handles.push_back(h); // handles grow as entities are appended
            return;
        }
        auto at = std::lower_bound(handles.begin(), handles.end(), h);
        if (at == handles.end() || *at != h)
            handles.insert(at, h);
    }

    // Called once the entity's entry is gone.
    void takeFromClass(const AcRxClass* cls)
    {
        auto it = byClass.find(cls);
        if (it == byClass.end())
            return;
        ClassList& list = it->second;
        if (++list.stale * 2 <= list.handles.size())
            return;
        std::erase_if(list.handles, [&](Handle h) { return !holds(cls, h); });
        list.stale = 0;
    }

    // The live entities of the classes accept takes, in drawing order.
    template <class Accept>
    std::vector<AcDbObjectId> idsOfClasses(Accept&& accept) const
    {
        std::vector<std::pair<Handle, AcDbObjectId>> found;
        int lists = 0;
        for (const auto& [c, list] : byClass) {
            if (list.handles.empty() || !accept(c))
                continue;
            ++lists;
            for (Handle h : list.handles) {
                auto e = entries.find(h);
                if (e != entries.end() && e->second.cls == c)
                    found.emplace_back(h, e->second.id);
            }
        }
        if (lists > 1) // an entity has one class: no handle repeats
            std::sort(found.begin(), found.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<AcDbObjectId> out;
        out.reserve(found.size());
        for (const auto& [h, id] : found)
            out.push_back(id);
        return out;
    }

    // Whether the R-tree's value is the entity's current box (not a stale one).
    bool live(const RtreeValue& v) const
    {
        auto it = entries.find(v.second);
        if (it == entries.end() || !it->second.hasBox)
            return false;
        const Box& b = it->second.box;
        return b.min_corner().get<0>() == v.first.min_corner().get<0>() &&
               b.min_corner().get<1>() == v.first.min_corner().get<1>() &&
               b.max_corner().get<0>() == v.first.max_corner().get<0>() &&
               b.max_corner().get<1>() == v.first.max_corner().get<1>();
    }

    void packIfStale()
    {
        if (stale < 64 || stale * 2 < treeSize())
            return;
        pack();
    }

    void fill()
    {
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
            return;
        const AcDbObjectIdArray ids = space->entityIds();
        space->close();
        packing = true;
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
                continue; // erased, or open for write elsewhere: its close will tell us
            put(*entity);
            entity->close();
        }
        packed();
    }

    // Ends putting in at once: the R-tree is packed from the entries when any box waits.
    void packed()
    {
        packing = false;
        if (unpacked == 0)
            return;
        unpacked = 0;
        pack();
    }

    void pack()
    {
        std::vector<RtreeValue> values;
        values.reserve(entries.size());
        for (const auto& [h, e] : entries)
            if (e.hasBox)
                values.emplace_back(e.box, h);
        Box floor;
        bg::assign_inverse(floor);
        for (const RtreeValue& v : values)
            bg::expand(floor, v.first);
        longSide = values.empty() ? HUGE_VAL : sideOf(floor) / 16.0;
        const auto longFrom = std::partition(values.begin(), values.end(), [&](const RtreeValue& v) { return !isLong(v.first); });
        rtree = Rtree(values.begin(), longFrom);
        longRtree = Rtree(longFrom, values.end());
        stale = 0;
    }

    void added(const AcDbObject* object)
    {
        if (!inModelSpace(object))
            return;
        const AcDbObjectId id = object->objectId();
        const Handle h = object->handle().value();
        const auto [told, first] = dirty.try_emplace(h, id);
        if (!first)
            told->second = id;
        record(id, !first || entries.count(h) ? IndexChange::kModified : IndexChange::kAdded);
    }

    void removed(const AcDbObject* object)
    {
        if (!object)
            return;
        const AcDbObjectId id = object->objectId();
        const bool wasDirty = dirty.erase(id.handle()) != 0;
        if (take(id.handle()) || wasDirty)
            record(id, IndexChange::kRemoved);
    }

    // Reads what the notifications named; an entity still open for write elsewhere waits.
    void refresh()
    {
        if (dirty.empty())
            return;
        // A batch as large as a fair part of the tree is put in at once.
        packing = dirty.size() >= kPackedBatch && dirty.size() * 4 >= treeSize();
        // In drawing order, so that each entity joins the end of its class's list: a batch of new
        // entities taken as the table holds them would insert each one into the middle.
        std::vector<std::pair<Handle, AcDbObjectId>> named(dirty.begin(), dirty.end());
        std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [h, id] : named) {
            AcDbEntity* entity = nullptr;
            const Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForRead);
            if (es == Acad::eOk) {
                put(*entity);
                entity->close();
            } else if (es != Acad::eWasOpenForWrite) {
                take(h);
            } else {
                continue;
            }
            dirty.erase(h);
        }
        packed();
    }

    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { added(object); }
    void objectReAppended(const AcDbDatabase*, const AcDbObject* object) override { added(object); }
    void objectUnAppended(const AcDbDatabase*, const AcDbObject* object) override { removed(object); }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override { added(object); }
    void objectErased(const AcDbDatabase*, const AcDbObject* object, bool erased) override
    {
        if (erased)
            removed(object);
        else
            added(object);
    }
    void goodbye(const AcDbDatabase* dying) override
    {
        dying->removeReactor(this);
        registry().erase(dying); // deletes this state with its index: nothing may follow
    }

    // The entries in handle order.
    const std::vector<std::pair<Handle, AcDbObjectId>>& entitiesInOrder()
    {
        if (allInOrderAt == entriesVersion)
            return allInOrder;
        allInOrder.clear();
        allInOrder.reserve(entries.size());
        for (const auto& [h, e] : entries)
            allInOrder.emplace_back(h, e.id);
        std::sort(allInOrder.begin(), allInOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        allInOrderAt = entriesVersion;
        return allInOrder;
    }

    std::vector<AcDbObjectId> ordered(const std::set<Handle>& handles) const
    {
        std::vector<AcDbObjectId> out;
        out.reserve(handles.size());
        for (Handle h : handles)
            out.push_back(entries.at(h).id);
        return out;
    }
};

DrawingIndex::DrawingIndex(AcDbDatabase* db) : state_(std::make_unique<State>())
{
    state_->db = db;
}

DrawingIndex::~DrawingIndex() = default;

DrawingIndex* DrawingIndex::of(AcDbDatabase* db)
{
    if (!db)
        return nullptr;
    auto& indexes = registry();
    auto it = indexes.find(db);
    if (it != indexes.end())
        return it->second.get();
    std::unique_ptr<DrawingIndex> index(new DrawingIndex(db));
    index->state_->fill();
    db->addReactor(index->state_.get());
    return indexes.emplace(db, std::move(index)).first->second.get();
}

bool DrawingIndex::exists(const AcDbDatabase* db)
{
    return registry().count(db) != 0;
}

std::vector<AcDbObjectId> DrawingIndex::query(const AcDbExtents& box, double margin) const
{
    return queryOfClass(box, nullptr, margin);
}

std::vector<AcDbObjectId> DrawingIndex::queryOfClass(const AcDbExtents& box, const AcRxClass* cls,
                                                     double margin) const
{
    state_->refresh();
    std::vector<AcDbObjectId> out;
    if (box.isEmpty())
        return out;
    const Box q(Point(box.minPoint().x - margin, box.minPoint().y - margin),
                Point(box.maxPoint().x + margin, box.maxPoint().y + margin));
    state_->packIfStale();
    std::vector<RtreeValue>& hits = state_->hits;
    hits.clear();
    // Without values left behind every value is live: the hits need not be looked up in the tree.
    for (const Rtree* tree : {&state_->rtree, &state_->longRtree}) {
        if (tree->empty())
            continue;
        if (state_->stale == 0)
            tree->query(bgi::intersects(q), std::back_inserter(hits));
        else
            tree->query(bgi::intersects(q) && bgi::satisfies([&](const RtreeValue& v) { return state_->live(v); }),
                        std::back_inserter(hits));
    }
    std::sort(hits.begin(), hits.end(), [](const RtreeValue& a, const RtreeValue& b) { return a.second < b.second; });
    // An entity moved back to a box it had is held twice.
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RtreeValue& a, const RtreeValue& b) { return a.second == b.second; }),
               hits.end());
    out.reserve(hits.size());
    for (const RtreeValue& v : hits) {
        const Entry& e = state_->entries.at(v.second);
        if (!cls || (e.cls && e.cls->isDerivedFrom(cls)))
            out.push_back(e.id);
    }
    return out;
}

bool DrawingIndex::extentsOf(const AcDbObjectId& id, AcDbExtents& out) const
{
    state_->refresh();
    auto it = state_->entries.find(id.handle());
    if (it == state_->entries.end() || it->second.id != id || !it->second.hasBox)
        return false;
    const Box& b = it->second.box;
    out = AcDbExtents(AcGePoint3d(b.min_corner().get<0>(), b.min_corner().get<1>(), 0.0),
                      AcGePoint3d(b.max_corner().get<0>(), b.max_corner().get<1>(), 0.0));
    return true;
}

bool DrawingIndex::middleOf(const AcDbObjectId& id, AcGePoint3d& out) const
{
    AcDbExtents extents;
    if (!extentsOf(id, extents))
        return false;
    out = AcGePoint3d((extents.minPoint().x + extents.maxPoint().x) / 2.0,
                      (extents.minPoint().y + extents.maxPoint().y) / 2.0, 0.0);
    return true;
}

bool DrawingIndex::contains(const AcDbObjectId& id) const
{
    state_->refresh();
    auto it = state_->entries.find(id.handle());
    return it != state_->entries.end() && it->second.id == id;
}

bool DrawingIndex::follows(const AcDbObjectId& id) const
{
    // An entity told of and not read yet is put in at the next read, unless it is taken out by
    // then: a taking out is logged as well.
    const Handle h = id.handle();
    if (auto it = state_->entries.find(h); it != state_->entries.end() && it->second.id == id)
        return true;
    auto told = state_->dirty.find(h);
    return told != state_->dirty.end() && told->second == id;
}

std::size_t DrawingIndex::size() const
{
    state_->refresh();
    return state_->entries.size();
}

std::vector<AcDbObjectId> DrawingIndex::idsOfClass(const AcRxClass* cls, bool derived) const
{
    state_->refresh();
    return state_->idsOfClasses(
        [&](const AcRxClass* c) { return c == cls || (derived && c && cls && c->isDerivedFrom(cls)); });
}

std::vector<AcDbObjectId> DrawingIndex::idsOfClassNamed(const wchar_t* name) const
{
    state_->refresh();
    return state_->idsOfClasses([&](const AcRxClass* c) {
        const wchar_t* dxf = c ? c->dxfName() : nullptr;
        return c && (std::wcscmp(c->name(), name) == 0 || (dxf && std::wcscmp(dxf, name) == 0));
    });
}

std::vector<AcDbObjectId> DrawingIndex::allIds() const
{
    state_->refresh();
    std::set<Handle> handles;
    for (const auto& [h, e] : state_->entries)
        handles.insert(h);
    return state_->ordered(handles);
}

std::uint64_t DrawingIndex::refreshSet(int name, const void* owner, const Predicate& predicate)
{
    state_->refresh();
    auto it = state_->sets.find(name);
    if (it == state_->sets.end() || it->second.owner != owner) {
        PredicateSet set{owner, predicate, {}, {}, newSetVersion()};
        // One pass over what is indexed, in handle order, so the members go in at the end;
        // afterwards only the changed entities are asked again. A copy: a predicate may ask the
        // index again.
        const std::vector<std::pair<Handle, AcDbObjectId>> all = state_->entitiesInOrder();
        for (const auto& [h, id] : all)
            if (set.predicate(id))
                set.members.insert(set.members.end(), h);
        set.version = newSetVersion();
        it = state_->sets.insert_or_assign(name, std::move(set)).first;
    }
    PredicateSet& set = it->second;
    // What changes while the predicate is asked waits for the next call.
    std::vector<Handle> asking;
    asking.swap(set.pending);
    if (!std::is_sorted(asking.begin(), asking.end())) // one refresh puts its entities in handle order
        std::sort(asking.begin(), asking.end());
    asking.erase(std::unique(asking.begin(), asking.end()), asking.end());
    bool changed = false;
    for (Handle h : asking) {
        auto entry = state_->entries.find(h);
        if (entry == state_->entries.end())
            continue; // taken out since it changed
        const AcDbObjectId id = entry->second.id;
        if (set.predicate(id))
            changed |= set.members.insert(h).second;
        else if (!set.members.empty() && h <= *set.members.rbegin()) // new entities come after every member
            changed |= set.members.erase(h) > 0;
    }
    if (changed)
        set.version = newSetVersion();
    return set.version;
}

std::vector<AcDbObjectId> DrawingIndex::idsOfSet(int name, const void* owner, const Predicate& predicate)
{
    refreshSet(name, owner, predicate);
    return state_->ordered(state_->sets.at(name).members);
}

std::uint64_t DrawingIndex::generation() const
{
    return state_->generation;
}

std::vector<IndexChange> DrawingIndex::changesSince(std::uint64_t since) const
{
    const std::span<const IndexChange> changes = changesSinceInPlace(since);
    return std::vector<IndexChange>(changes.begin(), changes.end());
}

std::span<const IndexChange> DrawingIndex::changesSinceInPlace(std::uint64_t since) const
{
    const auto& log = state_->log;
    auto first = std::upper_bound(log.begin(), log.end(), since,
                                  [](std::uint64_t g, const IndexChange& c) { return g < c.generation; });
    return std::span<const IndexChange>(log).subspan(static_cast<std::size_t>(first - log.begin()));
}

} // namespace tessarel::suite::kernel
