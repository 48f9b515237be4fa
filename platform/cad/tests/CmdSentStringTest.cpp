// Text sent to the command line for execution, and the program's "-VPORTS" with the viewport
// table: what the module relies on when it sends a command line or restores a configuration.
#include "cad/AcApDocManager.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcEdCommandStack.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedSysVar.h"
#include "cad/AdsRb.h"
#include "cad/CommandRunner.h"
#include "cad/DocumentHost.h"
#include "cad/Viewports.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tessarel::script::InputQueue;

// The command function takes no arguments, so SetUp leaves the document for it here.
AcApDocument* sendingDocument = nullptr;
void sendsWhileRunning()
{
    acDocManager->sendStringToExecute(sendingDocument, L"REFRESHJZBZ 12", false, true, true);
}

class CmdSentString : public testing::Test {
protected:
    // The input queue and the command line text are shared by the process. Both are cleared so
    // that a test sees its own lines and messages alone.
    void SetUp() override
    {
        document = tessarel::cad::openDocument(database.get());
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        sendingDocument = document;
        acedRegCmds->addCommand(L"TESTSENT", L"TESTSENDS", L"TESTSENDS", ACRX_CMD_MODAL, sendsWhileRunning);
        InputQueue::instance().clear();
        tessarel::cad::clearCommandLine();
    }
    void TearDown() override
    {
        acedRegCmds->removeGroup(L"TESTSENT");
        InputQueue::instance().clear();
        tessarel::cad::resetViewports();
        // A test that closes the document itself sets the pointer to null, which keeps it from
        // being closed twice.
        if (document)
            tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    // Takes the lines out of the queue as it reads them, so a second call returns just what was
    // queued in between.
    static std::vector<std::wstring> queued()
    {
        std::vector<std::wstring> lines;
        while (auto line = InputQueue::instance().next())
            lines.push_back(line->text);
        return lines;
    }

    std::unique_ptr<AcDbDatabase> database = std::make_unique<AcDbDatabase>(true);
    AcApDocument* document = nullptr;
};

TEST_F(CmdSentString, SentInsideACommand_IsTypedWhenItEnds_BeforeTheScriptsNextLine)
{
    // Queued before the command runs and still expected last: text sent by the command goes ahead
    // of waiting script lines. The space in the sent text ends a line as Enter would, so
    // "REFRESHJZBZ 12" becomes two lines.
    InputQueue::instance().push(L"NEXTLINE");
    EXPECT_EQ(tessarel::cad::runCommand(L"TESTSENDS").outcome, tessarel::cad::CommandOutcome::Ended);
    EXPECT_EQ(queued(), (std::vector<std::wstring>{L"REFRESHJZBZ", L"12", L"NEXTLINE"}));
}

TEST_F(CmdSentString, SentAtTheBareCommandLine_IsTypedAtOnce_OneLineAnAnswer)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> lines;
    };
    // A newline at the end does not add a line of its own, so the text with and without it gives
    // the same. A second newline does: "ERASE\n\n" gives ERASE and an empty line, the bare Enter
    // that ends a selection.
    const Case cases[] = {
        {L"VIEW_DOMULTIVIEWPORT\n", {L"VIEW_DOMULTIVIEWPORT"}},
        {L"VIEW_DOMULTIVIEWPORT", {L"VIEW_DOMULTIVIEWPORT"}},
        {L"-VPORTS\nR\nKvHello\n", {L"-VPORTS", L"R", L"KvHello"}},
        {L"ERASE\n\n", {L"ERASE", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tessarel::toUtf8(c.text));
        InputQueue::instance().push(L"NEXTLINE");
        ASSERT_EQ(acDocManager->sendStringToExecute(document, c.text), Acad::eOk);
        std::vector<std::wstring> expected = c.lines;
        expected.push_back(L"NEXTLINE");
        EXPECT_EQ(queued(), expected);
    }
    // The old pointer is kept as a value to pass on, to show that a closed document is refused and
    // the queue stays empty.
    AcApDocument* closed = document;
    tessarel::cad::closeDocument(document);
    document = nullptr;
    EXPECT_EQ(acDocManager->sendStringToExecute(closed, L"LINE\n"), Acad::eInvalidInput);
    EXPECT_TRUE(queued().empty()) << "a document no longer open takes nothing";
}

