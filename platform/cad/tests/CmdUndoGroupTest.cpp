// Every command the program runs is one undo step of the working drawing: "u" and "undo" take
// back the whole of the last command, a command started inside another with it.
#include "DbTestFixture.h"

#include "cad/AcEdCommandStack.h"
#include "cad/AcedCommandLine.h"
#include "cad/CommandRunner.h"

#include <functional>
#include <stdexcept>

namespace {

// What the registered test commands do; set by each test.
std::function<void()> modalBody, transparentBody;

// The stack is given plain functions. They forward to the std::function objects, so a test can
// change a command's body between runs and capture its own locals.
void runModal() { modalBody(); }
void runTransparent() { transparentBody(); }

class CmdUndoGroup : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        acedRegCmds->addCommand(L"TESTUNDO", L"TESTCHANGE", L"TESTCHANGE", ACRX_CMD_MODAL, runModal);
        acedRegCmds->addCommand(L"TESTUNDO", L"TESTINNER", L"TESTINNER", ACRX_CMD_TRANSPARENT, runTransparent);
        tessarel::cad::clearCommandLine();
    }
    void TearDown() override
    {
        acedRegCmds->removeGroup(L"TESTUNDO");
        // The bodies hold references to locals of a test that has returned, so they are dropped
        // here.
        modalBody = transparentBody = nullptr;
        tessarel::cad::clearCommandLine();
        DbTest::TearDown();
    }
    // A failed ASSERT leaves this helper but not the calling test. The entity is closed again at
    // once, so a later open for write in the same command can succeed.
    void setValue(AcDbObjectId id, double value)
    {
        DbTestEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        entity->setValue(value);
        entity->close();
    }
    static tessarel::cad::CommandOutcome run(const wchar_t* name) { return tessarel::cad::runCommand(name).outcome; }
};

TEST_F(CmdUndoGroup, U_TakesBackEveryChangeOfTheLastCommand_AndOnlyThat)
{
    // Added outside a command, so undoing the two commands brings its value back from 4 to 2 to 1
    // but does not erase it.
    const AcDbObjectId kept = addEntity(1);
    AcDbObjectId first, second;
    modalBody = [&] {
        setValue(kept, 2);
        first = addEntity(3);
    };
    run(L"TESTCHANGE");
    modalBody = [&] {
        setValue(kept, 4);
        setValue(first, 5);
        second = addEntity(6);
    };
    run(L"TESTCHANGE");

    EXPECT_EQ(run(L"u"), tessarel::cad::CommandOutcome::Ended);
    EXPECT_TRUE(second.isErased());
    EXPECT_EQ(valueOf(kept), 2);
    EXPECT_EQ(valueOf(first), 3);
    EXPECT_FALSE(first.isErased());

    // The second undo goes one command further back and does not reverse the first. The underscore
    // and the full name reach the same behaviour as "u".
    run(L"_UNDO");
    EXPECT_TRUE(first.isErased());
    EXPECT_EQ(valueOf(kept), 1);
    EXPECT_EQ(tessarel::cad::commandLine(), L"");
}

TEST_F(CmdUndoGroup, ACommandStartedInsideAnother_IsUndoneWithIt)
{
    AcDbObjectId outer, inner;
    transparentBody = [&] { inner = addEntity(2); };
    modalBody = [&] {
        outer = addEntity(1);
        EXPECT_EQ(run(L"'TESTINNER"), tessarel::cad::CommandOutcome::Ended);
    };
    run(L"TESTCHANGE");
    // The inner command opened no group of its own, so one "u" erases both entities and the next
    // finds nothing to undo.
    EXPECT_EQ(db->undoGroupCount(), 1);

    run(L"u");
    EXPECT_TRUE(outer.isErased());
    EXPECT_TRUE(inner.isErased());
    run(L"u");
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n无可放弃的操作。");
}

TEST_F(CmdUndoGroup, ACancelledCommandIsOneStepToo)
{
    AcDbObjectId added;
    modalBody = [&] {
        added = addEntity(1);
        throw std::runtime_error("cancelled");
    };
    EXPECT_EQ(run(L"TESTCHANGE"), tessarel::cad::CommandOutcome::Cancelled);
    // Cancelling does not roll back: the entity stays in the drawing until "u" takes it out.
    ASSERT_FALSE(added.isErased());
    run(L"u");
    EXPECT_TRUE(added.isErased());
}

TEST_F(CmdUndoGroup, UndoMakesNoGroupOfItsOwn_NothingToUndoSaysSo)
{
    run(L"u");
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n无可放弃的操作。");
    // Still 0 although "u" itself ran as a command.
    EXPECT_EQ(db->undoGroupCount(), 0);
}

TEST_F(CmdUndoGroup, TheDrawingDeletedDuringTheCommand_IsLeftAlone)
{
    modalBody = [&] {
        addEntity(1);
        // The database is destroyed while its command is still running, so ending the command must
        // not touch it; the command still counts as ended.
        db.reset();
    };
    EXPECT_EQ(run(L"TESTCHANGE"), tessarel::cad::CommandOutcome::Ended);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

} // namespace
