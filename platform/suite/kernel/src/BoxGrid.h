#pragma once
// Small boxes put in one at a time, filed in a uniform grid of cells by their low corner. A box
// put into a packed R-tree walks every level to choose its place and often splits a full node;
// filing it here costs a few stores, and a query reads the cells its box reaches.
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
        const double lx = lowX(value.first), ly = lowY(value.first);
        const double wx = highX(value.first) - lx, wy = highY(value.first) - ly;
        if (count_ == 0 || !std::isfinite(lx) || !std::isfinite(ly) || !(wx <= 2.0 * cell_) || !(wy <= 2.0 * cell_))
            return false;
        const std::size_t at = cellOf(lx, x0_) * count_ + cellOf(ly, y0_);
        next_.push_back(heads_[at]);
        heads_[at] = static_cast<std::uint32_t>(values_.size());
        values_.push_back(value);
        reachX_ = std::max(reachX_, wx);
        reachY_ = std::max(reachY_, wy);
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
