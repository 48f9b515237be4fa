#pragma once
// The cells of a uniform square grid and where a coordinate falls among them, shared by the grids
// of boxes: the same corner of a box always falls in the same cell, and a larger coordinate never
// in an earlier one, so a query finds in the cells it reaches whatever was filed there.
#include <cmath>
#include <cstddef>

namespace tessarel::suite::kernel {

struct GridCells {
    double x0 = 0.0, y0 = 0.0, cell = 0.0;
    std::size_t count = 0; // along each way; 0 when there are no cells

    // Cells of side cell from (x0, y0), count of them along each way; none unless all are finite
    // and the side positive.
    void set(double fromX, double fromY, double side, std::size_t along)
    {
        x0 = fromX;
        y0 = fromY;
        cell = side;
        count = std::isfinite(fromX) && std::isfinite(fromY) && side > 0.0 && std::isfinite(side) ? along : 0;
    }

    // Monotone in v, clamped to the grid: what lies beyond an edge falls in the edge's cells. A
    // quotient at or above 0 truncates to its floor.
    std::size_t cellOf(double v, double origin) const
    {
        const double t = (v - origin) / cell;
        if (!(t >= 0.0) || count == 0)
            return 0;
        return t >= static_cast<double>(count - 1) ? count - 1 : static_cast<std::size_t>(t);
    }
    std::size_t cellOfX(double v) const { return cellOf(v, x0); }
    std::size_t cellOfY(double v) const { return cellOf(v, y0); }

    // The corners of a boost box, as doubles.
    template <class Key>
    static double lowX(const Key& k) { return k.min_corner().template get<0>(); }
    template <class Key>
    static double lowY(const Key& k) { return k.min_corner().template get<1>(); }
    template <class Key>
    static double highX(const Key& k) { return k.max_corner().template get<0>(); }
    template <class Key>
    static double highY(const Key& k) { return k.max_corner().template get<1>(); }
};

} // namespace tessarel::suite::kernel
