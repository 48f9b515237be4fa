// Groups by id: making, finding an entity's groups, taking members out, dissolving.
#include "suite/arxbase/GroupFun.h"

#include "cad/AcDbDictionary.h"
#include "cad/AcDbGroup.h"
#include "mfc/CString.h"
#include "DrawingFixture.h"

#include <utility>
#include <vector>

// Starts each test with one named group of three lines: two beams end to end and a support running
// under both from 0 to 2000. The tests rely on the joining order beam1, beam2, support.
class Groups : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        beam1 = line();
        beam2 = line(1000, 0, 2000, 0);
        support = line(0, 0, 2000, 0);
        AcDbObjectIdArray members;
        members.append(beam1);
        members.append(beam2);
        members.append(support);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // group.
        ASSERT_EQ(GroupFun::createGroup(members, L"VEXA_LIANG_1", group), Acad::eOk);
    }
    AcDbObjectId beam1, beam2, support, group;
};

TEST_F(Groups, CreatedGroup_IsFoundFromEveryMemberWithItsName)
{
    EXPECT_TRUE(GroupFun::IsGroupId(group));
    EXPECT_FALSE(GroupFun::IsGroupId(beam1));
    AcDbObjectIdArray members;
    EXPECT_EQ(GroupFun::GetObjsInGroup(group, members), 3);
    // Members are listed in the order they joined, so the third is the support.
    EXPECT_EQ(members[2], support);
    AcDbObjectId found;
    // This overload answers 1 or 0, not a count, and fills in one group together with all its
    // members.
    EXPECT_EQ(GroupFun::GetGroup(support, found, members), 1);
    EXPECT_EQ(found, group);
    EXPECT_EQ(members.length(), 3);
    CString name;
    EXPECT_EQ(GroupFun::GetGroupName(group, name), 1);
    EXPECT_EQ(name, CString(L"VEXA_LIANG_1"));
}

TEST_F(Groups, EntityInNoGroup_AnswersNone)
{
    AcDbObjectId loose = line(0, 5000, 10, 5000);
    AcDbObjectIdArray groups, members;
    // The output starts with a stale id on purpose: the look-up must empty it, not just add
    // nothing.
    groups.append(group);
    EXPECT_EQ(GroupFun::GetGroup(loose, groups), 0);
    EXPECT_TRUE(groups.isEmpty());
    // Seeded for the same reason; a miss has to reset the id to null.
    AcDbObjectId found = group;
    EXPECT_EQ(GroupFun::GetGroup(loose, found, members), 0);
    EXPECT_TRUE(found.isNull());
}

TEST_F(Groups, EntityInTwoGroups_ListsBoth)
{
    AcDbObjectIdArray members, groups;
    members.append(beam1);
    AcDbObjectId second;
    // An empty name asks for an anonymous group, which receives a generated name: *A1 for the
    // first in this drawing.
    ASSERT_EQ(GroupFun::createGroup(members, L"", second), Acad::eOk);
    EXPECT_EQ(GroupFun::GetGroup(beam1, groups), 2);
    // Groups come back in the order the entity joined them.
    EXPECT_EQ(groups[0], group);
    EXPECT_EQ(groups[1], second);
    CString name;
    GroupFun::GetGroupName(second, name);
    EXPECT_EQ(name, CString(L"*A1"));
}

TEST_F(Groups, TakenName_IsRefused)
{
    AcDbObjectIdArray members;
    members.append(beam1);
    AcDbObjectId other;
    // Group names are compared without regard to case, so the lower-case form collides with
    // VEXA_LIANG_1, and the output id stays null.
    EXPECT_EQ(GroupFun::createGroup(members, L"vexa_liang_1", other), Acad::eDuplicateKey);
    EXPECT_TRUE(other.isNull());
    // An empty member list is refused even though the name X is free.
    EXPECT_EQ(GroupFun::createGroup(AcDbObjectIdArray(), L"X", other), Acad::eInvalidInput);
}

TEST_F(Groups, RemoveEntGroup_TakesOneMemberOutAndNullGroupChangesNothing)
{
    EXPECT_EQ(GroupFun::RemoveEntGroup(support, group), Acad::eOk);
    AcDbObjectIdArray members, groups;
    EXPECT_EQ(GroupFun::GetObjsInGroup(group, members), 2);
    EXPECT_EQ(GroupFun::GetGroup(support, groups), 0);
    // The null group id is reported as an error, and the count of 2 below shows that beam1 stayed
    // a member.
    EXPECT_EQ(GroupFun::RemoveEntGroup(beam1, AcDbObjectId()), Acad::eNullObjectId);
    EXPECT_EQ(GroupFun::GetObjsInGroup(group, members), 2);
}

