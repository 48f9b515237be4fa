#pragma once
// What a grid of boxes answers a query and what an R-tree holding the same values answers it, as
// sorted payloads (a value given twice stands twice), for the grids' tests to compare.
#include <algorithm>
#include <iterator>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace gridtest {

using Point = boost::geometry::model::point<float, 2, boost::geometry::cs::cartesian>;
using Key = boost::geometry::model::box<Point>;

// Cells of 100 from (1000, 2000), 10 each way: the grids span 1000..2000 by 2000..3000.
constexpr double kX0 = 1000.0, kY0 = 2000.0, kCell = 100.0;

// Boxes filed together, named for the failure message.
struct NamedBoxes {
    const char* what;
    std::vector<Key> boxes;
};

inline Key box(double x0, double y0, double x1, double y1)
{
    return Key(Point(static_cast<float>(x0), static_cast<float>(y0)), Point(static_cast<float>(x1), static_cast<float>(y1)));
}

// Queries inside a cell, across cell edges, on them, beyond every side of the grid, around it
// whole, points and an inverted box.
inline std::vector<Key> queriesAroundTheGrid()
{
    return {box(1010, 2010, 1020, 2020), box(1099, 2099, 1101, 2101), box(1100, 2100, 1100, 2100),
            box(1200, 2000, 1200, 2000), box(1150, 2450, 1250, 2550), box(900, 1900, 1001, 2001),
            box(1999, 2999, 2100, 3100), box(400, 2400, 600, 2600), box(2400, 2400, 2600, 2600),
            box(1400, 1400, 1600, 1600), box(1400, 3400, 1600, 3600), box(0, 0, 3000, 4000),
            box(-2e9, -2e9, 2e9, 2e9), box(1234.5, 2345.6, 1234.5, 2345.6), box(1201, 2201, 1202, 2202),
            box(1951, 2951, 1960, 2960), box(1050, 2050, 1050, 2050), box(1300, 2300, 1299, 2299)};
}

// The boxes as values, each standing for its place in the list.
template <class Value>
std::vector<Value> valuesOf(const std::vector<Key>& boxes)
{
    std::vector<Value> values;
    for (const Key& b : boxes)
        values.emplace_back(b, static_cast<int>(values.size()));
    return values;
}

template <class Grid>
std::vector<int> gridAnswer(const Grid& grid, const Key& q)
{
    std::vector<int> found;
    grid.query(q, [&](const typename Grid::Value& v) { found.push_back(v.second); });
    std::sort(found.begin(), found.end());
    return found;
}

template <class Value>
std::vector<int> treeAnswer(const std::vector<Value>& values, const Key& q)
{
    const boost::geometry::index::rtree<Value, boost::geometry::index::linear<16>> tree(values.begin(), values.end());
    std::vector<Value> met;
    tree.query(boost::geometry::index::intersects(q), std::back_inserter(met));
    std::vector<int> found;
    for (const Value& v : met)
        found.push_back(v.second);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace gridtest
