#pragma once
// Boxes of a floor's members filed in a grid of square cells about as large as a member is long,
// for the pairs of members whose boxes meet: a query looks at the few boxes of the cells it spans
// instead of walking a tree. Answers as CExtentsIndex::Meeting and Within do; while a box filed
// or asked is not a finite box, or once the cells looked at cost far more than the answers are
// long (boxes crowded in a few cells, apart from the asked ones), that index answers instead.
#include <vector>

#include "common/ExtentsIndex.h"

class AcDbExtents;

namespace CommonLogic {

class CExtentsGrid {
public:
    void Insert(int index, const AcDbExtents& box);
    void Clear();
    // Indices whose boxes meet the box (touching counts), ascending; the list lasts until the
    // next question.
    const std::vector<int>& Meeting(const AcDbExtents& box);
    // Indices whose boxes lie inside the box (on its edge counts), ascending; the list lasts until
    // the next question.
    const std::vector<int>& Within(const AcDbExtents& box);

private:
    struct Box {
        double x0, y0, x1, y1;
    };
    static bool Finite(const Box& b);
    void Build();
    template <bool within>
    const std::vector<int>& Answer(const AcDbExtents& box);
    int CellX(double x) const;
    int CellY(double y) const;

    std::vector<int> m_indices;
    std::vector<Box> m_boxes;
    bool m_built = false;
    bool m_allFinite = true;
    // The cells row by row, each a range of m_filed (positions into m_boxes).
    double m_x0 = 0.0, m_y0 = 0.0, m_cell = 1.0;
    int m_nx = 0, m_ny = 0;
    std::vector<int> m_cellStart;
    std::vector<int> m_filed;
    // The query each box was last looked at in, so a box in several cells is taken once.
    std::vector<unsigned> m_seen;
    unsigned m_query = 0;
    std::vector<int> m_met;
    // Cells and boxes looked at since the last build, and what the questions and answers allow.
    std::size_t m_looked = 0;
    std::size_t m_allowed = 0;
    bool m_crowded = false;
    bool m_fallbackFilled = false;
    CExtentsIndex m_fallback;
};

} // namespace CommonLogic
