/*
 * Turns entity names into object ids and back, finds the newest live entity of model space and
 * registers application names. The last two work on the host's working database and answer RTERROR
 * without one. acdbEntLast builds its answer through acdbGetAdsName, so its result can go straight
 * to acdbGetObjectId.
 */
#include "cad/AdsDb.h"

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbRegAppTable.h"
#include "db/AcDbStub.h"
#include "db/DbInternal.h"

// An entity name carries the id itself: the first word is the id's stub ticket, the second is 0.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    if (!name || name[0] == 0) {
        id.setNull();
        return Acad::eInvalidAdsName;
    }
    id = AcDbObjectId(tessarel::cad::stubOfTicket(static_cast<std::uint64_t>(name[0])));
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id)
{
    // Cleared before the null test, so a null id leaves a name that acdbGetObjectId refuses.
    name[0] = name[1] = 0;
    if (id.isNull())
        return Acad::eNullObjectId;
    name[0] = static_cast<std::int64_t>(id.stub()->ticket);
    return Acad::eOk;
}

int acdbEntLast(ads_name result)
{
    result[0] = result[1] = 0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbStub* space = db ? db->modelSpaceId().stub() : nullptr;
    auto* record = space ? AcDbBlockTableRecord::cast(space->object) : nullptr;
    if (!record)
        return RTERROR;
    const AcDbObjectIdArray& ids = record->entityIds();
    // Ids that are no longer valid are passed over: of three with the last invalid, index 1 is
    // answered. An empty list starts at -1 and ends in RTERROR.
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (ids[i].isValid()) {
            ads_name name;
            acdbGetAdsName(name, ids[i]);
            result[0] = name[0];
            result[1] = name[1];
            return RTNORM;
        }
    }
    return RTERROR;
}

int acdbRegApp(const ACHAR* appName)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db || !appName || !*appName)
        return RTERROR;
    // A name already registered counts as success and adds nothing.
    if (!tessarel::cad::findRecord(db->regAppTableId(), appName).isNull())
        return RTNORM;
    AcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk)
        return RTERROR;
    auto* record = new AcDbRegAppTableRecord;
    record->setName(appName);
    Acad::ErrorStatus es = table->add(record);
    // Once added, the record belongs to the table and is only closed; a refused one is still ours
    // to delete.
    if (es == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}