TEST_F(Groups, RemoveGroupFlag0_KeepsMembersUngrouped)
{
    ASSERT_EQ(GroupFun::RemoveGroup(group, 0), Acad::eOk);
    EXPECT_FALSE(GroupFun::IsGroupId(group));
    AcDbObjectIdArray groups;
    // Flag 0 removes the group alone: the three lines remain valid and no longer lead to any
    // group.
    for (AcDbObjectId id : {beam1, beam2, support}) {
        EXPECT_TRUE(id.isValid());
        EXPECT_EQ(GroupFun::GetGroup(id, groups), 0);
    }
}

TEST_F(Groups, RemoveGroupFlag1_ErasesMembersToo)
{
    ASSERT_EQ(GroupFun::RemoveGroup(group, 1), Acad::eOk);
    EXPECT_FALSE(GroupFun::IsGroupId(group));
    // With flag 1 the lines are erased along with the group that held them.
    for (AcDbObjectId id : {beam1, beam2, support})
        EXPECT_TRUE(id.isErased());
}

TEST_F(Groups, ErasedMember_IsNotListed)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam2, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
    AcDbObjectIdArray members;
    // Nobody took beam2 out of the group; erasing the line is enough to bring the listing from 3
    // down to 2.
    EXPECT_EQ(GroupFun::GetObjsInGroup(group, members), 2);
    EXPECT_FALSE(members.contains(beam2));
}

TEST_F(Groups, GroupObjects_AddsOnlyNewIds)
{
    AcDbObjectId piece = line(2000, 0, 3000, 0);
    AcDbObjectIdArray add;
    add.append(beam1);
    add.append(piece);
    EXPECT_EQ(GroupFun::GroupObjects(group, add), Acad::eOk);
    AcDbObjectIdArray members;
    // beam1 is already a member and is not added twice, so 3 + 1 gives 4. The new piece joins at
    // the end.
    EXPECT_EQ(GroupFun::GetObjsInGroup(group, members), 4);
    EXPECT_EQ(members.last(), piece);
}

TEST_F(Groups, SortObjects_SplitsLooseIdsFromDistinctGroups)
{
    AcDbObjectId loose = line(0, 5000, 10, 5000);
    AcDbObjectIdArray ids, looseIds, groups;
    ids.append(beam1);
    ids.append(loose);
    ids.append(support);
    GroupFun::SortObjects(ids, looseIds, groups);
    ASSERT_EQ(looseIds.length(), 1);
    EXPECT_EQ(looseIds[0], loose);
    // beam1 and support lead to the same group, which is listed once; three ids therefore split
    // into one loose id and one group.
    ASSERT_EQ(groups.length(), 1);
    EXPECT_EQ(groups[0], group);
}

TEST_F(Groups, Membership_SurvivesSaveAndReopen)
{
    AcDbDatabase* other = saveAndReopen();
    AcDbObjectIdArray members;
    AcDbObjectId found;
    // Ids of the first database mean nothing in the second, so both the question and the expected
    // group are translated by handle.
    EXPECT_EQ(GroupFun::GetGroup(sameIn(other, support), found, members), 1);
    EXPECT_EQ(found, sameIn(other, group));
    EXPECT_EQ(members.length(), 3);
}

