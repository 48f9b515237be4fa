#include "suite/kernel/SpatialIndex.h"

#include <algorithm>
#include <cassert>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <cwchar>
#include <unordered_map>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "BoxGrid.h"
#include "SpanGrid.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbDatabaseReactor.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObject.h"
#include "cad/AcDbObjectAccess.h"
#include "suite/kernel/IdKeyedTable.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace tessarel::suite::kernel {
namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Handle = std::uint64_t;
using Slot = std::uint32_t;
// The R-tree files each box by its corners made floats, a conversion that keeps the order of
// values, so that boxes that meet still meet: its nodes take half the memory, and a query walks
// them missing the cache that much less. Its values name the slot of their entry, read straight
// instead of looked up by handle. What a query finds so is a few more than the boxes that meet,
// and values left behind by moved or erased entities: each is tested against its slot's box.
using KeyPoint = bg::model::point<float, 2, bg::cs::cartesian>;
using Key = bg::model::box<KeyPoint>;
using RtreeValue = std::pair<Key, Slot>;
// Boxes put in one at a time after a packing meet full nodes, and each splits one: the linear
// split reads a node's boxes a few times where the quadratic one compares every pair, and a
// query walks the packed nodes the same either way.
constexpr std::size_t kNodeSize = 16;
using Rtree = bgi::rtree<RtreeValue, bgi::linear<kNodeSize>>;
// Entities told of at once from which the R-tree is packed anew rather than added to.
constexpr std::size_t kPackedBatch = 256;
// The floor's grid: boxes a cell on the average, cells along a side at most, and how many boxes
// a box's cell may hold on the average over the boxes before the floor goes into the tree
// instead (boxes spread at random over the cells give about one more than the average).
constexpr std::size_t kFloorCellBoxes = 4;
constexpr std::size_t kFloorGridSide = 1024;
constexpr double kFloorGridCrowd = 8.0 * kFloorCellBoxes;
// The grid of long thin boxes: about so many of them a cell (lines across the floor spread over
// the rows of cells, lines along it over the columns), cells along a side at most, the most
// cells they may be filed in for each box of the floor, and how many filings a filing's cell may
// hold on the average over them before the long boxes go into their trees instead.
constexpr std::size_t kLongCellBoxes = 4;
constexpr std::size_t kLongGridSide = 256;
constexpr std::size_t kLongFilingsPerBox = 4;
constexpr double kLongGridCrowd = 8.0 * kLongCellBoxes;
// A long thin box put in alone after the packing joins the grid when it crosses at most so many
// rows or columns of its cells, as a line across the floor does.
constexpr std::size_t kLongCellsEach = 2;

// What a query reads of an entity, in one cache line.
struct alignas(64) Entry {
    AcDbObjectId id; // null while the slot is free
    const AcRxClass* cls = nullptr;
    Box box;
    Handle handle = 0;
    bool hasBox = false;
};

// The entities of one class, in drawing order, with their slots. An entity taken out leaves its
// handle behind until such handles are half of the list: erasing a whole floor then frees no
// tree nodes one by one. Readers pass over the handles no longer indexed under the class.
struct ClassList {
    std::vector<std::pair<Handle, Slot>> handles; // ascending by handle
    std::size_t stale = 0;
};

