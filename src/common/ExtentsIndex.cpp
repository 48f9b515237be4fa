#include "common/ExtentsIndex.h"

#include <algorithm>
#include <utility>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "cad/AcDbExtents.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace CommonLogic {

namespace {
using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Entry = std::pair<Box, int>;

Box boxOf(const AcDbExtents& e)
{
    return Box(Point(e.minPoint().x, e.minPoint().y), Point(e.maxPoint().x, e.maxPoint().y));
}

// hits: the caller's scratch list, kept between queries.
template <class Predicate>
std::vector<int> indicesOf(const bgi::rtree<Entry, bgi::rstar<16>>& tree, Predicate p, std::vector<Entry>& hits)
{
    hits.clear();
    tree.query(p, std::back_inserter(hits));
    std::vector<int> out;
    out.reserve(hits.size());
    for (const Entry& hit : hits)
        out.push_back(hit.second);
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// Entries inserted before the first query are packed into the tree at once, which builds it
// several times faster than one insertion after another.
struct CExtentsIndex::Tree {
    bgi::rtree<Entry, bgi::rstar<16>> rtree;
    std::vector<Entry> pending;
    // The entries a query meets, kept between queries: a whole-floor loop asks once per member.
    std::vector<Entry> hits;

    const bgi::rtree<Entry, bgi::rstar<16>>& ready()
    {
        if (!pending.empty()) {
            if (rtree.empty())
                rtree = bgi::rtree<Entry, bgi::rstar<16>>(pending);
            else
                rtree.insert(pending.begin(), pending.end());
            pending.clear();
        }
        return rtree;
    }
};

CExtentsIndex::CExtentsIndex() : m_tree(std::make_unique<Tree>()) {}
CExtentsIndex::~CExtentsIndex() = default;

void CExtentsIndex::Insert(int index, const AcDbExtents& extents) { m_tree->pending.emplace_back(boxOf(extents), index); }

void CExtentsIndex::Clear()
{
    m_tree->rtree.clear();
    m_tree->pending.clear();
}

std::vector<int> CExtentsIndex::Meeting(const AcDbExtents& box) const
{
    return indicesOf(m_tree->ready(), bgi::intersects(boxOf(box)), m_tree->hits);
}

std::vector<int> CExtentsIndex::Within(const AcDbExtents& box) const
{
    return indicesOf(m_tree->ready(), bgi::covered_by(boxOf(box)), m_tree->hits);
}

} // namespace CommonLogic
