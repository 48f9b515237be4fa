/*
 * Checks the editor view's coordinate conversions, window handles and message filters. Points go
 * from world to display coordinates through acedTrans, and to pixels and back through the
 * acedCoord functions. The filter test registers a callback, pumps a message through it and
 * removes it again, counting the calls in a file-level variable.
 */
#include "cad/AcedView.h"
#include "mfc/CWnd.h"
#include "win32/MessageFilter.h"
#include "win32/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorView, TransIsIdentityBetweenWorldUcsAndDisplay)
{
    resbuf world{}, display{}, bad{};
    world.restype = RTSHORT;
    world.resval.rint = 0;
    display.restype = RTSHORT;
    display.resval.rint = 2;
    bad.restype = RTSHORT;
    bad.resval.rint = 7;
    ads_point in = {12.5, -3, 4}, out = {0, 0, 0};
    ASSERT_EQ(acedTrans(in, &world, &display, 0, out), RTNORM);
    EXPECT_DOUBLE_EQ(out[0], 12.5);
    EXPECT_DOUBLE_EQ(out[1], -3);
    EXPECT_DOUBLE_EQ(out[2], 4);
    EXPECT_EQ(acedTrans(in, &world, &bad, 0, out), RTERROR);
}

TEST(EditorView, PixelsAndWorldPointsRoundTrip_PixelYGrowsDownwards)
{
    ads_point low = {100, 100, 0}, high = {100, 200, 0};
    CPoint lowPixel, highPixel;
    ASSERT_TRUE(acedCoordFromWorldToPixel(0, low, lowPixel));
    ASSERT_TRUE(acedCoordFromWorldToPixel(0, high, highPixel));
    EXPECT_GT(lowPixel.y, highPixel.y);
    EXPECT_EQ(lowPixel.x, highPixel.x);
    // The 9 is there to be overwritten: a pixel carries no depth, and the conversion back must set
    // z to 0.
    ads_point back = {0, 0, 9};
    ASSERT_TRUE(acedCoordFromPixelToWorld(0, highPixel, back));
    EXPECT_DOUBLE_EQ(back[0], 100);
    EXPECT_DOUBLE_EQ(back[1], 200);
    EXPECT_DOUBLE_EQ(back[2], 0);
}

TEST(EditorView, ProgramWindowsExist_DrawingWindowIsAChildOfTheMainWindow)
{
    HWND frame = adsw_acadMainWnd();
    HWND view = adsw_acadDocWnd();
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(IsWindow(view));
    EXPECT_EQ(GetParent(view), frame);
    EXPECT_EQ(adsw_acadMainWnd(), frame);
    ASSERT_NE(acedGetAcadFrame(), nullptr);
    EXPECT_EQ(acedGetAcadFrame()->GetSafeHwnd(), frame);
    ASSERT_NE(acedGetAcadDwgView(), nullptr);
    EXPECT_EQ(acedGetAcadDwgView()->GetSafeHwnd(), view);
}

// The filter is a plain function without captures, so its call count lives here; the test resets
// it before registering.
int seen = 0;
bool swallowChars(MSG* message)
{
    ++seen;
    return message->message == WM_CHAR;
}

TEST(EditorView, WindowMessageFilters_RegisterOnceAndSeeThePump)
{
    seen = 0;
    EXPECT_TRUE(acedRegisterFilterWinMsg(swallowChars));
    EXPECT_FALSE(acedRegisterFilterWinMsg(swallowChars));
    MSG key{};
    key.message = WM_CHAR;
    EXPECT_TRUE(tessarel::win32::pumpMessage(key));
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(acedRemoveFilterWinMsg(swallowChars));
    EXPECT_FALSE(acedRemoveFilterWinMsg(swallowChars));
    // With the filter gone the message is no longer swallowed, and the count stays at 1.
    EXPECT_FALSE(tessarel::win32::pumpMessage(key));
    EXPECT_EQ(seen, 1);
}

} // namespace