TEST_F(CmdSentString, Vports_RestoresANamedConfiguration_TypedOrThroughAcedCommand)
{
    // The two records differ in both fields, so the viewports in use show which configuration was
    // restored.
    tessarel::cad::setViewportRecord(nullptr, L"KvHello", {true, 0.3});
    tessarel::cad::setViewportRecord(nullptr, L"KVPLAN", {false, 0.5});
    const tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(nullptr);
    ASSERT_NE(viewports, nullptr);

    // The answers have to be queued before the command starts, since it takes them from the queue
    // as it asks. The name is found without regard to case.
    InputQueue::instance().push(L"R");
    InputQueue::instance().push(L"kvhello");
    EXPECT_EQ(tessarel::cad::runCommand(L"-VPORTS").outcome, tessarel::cad::CommandOutcome::Ended);
    EXPECT_TRUE(viewports->inUse.twoViewports);
    EXPECT_DOUBLE_EQ(viewports->inUse.ratio, 0.3);

    // Here the answers travel in the call itself, as pairs of type and value ended by 0, and the
    // queue plays no part.
    acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, L"KVPLAN", 0);
    EXPECT_FALSE(viewports->inUse.twoViewports);

    tessarel::cad::clearCommandLine();
    // An unknown name leaves the viewports as KVPLAN set them. The command line was cleared just
    // before, so the message can be compared whole.
    acedCommand(RTSTR, L"-VPORTS", RTSTR, L"R", RTSTR, L"NOSUCH", 0);
    EXPECT_FALSE(viewports->inUse.twoViewports);
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n找不到视口配置 NOSUCH。");
}

TEST_F(CmdSentString, ViewportTable_ActiveRecordHoldsTheViewportsWrittenToIt)
{
    EXPECT_EQ(acedVportTableRecords2Vports(), RTERROR) << "nothing written yet";
    // The first configuration is written to the table, another is put in use, and reading the
    // table back must bring the first again, with two viewports and ratio 0.4.
    tessarel::cad::useViewports(nullptr, L"KvHello", {true, 0.4});
    EXPECT_EQ(acedVports2VportTableRecords(), RTNORM);
    tessarel::cad::useViewports(nullptr, L"KVPLAN", {false, 0.5});
    EXPECT_EQ(acedVportTableRecords2Vports(), RTNORM);
    const tessarel::cad::DrawingViewports* viewports = tessarel::cad::drawingViewports(nullptr);
    EXPECT_TRUE(viewports->inUse.twoViewports);
    EXPECT_DOUBLE_EQ(viewports->inUse.ratio, 0.4);

    // Without a working drawing there is no table to write to.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(acedVports2VportTableRecords(), RTERROR);
}

} // namespace

TEST(ProgramZoom, SentWindowOrCentre_MovesTheView_PrintsNothing)
{
    struct Case {
        const wchar_t* answer;
        double x, y, height;
        const wchar_t* printed;
    };
    // The first window is 2000 wide and 400 high. Its centre is 2000,2200, and the width decides
    // the height: 2000 / 1.6 = 1250. The second is 800 by 2000, where 800 / 1.6 = 500 is less than
    // 2000, so its own height stands. A zero height, a single corner or an unsupported option
    // prints the message and leaves the view at 800,500 with height 1000.
    const Case cases[] = {
        {L"w 1000.000000,2000.000000,0.000000 3000.000000,2400.000000,0.000000", 2000, 2200, 1250, L""},
        {L"W 0,0 800,2000", 400, 1000, 2000, L""},
        {L"c 1500.500000,-300.000000,0.000000 1500", 1500.5, -300, 1500, L""},
        {L"c 1,2,0 0", 800, 500, 1000, L"\n无效选项。"},
        {L"w 1,2", 800, 500, 1000, L"\n无效选项。"},
        {L"p", 800, 500, 1000, L"\n无效选项。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tessarel::toUtf8(c.answer));
        // Back to the starting view for each case; otherwise a refused answer would show the view
        // of the case before it.
        tessarel::cad::resetSystemVariables();
        tessarel::cad::clearCommandLine();
        InputQueue::instance().clear();
        InputQueue::instance().push(c.answer);
        // A refused answer still ends the command normally, so the printed text and the view are
        // what tell the cases apart.
        EXPECT_EQ(tessarel::cad::runCommand(L"Zoom").outcome, tessarel::cad::CommandOutcome::Ended);
        resbuf centre{}, size{};
        ASSERT_EQ(acedGetVar(L"VIEWCTR", &centre), RTNORM);
        ASSERT_EQ(acedGetVar(L"VIEWSIZE", &size), RTNORM);
        EXPECT_DOUBLE_EQ(centre.resval.rpoint[0], c.x);
        EXPECT_DOUBLE_EQ(centre.resval.rpoint[1], c.y);
        EXPECT_DOUBLE_EQ(size.resval.rreal, c.height);
        EXPECT_EQ(tessarel::cad::commandLine(), c.printed);
    }
    tessarel::cad::resetSystemVariables();
    InputQueue::instance().clear();
}
