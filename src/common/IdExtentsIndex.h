#pragma once
// Drawing objects found near one another through their indexed extents: the pairs of a
// whole-floor pass are taken from the list's extents filed together.
#include <functional>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "common/ExtentsGrid.h"

class AcDbExtents;
class AcGePoint3d;

namespace CommonLogic {

// The geometric extents of the object as the drawing indexes them; false when it has none.
bool GetIndexedExtents(AcDbObjectId id, AcDbExtents& box);
// The box grown by margin on every side; a point's box.
AcDbExtents GrownExtents(const AcDbExtents& box, double margin);
AcDbExtents PointExtents(const AcGePoint3d& pt, double margin);

// An index over the indexed extents of a list's ids, by their position in the list, filed in a
// grid (ExtentsGrid.h); ids without extents are met by every query.
class CIdExtentsIndex {
public:
    // count ids whose indexed extents boxOf(position, box) gives (false: none), as the caller has
    // read them.
    CIdExtentsIndex(int count, const std::function<bool(int, AcDbExtents&)>& boxOf);
    // Into out (replaced): positions of the ids whose extents meet box grown by margin, with
    // those without extents, ascending; every position when box is null (an id without extents).
    void Near(const AcDbExtents* box, double margin, std::vector<int>& out);

private:
    int m_count = 0;
    CExtentsGrid m_index;
    std::vector<int> m_unindexed;
};

// SLPubFun::GetObjInByPoint(pt, radius, ids, out) of the ids near was made of (each id once),
// asked only of the ids whose extents come near the point and those without extents: the kernel
// answers for each id as it would asked alone, and an outline lies in its extents. A whole-floor
// loop asking of every node then pays for the few members there, not for the list.
int GetObjInByPointNear(const AcGePoint3d& pt, double radius, const AcDbObjectIdArray& ids, CIdExtentsIndex& near,
                        AcDbObjectIdArray& out);

} // namespace CommonLogic
