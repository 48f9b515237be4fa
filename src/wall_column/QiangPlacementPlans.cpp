#include "wall_column/QiangPlacementPlans.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcRxClass.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SpatialIndex.h"
#include "suite/project/ProjectDb.h"
#include "wall_column/QiangHeldMembers.h"

namespace tessarel::wall_column {
namespace {

using tessarel::suite::kernel::DrawingIndex;
using tessarel::suite::kernel::IndexChange;

constexpr std::size_t kKept = 8;

// Whether the entity is a piece (an erased one is still known by its class).
bool isPiece(const AcDbObjectId& id)
{
    const AcRxClass* cls = id.objectClass();
    return cls && cls->isDerivedFrom(CKvAcQTJJ::desc());
}

AcDbDatabase* databaseOf(const AcArray<AcDbObjectId>& walls)
{
    return walls.isEmpty() ? nullptr : walls[0].database();
}

} // namespace

bool QiangPlacementPlans::sameIds(const AcArray<AcDbObjectId>& kept, const AcArray<AcDbObjectId>& ids)
{
    // Equal stamps mean equal contents; a list made anew has a stamp of its own.
    return kept.contentStamp() == ids.contentStamp() || kept == ids;
}

QiangPlacementPlans::State QiangPlacementPlans::stateOf(const PlacementInputs& in)
{
    return stateOf(in.walls);
}

QiangPlacementPlans::State QiangPlacementPlans::stateOf(const AcArray<AcDbObjectId>& walls)
{
    State state;
    AcDbDatabase* db = databaseOf(walls);
    if (!db || !DrawingIndex::exists(db))
        return state;
    const tessarel::suite::ProjectDb* project = tessarel::suite::currentProject();
    state.valid = true;
    state.database = db->serialNumber();
    state.project = project;
    state.projectGeneration = project ? project->dataGeneration() : 0;
    state.ops = CRegistOpSingle::Version();
    state.generation = DrawingIndex::of(db)->generation();
    return state;
}

bool QiangPlacementPlans::sameInputs(const Plan& plan, const PlacementInputs& in)
{
    return plan.comId == in.comId && plan.qsrcd == in.qsrcd && plan.gsrcd == in.gsrcd && sameIds(plan.walls, in.walls) &&
           sameIds(plan.zhuIds, in.zhuIds) && sameIds(plan.tqiangIds, in.tqiangIds);
}

const std::vector<PlannedPiece>* QiangPlacementPlans::find(const PlacementInputs& in)
{
    const State now = stateOf(in);
    if (!now.valid)
        return nullptr;
    for (auto it = m_plans.begin(); it != m_plans.end(); ++it) {
        Plan& plan = *it;
        if (plan.at.database != now.database || plan.at.project != now.project ||
            plan.at.projectGeneration != now.projectGeneration || plan.at.ops != now.ops || !sameInputs(plan, in))
            continue;
        if (!onlyPiecesChangedSince(in.walls, plan.at.generation)) {
            m_plans.erase(it); // what it was worked out from changed: it holds no more
            return nullptr;
        }
        // A member held for write logs nothing until it closes, and a placement reads past it: the
        // plan waits for it to be let go.
        if (in.held.anyOf(in.walls))
            return nullptr;
        // Only pieces changed: what follows is asked from here on.
        plan.at.generation = now.generation;
        m_plans.splice(m_plans.begin(), m_plans, it);
        return &m_plans.front().pieces;
    }
    return nullptr;
}

bool QiangPlacementPlans::onlyPiecesChangedSince(const AcArray<AcDbObjectId>& walls, std::uint64_t generation)
{
    DrawingIndex* index = DrawingIndex::of(databaseOf(walls));
    for (const IndexChange& change : index->changesSince(generation))
        if (!isPiece(change.id))
            return false;
    return true;
}

const std::vector<PlannedPiece>& QiangPlacementPlans::keep(const PlacementInputs& in, const State& at,
                                                          std::vector<PlannedPiece> pieces)
{
    Plan plan{at, in.walls, in.zhuIds, in.tqiangIds, in.comId, in.qsrcd, in.gsrcd, std::move(pieces)};
    // One plan per inputs: a placement of the same walls worked out again replaces the one before.
    for (auto it = m_plans.begin(); it != m_plans.end(); ++it)
        if (sameInputs(*it, in)) {
            m_plans.erase(it);
            break;
        }
    if (m_plans.size() == kKept)
        m_plans.pop_back();
    m_plans.push_front(std::move(plan));
    return m_plans.front().pieces;
}

QiangPlacementPlans& QiangPlacementPlans::instance()
{
    static QiangPlacementPlans plans;
    return plans;
}

} // namespace tessarel::wall_column
