// The view-change filter of the floating beam data panel, fed through the platform's message
// pump: when it looks at the view, when it calls back, and where typed characters go.
#include "common/KvWinMsgHook.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcedView.h"
#include "cad/DocumentHost.h"
#include "common/DocData.h"
#include "suite/arxbase/KvFunCad.h"
#include "win32/MessageFilter.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The callback is a plain function without a context argument, so the count has to live outside
// the fixture; SetUp puts it back to 0 for each test.
int calls = 0;
void countCall() { ++calls; }

std::vector<WPARAM> received;
// Notes each character that reaches the panel, then leaves the message to the default handling.
LRESULT CALLBACK panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR)
        received.push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

class KvWinMsgHookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reactor is added before the document opens, so it is already in place for that
        // event; the tests later read the document's record from the same manager.
        acDocManager->addReactor(&theDocDataManager);
        document = tessarel::cad::openDocument(database.get());
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        // The filter looks at the view only while the program's frame is the active window, so
        // every test starts with it in front.
        SetActiveWindow(adsw_acadMainWnd());
        calls = 0;
        received.clear();
    }
    void TearDown() override
    {
        // Filter, callback and panel are process-wide settings that would carry over into the next
        // test; the filter goes first, so the rest of the clean-up runs without it.
        StopWinMsgFilter();
        SetViewChangeCallback(nullptr);
        SetFloatingDataPanel(nullptr);
        if (panel)
            DestroyWindow(panel);
        tessarel::cad::closeDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    // True when the filter took the message for itself, false when it lets the message go on to
    // its window.
    static bool pump(UINT message, WPARAM wParam = 0)
    {
        MSG msg{};
        msg.hwnd = adsw_acadDocWnd();
        msg.message = message;
        msg.wParam = wParam;
        return tessarel::win32::pumpMessage(msg);
    }
    // The record's corners no longer match the view, as after a pan.
    void viewMoved()
    {
        CDocData& record = theDocDataManager.GetDocData(document);
        record.SetScreenPt1(AcGePoint3d(-500, -500, 0));
        record.SetScreenPt2(AcGePoint3d(-100, -100, 0));
    }
    HWND makePanel()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = panelProc;
        wc.lpszClassName = L"TestFloatingPanel";
        RegisterClassW(&wc);
        panel = CreateWindowExW(0, L"TestFloatingPanel", L"", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        return panel;
    }

    std::unique_ptr<AcDbDatabase> database = std::make_unique<AcDbDatabase>(true);
    AcApDocument* document = nullptr;
    HWND panel = nullptr;
};

TEST_F(KvWinMsgHookTest, WithoutACallback_StartDoesNothing_SettingOneRegistersTheFilter)
{
    EXPECT_EQ(StartWinMsgFilter(), 0);
    EXPECT_FALSE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    SetViewChangeCallback(&countCall);
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    EXPECT_EQ(StartWinMsgFilter(), 0) << "registered already";
    EXPECT_EQ(StopWinMsgFilter(), 1);
    EXPECT_FALSE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    // Stopping drops only the registration, so a start without a new SetViewChangeCallback
    // succeeds.
    EXPECT_EQ(StartWinMsgFilter(), 1) << "the callback stays stored";
}

TEST_F(KvWinMsgHookTest, MovedView_CallsBackOnce_StoresTheCorners_AndTheFilterStaysRegistered)
{
    SetViewChangeCallback(&countCall);
    viewMoved();
    EXPECT_FALSE(pump(WM_MOUSEMOVE));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    AcGePoint3d lowerLeft, upperRight;
    // The expected corners come from the view itself. Once the record holds them, the next mouse
    // move finds no difference and the count stays at 1.
    KvFun::cad::GetScreenPt(lowerLeft, upperRight);
    EXPECT_EQ(theDocDataManager.GetDocData(document).GetScreenPt1(), lowerLeft);
    EXPECT_EQ(theDocDataManager.GetDocData(document).GetScreenPt2(), upperRight);
    EXPECT_FALSE(pump(WM_MOUSEMOVE));
    EXPECT_EQ(calls, 1) << "the view stayed";

    SetActiveWindow(makePanel());
    viewMoved();
    pump(WM_MOUSEMOVE);
    EXPECT_EQ(calls, 1) << "the program's frame is not in front";
}

// The first wheel message of a run is skipped; later ones and the first other message after the
// run are looked at; other messages are not.
TEST_F(KvWinMsgHookTest, WheelRun_SkipsItsFirstMessage_LooksAtTheRestAndTheFirstMessageAfter)
{
    SetViewChangeCallback(&countCall);
    struct Step {
        UINT message;
        int calls;
    };
    // Traced: the first wheel message is skipped (0), the second counts (1), the button message
    // ends the run and counts (2), its repeat does not (2). A new run skips its first wheel
    // message again (2), and the key message that ends it counts (3).
    const Step steps[] = {{WM_MOUSEWHEEL, 0}, {WM_MOUSEWHEEL, 1}, {WM_LBUTTONUP, 2}, {WM_LBUTTONUP, 2},
                          {WM_MOUSEWHEEL, 2}, {WM_KEYDOWN, 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        // The view is moved before each step, so a count that does not rise is due to the kind of
        // message and not to an unchanged view.
        viewMoved();
        pump(step.message);
        EXPECT_EQ(calls, step.calls);
    }
}

TEST_F(KvWinMsgHookTest, TypedCharacters_GoToTheFloatingPanel_EscAndAPanelLessViewPassThem)
{
    SetViewChangeCallback(&countCall);
    EXPECT_FALSE(pump(WM_CHAR, L'a')) << "no panel";
    SetFloatingDataPanel(makePanel());
    EXPECT_TRUE(pump(WM_CHAR, L'5'));
    EXPECT_EQ(received, std::vector<WPARAM>{L'5'});
    EXPECT_EQ(GetActiveWindow(), panel);
    // Forwarding the digit made the panel active; the frame is put back in front so that Esc meets
    // the same state as the digit did.
    SetActiveWindow(adsw_acadMainWnd());
    EXPECT_FALSE(pump(WM_CHAR, 27));
    EXPECT_EQ(received.size(), 1u);
}

} // namespace
