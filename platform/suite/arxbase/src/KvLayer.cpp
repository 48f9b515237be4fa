#include "suite/arxbase/KvLayer.h"

#include <memory>

#include "cad/AcCmColor.h"
#include "cad/AcDbBlockTable.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbEntity.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "mfc/Arrays.h"
#include "mfc/CString.h"
#include "suite/base/GUtilDb.h"
#include "suite/project/GjLayerParam.h"
#include "OpenedObject.h"
#include "WorkingDatabase.h"

namespace KvLayer {

using tessarel::arxbase::OpenedObject;
using tessarel::arxbase::orWorking;

bool HasLayer(const CString& name, AcDbDatabase* db)
{
    db = orWorking(db);
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return false;
    OpenedObject<AcDbLayerTable> layers(table);
    return layers->has(name.GetString());
}

Acad::ErrorStatus CreateNewLayer(const CString& name, const AcCmColor& color, AcDbObjectId linetypeId, int /*flag*/,
                                 AcDbDatabase* db)
{
    db = orWorking(db);
    if (!db)
        return Acad::eNotInDatabase;
    if (name.IsEmpty())
        return Acad::eInvalidInput;
    AcDbLayerTable* table = nullptr;
    if (Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForWrite); es != Acad::eOk)
        return es;
    OpenedObject<AcDbLayerTable> layers(table);
    if (layers->has(name.GetString()))
        return Acad::eDuplicateKey;
    auto* record = new AcDbLayerTableRecord;
    record->setName(name.GetString());
    record->setColor(color);
    record->setLinetypeObjectId(linetypeId.isNull() ? db->continuousLinetype() : linetypeId);
    if (Acad::ErrorStatus es = layers->add(record); es != Acad::eOk) {
        delete record;
        return es;
    }
    record->close();
    return Acad::eOk;
}

Acad::ErrorStatus CreateNewLayer(const CString& name, const KvCls::cad::LayerParam_T& layer, AcDbDatabase* db)
{
    db = orWorking(db);
    if (!db)
        return Acad::eNotInDatabase;
    AcDbObjectId linetypeId;
    AcDbLinetypeTable* table = nullptr;
    if (!layer.linetype.IsEmpty() && db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
        OpenedObject<AcDbLinetypeTable> linetypes(table);
        linetypes->getAt(layer.linetype.GetString(), linetypeId);
    }
    return CreateNewLayer(name, layer.color, linetypeId, 0, db);
}

Acad::ErrorStatus SetLayer(AcDbEntity* entity, const CString& name, int colorIndex)
{
    if (!entity)
        return Acad::eNullObjectPointer;
    AcDbDatabase* db = orWorking(entity->database());
    if (!HasLayer(name, db)) {
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        if (Acad::ErrorStatus es = CreateNewLayer(name, color, AcDbObjectId::kNull, 0, db); es != Acad::eOk)
            return es;
    }
    return entity->setLayer(name.GetString());
}

int GetLayersShow(CStringArray& names, AcDbDatabase* db)
{
    names.RemoveAll();
    db = orWorking(db);
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    OpenedObject<AcDbLayerTable> layers(table);
    for (AcDbObjectId id : layers->recordIds()) {
        OpenedObject<AcDbLayerTableRecord> record(id, AcDb::kForRead);
        if (record && !record->isOff() && !record->isFrozen())
            names.Add(CString(record->name().c_str()));
    }
    return static_cast<int>(names.GetSize());
}

Acad::ErrorStatus HideLayer(const CString& name, int hide, AcDbDatabase* db)
{
    db = orWorking(db);
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return Acad::eNullObjectPointer;
    OpenedObject<AcDbLayerTable> layers(table);
    AcDbLayerTableRecord* found = nullptr;
    if (layers->getAt(name.GetString(), found, AcDb::kForWrite) != Acad::eOk)
        return Acad::eKeyNotFound;
    OpenedObject<AcDbLayerTableRecord> record(found);
    record->setIsOff(hide != 0);
    return hide ? Acad::eOk : record->setIsFrozen(false);
}

int GetObjectsOnLayer(const CStringArray& names, AcDbObjectIdArray& ids, AcDbDatabase* db)
{
    ids.removeAll();
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(orWorking(db)));
    if (!it)
        return 0;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getEntityId(id) != Acad::eOk)
            continue;
        CString layer = GetEntLayer(id);
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            if (layer.CompareNoCase(names[i]) == 0) {
                // An array grows by its grow length; a whole floor doubles it instead.
                if (ids.length() == ids.physicalLength())
                    ids.setPhysicalLength(ids.length() * 2 + ids.growLength());
                ids.append(id);
                break;
            }
    }
    return ids.length();
}

CString GetEntLayer(AcDbObjectId id)
{
    OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
    return entity ? CString(entity->layer()) : CString();
}

} // namespace KvLayer
