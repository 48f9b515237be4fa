// Groups in the group dictionary: membership, order, erased members, and the persistent-reactor
// link from each member to its group.
#include "ArrayOf.h"
#include "DbTestFixture.h"

#include <string>
#include <vector>

#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbObjectAccess.h"

namespace {

// Tests that change a group's membership and then look at the result from both ends: the group's
// own list and the reactor lists of its members. newGroup hands the group back open for write, so
// its caller closes it before opening the same group again by id. One test keeps its group on the
// stack with no database, and the last puts a subclass in the dictionary to count the
// notifications that reach it.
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
    // Positions count from 0: the list is a, c here, and b put in at 1 gives a, b, c.
    ASSERT_EQ(group->insertAt(1, b), Acad::eOk);
    // Both refusals leave the list as it was, which the count of 3 below confirms.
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
    // Leaving takes the link off the member too, not just the member off the group's list.
    EXPECT_FALSE(entity->hasPersistentReactor(groupId));
    entity->close();
}

// Joining or leaving a group changes only the group's place in the member's reactor list, as the
// list copied, the group appended when missing (joining) or its first place dropped (leaving).
TEST_F(DbGroupTest, MemberReactorLists_ChangeAsTheCopiedListRuleChangesThem)
{
    // x and y never join the group; they only stand as other ids in the reactor lists.
    AcDbObjectId x = addEntity(), y = addEntity();
    AcDbObjectId groupId;
    AcDbGroup* group = newGroup(L"G", groupId);
    group->close();
    const AcDbObjectId g = groupId;
    // Takes the list by value, so the entries of befores stay intact for later steps. Joining
    // leaves x, g, y as it is; leaving turns g, x, g into x, g.
    auto oldRule = [&](AcDbObjectIdArray reactors, bool join) {
        if (join && !reactors.contains(g))
            reactors.append(g);
        else if (!join)
            reactors.remove(g);
        return reactors;
    };
    auto reactorsOf = [](AcDbObjectId id) {
        AcDbObject* object = nullptr;
        EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
        AcDbObjectIdArray reactors = object->persistentReactorIds();
        object->close();
        return reactors;
    };
    // ASSERT_EQ returns from the enclosing function, so it needs one without a result, as this
    // lambda is; reactorsOf returns a list and has to use EXPECT_EQ.
    auto setReactors = [](AcDbObjectId id, const AcDbObjectIdArray& reactors) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
        tessarel::cad::ObjectAccess::setPersistentReactors(object, reactors);
        object->close();
    };
    // The group absent, alone, last, first, in the middle and twice.
    const std::vector<AcDbObjectIdArray> befores = {
        idArray({}),     idArray({g}),       idArray({x}),       idArray({x, g}),
        idArray({g, x}), idArray({x, g, y}), idArray({g, x, g}), idArray({x, y}),
    };
    enum class Step { Append, Prepend, Remove, Clear };
    for (Step step : {Step::Append, Step::Prepend, Step::Remove, Step::Clear}) {
        for (std::size_t b = 0; b < befores.size(); ++b) {
            SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) + ", list " + std::to_string(b));
            // A new member each round, since append refuses one already in the group. The members
            // of the 16 joining rounds stay, so the first Clear empties a group of 17.
            const AcDbObjectId member = addEntity();
            const bool join = step == Step::Append || step == Step::Prepend;
            ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForWrite), Acad::eOk);
            if (!join) {
                ASSERT_EQ(group->append(member), Acad::eOk);
            }
            group->close();
            // Set after the append above, which changes the reactor list itself. A leaving step
            // can thus start from a list that lacks the group, and still has to return eOk.
            setReactors(member, befores[b]);
            ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForWrite), Acad::eOk);
            switch (step) {
            case Step::Append: EXPECT_EQ(group->append(member), Acad::eOk); break;
            case Step::Prepend: EXPECT_EQ(group->prepend(member), Acad::eOk); break;
            case Step::Remove: EXPECT_EQ(group->remove(member), Acad::eOk); break;
            case Step::Clear: EXPECT_EQ(group->clear(), Acad::eOk); break;
            }
            EXPECT_EQ(group->has(member), join);
            group->close();
            EXPECT_TRUE(reactorsOf(member) == oldRule(befores[b], join));
        }
    }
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

    // The last argument lets the open reach an erased object. Once unerased, the member counts
    // again without a new append, so the group kept its place meanwhile.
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
    // Membership needs a group that is in a database; the refused entity is not counted.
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
    // Opening for write and closing is enough to notify the group, even with nothing changed. The
    // total of 1 also shows that the append before it added no call.
    ASSERT_EQ(acdbOpenAcDbObject(obj, a, AcDb::kForWrite), Acad::eOk);
    obj->close();
    // The pointer is still good after close, as the object belongs to the database since setAt.
    EXPECT_EQ(group->modifiedCalls, 1);
}

} // namespace
