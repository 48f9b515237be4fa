/*
 * Runs registered commands by name through runCommand and checks the outcome, what editor reactors
 * are told and in what order, nesting and document locking. The command functions and the reactor
 * write to the same file-level event list, so one comparison shows how notifications and function
 * bodies interleave. Functions that start a second command keep its result in another file-level
 * variable for the test to read. The fixture registers the reactor and the commands with
 * process-wide objects before each test and takes them out afterwards.
 */
#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcEdCommandStack.h"
#include "cad/AcEditorReactor.h"
#include "cad/CommandRunner.h"
#include "cad/AcRxDictionary.h"
#include "cad/DocumentHost.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

class RecordingReactor : public AcEditorReactor {
public:
    void commandWillStart(const wchar_t* name) override { events.push_back("start " + tessarel::toUtf8(name)); }
    void commandEnded(const wchar_t* name) override { events.push_back("ended " + tessarel::toUtf8(name)); }
    void commandCancelled(const wchar_t* name) override { events.push_back("cancelled " + tessarel::toUtf8(name)); }
    void unknownCommand(const wchar_t* name) override { events.push_back("unknown " + tessarel::toUtf8(name)); }
};

// Starts at -1, which no lock count can be, until a body has run and stored the depth it saw.
int lockDepthSeen = -1;
// The outcome of the command started inside another; the outer function returns nothing, so the
// test reads it here.
tessarel::cad::CommandRun innerRun;

std::wstring namesSeen;

void body()
{
    // Taken while the command is still running, because the names of active commands are gone once
    // it has ended.
    namesSeen = tessarel::cad::activeCommandNames();
    events.push_back("body");
    lockDepthSeen = tessarel::cad::lockDepth(acDocManager->curDocument());
}
void throwing()
{
    events.push_back("body");
    throw std::runtime_error("boom");
}
void outerRunsTransparent()
{
    events.push_back("outer body");
    // The apostrophe in front asks for a transparent run; the command is found and reported as
    // TESTTRANS without it.
    innerRun = tessarel::cad::runCommand(L"'TESTTRANS");
}
void outerRunsModal()
{
    innerRun = tessarel::cad::runCommand(L"TESTMODAL");
}

class CmdRunCommand : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        acedEditor->addReactor(&reactor);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTMODAL", L"TESTMODAL", ACRX_CMD_MODAL, body);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTTRANS", L"TESTTRANS", ACRX_CMD_TRANSPARENT, body);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTTHROW", L"TESTTHROW", ACRX_CMD_MODAL, throwing);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTOUTER", L"TESTOUTER", ACRX_CMD_MODAL, outerRunsTransparent);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTOUTER2", L"TESTOUTER2", ACRX_CMD_MODAL, outerRunsModal);
        acedRegCmds->addCommand(L"TESTRUN", L"TESTSESSION", L"TESTSESSION", ACRX_CMD_SESSION, body);
    }
    void TearDown() override
    {
        // The editor was given the address of a fixture member, so the reactor has to be removed
        // before the fixture is destroyed.
        acedRegCmds->removeGroup(L"TESTRUN");
        acedEditor->removeReactor(&reactor);
    }
    RecordingReactor reactor;
};

TEST_F(CmdRunCommand, ReactorsHearStartThenEnd_AroundTheFunction)
{
    auto run = tessarel::cad::runCommand(L"testmodal");
    EXPECT_EQ(run.outcome, tessarel::cad::CommandOutcome::Ended);
    // The name was typed in small letters, yet reactors hear it as registered.
    EXPECT_EQ(events, (std::vector<std::string>{"start TESTMODAL", "body", "ended TESTMODAL"}));
}

TEST_F(CmdRunCommand, ThrowingFunction_EndsCancelled)
{
    // The leading underscore is not part of the name: the events say TESTTHROW.
    auto run = tessarel::cad::runCommand(L"_TESTTHROW");
    EXPECT_EQ(run.outcome, tessarel::cad::CommandOutcome::Cancelled);
    // The exception does not leave runCommand. Its text becomes the error, reactors hear a cancel
    // in place of an end, and the depth returns to 0.
    EXPECT_EQ(run.error, "boom");
    EXPECT_EQ(events, (std::vector<std::string>{"start TESTTHROW", "body", "cancelled TESTTHROW"}));
    EXPECT_EQ(tessarel::cad::commandDepth(), 0);
}

TEST_F(CmdRunCommand, UnknownName_RunsNothing)
{
    auto run = tessarel::cad::runCommand(L"NOSUCHCOMMAND");
    EXPECT_EQ(run.outcome, tessarel::cad::CommandOutcome::Unknown);
    EXPECT_EQ(events, (std::vector<std::string>{"unknown NOSUCHCOMMAND"}));
}

TEST_F(CmdRunCommand, TransparentCommand_RunsInsideAnother)
{
    tessarel::cad::runCommand(L"TESTOUTER");
    EXPECT_EQ(innerRun.outcome, tessarel::cad::CommandOutcome::Ended);
    // Recorded by the inner body while both commands were active: the outer name, an apostrophe,
    // then the inner one.
    EXPECT_EQ(namesSeen, L"TESTOUTER'TESTTRANS");
    EXPECT_EQ(events, (std::vector<std::string>{"start TESTOUTER", "outer body", "start TESTTRANS", "body",
                                                "ended TESTTRANS", "ended TESTOUTER"}));
}

TEST_F(CmdRunCommand, ModalCommand_IsRefusedInsideAnother)
{
    tessarel::cad::runCommand(L"TESTOUTER2");
    EXPECT_EQ(innerRun.outcome, tessarel::cad::CommandOutcome::NotTransparent);
    // The refused command raises no event and does not run its body, and the outer one still ends
    // normally.
    EXPECT_EQ(events, (std::vector<std::string>{"start TESTOUTER2", "ended TESTOUTER2"}));
}

TEST_F(CmdRunCommand, DocumentCommandRunsLocked_SessionCommandDoesNot)
{
    AcDbDatabase database(false);
    // The body asks for the lock depth of the current document, so one has to be open before the
    // commands run.
    AcApDocument* document = tessarel::cad::openDocument(&database);
    tessarel::cad::runCommand(L"TESTMODAL");
    EXPECT_EQ(lockDepthSeen, 1);
    tessarel::cad::runCommand(L"TESTSESSION");
    EXPECT_EQ(lockDepthSeen, 0);
    // The lock taken for TESTMODAL was released again and did not stay on the document.
    EXPECT_EQ(tessarel::cad::lockDepth(document), 0);
    tessarel::cad::closeDocument(document);
}

} // namespace

namespace {

TEST(CmdEditorRegistry, RegistryHoldsTheEditorUnderItsName)
{
    EXPECT_EQ(AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")), acedEditor);
}

} // namespace
