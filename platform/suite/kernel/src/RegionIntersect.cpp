#include "suite/kernel/RegionIntersect.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "cad/AcDbExtents.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, std::size_t>; // rectangle, position in the order added

Box boxOf(const CRegionIntersect::Rect& r)
{
    return Box(Point(std::min(r.minX, r.maxX), std::min(r.minY, r.maxY)),
               Point(std::max(r.minX, r.maxX), std::max(r.minY, r.maxY)));
}

} // namespace

struct CRegionIntersect::Index {
    bgi::rtree<Entry, bgi::rstar<16>> tree;
    std::vector<int> ids;
    // Regions added since the last question: a tree asked for the first time is packed from all
    // of them at once, cheaper than inserting each; regions added later go in one by one. The
    // answer does not depend on the tree's shape: hits are put in the order added.
    std::vector<Entry> pending;

    void fileAdded()
    {
        if (pending.empty())
            return;
        if (tree.empty())
            tree = bgi::rtree<Entry, bgi::rstar<16>>(pending.begin(), pending.end());
        else
            tree.insert(pending.begin(), pending.end());
        pending.clear();
    }
};

CRegionIntersect::Rect CRegionIntersect::FromExtents(const AcDbExtents& extents)
{
    return {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
}

CRegionIntersect::CRegionIntersect() : m_index(std::make_unique<Index>()) {}
CRegionIntersect::~CRegionIntersect() = default;

void CRegionIntersect::AddRegion(int id, const Rect& rect)
{
    m_index->pending.emplace_back(boxOf(rect), m_index->ids.size());
    m_index->ids.push_back(id);
}

int CRegionIntersect::GetIntersects(const Rect& rect, int excluded, AcArray<int>& ids) const
{
    ids.setLogicalLength(0);
    m_index->fileAdded();
    std::vector<std::size_t> hits;
    // "intersects" counts shared boundary points, so touching rectangles meet.
    m_index->tree.query(bgi::intersects(boxOf(rect)),
                        boost::make_function_output_iterator([&](const Entry& hit) { hits.push_back(hit.second); }));
    std::sort(hits.begin(), hits.end());
    std::unordered_set<int> seen;
    for (std::size_t at : hits) {
        const int id = m_index->ids[at];
        if (id != excluded && seen.insert(id).second)
            ids.append(id);
    }
    return ids.length();
}
