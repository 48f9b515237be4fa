/*
 * Opens drawing objects by id to test their class, read an insert point or change colour, and
 * lists model-space entities by class. Openings by id go through a local open action, while the
 * model-space record is opened directly and closed by hand. The colour keeper records indices on
 * construction and writes them back through SetEntColor on destruction, so its scope bounds a
 * temporary colour change.
 */
#include "common/CommonLogic_Objects.h"

#include <algorithm>

#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcRxClass.h"
#include "suite/arxbase/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/kernel/SLPubFun.h"

namespace CommonLogic {

namespace {

const wchar_t* const kSource = L"CommonLogic";

} // namespace

int IsObjectKindOf(AcDbObjectId id, AcRxClass* cls)
{
    CKvAcDbOpenAction open;
    AcDbObject* object = nullptr;
    // The class pointer is tested first, so a null class opens nothing.
    if (!cls || open.OpenObject(object, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    return object->isKindOf(cls) ? 1 : 0;
}

int GetModelSpaceObjsOfClass(AcDbDatabase* db, const AcRxClass* cls, AcDbObjectIdArray& ids)
{
    AcDbBlockTableRecord* space = nullptr;
    if (!db || !cls || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbObjectIdArray found;
    SLPubFun::GetObjsOfClass(space->entityIds(), cls, found);
    space->close();
    // Appending gives rising handles, so the drawing order is the handle order but for drawings
    // put together otherwise.
    const auto byHandle = [](const AcDbObjectId& a, const AcDbObjectId& b) { return a.handle() < b.handle(); };
    if (!std::is_sorted(found.begin(), found.end(), byHandle))
        std::sort(found.begin(), found.end(), byHandle);
    // Entries already in ids stay in front and are neither sorted nor counted: with 2 there and 3
    // found, ids holds 5 and 3 is returned.
    ids.append(found);
    return found.length();
}

int GetDotEntInsertPt(AcDbObjectId id, AcGePoint3d& pt)
{
    CKvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    const CKvAcDotPolyEnt* dot = CKvAcDotPolyEnt::cast(entity);
    if (!dot)
        return 0;
    pt = dot->GetInsertPt();
    return 1;
}

void SetEntColor(AcDbObjectId id, int colorIndex)
{
    CKvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    // The cast does no range check, so the index must already lie between 0 (by block) and 256 (by
    // layer).
    entity->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
}

void SetEntsColor(const AcDbObjectIdArray& ids, int colorIndex)
{
    for (int i = 0; i < ids.length(); ++i)
        SetEntColor(ids[i], colorIndex);
}

CEntColorKeeper::CEntColorKeeper(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        Remember(ids[i]);
}

CEntColorKeeper::CEntColorKeeper(AcDbObjectId id)
{
    Remember(id);
}

CEntColorKeeper::~CEntColorKeeper()
{
    // A repeated id has two entries with the same colour, since construction only reads, so the
    // second restore changes nothing.
    for (const Kept& kept : m_kept) {
        if (KvFun::ent::IsObjectValid(kept.id))
            SetEntColor(kept.id, kept.colorIndex);
    }
}

void CEntColorKeeper::Remember(AcDbObjectId id)
{
    CKvAcDbOpenAction open;
    AcDbEntity* entity = nullptr;
    if (open.OpenEntity(entity, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return;
    m_kept.push_back({id, entity->colorIndex()});
}

} // namespace CommonLogic
