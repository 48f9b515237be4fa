#include "CandidatePositions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/AcDbExtents.h"
#include "suite/kernel/SpatialIndex.h"

namespace tessarel::suite::kernel {

IdKey listKeyOf(const AcDbObjectId& id)
{
    if (id.isNull())
        return 0;
    return AcDbObjectId(id.stub()) == id ? idKey(id) : kReleasedKey;
}

ListPositions positionsAskingEachId(const AcDbObjectIdArray& ids, const DrawingIndex& index)
{
    ListPositions positions;
    positions.at.reserve(static_cast<std::size_t>(ids.length()));
    for (int i = 0; i < ids.length(); ++i) {
        if (!positions.at.add(listKeyOf(ids[i]), i))
            continue; // the first occurrence counts
        AcDbExtents ext;
        if (!index.extentsOf(ids[i], ext))
            positions.outsiders.insert(i);
    }
    return positions;
}

ListPositions positionsFromTheIndex(const AcDbObjectIdArray& ids, const DrawingIndex& index)
{
    ListPositions positions;
    const int count = ids.length();
    positions.at.reserve(static_cast<std::size_t>(count));
    // By ticket first, released or not: no stub is reached. A ticket the index gives is live, so
    // it is its key.
    for (int i = 0; i < count; ++i)
        positions.at.add(idKey(ids[i]), i);
    std::vector<char> indexed(static_cast<std::size_t>(count), 0);
    for (const AcDbObjectId& id : index.idsWithExtents())
        if (const int at = positions.at.find(idKey(id)); at >= 0)
            indexed[static_cast<std::size_t>(at)] = 1;
    // The rest are outsiders, each ticket at its first occurrence; the tickets of released stubs
    // give way to their shared key, held by the first of them.
    bool released = false;
    for (int i = 0; i < count; ++i) {
        if (indexed[static_cast<std::size_t>(i)])
            continue;
        const IdKey ticket = idKey(ids[i]);
        if (positions.at.find(ticket) != i)
            continue;
        if (listKeyOf(ids[i]) == kReleasedKey) {
            if (ticket != kReleasedKey)
                positions.at.erase(ticket);
            if (released)
                continue;
            released = true;
            positions.at.put(kReleasedKey, i);
        }
        positions.outsiders.insert(i);
    }
    return positions;
}

CandidatePositions::Positions& CandidatePositions::of(const AcDbObjectIdArray& ids, DrawingIndex& index,
                                                      unsigned long long database)
{
    const std::uint64_t stamp = ids.contentStamp();
    auto it = std::find_if(kept_.begin(), kept_.end(),
                           [&](const Positions& p) { return p.stamp == stamp && p.database == database; });
    if (it == kept_.end()) {
        if (kept_.size() == kKept)
            kept_.pop_back();
        Positions& positions = kept_.emplace_front();
        positions.stamp = stamp;
        positions.database = database;
        positions.generation = index.generation();
        // Reading the index's entities costs its size, asking each id the list's length.
        const std::size_t count = static_cast<std::size_t>(ids.length());
        static_cast<ListPositions&>(positions) =
            index.size() > 2 * count ? positionsAskingEachId(ids, index) : positionsFromTheIndex(ids, index);
        return positions;
    }
    if (it != kept_.begin())
        kept_.splice(kept_.begin(), kept_, it);
    Positions& positions = kept_.front();
    if (positions.generation != index.generation()) {
        for (const IndexChange& change : index.changesSinceInPlace(positions.generation)) {
            const int at = positions.at.find(listKeyOf(change.id));
            if (at < 0 || ids[at] != change.id)
                continue;
            positions.gridState = Positions::Grid::kNone;
            positions.grid.reset(0.0, 0.0, 0.0, 0);
            AcDbExtents ext;
            if (index.extentsOf(change.id, ext))
                positions.outsiders.erase(at);
            else
                positions.outsiders.insert(at);
        }
        positions.generation = index.generation();
    }
    return positions;
}

const CandidatePositions::OwnGrid* CandidatePositions::ownGrid(Positions& positions, const AcDbObjectIdArray& ids,
                                                               const DrawingIndex& index)
{
    using Grid = Positions::Grid;
    if (positions.gridState == Grid::kUnmade) {
        // A short list is tested whole.
        constexpr int kShortest = 64;
        const std::size_t count = static_cast<std::size_t>(ids.length());
        if (ids.length() < kShortest) {
            positions.gridState = Grid::kNone;
            return nullptr;
        }
        // Made once the list has been searched an eighth of its length times: filing every box
        // costs about what that many searches through the index spend on entities of no list.
        constexpr std::size_t kSearchesPerBox = 8;
        if (++positions.searches * kSearchesPerBox < count)
            return nullptr;
        positions.gridState = Grid::kNone;
        // A list naming most of the drawing loses little to the index's other entities.
        if (index.size() < 2 * count)
            return nullptr;
        std::vector<OwnGrid::Value> values;
        values.reserve(count);
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (int i = 0; i < ids.length(); ++i) {
            AcDbExtents ext;
            // Each id's first position, as the index's answers are taken.
            if (positions.at.find(listKeyOf(ids[i])) != i || !index.extentsOf(ids[i], ext))
                continue;
            const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
            values.emplace_back(PlanBox(PlanPoint(lo.x, lo.y), PlanPoint(hi.x, hi.y)), i);
            x0 = std::min(x0, lo.x);
            y0 = std::min(y0, lo.y);
            x1 = std::max(x1, hi.x);
            y1 = std::max(y1, hi.y);
        }
        // About four boxes a cell, as the index's own floor grid; every box filed or none.
        constexpr double kBoxesInCell = 4.0, kCrowd = 32.0;
        constexpr std::size_t kMostCells = 1024;
        const double cells = std::clamp(std::ceil(std::sqrt(static_cast<double>(values.size()) / kBoxesInCell)), 1.0,
                                        static_cast<double>(kMostCells));
        const double side = std::max(x1 - x0, y1 - y0) / cells;
        if (values.empty() || !(side > 0.0) || !std::isfinite(side))
            return nullptr;
        positions.grid.reset(x0, y0, side, static_cast<std::size_t>(cells));
        if (!positions.grid.putBatch(values, kCrowd) || !values.empty()) {
            positions.grid.reset(0.0, 0.0, 0.0, 0);
            return nullptr;
        }
        positions.gridState = Grid::kMade;
    }
    return positions.gridState == Grid::kMade ? &positions.grid : nullptr;
}

} // namespace tessarel::suite::kernel
