#pragma once
// The boxes of the junction bars a run may find a new bar covered by, filed as the run's list of
// bars grows: a bar is covered when the box of one filed lies strictly inside the new bar's box
// (grown by a margin). A box strictly inside another has its lower corner inside it too, so the
// boxes are filed by the grid cell of that corner and a question looks at the cells the box spans.
#include <cstdint>
#include <utility>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbObjectId.h"

class CZJGJCoverIndex {
public:
    // Files the bars of existing not filed yet (those after the last one filed).
    void Sync(const AcDbObjectIdArray& existing);
    // The extents of a bar made in the run, worked out before it was appended: Sync files them
    // without opening the bar again.
    void Remember(AcDbObjectId id, const AcDbExtents& box);
    void Add(const AcDbExtents& box);
    // Room for this many more boxes (each in a cell of its own at most), so that filing them one
    // by one grows no table.
    void Reserve(std::size_t more);
    // Whether a filed box meets outer in plan and lies strictly inside it.
    bool AnyStrictlyInside(const AcDbExtents& outer) const;

    // The extents of the junction bar's outline; false when it has none.
    static bool ExtentsOfBar(AcDbObjectId id, AcDbExtents& box);
    static bool StrictlyInside(const AcDbExtents& inner, const AcDbExtents& outer);

private:
    // A filed box in plan, all a cover test reads: a third less room than the extents.
    struct PlanBox {
        double x0, y0, x1, y1;
    };
    static PlanBox PlanOf(const AcDbExtents& box);
    static bool Inside(const PlanBox& inner, const PlanBox& outer);
    static bool Covers(const PlanBox& inner, const PlanBox& outer);
    static constexpr double kCell = 1000.0;
    static std::int64_t CellOf(double v);
    static std::uint64_t KeyOf(std::int64_t cx, std::int64_t cy);

    int m_indexed = 0;
    // Remembered and not filed yet, in the order remembered: a run's new bar joins the list of
    // bars right after it is remembered, so the list holds one at a time.
    std::vector<std::pair<AcDbObjectId, AcDbExtents>> m_remembered;
    std::vector<PlanBox> m_boxes; // the filed ones
    // The last box filed in the cell (-1: none), and the one it followed there before.
    int LastIn(std::uint64_t cell) const;
    int FileIn(std::uint64_t cell, int position);
    void GrowCells(std::size_t slots);
    std::size_t SlotOf(std::uint64_t cell) const;

    // The boxes of a cell as a chain through their positions in m_boxes: the last one filed
    // there, then each one's previous (-1 ends it). No list per cell to allocate, and the cells
    // in one open-addressed table (slot free while its last is -1): bars are checked by the
    // thousand.
    std::vector<std::uint64_t> m_cellKeys;
    std::vector<int> m_cellLast;
    std::size_t m_cellsUsed = 0;
    std::vector<int> m_previous;
};