struct PredicateSet {
    const void* owner = nullptr;
    const AcRxClass* within = nullptr;
    DrawingIndex::Predicate predicate;
    std::set<Handle> members;
    // Where in the index's list of entities put the entities changed since the last call begin.
    std::uint64_t changedFrom = 0;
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

// The database asked for last and its index: whole-floor loops ask for one database's index
// several times a member, and a look-up in the registry's tree each time adds up.
struct Asked {
    const AcDbDatabase* db = nullptr;
    DrawingIndex* index = nullptr;
};
Asked& lastAsked()
{
    static Asked asked;
    return asked;
}

// Each way's coordinates scaled by a power of two before they are made floats: exact, and keeping
// the order of values, so boxes that meet still meet.
Key keyOf(const Box& b, double scaleX = 1.0, double scaleY = 1.0)
{
    return Key(KeyPoint(static_cast<float>(b.min_corner().get<0>() * scaleX),
                        static_cast<float>(b.min_corner().get<1>() * scaleY)),
               KeyPoint(static_cast<float>(b.max_corner().get<0>() * scaleX),
                        static_cast<float>(b.max_corner().get<1>() * scaleY)));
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
    // The indexed entities, each in a slot of its own while it is indexed; freed slots are
    // taken again first.
    std::vector<Entry> slots;
    // By slot, the entity's geometry stamp when its box was read; 0 when its class keeps none.
    std::vector<std::uint64_t> stamps;
    std::vector<Slot> freeSlots;
    // The slot of each indexed handle, in one open-addressed array: asked for every entity a
    // query or a list names, where a node table chases two pointers a look-up. Handles start at
    // 1, so the table's free key 0 is no entity's.
    IdKeyedTable<Slot> slotOf;
    Rtree rtree;
    // Boxes longer than a sixteenth of the floor as the last packing measured it (a beam or a
    // wall along a whole grid line) are held in trees of their own: packed with the rest they
    // would stretch the nodes around them across the floor, and every query would walk those.
    // One tree for each way a long thin box runs and one for boxes long both ways: packed
    // together, lines across the floor and lines along it share nodes that cover the whole
    // floor, and every query walks them all.
    enum Long { kAlongX, kAlongY, kBothWays, kLongKinds };
    std::array<Rtree, kLongKinds> longRtrees;
    double longSide = HUGE_VAL;
    // The long thin boxes of the last packing, while they cross few cells each: filed in every
    // cell they cross, in place of the trees of each way (see fileThinInGrid).
    SpanGrid<Key, Slot> longGrid;
    // Values of the R-tree left behind by entities erased or moved since. Taking a value out
    // walks every node whose box covers it, and erasing a whole floor would pay that for each
    // entity; so a query passes over stale values, and the tree is packed anew from the live
    // entries once they outnumber the live ones.
    std::size_t stale = 0;
    // The entries a query meets, kept between queries: a whole-floor loop asks once per member.
    std::vector<std::pair<Handle, const Entry*>> met;
    // While many entities are put in at once their boxes stay out of the R-tree, which is packed
    // anew from the entries afterwards: several times faster than one insertion after another,
    // and a query finds the same live boxes either way.
    bool packing = false;
    std::vector<Slot> unpacked; // the slots whose boxes wait
    // Waiting boxes few beside the trees (a pass that makes a bar at each crossing of a floor)
    // are packed into a tree of their own with those packed so before, rather than every tree
    // anew; they join the others at the next whole packing.
    Rtree recent;
    std::vector<RtreeValue> recentValues;
    // Small boxes put in one at a time since the last packing (a support made per beam group),
    // filed by place instead of inserted into the floor's tree; they join it at the next packing,
    // made once they are half of what the trees hold.
    BoxGrid<Key, Slot> singles;
    // The small boxes of the last packing, when they spread over the floor: filed by cell in
    // place of the floor's tree (see pack).
    BoxGrid<Key, Slot> floorGrid;
    // Cells along each side for boxes at about perCell boxes a cell, at most most.
    static std::size_t cellsPerSide(std::size_t boxes, std::size_t perCell, std::size_t most)
    {
        const double cells = std::ceil(std::sqrt(static_cast<double>(boxes) / static_cast<double>(perCell)));
        return static_cast<std::size_t>(std::clamp(cells, 1.0, static_cast<double>(most)));
    }
    std::map<const AcRxClass*, ClassList> byClass;
    std::map<int, PredicateSet> sets;
    // The entities put since the set furthest behind was last asked, asked again then by each set
    // in handle order. Kept as one list for all sets, repeats and entities taken out since
    // included: an entity is put after every write, and a list takes that without a node per
    // handle. putBase counts the entries dropped from its front.
    std::vector<Handle> putList;
    std::uint64_t putBase = 0;
    // Counts every entry put in or taken out: the entries' handles (and their ids) stay as they
    // are while it does not move.
    std::uint64_t entriesVersion = 1;
    // Every indexed entity in handle order, as the last set made read it, at its entries'
    // version: sets made one after another between changes read it once.
    std::vector<std::pair<Handle, AcDbObjectId>> allInOrder;
    std::uint64_t allInOrderAt = 0;
    // The same of the entities of the classes derived from one class, at its entries' version
    // and the class lists' version (a list's entry is put in or taken out): the component-type
    // sets, made one after another, all ask within one class, whose lists are merged by a sort.
    std::vector<std::pair<Handle, AcDbObjectId>> withinInOrder;
    const AcRxClass* withinClass = nullptr;
    std::uint64_t withinInOrderAt = 0, withinListsAt = 0;
    std::uint64_t classListsVersion = 1;
    std::uint64_t generation = 0;
    std::vector<IndexChange> log;
    // Entities told of but not read yet. A notification may come while the object cannot be read
    // (a write close tells of the modification after the write access ended), so the extents
    // and classes are read at the next query.
    std::unordered_map<Handle, AcDbObjectId> dirty;
    std::vector<std::pair<Handle, AcDbObjectId>> namedRoom;

    static double sideOf(const Box& b)
    {
        return std::max(b.max_corner().get<0>() - b.min_corner().get<0>(), b.max_corner().get<1>() - b.min_corner().get<1>());
    }
    bool isLong(const Box& b) const { return sideOf(b) > longSide; }
    Rtree& treeOf(const Box& b)
    {
        const bool longX = b.max_corner().get<0>() - b.min_corner().get<0>() > longSide;
        const bool longY = b.max_corner().get<1>() - b.min_corner().get<1>() > longSide;
        if (!longX && !longY)
            return rtree;
        return longRtrees[longX && longY ? kBothWays : longX ? kAlongX : kAlongY];
    }
    // A tree of long thin boxes packed from more than a node holds files them with the long way
    // shrunk as much as a box must outrun the floor's sixteenth to be long: the packing halves
    // the boxes' extent across its longest side, and lines that span the floor one way all have
    // one middle that way, so halving along it parts them at random, each part holding lines
    // from all across the floor, and a query walks every part. Shrunk, the lines are parted
    // across first. Set at each packing, for the keys of the tree packed then and put in after.
    static constexpr double kLongWayShrunk = 1.0 / 16.0;
    std::array<bool, kLongKinds> shrunk{};
    bool shrinksLongWay(const Rtree& tree) const
    {
        return (shrunk[kAlongX] && &tree == &longRtrees[kAlongX]) || (shrunk[kAlongY] && &tree == &longRtrees[kAlongY]);
    }
    Key keyIn(const Rtree& tree, const Box& b) const
    {
        if (shrunk[kAlongX] && &tree == &longRtrees[kAlongX])
            return keyOf(b, kLongWayShrunk, 1.0);
        if (shrunk[kAlongY] && &tree == &longRtrees[kAlongY])
            return keyOf(b, 1.0, kLongWayShrunk);
        return keyOf(b);
    }
    std::size_t treeSize() const
    {
        std::size_t size = rtree.size() + recent.size() + singles.size() + floorGrid.size() + longGrid.size();
        for (const Rtree& tree : longRtrees)
            size += tree.size();
        return size;
    }

    bool inModelSpace(const AcDbObject* object)
    {
        // The owner first: the database keeps the model space, and most objects told of are
        // records and dictionaries, which need no class test then.
        return object && !object->isErased() && object->ownerId() == db->modelSpaceId() &&
               AcDbEntity::cast(object) != nullptr;
    }

    void record(const AcDbObjectId& id, IndexChange::Kind kind)
    {
        ++generation;
        log.push_back({id, kind, generation});
    }

    // The entry of h; null when h is not indexed.
    const Entry* entryOf(Handle h) const
    {
        const Slot* slot = slotOf.find(h);
        return slot ? &slots[*slot] : nullptr;
    }

    Slot takeSlot()
    {
        if (freeSlots.empty()) {
            slots.emplace_back();
            stamps.push_back(0);
            return static_cast<Slot>(slots.size() - 1);
        }
        const Slot slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }

    // Puts the entity's current extents, class and set memberships in; answers whether it was
    // already indexed.
    bool put(const AcDbEntity& entity)
    {
        const Handle h = entity.objectId().handle();
        auto [held, added] = slotOf.insert(h, 0);
        if (!held)
            return false; // the null handle, which no appended entity has
        if (added) {
            *held = takeSlot();
            ++entriesVersion;
        }
        const Slot slot = *held;
        Entry& e = slots[slot];
        const AcRxClass* const cls = entity.isA();
        // An entity indexed under its class already is in the class's list.
        const bool listed = !added && e.cls == cls;
        const std::uint64_t stamp = entity.followsGeometryStamp() ? entity.geometryStamp() : 0;
        // A write since the box was read that kept the geometry (colour, layer, flags, links,
        // groups) leaves the box without working the extents out again.
        const bool asFiled = !added && stamp != 0 && stamp == stamps[slot];
        Box box;
        const bool hasBox = asFiled ? e.hasBox : boxOf(entity, box);
        // A change that leaves the extents as they were (data, links, groups) leaves the R-tree.
        const bool moved = added || (!asFiled && (hasBox != e.hasBox || (hasBox && !bg::equals(box, e.box))));
        if (moved && !added && e.hasBox)
            ++stale;
        e.id = entity.objectId();
        e.cls = cls;
        e.handle = h;
        e.hasBox = hasBox;
        stamps[slot] = stamp;
        if (moved)
            e.box = box; // else the R-tree keeps the box it holds
        if (moved && e.hasBox) {
            if (packing) {
                unpacked.push_back(slot);
            } else {
                Rtree& tree = treeOf(e.box);
                bool filed = false;
                if (&tree == &rtree)
                    filed = singles.put(RtreeValue(keyOf(e.box), slot));
                else if (&tree != &longRtrees[kBothWays])
                    filed = longGrid.put(RtreeValue(keyOf(e.box), slot), kLongCellsEach * longGrid.cellsAlongSide());
                if (!filed)
                    tree.insert(RtreeValue(keyIn(tree, e.box), slot));
            }
        }
        if (!listed)
            addToClass(cls, h, slot);
        // The entity may be open for write now, so the predicate asks later.
        if (!sets.empty())
            putList.push_back(h);
        return !added;
    }

    bool take(Handle h)
    {
        const Slot* held = slotOf.find(h);
        if (!held)
            return false;
        const Slot slot = *held;
        Entry& e = slots[slot];
        if (e.hasBox)
            ++stale;
        const AcRxClass* cls = e.cls;
        // Its pending handle is passed over as no longer indexed; a set it leaves has changed.
        for (auto& [name, set] : sets)
            if (set.members.erase(h) > 0)
                set.version = newSetVersion();
        slotOf.erase(h);
        e.id = AcDbObjectId();
        e.cls = nullptr;
        e.handle = 0;
        e.hasBox = false;
        freeSlots.push_back(slot);
        ++entriesVersion;
        takeFromClass(cls);
        return true;
    }

    // Whether the class list's handle and slot are an entity indexed under cls.
    bool holds(const AcRxClass* cls, const std::pair<Handle, Slot>& listed) const
    {
        const Entry& e = slots[listed.second];
        return e.handle == listed.first && !e.id.isNull() && e.cls == cls;
    }

    void addToClass(const AcRxClass* cls, Handle h, Slot slot)
    {
        ++classListsVersion;
        auto& handles = byClass[cls].handles;
        if (handles.empty() || handles.back().first < h) {
            handles.emplace_back(h, slot); // handles grow as entities are appended
            return;
        }
        auto at = std::lower_bound(handles.begin(), handles.end(), h,
                                   [](const std::pair<Handle, Slot>& l, Handle v) { return l.first < v; });
        if (at == handles.end() || at->first != h)
            handles.insert(at, {h, slot});
        else
            at->second = slot; // taken out and put in again
    }

    // Called once the entity's entry is gone.
    void takeFromClass(const AcRxClass* cls)
    {
        ++classListsVersion;
        auto it = byClass.find(cls);
        if (it == byClass.end())
            return;
        ClassList& list = it->second;
        if (++list.stale * 2 <= list.handles.size())
            return;
        std::erase_if(list.handles, [&](const std::pair<Handle, Slot>& listed) { return !holds(cls, listed); });
        list.stale = 0;
    }

    // The live entities of the classes accept takes, in drawing order.
    template <class Accept>
    std::vector<std::pair<Handle, AcDbObjectId>> entitiesOfClasses(Accept&& accept) const
    {
        // Each class's run ascends by handle: merging the runs pairwise costs the number of runs'
        // logarithm per entity, where sorting them costs the entities'. An entity has one class,
        // so no handle repeats and any merge gives the one order. Both lists are made to size
        // once: a floor's members fill them.
        std::vector<const std::pair<const AcRxClass* const, ClassList>*> lists;
        std::size_t count = 0;
        for (const auto& entry : byClass)
            if (!entry.second.handles.empty() && accept(entry.first)) {
                lists.push_back(&entry);
                count += entry.second.handles.size();
            }
        std::vector<std::pair<Handle, AcDbObjectId>> found;
        found.reserve(count);
        std::vector<std::size_t> runEnds;
        for (const auto* entry : lists) {
            for (const auto& listed : entry->second.handles)
                if (holds(entry->first, listed))
                    found.emplace_back(listed.first, slots[listed.second].id);
            if (runEnds.empty() || runEnds.back() != found.size())
                runEnds.push_back(found.size());
        }
        if (runEnds.size() < 2)
            return found;
        const auto byHandle = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::vector<std::pair<Handle, AcDbObjectId>> into(found.size());
        while (runEnds.size() > 1) {
            std::vector<std::size_t> merged;
            std::size_t begin = 0;
            for (std::size_t r = 0; r < runEnds.size(); r += 2) {
                const auto from = found.begin() + static_cast<std::ptrdiff_t>(begin);
                const auto middle = found.begin() + static_cast<std::ptrdiff_t>(runEnds[r]);
                const std::size_t end = r + 1 < runEnds.size() ? runEnds[r + 1] : runEnds[r];
                std::merge(from, middle, middle, found.begin() + static_cast<std::ptrdiff_t>(end),
                           into.begin() + static_cast<std::ptrdiff_t>(begin), byHandle);
                begin = end;
                merged.push_back(end);
            }
            found.swap(into);
            runEnds.swap(merged);
        }
        return found;
    }

    const std::vector<std::pair<Handle, AcDbObjectId>>& entitiesWithin(const AcRxClass* within)
    {
        if (withinClass == within && withinInOrderAt == entriesVersion && withinListsAt == classListsVersion)
            return withinInOrder;
        withinInOrder = entitiesOfClasses([within](const AcRxClass* c) { return c && c->isDerivedFrom(within); });
        withinClass = within;
        withinInOrderAt = entriesVersion;
        withinListsAt = classListsVersion;
        return withinInOrder;
    }

    template <class Accept>
    std::vector<AcDbObjectId> idsOfClasses(Accept&& accept) const
    {
        const std::vector<std::pair<Handle, AcDbObjectId>> found = entitiesOfClasses(accept);
        std::vector<AcDbObjectId> out;
        out.reserve(found.size());
        for (const auto& [h, id] : found)
            out.push_back(id);
        return out;
    }

    void packIfStale()
    {
        const bool manySingles = singles.size() >= kPackedBatch && singles.size() * 2 >= treeSize();
        if (!manySingles && (stale < 64 || stale * 2 < treeSize()))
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
        // Room for every entity at once: growing the tables one entity after another would copy
        // and place every entry again at each doubling.
        const std::size_t count = static_cast<std::size_t>(ids.length());
        slots.reserve(count);
        stamps.reserve(count);
        slotOf.reserve(count);
        unpacked.reserve(count);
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
        if (unpacked.empty())
            return;
        std::vector<RtreeValue> waiting;
        waiting.reserve(unpacked.size());
        bool anyLong = false;
        // A slot put twice while packing waits once: a mark per slot, where a sort of the batch by
        // slot would cost more than the packing of the whole floor that mostly follows.
        std::vector<bool> waits(slots.size());
        for (Slot slot : unpacked)
            if (const Entry& e = slots[slot]; e.hasBox && !waits[slot]) {
                waits[slot] = true;
                waiting.emplace_back(keyOf(e.box), slot);
                anyLong = anyLong || isLong(e.box);
            }
        unpacked.clear();
        const std::size_t others = treeSize() - recent.size();
        if (anyLong || (recentValues.size() + waiting.size()) * 4 >= others) {
            pack();
            return;
        }
        recentValues.insert(recentValues.end(), waiting.begin(), waiting.end());
        recent = Rtree(recentValues.begin(), recentValues.end());
    }

    void pack()
    {
        std::vector<RtreeValue> values;
        values.reserve(slotOf.size());
        Box floor;
        bg::assign_inverse(floor);
        for (Slot slot = 0; slot < slots.size(); ++slot)
            if (const Entry& e = slots[slot]; e.hasBox) {
                values.emplace_back(keyOf(e.box), slot);
                bg::expand(floor, e.box);
            }
        longSide = values.empty() ? HUGE_VAL : sideOf(floor) / 16.0;
        const auto boxOfValue = [&](const RtreeValue& v) -> const Box& { return slots[v.second].box; };
        const auto longFrom =
            std::partition(values.begin(), values.end(), [&](const RtreeValue& v) { return !isLong(boxOfValue(v)); });
        const double side = values.empty() ? 0.0 : sideOf(floor);
        const double x0 = values.empty() ? 0.0 : floor.min_corner().get<0>();
        const double y0 = values.empty() ? 0.0 : floor.min_corner().get<1>();
        const std::size_t smallCount = static_cast<std::size_t>(longFrom - values.begin());
        // Cells of a few boxes each: a query reads the cells its box reaches, each a run of
        // values, where it walks several levels of nodes of the tree. Those the grid leaves out
        // (wider than two cells), or all when the boxes crowd a few cells, go into the tree.
        std::vector<RtreeValue> small(values.begin(), longFrom);
        const std::size_t floorCells = cellsPerSide(smallCount, kFloorCellBoxes, kFloorGridSide);
        floorGrid.reset(x0, y0, side / static_cast<double>(floorCells), floorCells);
        if (!floorGrid.putBatch(small, kFloorGridCrowd))
            floorGrid.reset(0.0, 0.0, 0.0, 0);
        rtree = Rtree(small.begin(), small.end());
        // Cells as many as the floor's tree would have nodes of boxes, so a cell holds about a
        // node's boxes by the time the singles are half of the trees.
        const std::size_t count = cellsPerSide(smallCount, kNodeSize, 128);
        singles.reset(x0, y0, side / static_cast<double>(count), count);
        // The long thin boxes ahead of those long both ways, which cross too many cells.
        const auto thinTo = std::partition(longFrom, values.end(), [&](const RtreeValue& v) {
            return &treeOf(boxOfValue(v)) != &longRtrees[kBothWays];
        });
        auto from = fileThinInGrid(longFrom, thinTo, x0, y0, side, values.size()) ? thinTo : longFrom;
        for (std::size_t kind = 0; kind < kLongKinds; ++kind) {
            Rtree& tree = longRtrees[kind];
            const auto to =
                std::partition(from, values.end(), [&](const RtreeValue& v) { return &treeOf(boxOfValue(v)) == &tree; });
            shrunk[kind] = kind != kBothWays && static_cast<std::size_t>(to - from) > kNodeSize;
            if (shrunk[kind])
                for (auto v = from; v != to; ++v)
                    v->first = keyIn(tree, boxOfValue(*v));
            tree = Rtree(from, to);
            from = to;
        }
        recent.clear();
        recentValues.clear();
        stale = 0;
    }

    // Files the long thin boxes in the grid of long boxes, cells of about kLongCellBoxes of them
    // each: true when they cross few enough cells all told, else the grid is left without cells.
    template <class It>
    bool fileThinInGrid(It from, It to, double x0, double y0, double side, std::size_t boxes)
    {
        const std::size_t count = static_cast<std::size_t>(to - from);
        const double cells = std::clamp(std::ceil(static_cast<double>(count) / static_cast<double>(kLongCellBoxes)), 1.0,
                                        static_cast<double>(kLongGridSide));
        longGrid.reset(x0, y0, side / cells, count ? static_cast<std::size_t>(cells) : 0);
        std::size_t filings = 0;
        for (It v = from; v != to && filings <= kLongFilingsPerBox * boxes; ++v)
            if (const std::size_t crossed = longGrid.cellsCrossed(v->first))
                filings += crossed;
            else
                filings = ~std::size_t(0);
        if (count == 0 || filings > kLongFilingsPerBox * boxes || !longGrid.putBatch(std::span<const RtreeValue>(from, to), kLongGridCrowd)) {
            longGrid.reset(0.0, 0.0, 0.0, 0);
            return false;
        }
        return true;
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
        record(id, !first || slotOf.find(h) ? IndexChange::kModified : IndexChange::kAdded);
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

    // What put does for an indexed entity whose write since kept its geometry stamp (marks, links,
    // groups written on a member), told without opening it: the stamp and class are read as an
    // open for read would show them. False, nothing done, for any other.
    bool keptAsFiled(Handle h, const AcDbObjectId& id)
    {
        const Slot* slot = slotOf.find(h);
        if (!slot || stamps[*slot] == 0 || slots[*slot].id != id)
            return false;
        const AcDbObject* object = nullptr;
        if (tessarel::cad::ObjectAccess::readable(id, AcDbEntity::desc(), object) != Acad::eOk)
            return false;
        const auto* entity = static_cast<const AcDbEntity*>(object);
        if (entity->isA() != slots[*slot].cls || !entity->followsGeometryStamp() ||
            entity->geometryStamp() != stamps[*slot])
            return false;
        if (!sets.empty())
            putList.push_back(h);
        return true;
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
        // Room kept from one refresh to the next: a whole-floor loop that writes a member between
        // two questions refreshes once per member.
        std::vector<std::pair<Handle, AcDbObjectId>> named;
        named.swap(namedRoom);
        named.assign(dirty.begin(), dirty.end());
        std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [h, id] : named) {
            if (keptAsFiled(h, id)) {
                dirty.erase(h);
                continue;
            }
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
        named.swap(namedRoom);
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
        if (lastAsked().db == dying)
            lastAsked() = {};
        registry().erase(dying); // deletes this state with its index: nothing may follow
    }

    // Where a query's tree walk gives its values: each is tested against its entry's own box as
    // the walk meets it, and the entries that meet go to met, with no list of values between.
    struct MeetingEntries {
        State* state;
        const Box* query;
        MeetingEntries& operator*() { return *this; }
        MeetingEntries& operator++() { return *this; }
        MeetingEntries& operator++(int) { return *this; }
        MeetingEntries& operator=(const RtreeValue& value)
        {
            if (const Entry& e = state->slots[value.second]; e.hasBox && bg::intersects(*query, e.box))
                state->met.emplace_back(e.handle, &e);
            return *this;
        }
    };

    // The entries whose boxes meet the box grown by margin, each once; in handle order when
    // ordered.
    const std::vector<std::pair<Handle, const Entry*>>& meeting(const AcDbExtents& box, double margin, bool ordered)
    {
        refresh();
        met.clear();
        if (box.isEmpty())
            return met;
        const Box q(Point(box.minPoint().x - margin, box.minPoint().y - margin),
                    Point(box.maxPoint().x + margin, box.maxPoint().y + margin));
        const Key qKey = keyOf(q);
        packIfStale();
        MeetingEntries out{this, &q};
        for (const Rtree* tree : {&rtree, &longRtrees[kAlongX], &longRtrees[kAlongY], &longRtrees[kBothWays], &recent})
            if (!tree->empty())
                tree->query(bgi::intersects(shrinksLongWay(*tree) ? keyIn(*tree, q) : qKey), out);
        singles.query(qKey, [&](const RtreeValue& value) { out = value; });
        floorGrid.query(qKey, [&](const RtreeValue& value) { out = value; });
        longGrid.query(qKey, [&](const RtreeValue& value) { out = value; });
        // Without values left behind the trees and the grid hold one value of each entity; else an
        // entity moved back to a box it had, or a value of a slot taken again, finds it twice.
        if (!ordered && stale == 0)
            return met;
        std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        met.erase(std::unique(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                  met.end());
        return met;
    }

    // Drops the front of the list of entities put once every set has asked them again, when it
    // is half of the list.
    void dropPutAsked()
    {
        std::uint64_t asked = putBase + putList.size();
        for (const auto& [name, set] : sets)
            asked = std::min(asked, set.changedFrom);
        const std::size_t drop = static_cast<std::size_t>(asked - putBase);
        if (drop < 64 || drop * 2 < putList.size())
            return;
        putList.erase(putList.begin(), putList.begin() + static_cast<std::ptrdiff_t>(drop));
        putBase = asked;
    }

    // The entries in handle order: every live entry is held by its own class's list, so the
    // lists of all classes merged are the entries, where a sort would cost a floor's logarithm
    // per entry each time one is put in or taken out.
    const std::vector<std::pair<Handle, AcDbObjectId>>& entitiesInOrder()
    {
        if (allInOrderAt == entriesVersion)
            return allInOrder;
        allInOrder = entitiesOfClasses([](const AcRxClass*) { return true; });
        allInOrderAt = entriesVersion;
        return allInOrder;
    }

    std::vector<AcDbObjectId> ordered(const std::set<Handle>& handles) const
    {
        std::vector<AcDbObjectId> out;
        out.reserve(handles.size());
        for (Handle h : handles)
            if (const Slot* slot = slotOf.find(h))
                out.push_back(slots[*slot].id);
            else
                assert(!"every member of a set is indexed");
        return out;
    }
};

DrawingIndex::DrawingIndex(AcDbDatabase* db) : state_(std::make_unique<State>()), generation_(&state_->generation)
{
    state_->db = db;
}

DrawingIndex::~DrawingIndex() = default;

DrawingIndex* DrawingIndex::of(AcDbDatabase* db)
{
    if (!db)
        return nullptr;
    if (db == lastAsked().db)
        return lastAsked().index;
    auto& indexes = registry();
    auto it = indexes.find(db);
    if (it == indexes.end()) {
        std::unique_ptr<DrawingIndex> index(new DrawingIndex(db));
        index->state_->fill();
        db->addReactor(index->state_.get());
        it = indexes.emplace(db, std::move(index)).first;
    }
    lastAsked() = {db, it->second.get()};
    return it->second.get();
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
    std::vector<AcDbObjectId> out;
    const auto& met = state_->meeting(box, margin, true);
    out.reserve(met.size());
    for (const auto& [h, e] : met)
        if (!cls || (e->cls && e->cls->isDerivedFrom(cls)))
            out.push_back(e->id);
    return out;
}

std::vector<AcDbObjectId> DrawingIndex::queryInAnyOrder(const AcDbExtents& box, double margin) const
{
    std::vector<AcDbObjectId> out;
    const auto& met = state_->meeting(box, margin, false);
    out.reserve(met.size());
    for (const auto& [h, e] : met)
        out.push_back(e->id);
    return out;
}

bool DrawingIndex::extentsOf(const AcDbObjectId& id, AcDbExtents& out) const
{
    state_->refresh();
    const Entry* e = state_->entryOf(id.handle());
    if (!e || e->id != id || !e->hasBox)
        return false;
    const Box& b = e->box;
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
    const Entry* e = state_->entryOf(id.handle());
    return e && e->id == id;
}

bool DrawingIndex::follows(const AcDbObjectId& id) const
{
    // An entity told of and not read yet is put in at the next read, unless it is taken out by
    // then: a taking out is logged as well.
    const Handle h = id.handle();
    if (const Entry* e = state_->entryOf(h); e && e->id == id)
        return true;
    auto told = state_->dirty.find(h);
    return told != state_->dirty.end() && told->second == id;
}

std::size_t DrawingIndex::size() const
{
    state_->refresh();
    return state_->slotOf.size();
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
    const std::vector<std::pair<Handle, AcDbObjectId>>& all = state_->entitiesInOrder();
    std::vector<AcDbObjectId> out;
    out.reserve(all.size());
    for (const auto& [h, id] : all)
        out.push_back(id);
    return out;
}

std::uint64_t DrawingIndex::refreshSet(int name, const void* owner, const Predicate& predicate,
                                       const AcRxClass* within)
{
    state_->refresh();
    // An entity of another class is no member, whatever the predicate would answer of it.
    auto mayBelong = [within](const AcRxClass* c) { return !within || (c && c->isDerivedFrom(within)); };
    auto it = state_->sets.find(name);
    if (it == state_->sets.end() || it->second.owner != owner || it->second.within != within) {
        PredicateSet set{owner, within, predicate, {}, 0, newSetVersion()};
        // One pass over what is indexed, in handle order, so the members go in at the end;
        // afterwards only the changed entities are asked again. A copy: a predicate may ask the
        // index again. Entities of other classes are passed over in their class lists, unread.
        const std::vector<std::pair<Handle, AcDbObjectId>> all =
            within ? state_->entitiesWithin(within) : state_->entitiesInOrder();
        for (const auto& [h, id] : all)
            if (set.predicate(id))
                set.members.insert(set.members.end(), h);
        set.version = newSetVersion();
        set.changedFrom = state_->putBase + state_->putList.size();
        it = state_->sets.insert_or_assign(name, std::move(set)).first;
    }
    PredicateSet& set = it->second;
    // What changes while the predicate is asked waits for the next call.
    std::vector<Handle>& put = state_->putList;
    std::vector<Handle> asking(put.begin() + static_cast<std::ptrdiff_t>(set.changedFrom - state_->putBase), put.end());
    set.changedFrom = state_->putBase + put.size();
    state_->dropPutAsked();
    if (!std::is_sorted(asking.begin(), asking.end())) // one refresh puts its entities in handle order
        std::sort(asking.begin(), asking.end());
    asking.erase(std::unique(asking.begin(), asking.end()), asking.end());
    bool changed = false;
    for (Handle h : asking) {
        const Entry* entry = state_->entryOf(h);
        if (!entry)
            continue; // taken out since it changed
        const AcDbObjectId id = entry->id;
        if (mayBelong(entry->cls) && set.predicate(id))
            changed |= set.members.insert(h).second;
        else if (!set.members.empty() && h <= *set.members.rbegin()) // new entities come after every member
            changed |= set.members.erase(h) > 0;
    }
    if (changed)
        set.version = newSetVersion();
    return set.version;
}

bool DrawingIndex::inSet(int name, const void* owner, const Predicate& predicate, const AcDbObjectId& id,
                         const AcRxClass* within)
{
    refreshSet(name, owner, predicate, within);
    const Entry* e = state_->entryOf(id.handle());
    return e && e->id == id && state_->sets.at(name).members.count(id.handle()) > 0;
}

std::vector<AcDbObjectId> DrawingIndex::idsOfSet(int name, const void* owner, const Predicate& predicate,
                                                 const AcRxClass* within)
{
    refreshSet(name, owner, predicate, within);
    return state_->ordered(state_->sets.at(name).members);
}

std::vector<AcDbObjectId> DrawingIndex::idsWithExtents() const
{
    state_->refresh();
    std::vector<AcDbObjectId> out;
    out.reserve(state_->slotOf.size());
    for (const Entry& e : state_->slots)
        if (!e.id.isNull() && e.hasBox)
            out.push_back(e.id);
    return out;
}

std::vector<IndexChange> DrawingIndex::changesSince(std::uint64_t since) const
{
    const std::span<const IndexChange> changes = changesSinceInPlace(since);
    return std::vector<IndexChange>(changes.begin(), changes.end());
}

std::span<const IndexChange> DrawingIndex::changesSinceInPlace(std::uint64_t since) const
{
    // Each change bumps the generation by one and is logged, none is dropped: the change of
    // generation g stands at g - 1, and those after since begin at since.
    const auto& log = state_->log;
    assert(log.empty() || log.back().generation == log.size());
    return std::span<const IndexChange>(log).subspan(static_cast<std::size_t>(std::min<std::uint64_t>(since, log.size())));
}

} // namespace tessarel::suite::kernel
