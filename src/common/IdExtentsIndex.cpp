#include "common/IdExtentsIndex.h"

#include <algorithm>

#include "cad/AcDbExtents.h"
#include "cad/AcGePoint3d.h"
#include "suite/kernel/SpatialIndex.h"

namespace CommonLogic {

bool GetIndexedExtents(AcDbObjectId id, AcDbExtents& box)
{
    auto* index = tessarel::suite::kernel::DrawingIndex::of(id.database());
    return index && index->extentsOf(id, box);
}

AcDbExtents GrownExtents(const AcDbExtents& box, double margin)
{
    const AcGeVector3d grow(margin, margin, 0.0);
    return AcDbExtents(box.minPoint() - grow, box.maxPoint() + grow);
}

AcDbExtents PointExtents(const AcGePoint3d& pt, double margin)
{
    return GrownExtents(AcDbExtents(pt, pt), margin);
}

CIdExtentsIndex::CIdExtentsIndex(const AcDbObjectIdArray& ids)
    : CIdExtentsIndex(ids.length(), [&ids](int i, AcDbExtents& box) { return GetIndexedExtents(ids[i], box); })
{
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

std::vector<int> CIdExtentsIndex::Near(AcDbObjectId id, double margin) const
{
    AcDbExtents box;
    return Near(GetIndexedExtents(id, box) ? &box : nullptr, margin);
}

std::vector<int> CIdExtentsIndex::Near(const AcDbExtents* box, double margin) const
{
    if (!box) {
        std::vector<int> all(m_count);
        for (int i = 0; i < m_count; ++i)
            all[i] = i;
        return all;
    }
    std::vector<int> near = m_index.Meeting(GrownExtents(*box, margin));
    near.insert(near.end(), m_unindexed.begin(), m_unindexed.end());
    std::sort(near.begin(), near.end());
    return near;
}

} // namespace CommonLogic
