#pragma once
// An in-memory index from a rebar entity's id to its outline, the outline's extents in the XY
// plane and a list of related ids, for a caller that builds one per drawing.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

#include <map>

class AcDbDatabase;
class AcDbPolyline;
class CKvAcEntity;

class RebarBoundsEntry {
public:
    explicit RebarBoundsEntry(AcDbObjectId id);
    ~RebarBoundsEntry();
    RebarBoundsEntry(const RebarBoundsEntry&) = delete;
    RebarBoundsEntry& operator=(const RebarBoundsEntry&) = delete;

    AcDbObjectId GetId() const { return m_id; }
    // Owned by the entry; null until filled.
    AcDbPolyline* GetBound() const { return m_bound; }
    // Deletes the old bound and takes the new one over.
    void SetBound(AcDbPolyline* bound);

    int GetExtents(double& minX, double& minY, double& maxX, double& maxY) const;
    double GetMinX() const { return m_minX; }
    double GetMinY() const { return m_minY; }
    double GetMaxX() const { return m_maxX; }
    double GetMaxY() const { return m_maxY; }
    void SetExtents(double minX, double minY, double maxX, double maxY);

    void SetRelated(const AcArray<AcDbObjectId>& ids);
    void GetRelated(AcArray<AcDbObjectId>& ids) const;
    // Unless the list holds the id already.
    void AddRelated(AcDbObjectId id);
    // Every copy of the id.
    void RemoveRelated(AcDbObjectId id);
    void ClearRelated();

private:
    AcDbObjectId m_id;
    AcDbPolyline* m_bound = nullptr;
    double m_minX = 0.0;
    double m_minY = 0.0;
    double m_maxX = 0.0;
    double m_maxY = 0.0;
    AcArray<AcDbObjectId> m_related{0, 8};
};

class RebarBoundsIndex {
public:
    RebarBoundsIndex() = default;
    ~RebarBoundsIndex();
    RebarBoundsIndex(const RebarBoundsIndex&) = delete;
    RebarBoundsIndex& operator=(const RebarBoundsIndex&) = delete;

    // An entry for every live rebar entity of the database's model space: 1, or 0 when the
    // model space cannot be walked.
    int Build(int key, AcDbDatabase* db);
    // The id's entry, made from its entity when it has none; null when it cannot be opened as
    // a suite entity.
    RebarBoundsEntry* GetOrCreate(AcDbObjectId id);
    // As GetOrCreate, but an existing entry takes its bound and extents again from its entity.
    RebarBoundsEntry* Refresh(AcDbObjectId id);
    // GetOrCreate for each id; every entry found is appended. Answers the number of ids.
    int GetEntries(const AcArray<AcDbObjectId>& ids, AcArray<RebarBoundsEntry*>& entries);
    // A new entry from the entity (open), replacing one the id had.
    void Add(CKvAcEntity* entity);
    // 0 when the id has no entry; otherwise the entry is deleted and 1.
    int Remove(AcDbObjectId id);
    // Takes the id out of the related lists of its related entries and empties its own list;
    // the entry stays. 1, or 0 when the id has no entry.
    int Detach(AcDbObjectId id);
    void Clear();
    int HasKey(int key) const { return key == m_key ? 1 : 0; }

private:
    RebarBoundsEntry* Find(AcDbObjectId id) const;
    RebarBoundsEntry* Store(AcDbObjectId id, CKvAcEntity* entity);

    int m_key = 0;
    std::map<AcDbObjectId, RebarBoundsEntry*> m_entries;
};
