/*
 * Files the test entity's value and sets up a new working database for each test. The value
 * follows the base class's data in both filing directions, and that order must stay the same or it
 * is read from the wrong place. Entities made by addEntity() are closed before their id is
 * returned, so valueOf() can open them.
 */
#include "DbTestFixture.h"

#include <limits>

#include "cad/AcDbFiler.h"

ACRX_DXF_DEFINE_MEMBERS(DbTestEntity, AcDbEntity, 29, 63, 0, DBTESTENTITY, TESSARELTEST)

Acad::ErrorStatus DbTestEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk)
        return es;
    filer->readDouble(&value_);
    return filer->filerStatus();
}

Acad::ErrorStatus DbTestEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeDouble(value_);
    return filer->filerStatus();
}

void DbTest::SetUp()
{
    DbTestEntity::rxInit();
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

void DbTest::TearDown() { db.reset(); }

AcDbObjectId DbTest::addEntity(double value)
{
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* entity = new DbTestEntity;
    entity->setValue(value);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
}

double DbTest::valueOf(AcDbObjectId id)
{
    DbTestEntity* entity = nullptr;
    // Erased entities are read too. NaN equals nothing, itself included, so an EXPECT_EQ on the
    // value of an entity that did not open fails.
    if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk)
        return std::numeric_limits<double>::quiet_NaN();
    double v = entity->value();
    entity->close();
    return v;
}
