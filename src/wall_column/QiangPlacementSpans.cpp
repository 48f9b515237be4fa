/*
 * Remembers the elevation spans of a single wall list and hands them back while the recorded state
 * still fits. The state given to keep has to be taken before the spans are read, so a change
 * logged meanwhile counts as later.
 */
#include "wall_column/QiangPlacementSpans.h"

#include "wall_column/QiangHeldMembers.h"

namespace tessarel::wall_column {

const QiangPlacementSpans::Spans* QiangPlacementSpans::find(const AcArray<AcDbObjectId>& walls, HeldMembers& held)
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
    // A held wall only refuses this call: the generation is not moved on, so changes logged later
    // are still checked.
    if (held.anyWall())
        return nullptr;
    // Only pieces changed: what follows is asked from here on.
    m_at.generation = now.generation;
    return &m_spans;
}

void QiangPlacementSpans::keep(const AcArray<AcDbObjectId>& walls, const QiangPlacementPlans::State& at,
                               const Spans& spans, HeldMembers& held)
{
    // With a wall held, spans kept earlier are dropped too.
    m_kept = !held.anyWall();
    if (!m_kept)
        return;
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
