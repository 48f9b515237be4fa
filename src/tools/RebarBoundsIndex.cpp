/*
 * Caches rebar outlines in heap entries, one per object id, which the index owns. Build empties
 * the map and refills it from model space, while GetOrCreate opens a single entity on demand; new
 * entries all go through Store. Callers hold raw pointers: Store on a known id, Remove and Clear
 * delete the entry behind them, whereas Refresh refills an existing entry in place, so its pointer
 * and related list survive. Filling does not touch the related lists, which start empty.
 */
#include "tools/RebarBoundsIndex.h"

#include "cad/AcDbExtents.h"
#include "cad/AcDbPolyline.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModelSpaceWalk.h"
#include "suite/entities/AcEntPubFun.h"
#include "suite/entities/KvAcEntity.h"

#include <memory>

namespace {

// The entity's outline and its extents, put into the entry.
void fill(RebarBoundsEntry& entry, const CKvAcEntity* entity)
{
    auto* bound = new AcDbPolyline;
    entity->GetBound(*bound);
    // The entry owns the outline from here; the local pointer stays good because SetBound keeps
    // that same object.
    entry.SetBound(bound);
    AcDbExtents extents;
    bound->getGeomExtents(extents);
    entry.SetExtents(extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y);
}

} // namespace

RebarBoundsEntry::RebarBoundsEntry(AcDbObjectId id) : m_id(id) {}

RebarBoundsEntry::~RebarBoundsEntry() { delete m_bound; }

void RebarBoundsEntry::SetBound(AcDbPolyline* bound)
{
    // Handing back the bound already held must not delete it.
    if (bound == m_bound)
        return;
    delete m_bound;
    m_bound = bound;
}

int RebarBoundsEntry::GetExtents(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = m_minX;
    minY = m_minY;
    maxX = m_maxX;
    maxY = m_maxY;
    return 1;
}

void RebarBoundsEntry::SetExtents(double minX, double minY, double maxX, double maxY)
{
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

void RebarBoundsEntry::SetRelated(const AcArray<AcDbObjectId>& ids) { m_related = ids; }
void RebarBoundsEntry::GetRelated(AcArray<AcDbObjectId>& ids) const { ids = m_related; }

void RebarBoundsEntry::AddRelated(AcDbObjectId id)
{
    if (!m_related.contains(id))
        m_related.append(id);
}

void RebarBoundsEntry::RemoveRelated(AcDbObjectId id)
{
    // Runs backwards so that a removal shifts only items already visited: taking 3 out of 7, 3, 3
    // removes index 2, then 1, and keeps 7.
    for (int i = m_related.length() - 1; i >= 0; --i)
        if (m_related[i] == id)
            m_related.removeAt(i);
}

void RebarBoundsEntry::ClearRelated() { m_related.setLogicalLength(0); }

RebarBoundsIndex::~RebarBoundsIndex() { Clear(); }

RebarBoundsEntry* RebarBoundsIndex::Find(AcDbObjectId id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second;
}

RebarBoundsEntry* RebarBoundsIndex::Store(AcDbObjectId id, CKvAcEntity* entity)
{
    auto entry = std::make_unique<RebarBoundsEntry>(id);
    // Filled before the map is touched, so an exception here leaves the old entry in place.
    fill(*entry, entity);
    // A new id gets a null slot, for which the delete does nothing.
    RebarBoundsEntry*& slot = m_entries[id];
    delete slot;
    slot = entry.release();
    return slot;
}

int RebarBoundsIndex::Build(int key, AcDbDatabase* db)
{
    Clear();
    m_key = key;
    const bool walked = forEachModelSpaceEntity(db, [this](AcDbEntity* entity) {
        // The static_cast checks nothing, so the IsKvGj test has to come first.
        if (!entity->isErased() && AcEntPubFun::IsKvGj(entity))
            Store(entity->objectId(), static_cast<CKvAcEntity*>(entity));
    });
    return walked ? 1 : 0;
}

RebarBoundsEntry* RebarBoundsIndex::GetOrCreate(AcDbObjectId id)
{
    if (RebarBoundsEntry* entry = Find(id))
        return entry;
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    CKvAcEntity* entity = nullptr;
    if (open.Open(entity, id, AcDb::kForRead, false, L"", 0) != Acad::eOk)
        return nullptr;
    return Store(id, entity);
}

RebarBoundsEntry* RebarBoundsIndex::Refresh(AcDbObjectId id)
{
    RebarBoundsEntry* entry = Find(id);
    if (!entry)
        return GetOrCreate(id);
    TKvAcDbOpenAcTion<CKvAcEntity> open;
    CKvAcEntity* entity = nullptr;
    // If the entity cannot be opened, the entry keeps its earlier outline and extents.
    if (open.Open(entity, id, AcDb::kForRead, false, L"", 0) == Acad::eOk)
        fill(*entry, entity);
    return entry;
}

int RebarBoundsIndex::GetEntries(const AcArray<AcDbObjectId>& ids, AcArray<RebarBoundsEntry*>& entries)
{
    // Positions need not match the ids: of three ids with one that cannot be opened, two entries
    // are appended and 3 is returned.
    for (int i = 0; i < ids.length(); ++i)
        if (RebarBoundsEntry* entry = GetOrCreate(ids[i]))
            entries.append(entry);
    return ids.length();
}

void RebarBoundsIndex::Add(CKvAcEntity* entity)
{
    if (entity)
        Store(entity->objectId(), entity);
}

int RebarBoundsIndex::Remove(AcDbObjectId id)
{
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return 0;
    // Other entries may still list this id; Detach clears those and has to run before this, while
    // the entry exists.
    delete it->second;
    m_entries.erase(it);
    return 1;
}

int RebarBoundsIndex::Detach(AcDbObjectId id)
{
    RebarBoundsEntry* entry = Find(id);
    if (!entry)
        return 0;
    // Walks a copy, because an entry related to itself would shrink its own list during the loop.
    AcArray<AcDbObjectId> related;
    entry->GetRelated(related);
    for (int i = 0; i < related.length(); ++i)
        if (RebarBoundsEntry* other = Find(related[i]))
            other->RemoveRelated(id);
    entry->ClearRelated();
    return 1;
}

void RebarBoundsIndex::Clear()
{
    for (auto& [id, entry] : m_entries)
        delete entry;
    m_entries.clear();
}
