/*
 * Draws lines through the GDI calls on a window and checks the record that drawnLines() keeps of
 * them. That record outlives a test, so the fixture empties it before and after each one. A
 * recorded line carries the window, pen and raster mode in force when LineTo ran, so the order of
 * the calls in a test matters.
 */
#include "win32/Gdi.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <gtest/gtest.h>

namespace {

class GdiTest : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"GdiView";
        RegisterClassW(&wc);
        view = CreateWindowExW(0, L"GdiView", L"", 0, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
        tessarel::win32::drawnLines().clear();
    }
    void TearDown() override
    {
        DestroyWindow(view);
        UnregisterClassW(L"GdiView", nullptr);
        tessarel::win32::drawnLines().clear();
    }

    HWND view = nullptr;
};

} // namespace

TEST_F(GdiTest, LinesAreRecordedWithTheirPenAndRasterMode)
{
    HDC dc = GetDC(view);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    EXPECT_NE(old, nullptr);

    EXPECT_EQ(SetROP2(dc, R2_NOT), R2_COPYPEN);
    MoveToEx(dc, 100, 0, nullptr);
    LineTo(dc, 100, 480);
    EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_NOT);
    POINT previous{};
    // LineTo moves the current position to its end, so the point handed back is (100, 480) and not
    // the (100, 0) set before the first line.
    MoveToEx(dc, 120, 0, &previous);
    EXPECT_EQ(previous.x, 100);
    EXPECT_EQ(previous.y, 480);
    LineTo(dc, 120, 480);

    EXPECT_EQ(SelectObject(dc, old), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(ReleaseDC(view, dc), 1);
    EXPECT_EQ(ReleaseDC(view, dc), 0);

    // Pen and context are gone by now: a record has to hold the pen's width and colour itself.
    const auto& lines = tessarel::win32::drawnLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].window, view);
    EXPECT_EQ(lines[0].from.x, 100);
    EXPECT_EQ(lines[0].to.y, 480);
    EXPECT_EQ(lines[0].penWidth, 2);
    EXPECT_EQ(lines[0].penColor, 0xFFFFFFu);
    EXPECT_EQ(lines[0].rasterMode, R2_NOT);
    EXPECT_EQ(lines[1].from.x, 120);
    EXPECT_EQ(lines[1].rasterMode, R2_COPYPEN);
}

TEST_F(GdiTest, NoContextForAHandleThatIsNotAWindow)
{
    // A null context is refused and leaves no record behind.
    EXPECT_EQ(GetDC(nullptr), nullptr);
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    EXPECT_TRUE(tessarel::win32::drawnLines().empty());
}
