#include "suite/models/AxisExport.h"

#include <cwchar>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"

int CAxisExport::GetAllAxisLine(AcDbObjectIdArray& ids)
{
    ids.removeAll();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    const AcDbObjectIdArray all = space->entityIds();
    space->close();
    for (int i = 0; i < all.length(); ++i) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, all[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (std::wcscmp(line->layer(), kAxisLayer) == 0)
            ids.append(all[i]);
        line->close();
    }
    return ids.length();
}
