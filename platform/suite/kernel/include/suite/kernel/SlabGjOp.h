#pragma once
// The operation of the suite's slabs and raft slabs (keys 20 and 4): besides the operations of
// CGjOp it answers the elevation points of its members.
#include "suite/kernel/GjOp.h"

class CSlabGjOp : public CGjOp {
public:
    // Points of the member's top plane, their z its elevations (at least three; the first three
    // span the plane), and the kind of its elevation, 0 for a plane. Nonzero on success; 0, the
    // outputs untouched, for an object that is not the operation's or has no plane.
    virtual int GetBGPoints(AcDbObjectId id, int& kind, AcGePoint3dArray& points);
};
