// Copies: clone() makes an object of the same class and contents that belongs to no database.
#include "DbTestFixture.h"
#include "FilerTestSupport.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"

namespace {

TEST_F(DbTest, Clone_CopiesContentsButNotIdentity)
{
    ASSERT_EQ(filertest::addLayer(db.get(), L"梁"), Acad::eOk);
    acdbRegApp(L"APP");

    AcDbObjectId id = addEntity(6.5);
    DbTestEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setLayer(L"梁");
    entity->setColorIndex(3);
    resbuf* data = acutBuildList(1001, L"APP", 1070, 12, 0);
    entity->setXData(data);
    acutRelRb(data);
    entity->createExtensionDictionary();
    entity->downgradeOpen();

    auto* copy = DbTestEntity::cast(entity->clone());
    entity->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->isA(), DbTestEntity::desc());
    EXPECT_EQ(copy->value(), 6.5);
    EXPECT_STREQ(copy->layer(), L"梁");
    EXPECT_EQ(copy->colorIndex(), 3);
    resbuf* xdata = copy->xData(L"APP");
    ASSERT_NE(xdata, nullptr);
    EXPECT_EQ(xdata->rbnext->resval.rint, 12);
    acutRelRb(xdata);
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_EQ(copy->database(), nullptr);
    EXPECT_TRUE(copy->extensionDictionary().isNull()); // stays with the original
    delete copy;
}

TEST_F(DbTest, CopyFrom_AnotherClassIsRefused)
{
    DbTestEntity entity;
    AcDbXrecord record;
    EXPECT_EQ(entity.copyFrom(&record), Acad::eNotThatKindOfClass);
}

} // namespace

namespace {

TEST_F(DbTest, Wblock_CopiesEntitiesWithTheirRecordsAndOwnedData)
{
    ASSERT_EQ(filertest::addLayer(db.get(), L"ZZ", 3), Acad::eOk);
    acdbRegApp(L"APP");

    AcDbObjectId id = addEntity(4.5);
    addEntity(9); // not listed: not copied
    DbTestEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setLayer(L"ZZ");
    resbuf* data = acutBuildList(1001, L"APP", 1000, L"x", 0);
    entity->setXData(data);
    acutRelRb(data);
    entity->createExtensionDictionary();
    AcDbObjectId extId = entity->extensionDictionary();
    entity->close();
    AcDbDictionary* ext = nullptr;
    ASSERT_EQ(acdbOpenObject(ext, extId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    ext->setAt(L"R", record, recordId);
    record->close();
    ext->close();

    AcDbDatabase output;
    AcDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(db->wblock(&output, ids, AcGePoint3d::kOrigin, AcDb::kDrcIgnore), Acad::eOk);

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, output.currentSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(space->entityIds().length(), 1);
    AcDbObjectId copyId = space->entityIds()[0];
    space->close();
    DbTestEntity* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, copyId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->value(), 4.5);
    EXPECT_STREQ(copy->layer(), L"ZZ");
    EXPECT_EQ(copy->ownerId(), output.currentSpaceId());
    resbuf* xdata = copy->xData(L"APP");
    EXPECT_NE(xdata, nullptr);
    acutRelRb(xdata);
    AcDbObjectId copyExt = copy->extensionDictionary();
    copy->close();
    ASSERT_EQ(copyExt.database(), &output);
    AcDbDictionary* copiedExt = nullptr;
    ASSERT_EQ(acdbOpenObject(copiedExt, copyExt, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copiedExt->ownerId(), copyId);
    AcDbObjectId copiedRecord;
    EXPECT_EQ(copiedExt->getAt(L"R", copiedRecord), Acad::eOk);
    EXPECT_EQ(copiedRecord.database(), &output);
    copiedExt->close();

    AcDbLayerTableRecord* outLayer = nullptr;
    AcDbLayerTable* outLayers = nullptr;
    ASSERT_EQ(output.getLayerTable(outLayers), Acad::eOk);
    ASSERT_EQ(outLayers->getAt(L"ZZ", outLayer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(outLayer->color().colorIndex(), 3);
    outLayer->close();
    outLayers->close();
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(output.getRegAppTable(apps), Acad::eOk);
    EXPECT_TRUE(apps->has(L"APP"));
    apps->close();

    AcDbObjectIdArray foreign;
    foreign.append(output.layerZero());
    EXPECT_EQ(db->wblock(&output, foreign, AcGePoint3d::kOrigin, AcDb::kDrcIgnore), Acad::eWrongDatabase);
}

} // namespace
