/*
 * Collects the ids of the lines drawn on the axis layer of the working drawing. Candidates come
 * from the drawing's index when it has one, else from the whole of model space, and each is opened
 * for read to compare its layer name.
 */
#include "suite/models/AxisExport.h"

#include <cwchar>
#include <vector>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "suite/kernel/SpatialIndex.h"

int CAxisExport::GetAllAxisLine(AcDbObjectIdArray& ids)
{
    ids.removeAll();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    // Only the lines of the drawing are candidates: the index lists them without opening the rest.
    std::vector<AcDbObjectId> lines;
    if (auto* index = tessarel::suite::kernel::DrawingIndex::of(db)) {
        lines = index->idsOfClass(AcDbLine::desc());
    } else {
        // Without an index every entity id is taken; the ones that are not lines drop out below,
        // where the typed open fails for them.
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
            return 0;
        const AcDbObjectIdArray all = space->entityIds();
        space->close();
        lines.assign(all.asArrayPtr(), all.asArrayPtr() + all.length());
    }
    for (const AcDbObjectId& id : lines) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (std::wcscmp(line->layer(), kAxisLayer) == 0)
            ids.append(id);
        line->close();
    }
    return ids.length();
}
