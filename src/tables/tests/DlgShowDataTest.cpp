// The generic member data panel: what it shows of a set, where it sits on the drawing, the
// edits it checks and writes to the span at the picked point, and Tab to the next position.
#include "tables/DlgShowData.h"

#include <gmock/gmock.h>

#include "tables/tests/ShowDataPanelFloor.h"

namespace {

using Pos = CKvAcLiangKua::GJPOS;
using namespace show_data_test;

// Supplies the hooks ShowDataPanelFloor drives the panel through. anchor() returns a reference to
// m_ptPick, so a caller can move the pick point as well as read it.
class ShowDataPanel : public ShowDataPanelFloor<CDlgShowData> {
protected:
    // Columns at 0, 600 and 1200 along y = 500 and a frame beam through them, recognised.
    AcDbObjectId line()
    {
        const int zhu = component(201);
        // Three columns under one beam give two spans, 0 and 1, so a test can edit one and check
        // that the other stays as it was.
        for (double x : {0.0, 600.0, 1200.0})
            column(zhu, x, 500, 100);
        const Recognised r = recognise(beam(component(101), {AcGePoint3d(0, 500, 0), AcGePoint3d(1200, 500, 0)}));
        // A fatal assertion can't be used in a function that returns a value, so a failed
        // recognition is recorded here and the id is returned all the same.
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    AcGePoint3d& anchor() override { return panel->m_ptPick; }
    void load(NDataModelDataSet* set) override { panel->BindDataSet(set); }
    void place() override { panel->PlacePanel(); }
};

TEST_F(ShowDataPanel, OneParameter_OnlyTheValueColumnHeadedByItsName_MoreUnderTheSavedCaption)
{
    expectOneThenTwoParameters([this] { EXPECT_EQ(panel->IsOutsideDrawing(), 0); });
}

TEST_F(ShowDataPanel, Placement_ClippedAtTheDrawingWindowsEdgeAndHiddenOutsideIt)
{
    DrawingWindow window;
    ASSERT_EQ(1, readDrawingWindow(window));
    presentTwoRows();

    // 50 pixels of the content lie left of the window's right edge.
    AcGePoint3d pick;
    // The pick goes through world coordinates and back: screenOf(pick) below gives the pixel it
    // really maps to, and the expected cut is worked out from that. With p.x at right - 50 the cut
    // is kCaptionWidth + kValueWidth - 50.
    CommonLogic::ScreenToWorldPt(POINT{window.right - 50, window.topLeft.y + 100}, pick);
    panel->m_ptPick = pick;
    EXPECT_EQ(panel->IsOutsideDrawing(), 1);
    panel->PlacePanel();
    ASSERT_TRUE(panel->IsWindowVisible());
    const POINT p = screenOf(pick);
    EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset,
                              kTwoRowWidth - (p.x + kCaptionWidth + kValueWidth - window.right), kTwoRowHeight));

    expectHiddenRightOf(window);
}

TEST_F(ShowDataPanel, ElevationInMetres_WrittenToTheSpanAtThePointInMillimetres)
{
    const AcDbObjectId zzId = line();
    // Read before the edit, so the later comparison shows that typing into span 1 left span 0
    // alone.
    const std::wstring firstSpan = spanValue(zzId, 0, L"bg");
    present(parms({{L"bg", L"", L"标高"}}), zzId, centre(zzId, 1, Pos::GJPOS_KZ));

    EXPECT_EQ(type(0, L"3.6"), "");
    // 3.6 m is stored as 3.6 * 1000 = 3600, while the panel's own set keeps the text 3.6.
    EXPECT_EQ(spanValue(zzId, 1, L"bg"), L"3600");
    EXPECT_EQ(spanValue(zzId, 0, L"bg"), firstSpan) << "only the span at the point";
    EXPECT_EQ(shownValue(1), L"3.6") << "the panel keeps what was typed";
}

TEST_F(ShowDataPanel, InvalidValue_RefusedWithTheMessageBeforeTheSetTakesIt)
{
    const AcDbObjectId zzId = line();
    present(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_ZZZ));

    // A fatal failure inside a helper ends just that helper; this wrapper ends the test too, so
    // the later steps don't run on a panel in the wrong state.
    ASSERT_NO_FATAL_FAILURE(expectFormatRefused(zzId));
    expectStoredUpperCased(zzId);
    expectRefusedWithoutSupport();
}

TEST_F(ShowDataPanel, Keys_TabStepsOn_NoNextPositionLeavesThePanelAndTheFilterRunning)
{
    const AcDbObjectId zzId = line();
    SetViewChangeCallback(&noViewChange);
    present(parms({{L"sbyzzgj", L"2B20", L"右支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_YZZ));

    // Character 27 is Escape: it returns 0 and the pick point stays on YZZ.
    EXPECT_EQ(panel->SendMessage(WM_CHAR, 27, 1), 0);
    EXPECT_TRUE(same(panel->m_ptPick, centre(zzId, 0, Pos::GJPOS_YZZ)));
    // A TRUE from PreTranslateMessage means the key-up is taken and not dispatched further.
    MSG key = keyMessage(panel->m_hWnd, WM_KEYUP);
    EXPECT_TRUE(panel->PreTranslateMessage(&key));

    // Character 9 is Tab: it returns 1, moves the pick from YZZ to XB of the same span and rebinds
    // the panel to xbgj.
    EXPECT_EQ(panel->SendMessage(WM_CHAR, 9, 1), 1);
    EXPECT_TRUE(same(panel->m_ptPick, centre(zzId, 0, Pos::GJPOS_XB)));
    EXPECT_EQ(std::wstring(shown()->GetAsString(L"parmname", 1)), L"xbgj");
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));

    expectNoNextPosition();

    // A digit still opens the editor after the failed step, so the panel stays usable.
    panel->SendMessage(WM_CHAR, L'3', 1);
    EXPECT_TRUE(panel->Grid().GetEditing());
}

TEST_F(ShowDataPanel, CheckCursor_SetsTheGridsSkipFlag)
{
    presentTwoRows();
    CRect client;
    panel->GetClientRect(&client);
    panel->ClientToScreen(&client);
    EXPECT_EQ(keepFocusWithCursorAt(client.left + 10, client.top + 10), 1);
    EXPECT_EQ(panel->Grid().GetSkipFlag(), 1);
    // Ten pixels past the client's right edge counts as outside, and the flag set by the call
    // above has to drop back to 0.
    keepFocusWithCursorAt(client.right + 10, client.top + 10);
    EXPECT_EQ(panel->Grid().GetSkipFlag(), 0);
}

} // namespace
