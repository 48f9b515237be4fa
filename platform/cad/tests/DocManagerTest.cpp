/*
 * Tests documents from opening to shutdown: which one is current, the working database that
 * follows it, locks, the resource handle stack, strings sent for execution, and saving. Reactors
 * append a line to one shared list for each notification, and the tests compare that list with the
 * expected order. The fixture registers its reactors before each test and removes them afterwards.
 * The document manager is shared by the tests, so a test that shuts it down has to start it again
 * before it ends.
 */
#include "cad/AcApDocManager.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcEditorReactor.h"
#include "cad/DocumentHost.h"
#include "mfc/AfxModule.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// Filled by the reactors in the order they are called. It outlives a single test, so it must be
// cleared before a test relies on positions in it.
std::vector<std::string> events;

class DocEvents : public AcApDocManagerReactor {
public:
    void documentCreated(AcApDocument* d) override { events.push_back("created " + title(d)); }
    void documentActivated(AcApDocument* d) override { events.push_back("activated " + title(d)); }
    // The title is read during the notification, so the document must still be intact when
    // reactors hear of its end.
    void documentToBeDestroyed(AcApDocument* d) override { events.push_back("toBeDestroyed " + title(d)); }
    static std::string title(AcApDocument* d) { return tessarel::toUtf8(d->docTitle()); }
};

// Records the full file name where the document events record the title, so the two kinds of entry
// differ for the same drawing.
class DrawingEvents : public AcEditorReactor {
public:
    void dwgFileOpened(AcDbDatabase*, const wchar_t* name) override
    {
        events.push_back("dwgFileOpened " + tessarel::toUtf8(name));
    }
    void beginClose(AcDbDatabase*) override { events.push_back("beginClose"); }
};

class DocManager : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        acDocManager->addReactor(&docEvents);
        acedEditor->addReactor(&drawingEvents);
    }
    void TearDown() override
    {
        // Null if a test shut the manager down and stopped before restarting it.
        if (acDocManager)
            acDocManager->removeReactor(&docEvents);
        acedEditor->removeReactor(&drawingEvents);
    }
    DocEvents docEvents;
    DrawingEvents drawingEvents;
    AcDbDatabase first{true};
    AcDbDatabase second{true};
};

TEST_F(DocManager, OpenAndClose_FollowCurrentDocumentAndWorkingDatabase)
{
    AcApDocument* a = tessarel::cad::openDocument(&first, L"/floors/F1.dwg");
    // Opened without a file name; its title is a generated one starting with "Drawing", as the
    // event list shows below.
    AcApDocument* b = tessarel::cad::openDocument(&second);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    // Opening makes a document current at once, and the working database moves with it.
    EXPECT_EQ(acDocManager->curDocument(), b);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), b);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &second);
    EXPECT_EQ(acDocManager->document(&first), a);
    EXPECT_STREQ(a->fileName(), L"/floors/F1.dwg");
    EXPECT_STREQ(a->docTitle(), L"F1.dwg");
    EXPECT_EQ(a->database(), &first);

    EXPECT_EQ(acDocManager->activateDocument(a), Acad::eOk);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &first);

    // The document being closed is the current one, so the remaining one takes over along with its
    // database. After the last close both are null.
    tessarel::cad::closeDocument(a);
    EXPECT_EQ(acDocManager->curDocument(), b);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &second);
    EXPECT_EQ(acDocManager->document(&first), nullptr);
    tessarel::cad::closeDocument(b);
    EXPECT_EQ(acDocManager->curDocument(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);

    // The list was empty before the first open, so its entries have fixed places: created,
    // activated, then the file opened with its full path.
    EXPECT_EQ(events[0], "created F1.dwg");
    EXPECT_EQ(events[1], "activated F1.dwg");
    EXPECT_EQ(events[2], "dwgFileOpened /floors/F1.dwg");
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // title begins this way, whatever follows.
    EXPECT_EQ(events[3].rfind("created Drawing", 0), 0u);
    EXPECT_NE(std::find(events.begin(), events.end(), "toBeDestroyed F1.dwg"), events.end());
    // The first beginClose belongs to a, which is closed before b; the entry right after it must
    // be the end of that same document.
    auto close = std::find(events.begin(), events.end(), "beginClose");
    ASSERT_NE(close, events.end());
    EXPECT_EQ(*(close + 1), "toBeDestroyed F1.dwg");
}

TEST_F(DocManager, Locks_NestAndUnlockInReverse)
{
    AcApDocument* doc = tessarel::cad::openDocument(&first);
    EXPECT_EQ(doc->lockMode(), AcAp::kNotLocked);
    {
        // Without arguments the lock goes to the current document, and the inner one finds the
        // same document through its database, hence a depth of 2.
        AcAxDocLock outer;
        EXPECT_EQ(outer.lockStatus(), Acad::eOk);
        AcAxDocLock inner(&first);
        EXPECT_EQ(tessarel::cad::lockDepth(doc), 2);
        EXPECT_EQ(doc->lockMode(), AcAp::kWrite);
    }
    // Leaving the scope destroys inner before outer, each giving back one lock.
    EXPECT_EQ(tessarel::cad::lockDepth(doc), 0);
    // With no lock left to release, unlocking reports an error and the depth does not drop below
    // zero.
    EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eNotApplicable);
    EXPECT_EQ(acDocManager->lockDocument(doc, AcAp::kRead), Acad::eOk);
    EXPECT_EQ(doc->lockMode(), AcAp::kRead);
    EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eOk);
    tessarel::cad::closeDocument(doc);

    // Every document is closed by now. The constructor still completes, so a caller learns of the
    // failure only from lockStatus.
    AcAxDocLock none;
    EXPECT_NE(none.lockStatus(), Acad::eOk); // no document to lock
}

