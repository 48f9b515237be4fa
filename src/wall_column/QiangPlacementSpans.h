#pragma once
// The elevation spans of the walls a placement picked, kept for the next placement of the same
// walls: a wall's span is read from the wall alone, which a piece does not change. So while the
// drawing logs changes to pieces alone and no wall is held for write (its read would fail), the
// same walls fall into the same spans again.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "wall_column/QiangLogic.h"
#include "wall_column/QiangPlacementPlans.h"

namespace tessarel::wall_column {

class HeldMembers;

class QiangPlacementSpans {
public:
    using Spans = AcArray<CQiangLogic::BGRange>;

    // The spans kept for the same walls when nothing but pieces changed since; null otherwise.
    // held: the members of the placement of the walls.
    const Spans* find(const AcArray<AcDbObjectId>& walls, HeldMembers& held);
    // Keeps the spans read from the drawing as it stood at at (a valid state).
    void keep(const AcArray<AcDbObjectId>& walls, const QiangPlacementPlans::State& at, const Spans& spans,
              HeldMembers& held);

    static QiangPlacementSpans& instance();

private:
    bool m_kept = false;
    QiangPlacementPlans::State m_at;
    AcArray<AcDbObjectId> m_walls;
    Spans m_spans;
};

} // namespace tessarel::wall_column
