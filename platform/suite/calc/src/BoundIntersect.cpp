/*
 * Finds which rectangles overlap, with an R-tree built afresh inside each query. AddRegion gathers
 * the regions into two parallel lists, and the queries work on positions in those lists, turning
 * them into ids only when a result is written. GetInBound compares all regions with one another,
 * while GetInBoundOfFirst compares a leading group with the rest. A region that overlaps nothing
 * gets no item.
 */
#include "suite/calc/BoundIntersect.h"

#include <algorithm>
#include <utility>

#include "suite/geometry/BoostGeometry.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

struct CBoundIntersect::Index {
    using Point = bg::model::point<double, 2, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;
    using Entry = std::pair<Box, std::size_t>; // rectangle, position in the order added

    std::vector<Entry> entries;
    std::vector<std::int64_t> ids;
};

CBoundIntersect::CBoundIntersect() : m_index(std::make_unique<Index>()) {}
CBoundIntersect::~CBoundIntersect() = default;

void CBoundIntersect::AddRegion(std::int64_t id, double minX, double minY, double maxX, double maxY)
{
    const Index::Box box(Index::Point(std::min(minX, maxX), std::min(minY, maxY)),
                         Index::Point(std::max(minX, maxX), std::max(minY, maxY)));
    // The position is the id count before the push below, so entries[i] and ids[i] describe the
    // same region; pushing the id first would shift each position by one.
    m_index->entries.emplace_back(box, m_index->ids.size());
    m_index->ids.push_back(id);
}

void CBoundIntersect::GetInBound(KvArray<_boundInItem>& items) const
{
    items.RemoveAll();
    // Packed once for the whole query: the regions are all known by now.
    const bgi::rtree<Index::Entry, bgi::rstar<16>> tree(m_index->entries.begin(), m_index->entries.end());
    std::vector<std::size_t> hits;
    for (const Index::Entry& entry : m_index->entries) {
        hits.clear();
        // "intersects" counts shared boundary points, so touching rectangles overlap.
        tree.query(bgi::intersects(entry.first), boost::make_function_output_iterator([&](const Index::Entry& hit) {
                       // The tree also holds the asking region, which is skipped by position, not
                       // id: two regions added under one id still find each other.
                       if (hit.second != entry.second)
                           hits.push_back(hit.second);
                   }));
        if (hits.empty())
            continue;
        // The tree promises no order of hits; sorting the positions restores the order added.
        std::sort(hits.begin(), hits.end());
        _boundInItem item;
        item.id = m_index->ids[entry.second];
        item.ids.reserve(hits.size());
        for (std::size_t at : hits)
            item.ids.push_back(m_index->ids[at]);
        items.Add(item);
    }
}

void CBoundIntersect::GetInBoundOfFirst(std::size_t count, KvArray<_boundInItem>& items) const
{
    items.RemoveAll();
    const std::vector<Index::Entry>& entries = m_index->entries;
    count = std::min(count, entries.size());
    const auto firstEnd = entries.begin() + static_cast<std::ptrdiff_t>(count);
    const bgi::rtree<Index::Entry, bgi::rstar<16>> tree(entries.begin(), firstEnd);
    // Asked in the order added, so each region's hits come in that order too.
    std::vector<std::vector<std::size_t>> hits(count);
    // With count 2 of 5 regions, the tree holds 0 and 1, and 2, 3 and 4 query it; overlaps within
    // either group go unreported.
    for (std::size_t at = count; at < entries.size(); ++at) {
        const auto record = [&](const Index::Entry& hit) { hits[hit.second].push_back(at); };
        tree.query(bgi::intersects(entries[at].first), boost::make_function_output_iterator(record));
    }
    for (std::size_t first = 0; first < count; ++first) {
        if (hits[first].empty())
            continue;
        _boundInItem item;
        item.id = m_index->ids[first];
        item.ids.reserve(hits[first].size());
        for (std::size_t at : hits[first])
            item.ids.push_back(m_index->ids[at]);
        items.Add(item);
    }
}
