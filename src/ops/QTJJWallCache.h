#pragma once
// The wall-border cache of the earlier masonry-reinforcement operation: the centre lines of the
// masonry walls joined into runs (each carrying its wall), one list of supports and free ends per
// run, and the concrete walls and columns they were found among. Indexed, so that the border of a
// reinforcement is found without a scan of every run; dated by the drawing's change log, so that
// a refit outside the list refresh can tell whether a wall or column moved since it was built.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "common/ExtentsIndex.h"
#include "export/QTJJZZ.h"
#include "mfc/CArray.h"
#include "suite/geometry/GeBorder.h"

class AcDbDatabase;
class AcGeVector3d;

namespace tessarel::ops {

using QTJJZZList = CArray<CQTJJZZ, CQTJJZZ&>;

class CQTJJWallCache {
public:
    CQTJJWallCache() = default;
    ~CQTJJWallCache();
    CQTJJWallCache(const CQTJJWallCache&) = delete;
    CQTJJWallCache& operator=(const CQTJJWallCache&) = delete;

    // From the drawing: columns of types 203, 201, 202; concrete walls of 303, 302, 308; the
    // masonry walls of 305, 304 joined into borders; each border's supports from the export
    // interface's analysis.
    void Rebuild(AcDbDatabase* db);
    // Puts the borders with their support lists (copied) in place of what the cache held, dated
    // at db's present state.
    void Set(AcDbDatabase* db, const CArray<CGeBorder>& borders, const std::vector<const QTJJZZList*>& supports,
             const AcDbObjectIdArray& concreteWalls, const AcDbObjectIdArray& columns);
    // Never built for db, or a wall or column of db appeared, changed or went away since the
    // cache was built or last asked.
    bool IsStale(AcDbDatabase* db);

    // The first border in cache order whose tangent at its point nearest to pt is parallel to dirX
    // within 5 degrees and that meets the square of side 20 centred on pt; -1 when none does.
    int FindBorder(const AcGePoint3d& pt, const AcGeVector3d& dirX) const;
    int GetBorderCount() const { return static_cast<int>(m_borders.GetSize()); }
    const CGeBorder& GetBorder(int i) const { return m_borders[i]; }
    const QTJJZZList& GetSupports(int i) const { return *m_supports[i]; }

private:
    void FreeSupports();
    void Date(AcDbDatabase* db);

    CArray<CGeBorder> m_borders;
    CArray<QTJJZZList*> m_supports;
    AcDbObjectIdArray m_concreteWalls;
    AcDbObjectIdArray m_columns;
    CommonLogic::CExtentsIndex m_index;
    AcDbDatabase* m_db = nullptr;
    std::uint64_t m_seen = 0;                   // the change log is read from here on
    std::unordered_set<const void*> m_members;  // stubs of the walls and columns it was built from
};

} // namespace tessarel::ops
