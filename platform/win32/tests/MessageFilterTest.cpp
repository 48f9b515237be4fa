/*
 * Pumps messages through the filters to a window and checks who saw them and in what order. The
 * filters and the window procedure each append a mark to one shared string, so "12W" reads as
 * first filter, second filter, window. A filter that returns true swallows the message: the trip
 * ends there and pumpMessage() answers true. Added filters outlast a test unless removed, so the
 * fixture takes them out before it destroys the window.
 */
#include "win32/MessageFilter.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string seen;

bool firstFilter(MSG* msg)
{
    seen += "1";
    return msg->message == WM_LBUTTONDOWN;
}

bool secondFilter(MSG* msg)
{
    seen += "2";
    return msg->message == WM_MOUSEWHEEL;
}

bool selfRemovingFilter(MSG*)
{
    seen += "R";
    // The removal happens while the pump is going through the filters, so the pump must cope with
    // its list changing during the call.
    tessarel::win32::removeMessageFilter(selfRemovingFilter);
    return false;
}

LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Other messages leave no mark. Creating the window sends some after SetUp has cleared the
    // string, and they would spoil the expected text.
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_MOUSEWHEEL)
        seen += "W";
    return DefWindowProcW(window, message, wParam, lParam);
}

MSG message(HWND window, UINT id, WPARAM wParam = 0)
{
    return MSG{window, id, wParam, 0, 0, POINT{0, 0}};
}

class MessageFilterTest : public testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        WNDCLASSW wc{};
        wc.lpfnWndProc = windowProc;
        wc.lpszClassName = L"FilterTarget";
        RegisterClassW(&wc);
        window = CreateWindowExW(0, L"FilterTarget", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // Removing a filter that was not added just answers false, so all three can be tried
        // whatever the test did.
        tessarel::win32::removeMessageFilter(firstFilter);
        tessarel::win32::removeMessageFilter(secondFilter);
        tessarel::win32::removeMessageFilter(selfRemovingFilter);
        DestroyWindow(window);
        UnregisterClassW(L"FilterTarget", nullptr);
    }

    HWND window = nullptr;
};

} // namespace

TEST_F(MessageFilterTest, FiltersSeeMessagesInOrderUntilOneSwallowsIt)
{
    ASSERT_TRUE(tessarel::win32::addMessageFilter(firstFilter));
    ASSERT_TRUE(tessarel::win32::addMessageFilter(secondFilter));

    EXPECT_FALSE(tessarel::win32::pumpMessage(message(window, WM_MOUSEMOVE)));
    EXPECT_EQ(seen, "12W"); // nobody swallowed it: the window gets it

    seen.clear();
    EXPECT_TRUE(tessarel::win32::pumpMessage(message(window, WM_LBUTTONDOWN)));
    EXPECT_EQ(seen, "1"); // swallowed by the first: neither the second nor the window sees it

    seen.clear();
    // The first filter lets the wheel pass and the second swallows it, hence no W.
    EXPECT_TRUE(tessarel::win32::pumpMessage(message(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -120))));
    EXPECT_EQ(seen, "12");
}

TEST_F(MessageFilterTest, AFilterIsAddedOnceAndRemovedOnce)
{
    EXPECT_TRUE(tessarel::win32::addMessageFilter(firstFilter));
    // A second add is refused and not counted, so a single removal is enough.
    EXPECT_FALSE(tessarel::win32::addMessageFilter(firstFilter));
    EXPECT_FALSE(tessarel::win32::addMessageFilter(nullptr));
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(firstFilter));
    EXPECT_TRUE(tessarel::win32::removeMessageFilter(firstFilter));
    EXPECT_FALSE(tessarel::win32::removeMessageFilter(firstFilter));
    EXPECT_FALSE(tessarel::win32::hasMessageFilter(firstFilter));

    // firstFilter would have swallowed this click; the lone W shows it is really gone.
    tessarel::win32::pumpMessage(message(window, WM_LBUTTONDOWN));
    EXPECT_EQ(seen, "W");
}

TEST_F(MessageFilterTest, AFilterRemovingItselfLetsTheOthersRunThisTime)
{
    tessarel::win32::addMessageFilter(selfRemovingFilter);
    tessarel::win32::addMessageFilter(secondFilter);
    // The first pump yields "R2W" and the second "2W": the removed filter costs the one behind it
    // no message.
    tessarel::win32::pumpMessage(message(window, WM_MOUSEMOVE));
    tessarel::win32::pumpMessage(message(window, WM_MOUSEMOVE));
    EXPECT_EQ(seen, "R2W2W");
}

TEST(Messages, WheelDeltaIsTheSignedHighWordAndCoordinatesAreSigned)
{
    // -120 sits in the high word as 0xFF88; read without sign it would be 65416.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(MK_CONTROL, -120)), -120);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(MAKEWPARAM(MK_CONTROL, -120)), MK_CONTROL);
    // The same holds for coordinates: -5 is stored as 0xFFFB and would read as 65531.
    LPARAM lp = MAKELPARAM(-5, 300);
    EXPECT_EQ(GET_X_LPARAM(lp), -5);
    EXPECT_EQ(GET_Y_LPARAM(lp), 300);
    EXPECT_EQ(WM_USER + 120, 1144);
}
