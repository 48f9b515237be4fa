/*
 * Registers commands in a command stack and checks what it refuses as duplicate, the order its
 * iterator gives, what removal leaves behind and which command a lookup finds. The fixture and the
 * name tests use stacks of their own, so nothing they register outlives a test. The last two tests
 * look at the process-wide side instead: the stack stored in the system registry and the values of
 * the command flags.
 */
#include "cad/AcEdCommandStack.h"
#include "cad/AcRxDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Serves as a function to register; no test here runs it.
void noop() {}

// A private stack per test: the registered one is shared by the whole process.
class CmdCommandStack : public testing::Test {
protected:
    // Flattens the stack to "group/global name" in iterator order, so one comparison checks
    // contents and order together. The iterator belongs to the caller and is deleted through the
    // unique_ptr.
    std::vector<std::wstring> listed() const
    {
        std::vector<std::wstring> out;
        std::unique_ptr<AcEdCommandIterator> it(stack.iterator());
        for (; !it->done(); it->next())
            out.push_back(std::wstring(it->commandGroup()) + L"/" + it->command()->globalName());
        return out;
    }
    AcEdCommandStack stack;
};

TEST_F(CmdCommandStack, AddCommand_DuplicateInGroupIsRefusedOtherGroupAccepted)
{
    EXPECT_EQ(stack.addCommand(L"G1", L"ONE", L"ONE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, noop, nullptr, -1,
                               nullptr, nullptr),
              Acad::eOk);
    // Other flags do not make another command: the name differs from the first in case alone, so
    // it is refused.
    EXPECT_EQ(stack.addCommand(L"G1", L"one", L"one", ACRX_CMD_MODAL, noop), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"G2", L"ONE", L"ONE", ACRX_CMD_MODAL, noop), Acad::eOk);
    // The refused command left no entry, and the first one kept its place.
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"G1/ONE", L"G2/ONE"}));
}

// A command is a duplicate when its group and its global or its local name equal one already
// registered, each letter without case; a name one letter longer, shorter or apart is another.
TEST(CmdCommandStackNames, DuplicatesAreTheNamesEqualWithoutCase)
{
    struct Case {
        const wchar_t *group, *global, *local;
        bool duplicate;
    };
    // One matching name in the same group is enough: "x" with "local" fails on the local name, and
    // 钢筋 with LOCAL in G2 on the global one. 钢筋 in G1 is accepted because it is registered in G2.
    const Case cases[] = {
        {L"G1", L"ONE", L"LOCAL", true},    {L"g1", L"one", L"x", true},       {L"G1", L"x", L"local", true},
        {L"G1", L"ON", L"LOCA", false},     {L"G1", L"ONEE", L"LOCALL", false}, {L"G1", L"ONF", L"LOCAM", false},
        {L"G", L"ONE", L"LOCAL", false},    {L"G11", L"ONE", L"LOCAL", false},  {L"G1", L"钢筋", L"y", false},
        {L"G2", L"钢筋", L"LOCAL", true},
    };
    for (const Case& c : cases) {
        // A new stack for each case, since an accepted command would stay registered and could
        // make a later case a duplicate.
        AcEdCommandStack stack;
        ASSERT_EQ(stack.addCommand(L"G1", L"ONE", L"LOCAL", 0, noop), Acad::eOk);
        ASSERT_EQ(stack.addCommand(L"G2", L"钢筋", L"板筋", 0, noop), Acad::eOk);
        EXPECT_EQ(stack.addCommand(c.group, c.global, c.local, 0, noop),
                  c.duplicate ? Acad::eDuplicateKey : Acad::eOk)
            << c.global;
    }
    AcEdCommandStack stack;
    stack.addCommand(L"G2", L"钢筋", L"板筋", 0, noop);
    EXPECT_EQ(stack.addCommand(L"g2", L"x", L"板筋", 0, noop), Acad::eDuplicateKey);
    // The beginning of a registered name must not find it.
    EXPECT_EQ(stack.lookupGlobalCmd(L"钢"), nullptr);
    EXPECT_NE(stack.lookupLocalCmd(L"板筋"), nullptr);
}

TEST_F(CmdCommandStack, Iteration_FollowsRegistrationOrderAcrossGroups)
{
    stack.addCommand(L"WNTTESSAREL", L"B", L"B", 3, noop);
    stack.addCommand(L"Qz", L"A", L"A", 3, noop);
    stack.addCommand(L"WNTTESSAREL", L"C", L"C", 3, noop);
    // C goes to a group that already exists but still comes after Qz/A, so commands are not listed
    // group by group.
    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"WNTTESSAREL/B", L"Qz/A", L"WNTTESSAREL/C"}));
}

TEST_F(CmdCommandStack, RemoveGroupAndRemoveCmd_LeaveOtherCommandsInPlace)
{
    stack.addCommand(L"WNTTESSAREL", L"RECOGNISEZZ", L"RECOGNISEZZ", 3, noop);
    stack.addCommand(L"Qz", L"TOOL_KVCATCH", L"TOOL_KVCATCH", 3, noop);
    stack.addCommand(L"Qz", L"OTHERMODULE", L"OTHERMODULE", 0, noop);

    EXPECT_EQ(stack.removeGroup(L"WNTTESSAREL"), Acad::eOk);
    EXPECT_EQ(stack.removeGroup(L"WNTTESSAREL"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeCmd(L"Qz", L"TOOL_KVCATCH"), Acad::eOk);
    EXPECT_EQ(stack.removeCmd(L"Qz", L"TOOL_KVCATCH"), Acad::eKeyNotFound);
    // OTHERMODULE exists, but in Qz; removal looks in the group it is given and does not search
    // the others.
    EXPECT_EQ(stack.removeCmd(L"NOGROUP", L"OTHERMODULE"), Acad::eKeyNotFound);

    EXPECT_EQ(listed(), (std::vector<std::wstring>{L"Qz/OTHERMODULE"}));
    EXPECT_EQ(stack.lookupGlobalCmd(L"RECOGNISEZZ"), nullptr);
}

TEST_F(CmdCommandStack, Lookup_IgnoresCaseAndSearchesTheNewestGroupFirst)
{
    stack.addCommand(L"OLD", L"SAME", L"SAME_LOCAL", 0, noop);
    stack.addCommand(L"NEW", L"SAME", L"SAME_LOCAL", 1, noop);
    // Both groups hold SAME, so the group name and the flag value 1 tell which of the two was
    // found.
    AcEdCommand* found = stack.lookupGlobalCmd(L"same");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->groupName(), L"NEW");
    EXPECT_EQ(found->commandFlags(), 1);
    EXPECT_NE(stack.lookupLocalCmd(L"same_local"), nullptr);
    EXPECT_EQ(stack.lookupLocalCmd(L"SAMEX"), nullptr);
}

TEST(CmdRegisteredCommands, RegistryHoldsTheStackUnderItsName)
{
    AcRxObject* object = acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(AcEdCommandStack::cast(object), acedRegCmds);
}

TEST(CmdRegisteredCommands, FlagValues)
{
    EXPECT_EQ(ACRX_CMD_MODAL, 0);
    // The two flags together are the plain 3 that tests above pass to addCommand.
    EXPECT_EQ(ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, 3);
    EXPECT_EQ(ACRX_CMD_SESSION, 0x200000);
}

} // namespace
