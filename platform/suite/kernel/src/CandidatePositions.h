#pragma once
// Where each candidate of a caller's list stands, and which candidates the drawing index cannot
// give (another database's, or without extents): a query through the index then costs what it
// reaches, not the length of the list.
#include <cstddef>
#include <cstdint>
#include <list>
#include <set>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>

#include "BoxGrid.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "suite/kernel/IdKeyedTable.h"

namespace tessarel::suite::kernel {

class DrawingIndex;

// The key of an id in a list's positions: its ticket (idKey), read without reaching its stub,
// which a query would otherwise fetch for every neighbour it meets. An id the index gives names
// a live stub, and its ticket is its key as it stands.
using IdKey = std::uint64_t;
// Ids whose stub was released share one key, as they share the stub that stands for them all; it
// is no live id's, whose slot is never slot 0.
inline constexpr IdKey kReleasedKey = 1;
// The key of any id: 0 for the null id.
IdKey listKeyOf(const AcDbObjectId& id);

// Positions in a list by key: a floor's candidates in one array instead of a node each, read at
// every near candidate of a query.
class IdPositions {
public:
    void reserve(std::size_t count) { table_.reserve(count); }
    // False, the position kept, when the key is held already.
    bool add(IdKey key, int position)
    {
        if (!key) {
            if (nullPosition_ >= 0)
                return false;
            nullPosition_ = position;
            return true;
        }
        return table_.insert(key, position).second;
    }
    // The key now stands at position, held before or not.
    void put(IdKey key, int position)
    {
        if (!key)
            nullPosition_ = position;
        else
            *table_.insert(key, position).first = position;
    }
    void erase(IdKey key)
    {
        if (!key)
            nullPosition_ = -1;
        else
            table_.erase(key);
    }
    // -1 when the key is not held.
    int find(IdKey key) const
    {
        if (!key)
            return nullPosition_;
        const int* position = table_.find(key);
        return position ? *position : -1;
    }

private:
    IdKeyedTable<int> table_;
    int nullPosition_ = -1; // the null id's, which the table does not hold
};

// A list's positions (the first occurrence of each key counts) and its outsiders: the positions
// whose id the index holds no extents of.
struct ListPositions {
    IdPositions at;
    std::set<int> outsiders;
};

// Each id's extents asked of the index: what a list costs when the index is much larger.
ListPositions positionsAskingEachId(const AcDbObjectIdArray& ids, const DrawingIndex& index);
// The same positions, the index's entities with extents read once and only the outsiders' stubs
// reached: what a list costs when it names a good part of the index.
ListPositions positionsFromTheIndex(const AcDbObjectIdArray& ids, const DrawingIndex& index);

// The positions of the last few lists asked, found again by the list's content stamp (a
// whole-floor loop asks with the same lists once per member); the outsiders follow the drawing's
// logged changes.
class CandidatePositions {
public:
    using PlanPoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using PlanBox = boost::geometry::model::box<PlanPoint>;
    using OwnGrid = BoxGrid<PlanBox, int>;

    struct Positions : ListPositions {
        std::uint64_t stamp = 0;
        unsigned long long database = 0; // serial number: never reused, unlike an address
        std::uint64_t generation = 0;    // of the drawing index, when the outsiders were last told
        // The list's indexed positions (each id's first) filed by the index's extents of them:
        // a list naming a part of the drawing is searched among its own entities, not among
        // every entity the index would give. Made once the list has been searched often enough;
        // dropped for good once the drawing logs a change of one of them, or when they crowd.
        enum class Grid { kUnmade, kMade, kNone } gridState = Grid::kUnmade;
        std::size_t searches = 0; // while unmade
        OwnGrid grid;
    };

    Positions& of(const AcDbObjectIdArray& ids, DrawingIndex& index, unsigned long long database);

    // The grid of the positions' own boxes, made once the list has been searched an eighth of
    // its length times; null until then, and when the list names most of the drawing (the
    // index's own search costs no more), is short, or its boxes crowd or spread too wide for the
    // cells.
    static const OwnGrid* ownGrid(Positions& positions, const AcDbObjectIdArray& ids, const DrawingIndex& index);

private:
    static constexpr std::size_t kKept = 8;
    std::list<Positions> kept_;
};

// What DrawingIndex::queryInAnyOrder(box, margin) gives, as positions in the grid's list: the
// positions whose boxes meet the box grown by margin, each once, in no set order.
template <class Out>
void meetingPositions(const CandidatePositions::OwnGrid& grid, const AcDbExtents& box, double margin, Out&& out)
{
    using PlanPoint = CandidatePositions::PlanPoint;
    if (box.isEmpty())
        return;
    // As the index grows the query's box.
    const CandidatePositions::PlanBox q(PlanPoint(box.minPoint().x - margin, box.minPoint().y - margin),
                                        PlanPoint(box.maxPoint().x + margin, box.maxPoint().y + margin));
    grid.query(q, [&](const CandidatePositions::OwnGrid::Value& value) { out(value.second); });
}

} // namespace tessarel::suite::kernel
