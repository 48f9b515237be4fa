#include "beam/logic/ZJGJCoverIndex.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/IdExtentsIndex.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/SpatialIndex.h"

namespace {
constexpr const wchar_t* kSource = L"LiangLogic";
} // namespace

void CZJGJCoverIndex::Sync(const AcDbObjectIdArray& existing)
{
    // The bars of a drawing come at once, those of the run one by one.
    const std::size_t all = m_boxes.size() + static_cast<std::size_t>(std::max(existing.length() - m_indexed, 0));
    if (all > m_boxes.capacity()) {
        m_boxes.reserve(std::max(all, 2 * m_boxes.capacity()));
        m_previous.reserve(m_boxes.capacity());
    }
    // The drawing's index holds a bar's extents in plan, all a cover test reads; without an index
    // made already a bar is read itself, as making one would read every entity of the floor.
    // Asked once a bar not remembered comes: a run's bars are remembered.
    std::optional<bool> indexed;
    const int first = m_indexed;
    for (; m_indexed < existing.length(); ++m_indexed) {
        auto remembered = std::find_if(m_remembered.begin(), m_remembered.end(),
                                       [&](const auto& r) { return r.first == existing[m_indexed]; });
        if (remembered != m_remembered.end()) {
            Add(remembered->second);
            m_remembered.erase(remembered);
            continue;
        }
        if (!indexed)
            indexed = tessarel::suite::kernel::DrawingIndex::exists(existing[first].database());
        AcDbExtents box;
        if ((*indexed && CommonLogic::GetIndexedExtents(existing[m_indexed], box)) ||
            ExtentsOfBar(existing[m_indexed], box))
            Add(box);
    }
}

void CZJGJCoverIndex::Remember(AcDbObjectId id, const AcDbExtents& box)
{
    for (auto& r : m_remembered)
        if (r.first == id) {
            r.second = box;
            return;
        }
    m_remembered.emplace_back(id, box);
}

void CZJGJCoverIndex::Add(const AcDbExtents& box)
{
    const AcGePoint3d lo = box.minPoint();
    // A box without a finite lower corner is strictly inside no box.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y))
        return;
    const int position = static_cast<int>(m_boxes.size());
    m_previous.push_back(FileIn(KeyOf(CellOf(lo.x), CellOf(lo.y)), position));
    m_boxes.push_back(PlanOf(box));
}

bool CZJGJCoverIndex::AnyStrictlyInside(const AcDbExtents& outer) const
{
    const AcGePoint3d lo = outer.minPoint(), hi = outer.maxPoint();
    const PlanBox plan = PlanOf(outer);
    if (!(lo.x <= hi.x && lo.y <= hi.y))
        return false; // empty, or not a number: nothing lies strictly inside
    const bool finite = std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y);
    // The cells the box spans, each corner's worked out once.
    const double x0 = std::floor(lo.x / kCell), x1 = std::floor(hi.x / kCell);
    const double y0 = std::floor(lo.y / kCell), y1 = std::floor(hi.y / kCell);
    const double cells = finite ? (x1 - x0 + 1) * (y1 - y0 + 1) : HUGE_VAL;
    if (cells > static_cast<double>(m_boxes.size())) {
        // A box wider than the bars are many: every bar is looked at once.
        for (const PlanBox& box : m_boxes)
            if (Covers(box, plan))
                return true;
        return false;
    }
    const std::int64_t cx0 = static_cast<std::int64_t>(x0), cx1 = static_cast<std::int64_t>(x1);
    const std::int64_t cy0 = static_cast<std::int64_t>(y0), cy1 = static_cast<std::int64_t>(y1);
    for (std::int64_t cx = cx0; cx <= cx1; ++cx)
        for (std::int64_t cy = cy0; cy <= cy1; ++cy) {
            for (int position = LastIn(KeyOf(cx, cy)); position >= 0;
                 position = m_previous[static_cast<std::size_t>(position)])
                if (Covers(m_boxes[static_cast<std::size_t>(position)], plan))
                    return true;
        }
    return false;
}

bool CZJGJCoverIndex::ExtentsOfBar(AcDbObjectId id, AcDbExtents& box)
{
    TKvAcDbOpenAcTion<CKvAcZJGJ> open;
    CKvAcZJGJ* bar = nullptr;
    if (open.Open(bar, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return false;
    return bar->getGeomExtents(box) == Acad::eOk; // the extents of its outline
}

bool CZJGJCoverIndex::StrictlyInside(const AcDbExtents& inner, const AcDbExtents& outer)
{
    return Inside(PlanOf(inner), PlanOf(outer));
}

CZJGJCoverIndex::PlanBox CZJGJCoverIndex::PlanOf(const AcDbExtents& box)
{
    return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}

bool CZJGJCoverIndex::Inside(const PlanBox& inner, const PlanBox& outer)
{
    return inner.x0 > outer.x0 && inner.y0 > outer.y0 && inner.x1 < outer.x1 && inner.y1 < outer.y1;
}

bool CZJGJCoverIndex::Covers(const PlanBox& inner, const PlanBox& outer)
{
    // The boxes meet in plan (as a box search finds them) and the one lies strictly inside.
    const bool meet = inner.x0 <= outer.x1 && inner.x1 >= outer.x0 && inner.y0 <= outer.y1 && inner.y1 >= outer.y0;
    return meet && Inside(inner, outer);
}

std::size_t CZJGJCoverIndex::SlotOf(std::uint64_t cell) const
{
    // The table is never full: a free slot ends every probe.
    std::uint64_t h = cell * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
    const std::size_t mask = m_cellKeys.size() - 1;
    std::size_t slot = static_cast<std::size_t>(h) & mask;
    while (m_cellLast[slot] >= 0 && m_cellKeys[slot] != cell)
        slot = (slot + 1) & mask;
    return slot;
}

int CZJGJCoverIndex::LastIn(std::uint64_t cell) const
{
    return m_cellKeys.empty() ? -1 : m_cellLast[SlotOf(cell)];
}

void CZJGJCoverIndex::Reserve(std::size_t more)
{
    m_boxes.reserve(m_boxes.size() + more);
    m_previous.reserve(m_previous.size() + more);
    std::size_t slots = std::max<std::size_t>(64, m_cellKeys.size());
    while (2 * (m_cellsUsed + more + 1) > slots)
        slots *= 2;
    if (slots > m_cellKeys.size())
        GrowCells(slots);
}

void CZJGJCoverIndex::GrowCells(std::size_t slots)
{
    std::vector<std::uint64_t> keys(slots);
    std::vector<int> last(keys.size(), -1);
    keys.swap(m_cellKeys);
    last.swap(m_cellLast);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (last[i] >= 0) {
            const std::size_t slot = SlotOf(keys[i]);
            m_cellKeys[slot] = keys[i];
            m_cellLast[slot] = last[i];
        }
}

int CZJGJCoverIndex::FileIn(std::uint64_t cell, int position)
{
    if (2 * (m_cellsUsed + 1) > m_cellKeys.size())
        GrowCells(std::max<std::size_t>(64, 2 * m_cellKeys.size())); // at most half full: probes stay short
    const std::size_t slot = SlotOf(cell);
    const int before = m_cellLast[slot];
    if (before < 0)
        ++m_cellsUsed;
    m_cellKeys[slot] = cell;
    m_cellLast[slot] = position;
    return before;
}

std::int64_t CZJGJCoverIndex::CellOf(double v)
{
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

std::uint64_t CZJGJCoverIndex::KeyOf(std::int64_t cx, std::int64_t cy)
{
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}
