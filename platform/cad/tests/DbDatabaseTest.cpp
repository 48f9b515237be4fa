// What a new database holds, model space in drawing order, the layer table, and the common
// properties of entities.
#include "DbTestFixture.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcDbLinetypeTable.h"
#include "cad/AcDbRegAppTable.h"
#include "cad/AcGeMatrix3d.h"

#include <cwctype>
#include <map>
#include <string>

namespace {

// The tables are opened, asked and closed one after another. The ids the database hands out itself
// for the current space, the group dictionary and the continuous linetype are checked against what
// the block table, the named objects dictionary and layer 0 hold.
TEST_F(DbTest, NewDatabase_HoldsTheStandardTablesAndDictionaries)
{
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers), Acad::eOk);
    EXPECT_TRUE(layers->has(L"0"));
    layers->close();

    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(db->getLinetypeTable(linetypes), Acad::eOk);
    // The last two names are one linetype in two cases, so the loop also checks that the lookup
    // ignores case.
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"CONTINUOUS"})
        EXPECT_TRUE(linetypes->has(name)) << name;
    linetypes->close();

    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db->getRegAppTable(apps), Acad::eOk);
    EXPECT_TRUE(apps->has(L"ACAD"));
    apps->close();

    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks), Acad::eOk);
    AcDbObjectId modelSpace;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, modelSpace), Acad::eOk);
    EXPECT_EQ(modelSpace, db->currentSpaceId());
    EXPECT_TRUE(blocks->has(ACDB_PAPER_SPACE));
    blocks->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod), Acad::eOk);
    AcDbObjectId groups;
    ASSERT_EQ(nod->getAt(L"ACAD_GROUP", groups), Acad::eOk);
    EXPECT_EQ(groups, db->groupDictionaryId());
    // The class is asked of the id, so the group dictionary need not be opened for it.
    EXPECT_EQ(groups.objectClass(), AcDbDictionary::desc());
    nod->close();

    AcDbLayerTableRecord* zero = nullptr;
    ASSERT_EQ(acdbOpenObject(zero, db->layerZero(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(zero->color().colorIndex(), 7);
    EXPECT_EQ(zero->linetypeObjectId(), db->continuousLinetype());
    // One flag set among the three is enough to fail this.
    EXPECT_FALSE(zero->isOff() || zero->isFrozen() || zero->isLocked());
    zero->close();
}

TEST_F(DbTest, ModelSpace_IteratesInDrawingOrderSkippingErased)
{
    // The erased entity is the middle one, so skipping it must join a to c, and a walk that shows
    // erased entities must give it back in its old place.
    AcDbObjectId a = addEntity(1), b = addEntity(2), c = addEntity(3);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, b, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead), Acad::eOk);
    // The same flag goes to the iterator's creation and to its steps, since the first position and
    // each later one both have to decide whether an erased entity counts. The caller deletes the
    // iterator.
    auto walk = [space](bool skipDeleted) {
        AcDbBlockTableRecordIterator* it = nullptr;
        EXPECT_EQ(space->newIterator(it, true, skipDeleted), Acad::eOk);
        std::vector<AcDbObjectId> seen;
        for (; !it->done(); it->step(true, skipDeleted)) {
            AcDbObjectId id;
            it->getEntityId(id);
            seen.push_back(id);
        }
        delete it;
        return seen;
    };
    EXPECT_EQ(walk(true), (std::vector<AcDbObjectId>{a, c}));
    EXPECT_EQ(walk(false), (std::vector<AcDbObjectId>{a, b, c}));

    AcDbBlockTableRecordIterator* it = nullptr;
    // The false asks for a start at the end of the space. The entity there, c, is live, so the
    // answer does not depend on how erased ones are treated.
    space->newIterator(it, false);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, AcDb::kForRead), Acad::eOk); // from the end
    EXPECT_EQ(entity->objectId(), c);
    entity->close();
    delete it;
    space->close();
}