TEST_F(DocManager, CurDocSwitchLock_MakesTheDocumentCurrentForTheScope)
{
    AcApDocument* a = tessarel::cad::openDocument(&first);
    AcApDocument* b = tessarel::cad::openDocument(&second);
    {
        // The second document is current because it was opened last. The lock switches to the
        // first, and its destructor switches back.
        AcAxDocLock lock(&first, AcAxDocLock::kCurDocSwitch);
        EXPECT_EQ(acDocManager->curDocument(), a);
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &first);
    }
    EXPECT_EQ(acDocManager->curDocument(), b);
    tessarel::cad::closeDocument(a);
    tessarel::cad::closeDocument(b);
}

TEST_F(DocManager, ResourceStack_PushSetsTheHandle_PopRestores_BalanceIsVisible)
{
    int moduleToken = 0;
    // The address of a local serves as a handle that differs from the one in force; the test only
    // compares it.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(&moduleToken);
    HINSTANCE before = AfxGetResourceHandle();
    EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
    acDocManager->pushResourceHandle(module);
    EXPECT_EQ(AfxGetResourceHandle(), module);
    EXPECT_FALSE(tessarel::cad::resourceHandlesBalanced());
    EXPECT_EQ(tessarel::cad::resourceHandleDepth(), 1);
    acDocManager->popResourceHandle();
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
    // Balance fails in both directions: after a push without a pop and, as here, after a pop
    // without a push.
    acDocManager->popResourceHandle(); // one pop too many
    EXPECT_FALSE(tessarel::cad::resourceHandlesBalanced());
    // Restarting restores the balance, so the extra pop is not carried into a later test of the
    // same process.
    tessarel::cad::shutdownDocumentManager();
    tessarel::cad::startDocumentManager();
    // Registered again with the restarted manager, from which TearDown will remove it.
    acDocManager->addReactor(&docEvents);
    EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
}

TEST_F(DocManager, SendStringToExecute_IsLoggedWithItsFlags)
{
    AcApDocument* doc = tessarel::cad::openDocument(&first);
    // The log may hold strings from earlier, and the checks below expect exactly one entry at
    // index 0.
    tessarel::cad::clearExecutedStrings();
    EXPECT_EQ(acDocManager->sendStringToExecute(doc, L"-VPORTS\nR\nKvHello\n", false, true, true), Acad::eOk);
    ASSERT_EQ(tessarel::cad::executedStrings().size(), 1u);
    const auto& sent = tessarel::cad::executedStrings()[0];
    EXPECT_EQ(sent.document, doc);
    EXPECT_EQ(sent.text, L"-VPORTS\nR\nKvHello\n");
    EXPECT_FALSE(sent.activate);
    EXPECT_TRUE(sent.wrapUpInactiveDoc);
    EXPECT_TRUE(sent.echoString);
    tessarel::cad::closeDocument(doc);
}

TEST_F(DocManager, Shutdown_LeavesNoManagerAndTellsReactorsOfEachDocument)
{
    tessarel::cad::openDocument(&first);
    // The document is still open here, so the shutdown itself has to raise beginClose for it.
    tessarel::cad::shutdownDocumentManager();
    EXPECT_EQ(acDocManagerPtr(), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "beginClose"), events.end());
    // Without a manager, opening returns null.
    EXPECT_EQ(tessarel::cad::openDocument(&first), nullptr);
    tessarel::cad::startDocumentManager();
    EXPECT_NE(acDocManagerPtr(), nullptr);
}

} // namespace

namespace {

class SaveEvents : public AcEditorReactor {
public:
    void beginSave(AcDbDatabase*, const wchar_t* name) override { events.push_back("beginSave " + tessarel::toUtf8(name)); }
    void saveComplete(AcDbDatabase*, const wchar_t* name) override
    {
        events.push_back("saveComplete " + tessarel::toUtf8(name));
    }
    void abortSave(AcDbDatabase*) override { events.push_back("abortSave"); }
};

// Runs without the fixture, so it clears the list and registers its own reactor. With no document
// reactor added, only save events are expected.
TEST(DocSave, SaveRaisesBeginAndComplete_AFailedSaveAborts)
{
    events.clear();
    SaveEvents reactor;
    acedEditor->addReactor(&reactor);
    AcDbDatabase database(true);
    AcApDocument* doc = tessarel::cad::openDocument(&database);
    // The process id keeps runs going on at the same time out of each other's folder.
    std::string folder = testing::TempDir() + "docsave-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::wstring good = tessarel::fromUtf8(folder + "/floor.dwg");
    EXPECT_EQ(tessarel::cad::saveDocument(doc, good), Acad::eOk);
    // The parent folder does not exist, so the save fails after beginSave has already been raised.
    EXPECT_NE(tessarel::cad::saveDocument(doc, L"/nonexistent-folder/x/floor.dwg"), Acad::eOk);
    // Comparing the whole list also rules out extra events: each beginSave is followed by exactly
    // one ending, saveComplete or abortSave.
    EXPECT_EQ(events, (std::vector<std::string>{"beginSave " + folder + "/floor.dwg", "saveComplete " + folder + "/floor.dwg",
                                                "beginSave /nonexistent-folder/x/floor.dwg", "abortSave"}));
    tessarel::cad::closeDocument(doc);
    // The reactor is a local variable, so it must be removed before it goes out of scope.
    acedEditor->removeReactor(&reactor);
    std::filesystem::remove_all(folder);
}

} // namespace
