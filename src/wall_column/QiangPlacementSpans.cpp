#include "wall_column/QiangPlacementSpans.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"

namespace tessarel::wall_column {
namespace {

// A wall open for write elsewhere, whose read would fail.
bool heldForWrite(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    return tessarel::cad::objectToOpen(id, false, nullptr, object) == Acad::eOk && object->isWriteEnabled();
}

} // namespace

const QiangPlacementSpans::Spans* QiangPlacementSpans::find(const AcArray<AcDbObjectId>& walls)
{
    if (!m_kept || walls.isEmpty())
        return nullptr;
    const QiangPlacementPlans::State now = QiangPlacementPlans::stateOf(walls);
    if (!now.valid || now.database != m_at.database || !QiangPlacementPlans::sameIds(m_walls, walls))
        return nullptr;
    if (!QiangPlacementPlans::onlyPiecesChangedSince(walls, m_at.generation)) {
        m_kept = false; // what they were read from changed: they hold no more
        return nullptr;
    }
    for (int i = 0; i < walls.length(); ++i)
        if (heldForWrite(walls[i]))
            return nullptr;
    // Only pieces changed: what follows is asked from here on.
    m_at.generation = now.generation;
    return &m_spans;
}

void QiangPlacementSpans::keep(const AcArray<AcDbObjectId>& walls, const QiangPlacementPlans::State& at,
                               const Spans& spans)
{
    m_kept = true;
    m_at = at;
    m_walls = walls;
    m_spans = spans;
}

QiangPlacementSpans& QiangPlacementSpans::instance()
{
    static QiangPlacementSpans spans;
    return spans;
}

} // namespace tessarel::wall_column