TEST_F(DbTest, LayerTable_AddsAndFindsLayersIgnoringCase)
{
    AcDbLayerTable* layers = nullptr;
    // Adding a record changes the table, so it is opened for write here and reopened for read
    // further down to look at what was kept.
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(L"钢筋");
    AcCmColor red;
    red.setColorIndex(1);
    record->setColor(red);
    record->setIsLocked(true);
    AcDbObjectId id;
    // An added record belongs to the database and stays open, so it is closed and not deleted. The
    // refused records below stay the test's own and are deleted.
    ASSERT_EQ(layers->add(id, record), Acad::eOk);
    record->close();

    auto* duplicate = new AcDbLayerTableRecord;
    duplicate->setName(L"0");
    EXPECT_EQ(layers->add(duplicate), Acad::eDuplicateRecordName);
    delete duplicate;
    auto* unnamed = new AcDbLayerTableRecord;
    // No name was set on this record, and the refusal differs from the one for a name already
    // taken.
    EXPECT_EQ(layers->add(unnamed), Acad::eInvalidSymbolTableName);
    delete unnamed;
    layers->close();

    ASSERT_EQ(db->getLayerTable(layers), Acad::eOk);
    AcDbLayerTableRecord* found = nullptr;
    ASSERT_EQ(layers->getAt(L"钢筋", found, AcDb::kForRead), Acad::eOk);
    // The id given out by add() must be the one the record found by name reports, after both
    // record and table were closed in between.
    EXPECT_EQ(found->objectId(), id);
    EXPECT_EQ(found->color().colorIndex(), 1);
    EXPECT_TRUE(found->isLocked());
    EXPECT_EQ(found->linetypeObjectId(), db->continuousLinetype()); // given when added
    found->close();
    AcDbObjectId zero;
    EXPECT_EQ(layers->getAt(L"0", zero), Acad::eOk);
    EXPECT_EQ(layers->getAt(L"missing", zero), Acad::eKeyNotFound);
    layers->close();
}

// Record names are found whatever their case: the answer is the record whose name equals the
// one asked for letter by letter after case mapping.
TEST_F(DbTest, SymbolTable_GetAtMatchesNamesRegardlessOfCase)
{
    // The stored names differ by more than case, and "Beam" is the beginning of "beams", so a
    // lookup that compares just a prefix would be caught.
    const wchar_t* stored[] = {L"Beam", L"beams", L"钢筋A", L"A-1"};
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    // Keyed by the exact stored spelling; ids[name] makes a null id that add() then fills.
    std::map<std::wstring, AcDbObjectId> ids;
    for (const wchar_t* name : stored) {
        auto* record = new AcDbLayerTableRecord;
        record->setName(name);
        ASSERT_EQ(layers->add(ids[name], record), Acad::eOk);
        record->close();
    }
    // Works out the answer apart from the table, by stepping through both strings while their
    // upper-cased characters agree. They match when both end together: "Bea" against "Beam" stops
    // after three characters with "m" left over, so it does not match.
    auto byMapping = [&stored](const wchar_t* name) {
        for (const wchar_t* s : stored) {
            const wchar_t *a = s, *b = name;
            while (*a && *b && std::towupper(static_cast<wint_t>(*a)) == std::towupper(static_cast<wint_t>(*b)))
                ++a, ++b;
            if (!*a && !*b)
                return std::wstring(s);
        }
        return std::wstring();
    };
    for (const wchar_t* name : {L"Beam", L"BEAM", L"beam", L"bEAm", L"Beams", L"BEAMS", L"Bea", L"钢筋a", L"钢筋A", L"钢筋",
                                L"a-1", L"A-1", L"A_1", L"", L"Model"}) {
        AcDbObjectId found;
        const Acad::ErrorStatus es = layers->getAt(name, found);
        const std::wstring expected = byMapping(name);
        if (expected.empty()) {
            EXPECT_EQ(es, Acad::eKeyNotFound) << name;
        } else {
            EXPECT_EQ(es, Acad::eOk) << name;
            // Comparing ids and not just the status shows that "BEAMS" leads to "beams" and not to
            // "Beam".
            EXPECT_EQ(found, ids[expected]) << name;
        }
    }
    layers->close();
}

