// The generic member data panel: what it shows of a set, where it sits on the drawing, the
// edits it checks and writes to the span at the picked point, and Tab to the next position.
#include "tables/DlgShowData.h"

#include <gmock/gmock.h>

#include "tables/tests/ShowDataPanelFloor.h"
#include "win32/Cursor.h"

namespace {

using Pos = CKvAcLiangKua::GJPOS;
using namespace show_data_test;

class ShowDataPanel : public ShowDataPanelFloor<CDlgShowData> {
protected:
    // Columns at 0, 600 and 1200 along y = 500 and a frame beam through them, recognised.
    AcDbObjectId line()
    {
        const int zhu = component(201);
        for (double x : {0.0, 600.0, 1200.0})
            column(zhu, x, 500, 100);
        const Recognised r = recognise(beam(component(101), {AcGePoint3d(0, 500, 0), AcGePoint3d(1200, 500, 0)}));
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    void show(NDataModelDataSet* set, AcDbObjectId zzId, const AcGePoint3d& pick)
    {
        panel->m_zzId = zzId;
        panel->BindDataSet(set);
        panel->m_ptPick = pick;
        panel->PlacePanel();
    }
    void present(NDataModelDataSet* set, AcDbObjectId zzId, const AcGePoint3d& anchor) override
    {
        show(set, zzId, anchor);
    }
};

TEST_F(ShowDataPanel, OneParameter_OnlyTheValueColumnHeadedByItsName_MoreUnderTheSavedCaption)
{
    expectOneThenTwoParameters([this] { EXPECT_EQ(panel->IsOutsideDrawing(), 0); });
}

TEST_F(ShowDataPanel, Placement_ClippedAtTheDrawingWindowsEdgeAndHiddenOutsideIt)
{
    POINT topLeft{0, 0};
    int right = 0, bottom = 0;
    ASSERT_EQ(1, CommonLogic::GetDwgWindowScreenRect(topLeft, right, bottom));
    show(parms({{L"kj", L"A8@200", L"箍筋"}, {L"cmyj", L"", L"侧面纵筋"}}), AcDbObjectId(), AcGePoint3d(400, 300, 0));
    const int width = kGridOffset + kCaptionWidth + kValueWidth + 1;
    const int height = kGridOffset + 3 * kLineHeight + 1;

    // 50 pixels of the content lie left of the window's right edge.
    AcGePoint3d pick;
    CommonLogic::ScreenToWorldPt(POINT{right - 50, topLeft.y + 100}, pick);
    panel->m_ptPick = pick;
    EXPECT_EQ(panel->IsOutsideDrawing(), 1);
    panel->PlacePanel();
    ASSERT_TRUE(panel->IsWindowVisible());
    const POINT p = screenOf(pick);
    EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset, width - (p.x + kCaptionWidth + kValueWidth - right), height));

    CommonLogic::ScreenToWorldPt(POINT{right + 10, topLeft.y + 100}, pick);
    panel->m_ptPick = pick;
    panel->PlacePanel();
    EXPECT_FALSE(panel->IsWindowVisible());
}

TEST_F(ShowDataPanel, ElevationInMetres_WrittenToTheSpanAtThePointInMillimetres)
{
    const AcDbObjectId zzId = line();
    const std::wstring firstSpan = spanValue(zzId, 0, L"bg");
    show(parms({{L"bg", L"", L"标高"}}), zzId, centre(zzId, 1, Pos::GJPOS_KZ));

    EXPECT_EQ(type(0, L"3.6"), "");
    EXPECT_EQ(spanValue(zzId, 1, L"bg"), L"3600");
    EXPECT_EQ(spanValue(zzId, 0, L"bg"), firstSpan) << "only the span at the point";
    EXPECT_EQ(shownValue(1), L"3.6") << "the panel keeps what was typed";
}

TEST_F(ShowDataPanel, InvalidValue_RefusedWithTheMessageBeforeTheSetTakesIt)
{
    const AcDbObjectId zzId = line();
    show(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_ZZZ));

    EXPECT_EQ(type(0, L"xx"), "");
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"输入格式不对，具体格式察看平法表格中的帮助!");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].caption, L"");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 48u);
    EXPECT_EQ(shownValue(1), L"2B20");
    EXPECT_EQ(spanValue(zzId, 0, L"sbzzzgj"), L"");

    EXPECT_EQ(type(0, L"3b22"), "");
    EXPECT_EQ(shownValue(1), L"3B22");
    EXPECT_EQ(spanValue(zzId, 0, L"sbzzzgj"), L"3B22");

    // Without a support object every edit is refused, silently.
    tessarel::win32::messageBoxLog().clear();
    panel->m_zzId = AcDbObjectId();
    EXPECT_EQ(type(0, L"4B25"), "");
    EXPECT_EQ(shownValue(1), L"3B22");
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
}

TEST_F(ShowDataPanel, Keys_TabStepsOn_NoNextPositionLeavesThePanelAndTheFilterRunning)
{
    const AcDbObjectId zzId = line();
    SetViewChangeCallback(&noViewChange);
    show(parms({{L"sbyzzgj", L"2B20", L"右支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_YZZ));

    EXPECT_EQ(panel->SendMessage(WM_CHAR, 27, 1), 0);
    EXPECT_TRUE(same(panel->m_ptPick, centre(zzId, 0, Pos::GJPOS_YZZ)));
    MSG key{};
    key.hwnd = panel->m_hWnd;
    key.message = WM_KEYUP;
    EXPECT_TRUE(panel->PreTranslateMessage(&key));

    EXPECT_EQ(panel->SendMessage(WM_CHAR, 9, 1), 1);
    EXPECT_TRUE(same(panel->m_ptPick, centre(zzId, 0, Pos::GJPOS_XB)));
    EXPECT_EQ(std::wstring(shown()->GetAsString(L"parmname", 1)), L"xbgj");
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));

    panel->m_ptPick = AcGePoint3d(600, 5000, 0);
    NDataModelDataSet* before = shown();
    panel->SendMessage(WM_CHAR, 9, 1);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(same(panel->m_ptPick, AcGePoint3d(600, 5000, 0)));
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));

    panel->SendMessage(WM_CHAR, L'3', 1);
    EXPECT_TRUE(panel->Grid().GetEditing());
}

TEST_F(ShowDataPanel, CheckCursor_SetsTheGridsSkipFlag)
{
    show(parms({{L"kj", L"A8@200", L"箍筋"}, {L"cmyj", L"", L"侧面纵筋"}}), AcDbObjectId(), AcGePoint3d(400, 300, 0));
    CRect client;
    panel->GetClientRect(&client);
    panel->ClientToScreen(&client);
    SetCursorPos(client.left + 10, client.top + 10);
    EXPECT_EQ(panel->SendMessage(WM_ACAD_KEEPFOCUS), 1);
    EXPECT_EQ(panel->Grid().GetSkipFlag(), 1);
    SetCursorPos(client.right + 10, client.top + 10);
    panel->SendMessage(WM_ACAD_KEEPFOCUS);
    EXPECT_EQ(panel->Grid().GetSkipFlag(), 0);
}

} // namespace
