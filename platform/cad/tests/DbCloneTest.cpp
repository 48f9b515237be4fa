// Copies: clone() makes an object of the same class and contents that belongs to no database.
#include "DbTestFixture.h"
#include "FilerTestSupport.h"

#include <functional>
#include <string>

#include "cad/AcDbDictionary.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbPolyline.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsDb.h"
#include "cad/AdsRb.h"
#include "cad/ValueListFiler.h"

namespace {

// The source gets a layer, a colour, extended data and an extension dictionary, so that the copy
// shows which of them a clone takes along.
TEST_F(DbTest, Clone_CopiesContentsButNotIdentity)
{
    ASSERT_EQ(filertest::addLayer(db.get(), L"梁"), Acad::eOk);
    acdbRegApp(L"APP");

    AcDbObjectId id = addEntity(6.5);
    DbTestEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setLayer(L"梁");
    entity->setColorIndex(3);
    // Extended data starts with the application name under 1001, followed by its values, here a
    // 1070 integer; the 0 ends the list. The list stays with the caller, who releases it after
    // setXData.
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
    // The returned list begins with the application name, so the value 12 is in the next item. The
    // caller releases this list too.
    resbuf* xdata = copy->xData(L"APP");
    ASSERT_NE(xdata, nullptr);
    EXPECT_EQ(xdata->rbnext->resval.rint, 12);
    acutRelRb(xdata);
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_EQ(copy->database(), nullptr);
    EXPECT_TRUE(copy->extensionDictionary().isNull()); // stays with the original
    // No database owns the clone, so it is deleted and not closed.
    delete copy;
}

// The common part of an entity copied without filing gives what filing it out and in gave: the
// same filed values (reactors, dictionary, extended data, layer, linetype, colour, visibility),
// whatever the source holds and whatever the target had.
TEST_F(DbTest, CopyEntityPart_GivesWhatFilingTheCommonPartGives)
{
    ASSERT_EQ(filertest::addLayer(db.get(), L"梁"), Acad::eOk);
    // LIANG here and liang in the second drawing differ in case alone, which tests how a layer
    // name is matched across drawings.
    ASSERT_EQ(filertest::addLayer(db.get(), L"LIANG"), Acad::eOk);
    ASSERT_EQ(filertest::addLayer(db.get(), L"隐"), Acad::eOk);
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(db->getLayerTable(layers), Acad::eOk);
        AcDbSymbolTableRecord* hidden = nullptr;
        ASSERT_EQ(layers->getAt(L"隐", hidden, AcDb::kForWrite), Acad::eOk);
        AcDbLayerTableRecord::cast(hidden)->setIsHidden(true);
        hidden->close();
        layers->close();
    }
    acdbRegApp(L"APP");
    const AcDbObjectId reactor = addEntity(1.0);

