#include "common/ExtentsGrid.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbExtents.h"

namespace CommonLogic {

void CExtentsGrid::Insert(int index, const AcDbExtents& box)
{
    const Box b{box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
    m_allFinite = m_allFinite && Finite(b);
    m_indices.push_back(index);
    m_boxes.push_back(b);
    m_built = false;
    m_fallbackFilled = false;
}

void CExtentsGrid::Clear()
{
    m_indices.clear();
    m_boxes.clear();
    m_built = false;
    m_allFinite = true;
    m_fallbackFilled = false;
}

bool CExtentsGrid::Finite(const Box& b)
{
    return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1) &&
           b.x0 <= b.x1 && b.y0 <= b.y1;
}

// Clamped first, a position is at 0 or above, where the cast's truncation is its floor.
int CExtentsGrid::CellX(double x) const
{
    return static_cast<int>(std::clamp((x - m_x0) / m_cell, 0.0, static_cast<double>(m_nx - 1)));
}

int CExtentsGrid::CellY(double y) const
{
    return static_cast<int>(std::clamp((y - m_y0) / m_cell, 0.0, static_cast<double>(m_ny - 1)));
}

void CExtentsGrid::Build()
{
    m_built = true;
    const std::size_t n = m_boxes.size();
    if (n == 0 || !m_allFinite)
        return;
    double x1 = m_boxes[0].x1, y1 = m_boxes[0].y1, sides = 0.0;
    m_x0 = m_boxes[0].x0;
    m_y0 = m_boxes[0].y0;
    for (const Box& b : m_boxes) {
        m_x0 = std::min(m_x0, b.x0);
        m_y0 = std::min(m_y0, b.y0);
        x1 = std::max(x1, b.x1);
        y1 = std::max(y1, b.y1);
        sides += std::max(b.x1 - b.x0, b.y1 - b.y0);
    }
    // Cells as large as a box is long on the average, and no more cells than a few per box.
    const double width = x1 - m_x0, height = y1 - m_y0;
    m_cell = std::max({sides / static_cast<double>(n), std::sqrt(width * height / (4.0 * static_cast<double>(n))),
                       std::max(width, height) / 4096.0, 1e-9});
    m_nx = static_cast<int>(std::floor(width / m_cell)) + 1;
    m_ny = static_cast<int>(std::floor(height / m_cell)) + 1;
    m_cellStart.assign(static_cast<std::size_t>(m_nx) * static_cast<std::size_t>(m_ny) + 1, 0);
    auto eachCell = [&](const Box& b, auto&& f) {
        const int cx0 = CellX(b.x0), cx1 = CellX(b.x1);
        for (int cy = CellY(b.y0), cy1 = CellY(b.y1); cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                f(static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + static_cast<std::size_t>(cx));
    };
    for (const Box& b : m_boxes)
        eachCell(b, [&](std::size_t cell) { ++m_cellStart[cell + 1]; });
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_filed.assign(static_cast<std::size_t>(m_cellStart.back()), 0);
    std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        eachCell(m_boxes[i], [&](std::size_t cell) { m_filed[static_cast<std::size_t>(next[cell]++)] = static_cast<int>(i); });
    m_seen.assign(n, 0);
    m_query = 0;
}

const std::vector<int>& CExtentsGrid::Meeting(const AcDbExtents& box)
{
    if (!m_built)
        Build();
    const Box q{box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
    if (!m_allFinite || !Finite(q)) {
        if (!m_fallbackFilled) {
            m_fallback.Clear();
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                const Box& b = m_boxes[i];
                m_fallback.Insert(m_indices[i], AcDbExtents(AcGePoint3d(b.x0, b.y0, 0.0), AcGePoint3d(b.x1, b.y1, 0.0)));
            }
            m_fallbackFilled = true;
        }
        return m_met = m_fallback.Meeting(box);
    }
    std::vector<int>& out = m_met;
    out.clear();
    if (m_boxes.empty())
        return out;
    if (++m_query == 0) { // the marks wrapped round: start them afresh
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_query = 1;
    }
    const int cx0 = CellX(q.x0), cx1 = CellX(q.x1);
    for (int cy = CellY(q.y0), cy1 = CellY(q.y1); cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const std::size_t cell = static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + static_cast<std::size_t>(cx);
            for (int k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                const int i = m_filed[static_cast<std::size_t>(k)];
                unsigned& seen = m_seen[static_cast<std::size_t>(i)];
                if (seen == m_query)
                    continue;
                seen = m_query;
                const Box& b = m_boxes[static_cast<std::size_t>(i)];
                // As the tree's test: apart only when one lies wholly beyond the other.
                if (!(b.x1 < q.x0 || b.x0 > q.x1 || b.y1 < q.y0 || b.y0 > q.y1))
                    out.push_back(m_indices[static_cast<std::size_t>(i)]);
            }
        }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace CommonLogic
