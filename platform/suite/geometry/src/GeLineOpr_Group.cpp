/*
 * Groups entities whose outlines intersect or cover one another, directly or through others. An
 * R-tree of outline boxes proposes pairs, the areas decide each pair, and a union-find links the
 * members.
 */
#include "suite/geometry/GeLineOpr.h"

#include <map>
#include <numeric>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "suite/geometry/GeArea.h"
#include "suite/geometry/GeLineOprBorders.h"

namespace {

namespace bg = boost::geometry;
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using Entry = std::pair<Box, std::size_t>;

std::size_t rootOf(std::vector<std::size_t> &parent, std::size_t i) {
  // Each step points the entry at its grandparent, which shortens the chain for later calls.
  while (parent[i] != i)
    i = parent[i] = parent[parent[i]];
  return i;
}

} // namespace

int CGeLineOpr::GroupByIntersect(const AcDbObjectIdArray &ids, CArray<AcDbObjectIdArray> &groups,
                                 double tol) const {
  const std::size_t n = static_cast<std::size_t>(ids.length());
  std::vector<CGeArea> areas(n);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < n; ++i) {
    AcDbPolyline outline;
    AcDbExtents extents;
    // An entity without a usable outline gets no box but keeps its own root, so it ends up in a
    // group of one.
    if (!tessarel::suite::geometry::outlineOf(ids[static_cast<int>(i)], outline) ||
        !areas[i].ResignFrom(outline) || outline.getGeomExtents(extents) != Acad::eOk)
      continue;
    const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
    // Both boxes of a pair are grown, so the tree lets through a few pairs too many; the area test
    // settles them.
    entries.emplace_back(Box(BoxPoint(lo.x - tol, lo.y - tol), BoxPoint(hi.x + tol, hi.y + tol)), i);
  }
  bg::index::rtree<Entry, bg::index::rstar<16>> index(entries);
  std::vector<std::size_t> parent(n);
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  for (const Entry &entry : entries) {
    std::vector<Entry> near;
    index.query(bg::index::intersects(entry.first), std::back_inserter(near));
    for (const Entry &other : near) {
      const std::size_t i = entry.second, j = other.second;
      // The tree gives each pair from both sides and each box with itself. Pairs already linked
      // skip the costlier area test.
      if (j <= i || rootOf(parent, i) == rootOf(parent, j))
        continue;
      if (areas[i].IsIntersectOrCover(areas[j], tol))
        parent[rootOf(parent, j)] = rootOf(parent, i);
    }
  }
  // Runs in the order of their first member.
  std::map<std::size_t, INT_PTR> runOfRoot;
  // Groups already in the array stay, and only the new ones are counted.
  const INT_PTR before = groups.GetSize();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t root = rootOf(parent, i);
    auto run = runOfRoot.find(root);
    if (run == runOfRoot.end())
      run = runOfRoot.emplace(root, groups.Add(AcDbObjectIdArray())).first;
    groups[run->second].append(ids[static_cast<int>(i)]);
  }
  return static_cast<int>(groups.GetSize() - before);
}