    // Files an object out into a list of values, so two objects can be compared by everything they
    // file and not field by field.
    auto valuesOf = [](const AcDbObject* object) {
        tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
        object->dwgOutFields(&filer);
        return filer.takeValues();
    };
    auto withData = [&](DbTestEntity* e, int value) {
        resbuf* data = acutBuildList(1001, L"APP", 1070, value, 0);
        e->setXData(data);
        acutRelRb(data);
    };
    // A second drawing holds names this one lacks or spells otherwise.
    AcDbDatabase other(true, true);
    ASSERT_EQ(filertest::addLayer(&other, L"无"), Acad::eOk);
    ASSERT_EQ(filertest::addLayer(&other, L"liang"), Acad::eOk);
    struct SourceCase {
        const char* name;
        AcDbDatabase* in; // null: in no drawing
        std::function<void(DbTestEntity*)> set;
    };
    // Each source sets part of the common data, or comes from another drawing or none. The hidden
    // layer needs the extra arguments of setLayer, which permit choosing such a layer.
    const SourceCase sources[] = {
        {"defaults", db.get(), [](DbTestEntity*) {}},
        {"a layer, a colour and a linetype", db.get(),
         [](DbTestEntity* e) {
             e->setLayer(L"梁");
             e->setColorIndex(3);
             e->setLinetype(L"Continuous");
         }},
        {"by block, invisible", db.get(),
         [](DbTestEntity* e) {
             e->setColorIndex(0);
             e->setLinetype(L"ByBlock");
             e->setVisibility(AcDb::kInvisible);
         }},
        {"extended data, a dictionary and a reactor", db.get(),
         [&](DbTestEntity* e) {
             withData(e, 7);
             e->createExtensionDictionary();
             e->addPersistentReactor(reactor);
         }},
        {"a hidden layer", db.get(), [](DbTestEntity* e) { EXPECT_EQ(e->setLayer(L"隐", true, true), Acad::eOk); }},
        {"another drawing's layer this one lacks", &other, [](DbTestEntity* e) { EXPECT_EQ(e->setLayer(L"无"), Acad::eOk); }},
        {"another drawing's layer in other case", &other, [](DbTestEntity* e) { EXPECT_EQ(e->setLayer(L"liang"), Acad::eOk); }},
        {"in no drawing", nullptr, [](DbTestEntity* e) { e->setColorIndex(7); }},
    };
    struct TargetCase {
        const char* name;
        bool inDrawing;
        bool withReactor = false;
    };
    const TargetCase targets[] = {{"a new object, as a clone makes", false},
                                  {"an entity of the drawing with its own", true},
                                  {"an entity of the drawing with its own and a reactor", true, true}};
    // Builds a target. One outside the drawing is returned bare and leaves the id null. One inside
    // gets values of its own first, such as colour 5 and extended data 9, so anything the copy
    // fails to replace shows in the comparison. Each target with a reactor gets a different entity
    // for it, so a reactor kept by mistake would make the two results differ.
    auto makeTarget = [&](const TargetCase& tc, AcDbObjectId& id) -> DbTestEntity* {
        const bool inDrawing = tc.inDrawing;
        auto* e = new DbTestEntity;
        if (!inDrawing)
            return e;
        e->setLayer(L"LIANG");
        e->setColorIndex(5);
        e->setLinetype(L"Continuous");
        e->setVisibility(AcDb::kInvisible);
        withData(e, 9);
        if (tc.withReactor)
            e->addPersistentReactor(addEntity(2.0));
        // The entity is opened again through its id, since the copy needs it open for write.
        id = filertest::appendToModelSpace(db.get(), e);
        DbTestEntity* opened = nullptr;
        EXPECT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
        return opened;
    };
    // An entity of the drawing is owned by its database and is closed; one in no drawing is the
    // test's own to delete.
    auto release = [](DbTestEntity* e, bool inDrawing) {
        if (inDrawing)
            e->close();
        else
            delete e;
    };
    for (const SourceCase& sc : sources) {
        auto* built = new DbTestEntity;
        DbTestEntity* source = built;
        if (sc.in) {
            const AcDbObjectId id = filertest::appendToModelSpace(sc.in, built);
            ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForWrite), Acad::eOk);
        }
        // Set after the source has joined its drawing, so that layer and linetype names are looked
        // up there.
        sc.set(source);
        for (const TargetCase& tc : targets) {
            SCOPED_TRACE(std::string(sc.name) + " / " + tc.name);
            AcDbObjectId directId, filedId;
            // Two targets made alike: one takes the direct copy, the other goes through filing and
            // gives the expected result.
            DbTestEntity* direct = makeTarget(tc, directId);
            DbTestEntity* filed = makeTarget(tc, filedId);
            EXPECT_EQ(tessarel::cad::ObjectAccess::copyEntityPart(direct, source), Acad::eOk);
            // The lambdas name AcDbEntity explicitly, which bypasses the virtual call. Without
            // that the override of the derived class would run, and its own fields would be filed
            // along with the common part.
            EXPECT_EQ(tessarel::cad::ObjectAccess::copyFiledPart(
                          filed, source,
                          [](const AcDbObject* from, AcDbDwgFiler* filer) {
                              return static_cast<const AcDbEntity*>(from)->AcDbEntity::dwgOutFields(filer);
                          },
                          [](AcDbObject* to, AcDbDwgFiler* filer) {
                              return static_cast<AcDbEntity*>(to)->AcDbEntity::dwgInFields(filer);
                          }),
                      Acad::eOk);
            EXPECT_EQ(valuesOf(direct), valuesOf(filed));
            // Read through the accessors as well, so that the state an entity reports is compared
            // besides the values it files.
            EXPECT_STREQ(direct->layer(), filed->layer());
            EXPECT_EQ(direct->visibility(), filed->visibility());
            release(direct, tc.inDrawing);
            release(filed, tc.inDrawing);
        }
        if (sc.in)
            source->close();
        else
            delete source;
    }
    // Both are entities, but of different classes, and copying the common part between them is
    // refused.
    AcDbPolyline polyline;
    DbTestEntity entity;
    EXPECT_EQ(tessarel::cad::ObjectAccess::copyEntityPart(&entity, &polyline), Acad::eNotThatKindOfClass);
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
    // Colour 3 marks the layer, so the record found later in the output can be told from one made
    // with default values.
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
    // The id is taken while the entity is open; the dictionary is then opened on its own through
    // it.
    AcDbObjectId extId = entity->extensionDictionary();
    entity->close();
    AcDbDictionary* ext = nullptr;
    ASSERT_EQ(acdbOpenObject(ext, extId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord;
    AcDbObjectId recordId;
    // The dictionary takes ownership of the new record and gives it an id, but leaves it open, so
    // it is closed separately.
    ext->setAt(L"R", record, recordId);
    record->close();
    ext->close();

    AcDbDatabase output;
    AcDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(db->wblock(&output, ids, AcGePoint3d::kOrigin, AcDb::kDrcIgnore), Acad::eOk);

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, output.currentSpaceId(), AcDb::kForRead), Acad::eOk);
    // Exactly one entity: the one with value 9 was not in the list and stayed behind.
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
    // Here the extension dictionary is copied along, whereas clone() leaves it behind. Its id
    // belongs to the output drawing and not to the source.
    ASSERT_EQ(copyExt.database(), &output);
    AcDbDictionary* copiedExt = nullptr;
    ASSERT_EQ(acdbOpenObject(copiedExt, copyExt, AcDb::kForRead), Acad::eOk);
    // Ownership was redirected within the output: the copied dictionary belongs to the copied
    // entity, and the record in it lies in the same drawing.
    EXPECT_EQ(copiedExt->ownerId(), copyId);
    AcDbObjectId copiedRecord;
    EXPECT_EQ(copiedExt->getAt(L"R", copiedRecord), Acad::eOk);
    EXPECT_EQ(copiedRecord.database(), &output);
    copiedExt->close();

    AcDbLayerTableRecord* outLayer = nullptr;
    AcDbLayerTable* outLayers = nullptr;
    ASSERT_EQ(output.getLayerTable(outLayers), Acad::eOk);
    // The list held just the entity, so the layer came along because the entity uses it, with its
    // colour.
    ASSERT_EQ(outLayers->getAt(L"ZZ", outLayer, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(outLayer->color().colorIndex(), 3);
    outLayer->close();
    outLayers->close();
    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(output.getRegAppTable(apps), Acad::eOk);
    // The application name has to be registered in the output too, since the copied extended data
    // refers to it.
    EXPECT_TRUE(apps->has(L"APP"));
    apps->close();

    // This id belongs to the output drawing while the call is made on the source, so wblock
    // refuses the list.
    AcDbObjectIdArray foreign;
    foreign.append(output.layerZero());
    EXPECT_EQ(db->wblock(&output, foreign, AcGePoint3d::kOrigin, AcDb::kDrcIgnore), Acad::eWrongDatabase);
}

} // namespace
