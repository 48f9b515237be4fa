#pragma once
// Drawing objects found near one another through their indexed extents: the pairs of a
// whole-floor pass are taken from an R-tree over the list's extents (ExtentsIndex.h).
#include <functional>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "common/ExtentsIndex.h"

class AcDbExtents;
class AcGePoint3d;

namespace CommonLogic {

// The geometric extents of the object as the drawing indexes them; false when it has none.
bool GetIndexedExtents(AcDbObjectId id, AcDbExtents& box);
// The box grown by margin on every side; a point's box.
AcDbExtents GrownExtents(const AcDbExtents& box, double margin);
AcDbExtents PointExtents(const AcGePoint3d& pt, double margin);

// An index over the indexed extents of the ids, by their position in the list; ids without
// extents are met by every query.
class CIdExtentsIndex {
public:
    explicit CIdExtentsIndex(const AcDbObjectIdArray& ids);
    // The same over count ids whose indexed extents boxOf(position, box) gives (false: none), for
    // a caller that has read them already.
    CIdExtentsIndex(int count, const std::function<bool(int, AcDbExtents&)>& boxOf);
    // Positions of the ids whose extents meet those of id grown by margin, with those without
    // extents, ascending; every position when id itself has no extents.
    std::vector<int> Near(AcDbObjectId id, double margin) const;
    // The same for an id whose indexed extents are box (null: it has none).
    std::vector<int> Near(const AcDbExtents* box, double margin) const;

private:
    int m_count = 0;
    CExtentsIndex m_index;
    std::vector<int> m_unindexed;
};

} // namespace CommonLogic
