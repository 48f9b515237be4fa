/*
 * Registers window classes for a module, creates windows of them and checks the messages,
 * geometry, mouse capture and cursors that follow. Most classes use recordingProc, which appends
 * each message to one shared vector; tests clear it right before a step whose messages they
 * compare. Classes belong to the instance they were registered for. TearDown unregisters the
 * module and its classes with it, while a class registered without an instance has to be
 * unregistered by the test.
 */
#include "win32/Cursor.h"
#include "win32/Messages.h"
#include "win32/Modules.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<UINT> received;

LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    received.push_back(message);
    // The reply depends on wParam, so a sender can tell that it came from this procedure: 27 gives
    // 28.
    if (message == WM_CHAR)
        return static_cast<LRESULT>(wParam) + 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT refusingCreateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // -1 in answer to WM_CREATE makes CreateWindowExW give up the window and return null.
    if (message == WM_CREATE)
        return -1;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Fields not set here stay zero, which the class info test relies on for the icon, the menu name
// and the extra bytes.
WNDCLASSW gridClass(HINSTANCE instance, LPCWSTR name)
{
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = recordingProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush as its index plus one, so that index 0 is not taken
    // for no brush. COLOR_MENU is 4, which gives the 5 checked below.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    wc.lpszClassName = name;
    return wc;
}

class WindowClassTest : public testing::Test {
protected:
    void SetUp() override { received.clear(); }
    void TearDown() override { tessarel::win32::unregisterModule(module); }

    HINSTANCE module = tessarel::win32::registerModule("module.so");
};

} // namespace

TEST_F(WindowClassTest, GetClassInfoAnswersWhatWasRegisteredForThatInstance)
{
    WNDCLASSW info{};
    EXPECT_FALSE(GetClassInfoW(module, L"CGridCtrl", &info));
    WNDCLASSW wc = gridClass(module, L"CGridCtrl");
    EXPECT_NE(RegisterClassW(&wc), 0);

    ASSERT_TRUE(GetClassInfoW(module, L"cgridctrl", &info)); // names compare without case
    EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info.lpfnWndProc, &recordingProc);
    EXPECT_EQ(info.hInstance, module);
    EXPECT_EQ(info.hCursor, LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(reinterpret_cast<INT_PTR>(info.hbrBackground), 5);
    EXPECT_EQ(info.hIcon, nullptr);
    EXPECT_EQ(info.lpszMenuName, nullptr);
    EXPECT_EQ(info.cbClsExtra, 0);

    // The lookup goes by instance as well as by name: neither the application's instance nor null
    // finds the module's class.
    EXPECT_FALSE(GetClassInfoW(tessarel::win32::applicationInstance(), L"CGridCtrl", &info));
    EXPECT_FALSE(GetClassInfoW(nullptr, L"CGridCtrl", &info));
}

TEST_F(WindowClassTest, RegistrationFailsForADuplicateOrIncompleteClass)
{
    WNDCLASSW wc = gridClass(module, L"CVectorView");
    EXPECT_NE(RegisterClassW(&wc), 0);
    // Same name and same instance: the second registration answers 0.
    EXPECT_EQ(RegisterClassW(&wc), 0);

    WNDCLASSW unnamed = gridClass(module, L"");
    EXPECT_EQ(RegisterClassW(&unnamed), 0);
    WNDCLASSW noProc = gridClass(module, L"NoProc");
    noProc.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassW(&noProc), 0);

    // Another instance may register the same name.
    WNDCLASSW app = gridClass(nullptr, L"CVectorView");
    EXPECT_NE(RegisterClassW(&app), 0);
    // This class does not belong to the module, so TearDown would leave it registered for later
    // tests.
    EXPECT_TRUE(UnregisterClassW(L"CVectorView", nullptr));
    EXPECT_FALSE(UnregisterClassW(L"CVectorView", nullptr));
}

TEST_F(WindowClassTest, ClassesGoAwayWithTheirModule)
{
    WNDCLASSW wc = gridClass(module, L"ZTitleTip");
    ASSERT_NE(RegisterClassW(&wc), 0);
    tessarel::win32::unregisterModule(module);
    WNDCLASSW info{};
    EXPECT_FALSE(GetClassInfoW(module, L"ZTitleTip", &info));
}

