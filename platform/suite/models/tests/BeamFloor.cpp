#include "BeamFloor.h"

#include <gtest/gtest.h>

#include "cad/AcDbBlockTable.h"

AcDbObjectId BeamFloor::append(AcDbEntity* entity)
{
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    db.getBlockTable(table, AcDb::kForRead);
    table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
    table->close();
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    space->close();
    return id;
}

CGeBorder axisOf(AcDbObjectId beam)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, beam, AcDb::kForRead) != Acad::eOk)
        return {};
    CGeBorder axis = CKvAcLiang::cast(object)->GetBorder();
    object->close();
    return axis;
}

bool isErased(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead, true) != Acad::eOk)
        return false;
    bool erased = object->isErased();
    object->close();
    return erased;
}

std::vector<AcGePoint3d> haunchColumns(AcDbObjectId beam)
{
    std::vector<AcGePoint3d> columns;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, beam, AcDb::kForRead) != Acad::eOk)
        return columns;
    KvArray<CJiaYeCommByZhu*> records;
    CKvAcLiang::cast(object)->GetJYRecord(records);
    object->close();
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        columns.push_back(records[i]->GetZhuPoint());
        delete records[i];
    }
    return columns;
}

void addHaunch(AcDbObjectId beam, const AcGePoint3d& column, AcDbHandle handle)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam, AcDb::kForWrite), Acad::eOk);
    auto* parm = new CJiaYeCommParm;
    parm->SetJiaYeCommParm(1, 1, 500, 300, 200, L"2B16");
    CKvAcLiang::cast(object)->InsertJiaYeComm(handle, column, parm);
    object->close();
}
