#pragma once
// Long boxes filed in every cell of a uniform grid they cross. A line across the floor held in an
// R-tree shares its node with lines all over the floor, and a query walks every such node; filed
// by the cells it crosses, it is read only by the queries of those cells. A value filed in several
// cells is given out once, in the first cell the query and its box share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <boost/geometry/algorithms/intersects.hpp>

#include "GridCells.h"

namespace tessarel::suite::kernel {

// The first cell a value is filed in along each way: a query gives the value out only in the
// first of its own cells that holds it.
struct SpanGridFirst {
    std::uint32_t x, y;
};

template <class Key, class Payload>
class SpanGrid {
public:
    // As the R-tree's values: a boost box (its corners convertible to double) and what it stands for.
    using Value = std::pair<Key, Payload>;

    std::size_t size() const { return values_.size(); }
    std::size_t cellsAlongSide() const { return cells_.count; }

    // The most filings a cell takes one at a time: a query reading more would read more than a
    // tree's walk.
    static constexpr std::uint32_t kMostInCell = 64;

    // Empty, with the cells GridCells::set makes of these.
    void reset(double x0, double y0, double cell, std::size_t count)
    {
        cells_.set(x0, y0, cell, count);
        heads_.assign(cells_.count * cells_.count, kNone);
        counts_.assign(cells_.count * cells_.count, 0);
        next_.clear();
        filed_.clear();
        values_.clear();
        firsts_.clear();
    }

    // The cells a value of this box would be filed in: 0 when it cannot be (not finite, inverted,
    // or no cells). A box beyond an edge is filed in the edge's cells.
    std::size_t cellsCrossed(const Key& k) const
    {
        const Span s = spanOf(k);
        return s.valid ? (s.x2 - s.x1 + 1) * (s.y2 - s.y1 + 1) : 0;
    }

    // Files the value in every cell it crosses and answers true, when it crosses at least one and
    // at most most, none of them holding kMostInCell already; else files nothing and answers false.
    bool put(const Value& value, std::size_t most)
    {
        const Span s = spanOf(value.first);
        if (!s.valid || (s.x2 - s.x1 + 1) * (s.y2 - s.y1 + 1) > most)
            return false;
        for (std::size_t x = s.x1; x <= s.x2; ++x)
            for (std::size_t y = s.y1; y <= s.y2; ++y)
                if (counts_[x * cells_.count + y] >= kMostInCell)
                    return false;
        const auto at = static_cast<std::uint32_t>(values_.size());
        values_.push_back(value);
        firsts_.push_back({static_cast<std::uint32_t>(s.x1), static_cast<std::uint32_t>(s.y1)});
        for (std::size_t x = s.x1; x <= s.x2; ++x)
            for (std::size_t y = s.y1; y <= s.y2; ++y) {
                std::uint32_t& head = heads_[x * cells_.count + y];
                ++counts_[x * cells_.count + y];
                next_.push_back(head);
                head = static_cast<std::uint32_t>(filed_.size());
                filed_.push_back(at);
            }
        return true;
    }

