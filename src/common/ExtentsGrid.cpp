#include "common/ExtentsGrid.h"

#include <algorithm>
#include <cmath>

#include "cad/AcDbExtents.h"

namespace CommonLogic {

namespace {
// What a question may look at in the grid, in cells and boxes, before the tree answers instead:
// a few per question and per box answered, and a start for the first questions.
constexpr std::size_t kLookPerQuestion = 64;
constexpr std::size_t kLookPerAnswer = 4;
constexpr std::size_t kLookAtFirst = 1 << 14;
// Cells a box may be filed in on the average: past it (a few boxes far larger than the rest) the
// filing itself would outgrow the boxes, and the tree answers.
constexpr std::size_t kFilingsPerBox = 16;
} // namespace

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
    m_looked = 0;
    m_allowed = kLookAtFirst;
    m_crowded = false;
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
    // Each box's cells, worked out once for the count and for both passes.
    struct Span {
        int cx0, cy0, cx1, cy1;
    };
    std::vector<Span> spans(n);
    std::size_t filings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Box& b = m_boxes[i];
        const Span s{CellX(b.x0), CellY(b.y0), CellX(b.x1), CellY(b.y1)};
        spans[i] = s;
        filings += static_cast<std::size_t>(s.cx1 - s.cx0 + 1) * static_cast<std::size_t>(s.cy1 - s.cy0 + 1);
    }
    if (filings > kFilingsPerBox * n + kLookAtFirst) {
        m_crowded = true;
        return;
    }
    m_cellStart.assign(static_cast<std::size_t>(m_nx) * static_cast<std::size_t>(m_ny) + 1, 0);
    auto eachCell = [&](const Span& span, auto&& f) {
        for (int cy = span.cy0; cy <= span.cy1; ++cy)
            for (int cx = span.cx0; cx <= span.cx1; ++cx)
                f(static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + static_cast<std::size_t>(cx));
    };
    for (const Span& span : spans)
        eachCell(span, [&](std::size_t cell) { ++m_cellStart[cell + 1]; });
    for (std::size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] += m_cellStart[c - 1];
    m_filed.assign(static_cast<std::size_t>(m_cellStart.back()), 0);
    std::vector<int> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        eachCell(spans[i], [&](std::size_t cell) { m_filed[static_cast<std::size_t>(next[cell]++)] = static_cast<int>(i); });
    m_seen.assign(n, 0);
    m_query = 0;
}

// A box inside the asked one meets it, so both questions look at the same cells.
template <bool within>
const std::vector<int>& CExtentsGrid::Answer(const AcDbExtents& box)
{
    if (!m_built)
        Build();
    const Box q{box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
    if (!m_allFinite || m_crowded || !Finite(q)) {
        if (!m_fallbackFilled) {
            m_fallback.Clear();
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                const Box& b = m_boxes[i];
                m_fallback.Insert(m_indices[i], AcDbExtents(AcGePoint3d(b.x0, b.y0, 0.0), AcGePoint3d(b.x1, b.y1, 0.0)));
            }
            m_fallbackFilled = true;
        }
        if constexpr (within)
            return m_met = m_fallback.Within(box);
        else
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
    std::size_t looked = 0;
    for (int cy = CellY(q.y0), cy1 = CellY(q.y1); cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const std::size_t cell = static_cast<std::size_t>(cy) * static_cast<std::size_t>(m_nx) + static_cast<std::size_t>(cx);
            const int first = m_cellStart[cell], end = m_cellStart[cell + 1];
            looked += 1 + static_cast<std::size_t>(end - first);
            for (int k = first; k < end; ++k) {
                const int i = m_filed[static_cast<std::size_t>(k)];
                unsigned& seen = m_seen[static_cast<std::size_t>(i)];
                if (seen == m_query)
                    continue;
                seen = m_query;
                const Box& b = m_boxes[static_cast<std::size_t>(i)];
                // As the tree's tests: apart only when one lies wholly beyond the other; inside
                // when no side lies beyond the asked box's.
                bool keep;
                if constexpr (within)
                    keep = b.x0 >= q.x0 && b.x1 <= q.x1 && b.y0 >= q.y0 && b.y1 <= q.y1;
                else
                    keep = !(b.x1 < q.x0 || b.x0 > q.x1 || b.y1 < q.y0 || b.y0 > q.y1);
                if (keep)
                    out.push_back(m_indices[static_cast<std::size_t>(i)]);
            }
        }
    std::sort(out.begin(), out.end());
    m_looked += looked;
    m_allowed += kLookPerQuestion + kLookPerAnswer * out.size();
    m_crowded = m_looked > m_allowed;
    return out;
}

const std::vector<int>& CExtentsGrid::Meeting(const AcDbExtents& box) { return Answer<false>(box); }

const std::vector<int>& CExtentsGrid::Within(const AcDbExtents& box) { return Answer<true>(box); }

} // namespace CommonLogic