TEST_F(WindowClassTest, MessagesSentToAWindowReachItsClassProcedure)
{
    WNDCLASSW wc = gridClass(module, L"Grid");
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND parent = CreateWindowExW(0, L"Grid", L"", 0, 0, 0, 200, 200, nullptr, nullptr, module, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND child = CreateWindowExW(0, L"Grid", L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr, module, nullptr);
    EXPECT_EQ(GetParent(child), parent);
    // Parent and child share the procedure, so the list holds the pair of the parent followed by
    // that of the child.
    EXPECT_EQ(received, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_NCCREATE, WM_CREATE}));

    received.clear();
    EXPECT_EQ(SendMessageW(child, WM_CHAR, 27, 0), 28);
    EXPECT_EQ(received, std::vector<UINT>{WM_CHAR});

    // The answer is the window active before, none here; the call also makes the parent the
    // foreground window.
    EXPECT_EQ(SetActiveWindow(parent), nullptr);
    EXPECT_EQ(GetForegroundWindow(), parent);
    received.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    // Destroying the parent takes the child along, and both get WM_DESTROY before either gets
    // WM_NCDESTROY.
    EXPECT_EQ(received, (std::vector<UINT>{WM_DESTROY, WM_DESTROY, WM_NCDESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    // A destroyed window's procedure is no longer reached: the answer is 0, not 28.
    EXPECT_EQ(SendMessageW(child, WM_CHAR, 27, 0), 0);
}

TEST_F(WindowClassTest, ChildGeometryIsRelativeToTheParentsClientArea)
{
    WNDCLASSW wc = gridClass(module, L"Frame");
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND frame = CreateWindowExW(0, L"Frame", L"", 0, 100, 50, 800, 600, nullptr, nullptr, module, nullptr);
    HWND view = CreateWindowExW(0, L"Frame", L"", WS_CHILD, 10, 20, 400, 300, frame, nullptr, module, nullptr);

    RECT r{};
    ASSERT_TRUE(GetWindowRect(view, &r));
    // The frame stands at (100, 50) and the view at (10, 20) inside it, so its screen corner is
    // (110, 70). Adding the size of 400 by 300 gives (510, 370).
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 70);
    EXPECT_EQ(r.right, 510);
    EXPECT_EQ(r.bottom, 370);
    ASSERT_TRUE(GetClientRect(view, &r));
    // The client rectangle starts at zero wherever the window stands, so right and bottom are its
    // width and height.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 300);

    POINT p{5, 6};
    ASSERT_TRUE(ClientToScreen(view, &p));
    // The view's screen corner is added: 5 + 110 = 115 and 6 + 70 = 76. ScreenToClient takes it
    // off again.
    EXPECT_EQ(p.x, 115);
    EXPECT_EQ(p.y, 76);
    ASSERT_TRUE(ScreenToClient(view, &p));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    EXPECT_FALSE(ScreenToClient(nullptr, &p));

    received.clear();
    EXPECT_TRUE(MoveWindow(view, 10, 20, 200, 200, TRUE)); // same place, new size
    // The position did not change, so the size message comes alone, without a WM_MOVE.
    EXPECT_EQ(received, std::vector<UINT>{WM_SIZE});
    GetClientRect(view, &r);
    EXPECT_EQ(r.right, 200);
    // The view is a child of the frame and goes with it.
    DestroyWindow(frame);
}

TEST_F(WindowClassTest, CreationFailsForAnUnknownClassOrARefusedCreate)
{
    EXPECT_EQ(CreateWindowExW(0, L"Nothing", L"", 0, 0, 0, 1, 1, nullptr, nullptr, module, nullptr), nullptr);
    WNDCLASSW wc = gridClass(module, L"Refusing");
    wc.lpfnWndProc = refusingCreateProc;
    ASSERT_NE(RegisterClassW(&wc), 0);
    EXPECT_EQ(CreateWindowExW(0, L"Refusing", L"", 0, 0, 0, 1, 1, nullptr, nullptr, module, nullptr), nullptr);
}

TEST(Cursor, SystemCursorsAreFixedHandlesOnlyWithoutAnInstance)
{
    HCURSOR resize = LoadCursorW(nullptr, IDC_SIZEWE);
    ASSERT_NE(resize, nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_SIZEWE), resize);
    EXPECT_NE(LoadCursorW(nullptr, IDC_ARROW), resize);
    // The system cursors are found with a null instance only, and an id that names none of them
    // answers null.
    EXPECT_EQ(LoadCursorW(tessarel::win32::applicationInstance(), IDC_ARROW), nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);

    HCURSOR before = GetCursor();
    EXPECT_EQ(SetCursor(resize), before);
    EXPECT_EQ(GetCursor(), resize);
    // The cursor is shared by later tests, so the former one is put back.
    SetCursor(before);

    SetCursorPos(30, -4);
    POINT p{};
    EXPECT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, 30);
    // Screen coordinates may be negative and must keep their sign.
    EXPECT_EQ(p.y, -4);
}

TEST_F(WindowClassTest, MouseCaptureStaysWithItsWindowUntilReleasedOrDestroyed)
{
    WNDCLASSW wc = gridClass(module, L"Frame");
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND first = CreateWindowExW(0, L"Frame", L"", 0, 0, 0, 100, 100, nullptr, nullptr, module, nullptr);
    HWND second = CreateWindowExW(0, L"Frame", L"", 0, 0, 0, 100, 100, nullptr, nullptr, module, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);

    // SetCapture answers the window that held the capture before: none at first, then the first
    // window once the second takes over.
    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(GetCapture(), first);
    EXPECT_EQ(SetCapture(second), first);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);

    SetCapture(second);
    // No ReleaseCapture here: destroying the holder must end the capture by itself, or
    // GetCapture() would hand out a dead window.
    DestroyWindow(second);
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(first);
}