TEST_F(DbTest, Entity_CommonPropertiesDefaultsAndErrors)
{
    AcDbObjectId id = addEntity();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_STREQ(entity->layer(), L"0");
    EXPECT_EQ(entity->layerId(), db->layerZero());
    EXPECT_EQ(entity->colorIndex(), 256); // by layer
    EXPECT_STREQ(entity->linetype(), L"ByLayer");
    EXPECT_EQ(entity->visibility(), AcDb::kVisible);
    EXPECT_EQ(entity->blockId(), db->currentSpaceId());

    // A refused layer must leave the entity on the one it had, which the next line checks.
    EXPECT_EQ(entity->setLayer(L"missing", true, false), Acad::eKeyNotFound);
    EXPECT_STREQ(entity->layer(), L"0");
    // The values include both ends of the accepted range, 0 and 256; 257 just past it is refused
    // below.
    for (Adesk::UInt16 color : {0, 1, 3, 200, 231, 256}) {
        EXPECT_EQ(entity->setColorIndex(color, true), Acad::eOk);
        EXPECT_EQ(entity->colorIndex(), color);
    }
    EXPECT_EQ(entity->setColorIndex(257), Acad::eInvalidInput);
    // The linetype is given in lower case and read back in the spelling of its record.
    EXPECT_EQ(entity->setLinetype(L"continuous"), Acad::eOk);
    EXPECT_STREQ(entity->linetype(), L"Continuous");
    EXPECT_EQ(entity->setLinetype(L"ACAD_ISO03W100"), Acad::eKeyNotFound);
    entity->close();
}

TEST_F(DbTest, Entity_BaseGeometryAnswers)
{
    // This entity is a local that is not added to a database, so the answers below need neither a
    // database nor an open object.
    DbTestEntity entity;
    AcDbExtents extents;
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    EXPECT_EQ(entity.getGeomExtents(extents), Acad::eInvalidExtents);
    EXPECT_EQ(entity.transformBy(AcGeMatrix3d()), Acad::eNotApplicable);
    EXPECT_EQ(entity.intersectWith(&entity, AcDb::kExtendArg, points), Acad::eNotImplementedYet);
    // The same array serves the intersection and the grip points, so it has to be empty after each
    // of them.
    EXPECT_TRUE(points.isEmpty());
    EXPECT_EQ(entity.getGripPoints(points, modes, ids), Acad::eOk);
    EXPECT_TRUE(points.isEmpty());
    EXPECT_TRUE(entity.worldDraw(nullptr));
    // The numbers behind these names are pinned, so reordering the enumeration would fail here.
    EXPECT_EQ(static_cast<int>(AcDb::kOnBothOperands), 0);
    EXPECT_EQ(static_cast<int>(AcDb::kExtendArg), 2);
}

TEST(DbExtentsTest, GrowsByPointsAndBoxes)
{
    AcDbExtents box;
    EXPECT_TRUE(box.isEmpty());
    box.addPoint(AcGePoint3d(1, 2, 0));
    box.addPoint(AcGePoint3d(-1, 5, 3));
    // The corners are taken coordinate by coordinate and need not be a point that was added: from
    // (1, 2, 0) and (-1, 5, 3) the least are -1, 2 and 0, the greatest 1, 5 and 3.
    EXPECT_EQ(box.minPoint(), AcGePoint3d(-1, 2, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(1, 5, 3));
    AcDbExtents other(AcGePoint3d(10, 10, 10), AcGePoint3d(11, 11, 11));
    box.addExt(other);
    box.addExt(AcDbExtents()); // an empty box adds nothing
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(11, 11, 11));
    // A minimum above the maximum is refused as a box.
    EXPECT_EQ(box.set(AcGePoint3d(1, 1, 1), AcGePoint3d(0, 0, 0)), Acad::eInvalidExtents);
}

} // namespace
