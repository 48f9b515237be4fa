// Undo gives every object the drawing holds back as it filed at its first write open in the group,
// to the byte: each member, rebar and record class of the library and the platform's objects the
// module keeps beside them, changed once, changed again, and changed across an erase and an
// un-erase.
#include <functional>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "SampleEntities.h"
#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsRb.h"
#include "cad/FiledValuePacking.h"

using namespace enttest;

namespace {

struct ObjectCase {
    std::string name;
    // Makes the object in the drawing, closed; answers it.
    std::function<AcDbObjectId(AcDbDatabase*)> make;
    // Changes what the object files, opened for write.
    std::function<void(AcDbObject*)> change;
};

// What the object files, packed: equal bytes are equal contents, ids as their handles.
std::string filedBytes(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    if (!object)
        return {};
    tessarel::cad::ValueListFiler filer(AcDb::kCopyFiler);
    EXPECT_EQ(object->dwgOutFields(&filer), Acad::eOk);
    object->close();
    return tessarel::cad::packFiledValues(filer.values());
}

bool isErased(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    const bool erased = object && object->isErased();
    if (object)
        object->close();
    return erased;
}

// Opens the object for write (erased or not), runs step on it and closes it.
void withWrite(AcDbObjectId id, const std::function<void(AcDbObject*)>& step)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite, true), Acad::eOk);
    step(object);
    object->close();
}

std::vector<ObjectCase> everyClass()
{
    std::vector<ObjectCase> cases;
    for (const ClassCase& c : allEntityClasses()) {
        // Each field set, then overwritten with the class's defaults.
        cases.push_back({c.name,
                         [desc = c.desc](AcDbDatabase* db) {
                             auto* entity = CKvAcEntity::cast(desc()->create());
                             populate(entity);
                             return filertest::appendToModelSpace(db, entity);
                         },
                         [desc = c.desc](AcDbObject* object) {
                             std::unique_ptr<AcRxObject> fresh(desc()->create());
                             ASSERT_EQ(object->copyFrom(fresh.get()), Acad::eOk);
                         }});
    }
    cases.push_back({"polyline",
                     [](AcDbDatabase* db) { return filertest::appendToModelSpace(db, rectangle(0, 0, 600, 300).release()); },
                     [](AcDbObject* object) {
                         auto* poly = AcDbPolyline::cast(object);
                         poly->addVertexAt(poly->numVerts(), AcGePoint2d(900, 150), 0.5);
                         poly->setColorIndex(3);
                     }});
    cases.push_back({"record",
                     [](AcDbDatabase* db) {
                         return filertest::addRecord(db, L"记录", acutBuildList(1, L"梁KL1", 40, 2.5, 70, 3, 0));
                     },
                     [](AcDbObject* object) {
                         filertest::setRecordChain(AcDbXrecord::cast(object), acutBuildList(1, L"changed", 0));
                     }});
    cases.push_back({"dictionary",
                     [](AcDbDatabase* db) {
                         auto* dictionary = new AcDbDictionary;
                         const AcDbObjectId id = filertest::addNamedObject(db, L"字典", dictionary);
                         AcDbObjectId entry;
                         auto* record = new AcDbXrecord;
                         EXPECT_EQ(dictionary->setAt(L"A", record, entry), Acad::eOk);
                         record->close();
                         dictionary->close();
                         return id;
                     },
                     [](AcDbObject* object) {
                         auto* record = new AcDbXrecord;
                         AcDbObjectId entry;
                         ASSERT_EQ(AcDbDictionary::cast(object)->setAt(L"B", record, entry), Acad::eOk);
                         record->close();
                     }});
    cases.push_back({"group",
                     [](AcDbDatabase* db) {
                         AcDbObjectIdArray members;
                         members.append(filertest::appendToModelSpace(db, rectangle(0, 0, 10, 10).release()));
                         return filertest::addGroup(db, L"梁组", members);
                     },
                     [](AcDbObject* object) {
                         AcDbObjectIdArray more;
                         more.append(filertest::appendToModelSpace(object->database(), rectangle(20, 0, 30, 10).release()));
                         AcDbGroup::cast(object)->append(more);
                     }});
    return cases;
}

TEST_F(EntityTest, Undo_GivesEveryClassBackAsFiledAtTheFirstWriteOpen)
{
    for (const ObjectCase& c : everyClass()) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = c.make(db.get());
        ASSERT_FALSE(id.isNull());
        const std::string before = filedBytes(id);

        // Changed twice in one group: the first write open's contents come back.
        db->startUndoGroup();
        withWrite(id, c.change);
        withWrite(id, c.change);
        db->endUndoGroup();
        EXPECT_NE(filedBytes(id), before) << "the change changed nothing";
        ASSERT_EQ(db->undo(), Acad::eOk);
        EXPECT_EQ(filedBytes(id), before);

        // Changed again, then erased in the same group.
        db->startUndoGroup();
        withWrite(id, c.change);
        withWrite(id, [](AcDbObject* object) { ASSERT_EQ(object->erase(), Acad::eOk); });
        db->endUndoGroup();
        ASSERT_EQ(db->undo(), Acad::eOk);
        EXPECT_FALSE(isErased(id));
        EXPECT_EQ(filedBytes(id), before);

        // Erased outside any group, then un-erased and changed in one: undone, erased again as it was.
        withWrite(id, [](AcDbObject* object) { ASSERT_EQ(object->erase(), Acad::eOk); });
        db->startUndoGroup();
        withWrite(id, [](AcDbObject* object) { ASSERT_EQ(object->erase(false), Acad::eOk); });
        withWrite(id, c.change);
        db->endUndoGroup();
        EXPECT_FALSE(isErased(id));
        ASSERT_EQ(db->undo(), Acad::eOk);
        EXPECT_TRUE(isErased(id));
        EXPECT_EQ(filedBytes(id), before);
        EXPECT_EQ(db->undo(), Acad::eNoUndoMark);
    }
}

} // namespace
