#pragma once
// Which members a placement reads are held for write, found by one walk over them all when first
// asked instead of one walk per elevation span: the placement opens none of them for write, so
// what is held when it starts stays held through it.
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class AcDbStub;

namespace tessarel::wall_column {

class HeldMembers {
public:
    // The placement's walls and its supports; the lists must outlive this.
    HeldMembers(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& zhuIds,
                const AcArray<AcDbObjectId>& tqiangIds);

    // Whether one of the entities is open for write: a read of it fails, and letting it go
    // unchanged (cancel) logs nothing, so nothing read while it is held may be kept.
    static bool anyHeldForWrite(const AcArray<AcDbObjectId>& ids);

    // Whether one of the placement's walls is held.
    bool anyWall();
    // Whether one of spanWalls (walls of the placement) or one of the supports is held.
    bool anyOf(const AcArray<AcDbObjectId>& spanWalls);

private:
    void walk();

    const AcArray<AcDbObjectId>& m_walls;
    const AcArray<AcDbObjectId>& m_zhuIds;
    const AcArray<AcDbObjectId>& m_tqiangIds;
    bool m_walked = false;
    bool m_support = false;
    std::vector<const AcDbStub*> m_heldWalls; // few: held walls are rare
};

} // namespace tessarel::wall_column
