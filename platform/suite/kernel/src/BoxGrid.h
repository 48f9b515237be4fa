#pragma once
// Small boxes put in one at a time, filed in a uniform grid of cells by their low corner. A box
// put into a packed R-tree walks every level to choose its place and often splits a full node;
// filing it here costs a few stores, and a query reads the cells its box reaches. Boxes spread
// over a floor, filed at once cell by cell, answer a query in fewer steps than a packed tree's
// walk of several levels.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/geometry.hpp>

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
        x0_ = x0;
        y0_ = y0;
        cell_ = cell;
        count_ = std::isfinite(x0) && std::isfinite(y0) && cell > 0.0 && std::isfinite(cell) ? count : 0;
        heads_.assign(count_ * count_, kNone);
        reachX_ = reachY_ = 0.0;
    }

    std::size_t size() const { return values_.size(); }

    // Files the value and answers true when its box is finite and spans at most two cells each
    // way; else leaves it out and answers false.
    bool put(const Value& value)
    {
        const std::size_t at = filingCell(value.first);
        if (at == kOutside)
            return false;
        next_.push_back(heads_[at]);
        heads_[at] = static_cast<std::uint32_t>(values_.size());
        values_.push_back(value);
        reachX_ = std::max(reachX_, highX(value.first) - lowX(value.first));
        reachY_ = std::max(reachY_, highY(value.first) - lowY(value.first));
        return true;
    }

    // Files a batch cell by cell, so that a query reads each cell's values one after another, and
    // leaves in values those put would leave out. Nothing is filed, and false answered, when the
    // batch crowds a few cells: when a value's cell would hold more than crowd values on the
    // average over the values, a query near them would read them all.
    bool putBatch(std::vector<Value>& values, double crowd)
    {
        std::vector<std::size_t> cellOfValue(values.size(), kOutside);
        std::vector<std::uint32_t> counts(heads_.size(), 0);
        std::size_t filed = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (const std::size_t at = filingCell(values[i].first); at != kOutside) {
                cellOfValue[i] = at;
                ++counts[at];
                ++filed;
            }
        double crowding = 0.0;
        for (const std::uint32_t c : counts)
            crowding += static_cast<double>(c) * c;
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
            put(values[i]);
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
        const double slack = cell_ * 1e-6;
        const std::size_t x1 = cellOf(lowX(q) - reachX_ - slack, x0_), x2 = cellOf(highX(q), x0_);
        const std::size_t y1 = cellOf(lowY(q) - reachY_ - slack, y0_), y2 = cellOf(highY(q), y0_);
        for (std::size_t x = x1; x <= x2; ++x)
            for (std::size_t y = y1; y <= y2; ++y)
                for (std::uint32_t i = heads_[x * count_ + y]; i != kNone; i = next_[i])
                    if (boost::geometry::intersects(q, values_[i].first))
                        out(values_[i]);
    }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::size_t kOutside = ~std::size_t(0);

    // The cell a key is filed in by its low corner; kOutside when it is not finite or spans more
    // than two cells either way, or there are no cells.
    std::size_t filingCell(const Key& k) const
    {
        const double lx = lowX(k), ly = lowY(k);
        const double wx = highX(k) - lx, wy = highY(k) - ly;
        if (count_ == 0 || !std::isfinite(lx) || !std::isfinite(ly) || !(wx <= 2.0 * cell_) || !(wy <= 2.0 * cell_))
            return kOutside;
        return cellOf(lx, x0_) * count_ + cellOf(ly, y0_);
    }

    static double lowX(const Key& k) { return k.min_corner().template get<0>(); }
    static double lowY(const Key& k) { return k.min_corner().template get<1>(); }
    static double highX(const Key& k) { return k.max_corner().template get<0>(); }
    static double highY(const Key& k) { return k.max_corner().template get<1>(); }

    // Monotone in v, clamped to the grid: what lies beyond an edge is filed in the edge's cells.
    std::size_t cellOf(double v, double origin) const
    {
        const double t = std::floor((v - origin) / cell_);
        if (!(t >= 0.0))
            return 0;
        return t >= static_cast<double>(count_ - 1) ? count_ - 1 : static_cast<std::size_t>(t);
    }

    double x0_ = 0.0, y0_ = 0.0, cell_ = 0.0;
    std::size_t count_ = 0;
    std::vector<std::uint32_t> heads_; // by cell, the last value filed there
    std::vector<std::uint32_t> next_;  // by value, the one filed before it in its cell
    std::vector<Value> values_;
    double reachX_ = 0.0, reachY_ = 0.0;
};

} // namespace tessarel::suite::kernel
