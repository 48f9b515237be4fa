// Appending, layer visibility, levels, result reports and the current floor.
#include <memory>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcedCommandLine.h"
#include "suite/entities/KvAcEntity.h"
#include "suite/kernel/HighlightManager.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CSLComponentManager.h"

namespace SLPubFun {

int AppendToDb(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db)
{
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    if (!entity || !db || entity->database())
        return 0;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return 0;
    AcDbObjectId added;
    const Acad::ErrorStatus es = space->appendAcDbEntity(added, entity);
    space->close();
    if (es != Acad::eOk)
        return 0;
    entity->close();
    id = added;
    return 1;
}

int IsEntOnLevelShowed(AcDbObjectId id)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return 0;
    const AcDbObjectId layerId = entity->layerId();
    entity->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
        return 1; // no layer record: drawn as layer "0" is
    const bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown ? 1 : 0;
}

int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids)
{
    int removed = 0;
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (!IsEntOnLevelShowed(ids[i])) {
            ids.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

int GetLevel(AcDbObjectId id)
{
    CKvAcEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return -1;
    const int level = entity->GetLevel();
    entity->close();
    return level;
}

int RemoveEntNotOnSameLevel(AcDbObjectIdArray& ids, int level)
{
    int removed = 0;
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (GetLevel(ids[i]) != level) {
            ids.removeAt(i);
            ++removed;
        }
    }
    return removed;
}

void ShowResult(const AcDbObjectIdArray& placed, const AcDbObjectIdArray& rejected, CGjOp* /*op*/)
{
    // A guess of the stand-in: the suite's result list is a panel; here it is a command-line line
    // with the two counts, and the rejected objects stay highlighted until the next report.
    static std::unique_ptr<CHighLightManager> rejectedShown;
    rejectedShown = std::make_unique<CHighLightManager>(rejected);
    acutPrintf(L"\n布置成功 %d 个，失败 %d 个", placed.length(), rejected.length());
}

namespace Data {

int GetCurFloorId()
{
    return CSLComponentManager::Instance()->GetCurFloorID();
}

} // namespace Data

} // namespace SLPubFun
