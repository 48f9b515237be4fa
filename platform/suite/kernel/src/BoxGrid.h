#pragma once
// Small boxes put in one at a time, filed in a uniform grid of cells by their low corner. A box
// put into a packed R-tree walks every level to choose its place and often splits a full node;
// filing it here costs a few stores, and a query reads the cells its box reaches. Boxes spread
// over a floor, filed at once cell by cell, answer a query in fewer steps than a packed tree's
// walk of several levels. Where boxes gather (beyond the grid, or many in one cell) a query
// would read them all: those are left to the caller's tree.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>

#include "GridCells.h"

namespace tessarel::suite::kernel {

// Key is a boost box (its corners' coordinates convertible to double); each value is a key and
// what it stands for, as the R-tree's values.
template <class Key, class Payload>
class BoxGrid {
public:
    using Value = std::pair<Key, Payload>;

    // Cells of side cell from (x0, y0), count of them along each way; no cells when count is 0.
    void reset(double x0, double y0, double cell, std::size_t count)
    {
        values_.clear();
        next_.clear();
        cells_.set(x0, y0, cell, count);
        heads_.assign(cells_.count * cells_.count, kNone);
        counts_.assign(cells_.count * cells_.count, 0);
        reachX_ = reachY_ = 0.0;
    }

    // The most values a cell holds: a query reading more would read more than a tree's walk.
    static constexpr std::uint32_t kMostInCell = 64;

    std::size_t size() const { return values_.size(); }

    // Files the value and answers true when its box is finite, spans at most two cells each way,
    // has its low corner within the grid and its cell holds fewer than kMostInCell; else leaves it
    // out and answers false. A floor grown past the grid would otherwise gather its new boxes in
    // the edge cells.
    bool put(const Value& value)
    {
        const std::size_t at = filingCell(value.first);
        if (at == kOutside || !withinGrid(value.first) || counts_[at] >= kMostInCell)
            return false;
        file(value, at);
        return true;
    }

    // Files a batch cell by cell, so that a query reads each cell's values one after another, and
    // leaves in values those it does not file: the ones put would leave out for their box, and
    // those of a cell that would hold more than kMostInCell. A box beyond the grid is filed in its
    // edge cell, as the grid set for a batch spans it. Nothing is filed, and false answered, when
    // the batch crowds a few cells: when a value's cell would hold more than crowd values on the
    // average over the values, a query near them would read them all.
    bool putBatch(std::vector<Value>& values, double crowd)
    {
        std::vector<std::size_t> cellOfValue(values.size(), kOutside);
        std::vector<std::uint32_t> counts(heads_.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (const std::size_t at = filingCell(values[i].first); at != kOutside) {
                cellOfValue[i] = at;
                ++counts[at];
            }
        std::size_t filed = 0;
        double crowding = 0.0;
        for (std::size_t c = 0; c < counts.size(); ++c) {
            if (counts_[c] + counts[c] > kMostInCell)
                counts[c] = 0;
            filed += counts[c];
            crowding += static_cast<double>(counts[c]) * counts[c];
        }
        for (std::size_t& at : cellOfValue)
            if (at != kOutside && counts[at] == 0)
                at = kOutside;
        if (filed == 0 || crowding > crowd * static_cast<double>(filed))
            return false;
        // Each cell's values in turn, each cell's in the batch's order.
        std::vector<std::size_t> next(counts.size() + 1, 0);
        for (std::size_t c = 0; c < counts.size(); ++c)
            next[c + 1] = next[c] + counts[c];
        std::vector<std::size_t> order(filed);
        std::vector<Value> left;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (cellOfValue[i] == kOutside)
                left.push_back(values[i]);
            else
                order[next[cellOfValue[i]]++] = i;
        }
        values_.reserve(values_.size() + filed);
        next_.reserve(next_.size() + filed);
        for (const std::size_t i : order)
            file(values[i], cellOfValue[i]);
        values.swap(left);
        return true;
    }

    // Gives out every value whose key meets the box q (as boost's intersects), once each.
    template <class Out>
    void query(const Key& q, Out&& out) const
    {
        if (values_.empty())
            return;
        // A value meets q only if its low corner lies within q grown back by the widest box filed
        // (and a little more, for the rounding of the widths).
        const double slack = cells_.cell * 1e-6;
        const std::size_t x1 = cells_.cellOfX(lowX(q) - reachX_ - slack), x2 = cells_.cellOfX(highX(q));
        const std::size_t y1 = cells_.cellOfY(lowY(q) - reachY_ - slack), y2 = cells_.cellOfY(highY(q));
        for (std::size_t x = x1; x <= x2; ++x)
            for (std::size_t y = y1; y <= y2; ++y)
                for (std::uint32_t i = heads_[x * cells_.count + y]; i != kNone; i = next_[i])
                    if (boost::geometry::intersects(q, values_[i].first))
                        out(values_[i]);
    }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::size_t kOutside = ~std::size_t(0);

    void file(const Value& value, std::size_t at)
    {
        next_.push_back(heads_[at]);
        heads_[at] = static_cast<std::uint32_t>(values_.size());
        ++counts_[at];
        values_.push_back(value);
        reachX_ = std::max(reachX_, highX(value.first) - lowX(value.first));
        reachY_ = std::max(reachY_, highY(value.first) - lowY(value.first));
    }

    // Whether a finite key's low corner lies in a cell rather than beyond an edge.
    bool withinGrid(const Key& k) const
    {
        const double side = cells_.cell * static_cast<double>(cells_.count);
        return lowX(k) >= cells_.x0 && lowX(k) - cells_.x0 < side && lowY(k) >= cells_.y0 && lowY(k) - cells_.y0 < side;
    }

    // The cell a key is filed in by its low corner; kOutside when it is not finite or spans more
    // than two cells either way, or there are no cells.
    std::size_t filingCell(const Key& k) const
    {
        const double lx = lowX(k), ly = lowY(k);
        const double wx = highX(k) - lx, wy = highY(k) - ly;
        const double cell = cells_.cell;
        if (cells_.count == 0 || !std::isfinite(lx) || !std::isfinite(ly) || !(wx <= 2.0 * cell) || !(wy <= 2.0 * cell))
            return kOutside;
        return cells_.cellOfX(lx) * cells_.count + cells_.cellOfY(ly);
    }

    static double lowX(const Key& k) { return GridCells::lowX(k); }
    static double lowY(const Key& k) { return GridCells::lowY(k); }
    static double highX(const Key& k) { return GridCells::highX(k); }
    static double highY(const Key& k) { return GridCells::highY(k); }

    GridCells cells_;
    std::vector<std::uint32_t> heads_; // by cell, the last value filed there
    std::vector<std::uint32_t> next_;  // by value, the one filed before it in its cell
    std::vector<std::uint32_t> counts_; // by cell, the values filed there
    std::vector<Value> values_;
    double reachX_ = 0.0, reachY_ = 0.0;
};

} // namespace tessarel::suite::kernel
