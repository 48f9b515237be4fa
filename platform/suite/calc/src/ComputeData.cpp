#include "suite/calc/ComputeData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "suite/base/GUtilDb.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/IdKeyedTable.h"
#include "suite/kernel/SpatialIndex.h"

using tessarel::suite::kernel::idKey;

namespace {
int& updateCount()
{
    static int count = 0;
    return count;
}

struct Box {
    double x0, y0, x1, y1;
};

bool Overlap(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// Each box's overlapping boxes in one list: box i's are others[start[i]] .. others[start[i + 1] - 1],
// in list order. One list for the floor: a list per box would be allocated and freed per member.
struct Overlaps {
    std::vector<std::size_t> start;
    std::vector<int> others;
    std::size_t count(std::size_t i) const { return start[i + 1] - start[i]; }
    const int* of(std::size_t i) const { return others.data() + start[i]; }
};

// The whole number at or below v (v finite and in range), without the library call.
std::int64_t FloorOf(double v)
{
    const auto t = static_cast<std::int64_t>(v);
    return static_cast<double>(t) > v ? t - 1 : t;
}

// The pairs in order of their first box, then their second: two stable counting passes, the
// second box's, then the first's.
void SortPairs(std::vector<std::pair<int, int>>& pairs, std::size_t boxes)
{
    std::vector<std::pair<int, int>> sorted(pairs.size());
    std::vector<std::size_t> at(boxes + 1);
    auto pass = [&](auto key, const std::vector<std::pair<int, int>>& from, std::vector<std::pair<int, int>>& to) {
        std::fill(at.begin(), at.end(), 0);
        for (const auto& pair : from)
            ++at[static_cast<std::size_t>(key(pair)) + 1];
        for (std::size_t i = 0; i < boxes; ++i)
            at[i + 1] += at[i];
        for (const auto& pair : from)
            to[at[static_cast<std::size_t>(key(pair))]++] = pair;
    };
    pass([](const std::pair<int, int>& p) { return p.second; }, pairs, sorted);
    pass([](const std::pair<int, int>& p) { return p.first; }, sorted, pairs);
}

// For each box the others it overlaps (touching counts), in list order. The boxes go into a grid
// of cells as large as a typical box, a pair being kept only in the cell that holds the low
// corner of its overlap, so the work grows with the boxes and their overlaps. A box over many more
// cells than a square of 16 (a mat under the floor) is tested against every box instead of
// filling cells; a long thin one (a wall along the floor) fills its row of cells.
Overlaps OverlappingBoxes(const std::vector<Box>& boxes)
{
    constexpr double kMaxCellsCovered = 16.0 * 16.0;
    Overlaps overlapping;
    overlapping.start.assign(boxes.size() + 1, 0);
    if (boxes.size() < 2)
        return overlapping;
    std::vector<double> sizes;
    sizes.reserve(boxes.size());
    double originX = boxes[0].x0, originY = boxes[0].y0;
    for (const Box& b : boxes) {
        sizes.push_back(std::max(b.x1 - b.x0, b.y1 - b.y0));
        originX = std::min(originX, b.x0);
        originY = std::min(originY, b.y0);
    }
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    const double cell = std::max(*middle, 1.0);
    auto cellX = [&](double x) { return FloorOf((x - originX) / cell); };
    auto cellY = [&](double y) { return FloorOf((y - originY) / cell); };
    auto key = [](std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xFFFFFFFFu);
    };
    // Each box's cells, found once. The cell of a point is monotonic in each coordinate, so the
    // cell of an overlap's low corner is the larger of the two boxes' low cells.
    struct Cells {
        std::int64_t x0, y0, x1, y1;
        bool large;
    };
    std::vector<Cells> cells;
    cells.reserve(boxes.size());
    std::vector<int> large;
    std::int64_t columns = 0, rows = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        Cells c{cellX(b.x0), cellY(b.y0), cellX(b.x1), cellY(b.y1), false};
        c.large = static_cast<double>(c.x1 - c.x0 + 1) * static_cast<double>(c.y1 - c.y0 + 1) > kMaxCellsCovered;
        cells.push_back(c);
        if (c.large) {
            large.push_back(static_cast<int>(i));
            continue;
        }
        columns = std::max(columns, c.x1 + 1);
        rows = std::max(rows, c.y1 + 1);
    }
    // The pairs are gathered in one list and handed out to the boxes once counted: growing a list
    // per box allocates again and again.
    std::vector<std::pair<int, int>> pairs;
    auto relate = [&](int a, int b) { pairs.emplace_back(std::min(a, b), std::max(a, b)); };
    // The pairs of one cell's boxes (in list order) whose overlap's low corner is in that cell.
    auto relateInCell = [&](const int* inCell, std::size_t count, auto&& lowCornerHere) {
        for (std::size_t m = 0; m < count; ++m) {
            const auto i = static_cast<std::size_t>(inCell[m]);
            for (std::size_t n = m + 1; n < count; ++n) {
                const auto j = static_cast<std::size_t>(inCell[n]);
                if (Overlap(boxes[i], boxes[j]) &&
                    lowCornerHere(std::max(cells[i].x0, cells[j].x0), std::max(cells[i].y0, cells[j].y0)))
                    relate(inCell[m], inCell[n]);
            }
        }
    };
    auto forCells = [&](const Cells& c, auto&& visit) {
        for (std::int64_t cx = c.x0; cx <= c.x1; ++cx)
            for (std::int64_t cy = c.y0; cy <= c.y1; ++cy)
                visit(cx, cy);
    };
    const auto gridCap = static_cast<std::int64_t>(4 * boxes.size() + 1024);
    if (columns <= gridCap && rows <= gridCap / std::max<std::int64_t>(columns, 1)) {
        // A floor's boxes fill their grid: the cells are one array, each box listed in its cells
        // by a count and a pass (no list per cell).
        const auto cellsCount = static_cast<std::size_t>(columns * rows);
        auto at = [columns](std::int64_t cx, std::int64_t cy) { return static_cast<std::size_t>(cy * columns + cx); };
        std::vector<int> start(cellsCount + 1, 0);
        for (const Cells& c : cells)
            if (!c.large)
                forCells(c, [&](std::int64_t cx, std::int64_t cy) { ++start[at(cx, cy) + 1]; });
        for (std::size_t c = 0; c < cellsCount; ++c)
            start[c + 1] += start[c];
        std::vector<int> listed(static_cast<std::size_t>(start[cellsCount]));
        std::vector<int> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (!cells[i].large)
                forCells(cells[i], [&](std::int64_t cx, std::int64_t cy) {
                    listed[static_cast<std::size_t>(next[at(cx, cy)]++)] = static_cast<int>(i);
                });
        for (std::size_t c = 0; c < cellsCount; ++c) {
            const auto count = static_cast<std::size_t>(start[c + 1] - start[c]);
            if (count < 2)
                continue;
            const std::int64_t cx = static_cast<std::int64_t>(c) % columns, cy = static_cast<std::int64_t>(c) / columns;
            relateInCell(listed.data() + start[c], count,
                         [cx, cy](std::int64_t x, std::int64_t y) { return x == cx && y == cy; });
        }
    } else {
        // Boxes far apart: only the cells met are kept.
        std::unordered_map<std::uint64_t, std::vector<int>> met;
        met.reserve(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (!cells[i].large)
                forCells(cells[i], [&](std::int64_t cx, std::int64_t cy) { met[key(cx, cy)].push_back(static_cast<int>(i)); });
        for (const auto& [at, inCell] : met)
            relateInCell(inCell.data(), inCell.size(),
                         [&, at = at](std::int64_t x, std::int64_t y) { return key(x, y) == at; });
    }
    for (int l : large)
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (static_cast<int>(i) != l && (!cells[i].large || static_cast<int>(i) > l) &&
                Overlap(boxes[static_cast<std::size_t>(l)], boxes[i]))
                relate(l, static_cast<int>(i));
    // Handed out in pair order, each box's list comes out ascending: its boxes before it first
    // (pairs ending at it, by their first box), then those after it (pairs starting at it).
    SortPairs(pairs, boxes.size());
    std::vector<std::size_t>& start = overlapping.start;
    for (const auto& [a, b] : pairs) {
        ++start[static_cast<std::size_t>(a) + 1];
        ++start[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        start[i + 1] += start[i];
    overlapping.others.resize(start[boxes.size()]);
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& [a, b] : pairs) {
        overlapping.others[next[static_cast<std::size_t>(a)]++] = b;
        overlapping.others[next[static_cast<std::size_t>(b)]++] = a;
    }
    return overlapping;
}
} // namespace

CComputeData::CComputeData() { m_updater.m_owner = this; }

void CComputeData::ForgetRelations()
{
    m_relatedRuns.clear();
    m_related.clear();
}

int CComputeData::SetFloorId(int floorId, AcDbDatabase* db)
{
    m_floorId = floorId;
    m_db = db;
    ForgetRelations();
    return db ? 1 : 0;
}

int CComputeData::CRelationUpdate::DoUpdate()
{
    ++updateCount();
    CComputeData& data = *m_owner;
    data.ForgetRelations();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(data.m_db));
    if (!it)
        return 0;
    // The members' extents come from the drawing's index, which keeps them in step with every
    // write: computing each member's outline again costs more than the rest of the update.
    tessarel::suite::kernel::DrawingIndex* index = tessarel::suite::kernel::DrawingIndex::of(data.m_db);
    const std::vector<AcDbObjectId> suite = index->idsOfClass(CKvAcEntity::desc());
    tessarel::suite::kernel::IdKeyedTable<bool> isSuite;
    isSuite.reserve(suite.size());
    for (const AcDbObjectId& id : suite)
        isSuite.insert(idKey(id), true);
    std::vector<AcDbObjectId> members;
    std::vector<Box> boxes;
    members.reserve(suite.size());
    boxes.reserve(suite.size());
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) != Acad::eOk)
            continue;
        AcDbExtents extents;
        if (!isSuite.find(idKey(id)) || !index->extentsOf(id, extents))
            continue;
        boxes.push_back({extents.minPoint().x - 1.0, extents.minPoint().y - 1.0, extents.maxPoint().x + 1.0,
                         extents.maxPoint().y + 1.0});
        members.push_back(id);
    }
    const std::unordered_set<AcDbObjectId> limit(m_limit.asArrayPtr(), m_limit.asArrayPtr() + m_limit.length());
    const Overlaps overlapping = OverlappingBoxes(boxes);
    auto relates = [&](std::size_t i) {
        return overlapping.count(i) > 0 && (limit.empty() || limit.count(members[i]));
    };
    std::size_t relatedMembers = 0, relations = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (relates(i)) {
            ++relatedMembers;
            relations += overlapping.count(i);
        }
    if (relatedMembers == 0)
        return 0;
    data.m_relatedRuns.reserve(relatedMembers);
    data.m_related.reserve(relations);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!relates(i))
            continue;
        const std::size_t count = overlapping.count(i);
        data.m_relatedRuns.insert(idKey(members[i]),
                                  {static_cast<std::uint32_t>(data.m_related.size()), static_cast<std::uint32_t>(count)});
        for (const int* other = overlapping.of(i); other != overlapping.of(i) + count; ++other)
            data.m_related.push_back(members[static_cast<std::size_t>(*other)]);
    }
    return static_cast<int>(relatedMembers);
}

int CComputeData::CRelationUpdate::GetUpdateCount() { return updateCount(); }

int CComputeData::GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& related) const
{
    related.setLogicalLength(0);
    const RelatedRun* run = m_relatedRuns.find(idKey(id));
    if (!run)
        return 0;
    for (std::uint32_t i = 0; i < run->count; ++i)
        related.append(m_related[run->first + i]);
    return related.length();
}

int CComputeData::GetBG(const AcDbObjectId& id, double& top, double& bottom) const
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int found = CEntExDataManager::GetBGInfo(entity, top, bottom);
    entity->close();
    return found;
}
