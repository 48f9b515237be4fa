/*
 * Narrows a search over a list to the positions whose boxes lie near a box or point. The
 * constructor asks for each position's box once; positions without one are kept aside and join
 * every answer, so no candidate is lost. GetObjInByPointNear maps positions back to ids for the
 * kernel's point test, so ids must be in the order the index was built on.
 */
#include "common/IdExtentsIndex.h"

#include <algorithm>

#include "cad/AcDbExtents.h"
#include "cad/AcGePoint3d.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/kernel/SpatialIndex.h"

namespace CommonLogic {

namespace {

// Far beyond the kernel's point tests' reach: an outline farther from the point than the radius
// and this cannot be met.
constexpr double kPointReach = 1.0;

} // namespace

bool GetIndexedExtents(AcDbObjectId id, AcDbExtents& box)
{
    auto* index = tessarel::suite::kernel::DrawingIndex::of(id.database());
    return index && index->extentsOf(id, box);
}

AcDbExtents GrownExtents(const AcDbExtents& box, double margin)
{
    // The margin widens x and y on both sides; z stays as it was.
    const AcGeVector3d grow(margin, margin, 0.0);
    return AcDbExtents(box.minPoint() - grow, box.maxPoint() + grow);
}

AcDbExtents PointExtents(const AcGePoint3d& pt, double margin)
{
    return GrownExtents(AcDbExtents(pt, pt), margin);
}

CIdExtentsIndex::CIdExtentsIndex(int count, const std::function<bool(int, AcDbExtents&)>& boxOf) : m_count(count)
{
    for (int i = 0; i < count; ++i) {
        AcDbExtents box;
        if (boxOf(i, box))
            m_index.Insert(i, box);
        else
            m_unindexed.push_back(i);
    }
}

void CIdExtentsIndex::Near(const AcDbExtents* box, double margin, std::vector<int>& out)
{
    // Without a box nothing can be ruled out, so every position is a candidate.
    if (!box) {
        out.resize(static_cast<std::size_t>(m_count));
        for (int i = 0; i < m_count; ++i)
            out[static_cast<std::size_t>(i)] = i;
        return;
    }
    out = m_index.Meeting(GrownExtents(*box, margin));
    if (m_unindexed.empty())
        return; // already ascending
    out.insert(out.end(), m_unindexed.begin(), m_unindexed.end());
    // Met positions 1, 4 and an unindexed 2 are joined as 1, 4, 2 and must be sorted again.
    std::sort(out.begin(), out.end());
}

int GetObjInByPointNear(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& ids, CIdExtentsIndex& near,
                        AcDbObjectIdArray& out)
{
    std::vector<int> at;
    const AcDbExtents box = PointExtents(pt, 0.0);
    // A radius of 5 searches 6 to each side; a negative radius counts as 0 and searches 1.
    near.Near(&box, (radius > 0.0 ? radius : 0.0) + kPointReach, at);
    if (at.empty())
        return 0;
    AcDbObjectIdArray asked(static_cast<int>(at.size()));
    for (int i : at)
        asked.append(ids[i]);
    return SLPubFun::GetObjInByPoint(pt, radius, asked, out);
}

} // namespace CommonLogic