    // Files a batch cell by cell, so that a query reads each cell's values one after another, and
    // answers true; nothing is filed, and false answered, unless every value can be filed, nor when
    // the batch crowds a few cells: when a filing's cell would hold more than crowd filings on the
    // average over the batch's filings (parallel lines close together across the whole floor), a
    // query near them would read them all.
    bool putBatch(std::span<const Value> values, double crowd)
    {
        std::vector<Span> spans;
        spans.reserve(values.size());
        std::vector<std::size_t> counts(heads_.size() + 1, 0);
        for (const Value& v : values) {
            const Span s = spanOf(v.first);
            if (!s.valid)
                return false;
            spans.push_back(s);
            for (std::size_t x = s.x1; x <= s.x2; ++x)
                for (std::size_t y = s.y1; y <= s.y2; ++y)
                    ++counts[x * cells_.count + y + 1];
        }
        double filings = 0.0, crowding = 0.0;
        for (std::size_t c = 0; c < counts_.size(); ++c) {
            const double added = static_cast<double>(counts[c + 1]);
            filings += added;
            crowding += added * (added + counts_[c]);
        }
        if (crowding > crowd * filings)
            return false;
        for (std::size_t c = 0; c < counts_.size(); ++c)
            counts_[c] += static_cast<std::uint32_t>(counts[c + 1]);
        // Each cell's run of places, after what is filed already: a cell's run links forward,
        // and its last place goes on to what the cell held before.
        const std::size_t base = filed_.size();
        for (std::size_t c = 1; c < counts.size(); ++c)
            counts[c] += counts[c - 1];
        std::vector<std::size_t> fill(counts.begin(), counts.end() - 1);
        filed_.resize(base + counts.back());
        next_.resize(base + counts.back());
        const auto first = static_cast<std::uint32_t>(values_.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Span& s = spans[i];
            values_.push_back(values[i]);
            firsts_.push_back({static_cast<std::uint32_t>(s.x1), static_cast<std::uint32_t>(s.y1)});
            for (std::size_t x = s.x1; x <= s.x2; ++x)
                for (std::size_t y = s.y1; y <= s.y2; ++y)
                    filed_[base + fill[x * cells_.count + y]++] = first + static_cast<std::uint32_t>(i);
        }
        for (std::size_t c = 0; c < heads_.size(); ++c) {
            const std::size_t from = counts[c], to = counts[c + 1];
            if (from == to)
                continue;
            for (std::size_t p = from; p + 1 < to; ++p)
                next_[base + p] = static_cast<std::uint32_t>(base + p + 1);
            next_[base + to - 1] = heads_[c];
            heads_[c] = static_cast<std::uint32_t>(base + from);
        }
        return true;
    }

    // Gives out every value whose key meets the box q (as boost's intersects), once each.
    template <class Out>
    void query(const Key& q, Out&& out) const
    {
        if (values_.empty())
            return;
        // An inverted box meets the boxes spanning its gap: the cells between its corners, both
        // ways round, hold them all.
        const std::size_t ax = cells_.cellOfX(lowX(q)), bx = cells_.cellOfX(highX(q));
        const std::size_t ay = cells_.cellOfY(lowY(q)), by = cells_.cellOfY(highY(q));
        const std::size_t x1 = std::min(ax, bx), x2 = std::max(ax, bx);
        const std::size_t y1 = std::min(ay, by), y2 = std::max(ay, by);
        for (std::size_t x = x1; x <= x2; ++x)
            for (std::size_t y = y1; y <= y2; ++y)
                for (std::uint32_t f = heads_[x * cells_.count + y]; f != kNone; f = next_[f]) {
                    const std::uint32_t i = filed_[f];
                    // Given out in the first cell the value shares with the query only.
                    const SpanGridFirst& first = firsts_[i];
                    if (std::max<std::size_t>(first.x, x1) != x || std::max<std::size_t>(first.y, y1) != y)
                        continue;
                    if (boost::geometry::intersects(q, values_[i].first))
                        out(values_[i]);
                }
    }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    struct Span {
        bool valid = false;
        std::size_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    Span spanOf(const Key& k) const
    {
        Span s;
        const double lx = lowX(k), ly = lowY(k), hx = highX(k), hy = highY(k);
        if (cells_.count == 0 || !std::isfinite(lx) || !std::isfinite(ly) || !std::isfinite(hx) ||
            !std::isfinite(hy) || lx > hx || ly > hy)
            return s;
        s = {true, cells_.cellOfX(lx), cells_.cellOfX(hx), cells_.cellOfY(ly), cells_.cellOfY(hy)};
        return s;
    }

    static double lowX(const Key& k) { return GridCells::lowX(k); }
    static double lowY(const Key& k) { return GridCells::lowY(k); }
    static double highX(const Key& k) { return GridCells::highX(k); }
    static double highY(const Key& k) { return GridCells::highY(k); }

    GridCells cells_;
    std::vector<std::uint32_t> heads_; // by cell, its first filing
    std::vector<std::uint32_t> counts_; // by cell, its filings
    std::vector<std::uint32_t> next_;  // by filing, the next one of its cell
    std::vector<std::uint32_t> filed_; // by filing, the value filed
    std::vector<Value> values_;
    std::vector<SpanGridFirst> firsts_; // by value
};

} // namespace tessarel::suite::kernel
