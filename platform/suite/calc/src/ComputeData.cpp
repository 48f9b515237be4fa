#include "suite/calc/ComputeData.h"

#include <memory>
#include <set>
#include <unordered_map>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "suite/base/GUtilDb.h"
#include "suite/calc/BoundIntersect.h"
#include "suite/entities/EntExDataManager.h"
#include "suite/entities/KvAcEntity.h"

namespace {
int& updateCount()
{
    static int count = 0;
    return count;
}
} // namespace

CComputeData::CComputeData() { m_updater.m_owner = this; }

int CComputeData::SetFloorId(int floorId, AcDbDatabase* db)
{
    m_floorId = floorId;
    m_db = db;
    m_relative.clear();
    return db ? 1 : 0;
}

int CComputeData::CRelationUpdate::DoUpdate()
{
    ++updateCount();
    CComputeData& data = *m_owner;
    data.m_relative.clear();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(data.m_db));
    if (!it)
        return 0;
    std::vector<AcDbObjectId> members;
    CBoundIntersect index;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents extents;
        const bool placed = CKvAcEntity::cast(entity) && entity->getGeomExtents(extents) == Acad::eOk;
        const AcDbObjectId id = entity->objectId();
        entity->close();
        if (!placed)
            continue;
        index.AddRegion(static_cast<std::int64_t>(members.size()), extents.minPoint().x - 1.0,
                        extents.minPoint().y - 1.0, extents.maxPoint().x + 1.0, extents.maxPoint().y + 1.0);
        members.push_back(id);
    }
    const std::set<AcDbObjectId> limit(m_limit.asArrayPtr(), m_limit.asArrayPtr() + m_limit.length());
    KvArray<_boundInItem> items;
    index.GetInBound(items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const AcDbObjectId id = members[static_cast<std::size_t>(items[i].id)];
        if (!limit.empty() && !limit.count(id))
            continue;
        std::vector<AcDbObjectId>& related = data.m_relative[id];
        for (std::int64_t other : items[i].ids)
            related.push_back(members[static_cast<std::size_t>(other)]);
    }
    return static_cast<int>(data.m_relative.size());
}

int CComputeData::CRelationUpdate::GetUpdateCount() { return updateCount(); }

int CComputeData::GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& related) const
{
    related.setLogicalLength(0);
    auto found = m_relative.find(id);
    if (found == m_relative.end())
        return 0;
    for (const AcDbObjectId& other : found->second)
        related.append(other);
    return related.length();
}

int CComputeData::GetBG(const AcDbObjectId& id, double& top, double& bottom) const
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const int found = CEntExDataManager::GetBGInfo(entity, top, bottom);
    entity->close();
    return found;
}