TEST_F(Groups, MemberOpenForWriteByTheCaller_StillFindsItsGroup)
{
    AcDbObject* open = nullptr;
    // While the caller holds the line for write, opening it for read fails with eWasOpenForWrite.
    // The look-up has to find the group without that open.
    ASSERT_EQ(acdbOpenAcDbObject(open, support, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray groups;
    EXPECT_EQ(GroupFun::GetGroup(support, groups), 1);
    open->close();
}

TEST_F(Groups, FindGroup_TakesTheFirstGroupWhoseMembersPassInTheOrderJoined)
{
    AcDbObjectIdArray pair;
    pair.append(beam1);
    pair.append(beam2);
    AcDbObjectId second;
    // beam1 is now in two groups of different size, first group with 3 members and then second
    // with 2, so the size alone tells the test which one it was handed.
    ASSERT_EQ(GroupFun::createGroup(pair, L"", second), Acad::eOk);
    const AcDbObjectId loose = line(0, 5000, 10, 5000);
    struct Case {
        const char* name;
        AcDbObjectId entity;
        int size; // the members a passing group has
        AcDbObjectId group;
        int asked; // groups handed to the test
    };
    // Tracing the second case: asked for size 2, the test refuses group with its 3 members and
    // accepts second, so it runs twice. In the first case it accepts at once and second is not
    // offered.
    const Case cases[] = {
        {"the first joined passes", beam1, 3, group, 1},
        {"the first fails, the second passes", beam1, 2, second, 2},
        {"none passes", beam1, 4, AcDbObjectId(), 2},
        {"its only group fails", support, 2, AcDbObjectId(), 1},
        {"in no group", loose, 0, AcDbObjectId(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectIdArray members;
        // A leftover id shows that the search replaces the output list, also when nothing is
        // found.
        members.append(loose);
        int asked = 0;
        const AcDbObjectId found = GroupFun::FindGroup(
            c.entity,
            [&](const AcDbObjectIdArray& of) {
                // Counting the calls proves that the search stops at the first group that passes.
                ++asked;
                return of.length() == c.size;
            },
            members);
        EXPECT_EQ(found, c.group);
        EXPECT_EQ(asked, c.asked);
        // A miss leaves the list empty; a hit fills it with the members of the accepted group, the
        // asked entity among them.
        EXPECT_EQ(members.length(), found.isNull() ? 0 : c.size);
        if (!found.isNull()) {
            EXPECT_TRUE(members.contains(c.entity));
        }
    }
}

TEST_F(Groups, FindGroup_MemberOpenForWriteByTheCaller_AsksEveryGroup)
{
    AcDbObject* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(open, support, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray members;
    // The test accepts any group, so the result depends only on the search reaching the group
    // while support is held for write.
    EXPECT_EQ(GroupFun::FindGroup(support, [](const AcDbObjectIdArray&) { return true; }, members), group);
    EXPECT_EQ(members.length(), 3);
    open->close();
}

namespace {

// The groups an open-and-read rule finds for id: the object opened for read and its persistent
// reactors opened as groups, or, while the caller holds it for write, every group of the drawing.
AcDbObjectIdArray groupsByOpening(AcDbDatabase* db, AcDbObjectId id)
{
    AcDbObjectIdArray candidates, groups;
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, AcDb::kForRead);
    // Any other status, such as for a null or erased id, leaves the candidates empty and the
    // answer is no group.
    if (es == Acad::eOk) {
        candidates = object->persistentReactorIds();
    } else if (es == Acad::eWasOpenForWrite) {
        AcDbDictionary* all = nullptr;
        // The reactors cannot be read through a refused open, so every group in the dictionary
        // becomes a candidate. If the dictionary is held for write as well, this open fails too
        // and no candidates remain.
        if (db->getGroupDictionary(all, AcDb::kForRead) == Acad::eOk) {
            for (const auto& entry : all->entries())
                candidates.append(entry.second);
            all->close();
        }
    }
    for (AcDbObjectId candidate : candidates) {
        AcDbGroup* group = nullptr;
        // The typed open drops a reactor that is no group, an erased group and a group the caller
        // holds for write.
        if (acdbOpenObject(group, candidate, AcDb::kForRead) == Acad::eOk) {
            // Needed above all for candidates taken from the dictionary, which include groups that
            // id does not belong to.
            if (group->has(id))
                groups.append(candidate);
            group->close();
        }
    }
    // The pointer is set only if the open above succeeded; after a refused open there is nothing
    // to close.
    if (object)
        object->close();
    return groups;
}

// The members an open-and-read rule lists: the group opened for read and asked for them.
AcDbObjectIdArray membersByOpening(AcDbObjectId groupId)
{
    AcDbObjectIdArray members;
    AcDbGroup* group = nullptr;
    // A null id, an object that is no group, or a group held for write or erased gives an empty
    // list.
    if (acdbOpenObject(group, groupId, AcDb::kForRead) != Acad::eOk)
        return members;
    group->allEntityIds(members);
    group->close();
    return members;
}

} // namespace

// The look-ups that read groups without opening them answer as the open-and-read rule in every
// state an open tells apart: objects and groups held for read or write by the caller, erased
// members and groups, the group dictionary held, and a reactor that is no group.
TEST_F(Groups, GroupLookups_AnswerAsOpeningAndReading)
{
    AcDbObjectIdArray justBeam1;
    justBeam1.append(beam1);
    // beam1 ends up in three groups: the one from SetUp, second and gone. The last is erased
    // before the first state and stays erased throughout.
    AcDbObjectId second, gone;
    ASSERT_EQ(GroupFun::createGroup(justBeam1, L"SECOND", second), Acad::eOk);
    ASSERT_EQ(GroupFun::createGroup(justBeam1, L"GONE", gone), Acad::eOk);
    const AcDbObjectId loose = line(0, 5000, 10, 5000);
    const AcDbObjectId other = line(0, 6000, 10, 6000);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, beam2, AcDb::kForWrite), Acad::eOk);
    object->addPersistentReactor(other); // a reactor that is no group
    object->close();
    auto setErased = [&](AcDbObjectId id, bool erased) {
        AcDbObject* target = nullptr;
        // The last argument lets the open reach erased objects; without it the same helper could
        // not bring one back. A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_EQ(acdbOpenAcDbObject(target, id, AcDb::kForWrite, true), Acad::eOk);
        target->erase(erased);
        target->close();
    };
    setErased(gone, true);
    const AcDbObjectId dictionary = db->groupDictionaryId();
    struct State {
        const char* name;
        // Objects the caller keeps open during the look-ups, with the mode used; they are opened
        // in the order listed.
        std::vector<std::pair<AcDbObjectId, AcDb::OpenMode>> held;
        AcDbObjectId erased;
    };
    const State states[] = {
        {"nothing held", {}, {}},
        {"a member held for write", {{beam1, AcDb::kForWrite}}, {}},
        {"a member held for read", {{beam1, AcDb::kForRead}}, {}},
        {"its group held for write", {{group, AcDb::kForWrite}}, {}},
        {"a member and its groups held for write", {{beam1, AcDb::kForWrite}, {group, AcDb::kForWrite}}, {}},
        {"a group held for read", {{second, AcDb::kForRead}}, {}},
        {"the dictionary and a member held for write", {{dictionary, AcDb::kForWrite}, {beam1, AcDb::kForWrite}}, {}},
        {"a member erased", {}, beam2},
        {"a group erased", {}, second},
    };
    // Besides the lines, a group id and the null id are asked about, as callers may pass either.
    const AcDbObjectId asked[] = {beam1, beam2, support, loose, other, group, AcDbObjectId::kNull};
    // An erased group, a line, the dictionary and the null id stand among the real groups to cover
    // ids that have no members to list.
    const AcDbObjectId groups[] = {group, second, gone, beam1, dictionary, AcDbObjectId::kNull};
    for (const State& s : states) {
        // Erased for this state alone and brought back at its end, so that states do not build on
        // one another.
        if (!s.erased.isNull())
            setErased(s.erased, true);
        std::vector<AcDbObject*> holding;
        for (const auto& [id, mode] : s.held) {
            AcDbObject* held = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(held, id, mode), Acad::eOk) << s.name;
            holding.push_back(held);
        }
        for (AcDbObjectId id : asked) {
            // The expected answer is worked out under the same holds as the look-up, so a group
            // that cannot be opened is missing from both.
            const AcDbObjectIdArray expected = groupsByOpening(db.get(), id);
            AcDbObjectIdArray found;
            EXPECT_EQ(GroupFun::GetGroup(id, found), expected.length()) << s.name;
            EXPECT_EQ(found, expected) << s.name;
            AcDbObjectId first;
            AcDbObjectIdArray members;
            // With several groups the overloads differ: the one above returns the count, this one
            // returns 1 and gives the first group with its members.
            EXPECT_EQ(GroupFun::GetGroup(id, first, members), expected.isEmpty() ? 0 : 1) << s.name;
            EXPECT_EQ(first, expected.isEmpty() ? AcDbObjectId() : expected.first()) << s.name;
            EXPECT_EQ(members, expected.isEmpty() ? AcDbObjectIdArray() : membersByOpening(expected.first()))
                << s.name;
        }
        for (AcDbObjectId id : groups) {
            const AcDbObjectIdArray expected = membersByOpening(id);
            AcDbObjectIdArray members;
            EXPECT_EQ(GroupFun::GetObjsInGroup(id, members), expected.length()) << s.name;
            EXPECT_EQ(members, expected) << s.name;
        }
        // The holds end before the write check below, which would otherwise be refused because of
        // the test's own open objects.
        for (AcDbObject* held : holding)
            held->close();
        // Restored before the check, since beam2 and second are both in its list and an erased
        // object does not open by default.
        if (!s.erased.isNull())
            setErased(s.erased, false);
        // The look-ups left nothing open: every object opens for write again.
        for (AcDbObjectId id : {beam1, beam2, support, group, second, dictionary}) {
            AcDbObject* writer = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(writer, id, AcDb::kForWrite), Acad::eOk) << s.name;
            writer->close();
        }
    }
}
