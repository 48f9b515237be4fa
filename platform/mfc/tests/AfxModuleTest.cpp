/*
 * Checks the module side of the headless MFC: attaching extension modules, the resource handle,
 * class registration and message boxes. The fixture registers a module for each test and undoes
 * the global changes afterwards. The message box test uses no fixture, so it clears the shared
 * queue and log itself.
 */
#include "mfc/AfxMessageBox.h"
#include "mfc/AfxModule.h"
#include "mfc/CException.h"
#include "win32/Cursor.h"
#include "win32/DiagnosticLog.h"
#include "win32/Modules.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

namespace {

class AfxModuleTest : public testing::Test {
protected:
    void TearDown() override
    {
        // Runs for tests that never attached the record and for the one that has already detached
        // it, so termination has to accept both.
        AfxTermExtensionModule(record, FALSE);
        tessarel::win32::unregisterModule(module);
        // The resource handle outlives a test; left set, it would break the test that expects the
        // application's handle at first.
        AfxSetResourceHandle(nullptr);
    }

    HINSTANCE module = tessarel::win32::registerModule("module.so");
    AFX_EXTENSION_MODULE record{};
};

LRESULT proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

TEST_F(AfxModuleTest, ExtensionModuleAttachesOnceAndLinksIntoTheResourceChain)
{
    EXPECT_FALSE(AfxInitExtensionModule(record, nullptr));
    EXPECT_FALSE(record.bInitialized);
    ASSERT_TRUE(AfxInitExtensionModule(record, module));
    EXPECT_TRUE(record.bInitialized);
    EXPECT_EQ(record.hModule, module);
    EXPECT_EQ(record.hResource, module);
    // A second call on an attached record still reports success.
    EXPECT_TRUE(AfxInitExtensionModule(record, module));

    new CDynLinkLibrary(record); // the chain owns it
    ASSERT_FALSE(tessarel::mfc::resourceChain().empty());
    EXPECT_EQ(tessarel::mfc::resourceChain().front(), module);

    AfxTermExtensionModule(record, FALSE);
    EXPECT_FALSE(record.bInitialized);
    // Only this module must be gone; the chain may hold others.
    for (HMODULE linked : tessarel::mfc::resourceChain())
        EXPECT_NE(linked, module);
}

TEST_F(AfxModuleTest, ResourceHandleIsTheApplicationsUntilSet)
{
    EXPECT_EQ(AfxGetInstanceHandle(), tessarel::win32::applicationInstance());
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
    AfxSetResourceHandle(module);
    EXPECT_EQ(AfxGetResourceHandle(), module);
}

TEST_F(AfxModuleTest, RegisterClassSucceedsOnceRegisteredAndFailsWhenRegistrationDoes)
{
    WNDCLASSW wc{};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = proc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour is passed as its index plus one, so that colour 0 differs from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    wc.lpszClassName = L"ZTitleTip";
    EXPECT_TRUE(AfxRegisterClass(&wc));
    wc.style = 0;
    EXPECT_TRUE(AfxRegisterClass(&wc)); // already there: kept as first registered
    WNDCLASSW info{};
    // The style tells the registrations apart: CS_SAVEBITS rather than 0 shows that the second
    // call changed nothing.
    ASSERT_TRUE(GetClassInfoW(module, L"ZTitleTip", &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_SAVEBITS));

    // An empty class name cannot be registered, which exercises the failing path.
    wc.lpszClassName = L"";
    EXPECT_FALSE(AfxRegisterClass(&wc));
}

TEST(AfxMessageBox, AnswersByTheSameRuleAsMessageBoxAndIsRecordedAsItself)
{
    auto& queue = tessarel::script::InputQueue::instance();
    queue.clear();
    tessarel::win32::messageBoxLog().clear();
    // Discards diagnostics while the test provokes a script failure; the previous sink is put back
    // at the end.
    auto previous = tessarel::diag::setSink([](std::string_view) {});

    queue.push(L"<yes>");
    EXPECT_EQ(AfxMessageBox(L"那是否合并未识别支座的梁？", MB_YESNO | MB_ICONQUESTION), IDYES);
    // The first box used up <yes>, so this one finds the queue empty and answers IDOK.
    EXPECT_EQ(AfxMessageBox(L"选择的板不能为螺旋板，生成失败", MB_ICONINFORMATION), IDOK);
    queue.push(L"<no>");
    EXPECT_EQ(AfxMessageBox(L"x"), IDOK); // an OK box has no No button: the script fails
    EXPECT_TRUE(queue.failure());

    const auto& log = tessarel::win32::messageBoxLog();
    // The box whose script line failed is logged as well, hence three entries.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].api, "AfxMessageBox");
    EXPECT_EQ(log[0].caption, L"");
    EXPECT_EQ(log[1].flags, static_cast<UINT>(MB_ICONINFORMATION));

    tessarel::diag::setSink(previous);
    queue.clear();
    tessarel::win32::messageBoxLog().clear();
}
