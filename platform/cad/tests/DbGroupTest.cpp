// Groups in the group dictionary: membership, order, erased members, and the persistent-reactor
// link from each member to its group.
#include "DbTestFixture.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"

namespace {

class DbGroupTest : public DbTest {
protected:
    // A new group set into the group dictionary under name, left open for write.
    AcDbGroup* newGroup(const wchar_t* name, AcDbObjectId& id)
    {
        AcDbDictionary* groups = nullptr;
        EXPECT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        auto* group = new AcDbGroup(L"梁组");
        EXPECT_EQ(groups->setAt(name, group, id), Acad::eOk);
        groups->close();
        return group;
    }
};

TEST_F(DbGroupTest, Members_KeepOrderAndGetTheGroupAsPersistentReactor)
{
    AcDbObjectId a = addEntity(), b = addEntity(), c = addEntity();
    AcDbObjectId groupId;
    AcDbGroup* group = newGroup(L"KL1", groupId);
    EXPECT_STREQ(group->name(), L"KL1");
    EXPECT_STREQ(group->description(), L"梁组");
    ASSERT_EQ(group->append(a), Acad::eOk);
    ASSERT_EQ(group->append(c), Acad::eOk);
    ASSERT_EQ(group->insertAt(1, b), Acad::eOk);
    EXPECT_EQ(group->append(a), Acad::eDuplicateKey);
    EXPECT_EQ(group->append(db->layerZero()), Acad::eNotAnEntity);
    AcDbObjectIdArray ids;
    EXPECT_EQ(group->allEntityIds(ids), 3);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);
    EXPECT_EQ(ids[2], c);
    EXPECT_TRUE(group->has(b));
    group->close();

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, b, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(entity->hasPersistentReactor(groupId));
    entity->close();

    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(group->remove(b), Acad::eOk);
    EXPECT_EQ(group->remove(b), Acad::eKeyNotFound);
    EXPECT_EQ(group->numEntities(), 2);
    group->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, b, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(entity->hasPersistentReactor(groupId));
    entity->close();
}

TEST_F(DbGroupTest, ErasedMembers_AreLeftOutUntilUnerased)
{
    AcDbObjectId a = addEntity(), b = addEntity();
    AcDbObjectId groupId;
    AcDbGroup* group = newGroup(L"G", groupId);
    group->append(a);
    group->append(b);
    group->close();

    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray ids;
    EXPECT_EQ(group->allEntityIds(ids), 1);
    EXPECT_EQ(ids[0], b);
    EXPECT_FALSE(group->has(a));
    group->close();

    ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForWrite, true), Acad::eOk);
    obj->erase(false);
    obj->close();
    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(group->numEntities(), 2);
    group->close();
}

TEST_F(DbGroupTest, GroupOutsideADatabase_TakesNoMembers)
{
    AcDbObjectId a = addEntity();
    AcDbGroup group;
    EXPECT_EQ(group.append(a), Acad::eNotInDatabase);
    EXPECT_TRUE(group.isSelectable());
    EXPECT_EQ(group.numEntities(), 0);
}

TEST_F(DbGroupTest, ModifiedMember_TellsItsGroup)
{
    struct WatchingGroup : AcDbGroup {
        int modifiedCalls = 0;
        void modified(const AcDbObject*) override { ++modifiedCalls; }
    };
    AcDbObjectId a = addEntity();
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* group = new WatchingGroup;
    AcDbObjectId groupId;
    ASSERT_EQ(groups->setAt(L"W", group, groupId), Acad::eOk);
    groups->close();
    group->append(a);
    group->close();
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForWrite), Acad::eOk);
    obj->close();
    EXPECT_EQ(group->modifiedCalls, 1);
}

} // namespace
