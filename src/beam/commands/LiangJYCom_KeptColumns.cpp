// What haunch builders saw of the columns, kept from one action to the next. A builder writes
// beams only; a column's insert point, outline and range read only the column, its component's
// data and the registered operations. So an entry holds while the drawing logs no change to its
// column, the project's data and the operations stay as they were and the column is not held for
// write: a held column's read fails, and letting it go unchanged logs nothing, so neither an
// entry of a held column nor one whose read failed is kept.
#include "beam/commands/LiangJYCom.h"

#include <utility>

#include "beam/logic/LiangLogic_Project.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbObject.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/kernel/SpatialIndex.h"

namespace {

using tessarel::suite::kernel::DrawingIndex;

bool heldForWrite(const AcDbObjectId& id)
{
    AcDbObject* object = nullptr;
    return tessarel::cad::objectToOpen(id, false, nullptr, object) == Acad::eOk && object->isWriteEnabled();
}

} // namespace

struct CLiangJYCom::KeptColumns {
    KeptState from;
    CommonLogic::IdValueMap<ColumnSeen> seen;
};

CLiangJYCom::KeptColumns& CLiangJYCom::Kept()
{
    static KeptColumns columns;
    return columns;
}

CLiangJYCom::KeptState CLiangJYCom::KeptStateOf(AcDbDatabase* db)
{
    if (!db || !DrawingIndex::exists(db))
        return {};
    return {true, db->serialNumber(), LiangLogicProject::Generation(), CRegistOpSingle::Version(),
            DrawingIndex::of(db)->generation()};
}

void CLiangJYCom::TakeKeptColumns(AcDbObjectId column)
{
    if (m_keptTaken)
        return;
    m_keptTaken = true;
    AcDbDatabase* db = column.database();
    m_keptFrom = KeptStateOf(db);
    KeptColumns& store = Kept();
    const KeptState was = store.from;
    // The project's data generation is new at every write of any project.
    const bool same = m_keptFrom.valid && was.valid && was.database == m_keptFrom.database &&
                      was.project == m_keptFrom.project && was.ops == m_keptFrom.ops;
    CommonLogic::IdValueMap<ColumnSeen> seen = std::move(store.seen);
    store = KeptColumns{};
    if (!same)
        return;
    for (const tessarel::suite::kernel::IndexChange& change : DrawingIndex::of(db)->changesSinceInPlace(was.generation))
        seen.erase(change.id);
    std::erase_if(seen, [](const auto& entry) { return heldForWrite(entry.first); });
    m_columnsSeen = std::move(seen);
}

void CLiangJYCom::KeepColumns()
{
    if (!m_keptTaken || !m_keptFrom.valid)
        return;
    // Stamped with the state the action started from: the next action is told every change
    // since, those of its beams included.
    KeptColumns& store = Kept();
    store.from = m_keptFrom;
    store.seen = std::move(m_columnsSeen);
    std::erase_if(store.seen, [](const auto& entry) {
        const ColumnSeen& seen = entry.second;
        return !seen.isColumn || (seen.outlineRead && !seen.faces) || (seen.rangeRead && !seen.rangeKnown);
    });
    m_columnsSeen.clear();
}
