// The floating beam data panel: what it shows of a parameter set, where it sits on the drawing,
// the keys typed in it, the step to the next rebar position and the edits it writes to the span.
#include "beam/panels/DlgLiangShowData.h"

#include <gmock/gmock.h>

#include "suite/arxbase/DisplayRecord.h"
#include "tables/tests/ShowDataPanelFloor.h"

namespace {

using Pos = CKvAcLiangKua::GJPOS;
using namespace show_data_test;

// Drives the floating panel over a small drawing of columns and beams and reads back its grid, its
// window and the spans behind it. A test usually draws a beam with line(), presents a parameter
// set together with an anchor point, then types a value or sends a key. The anchor ties everything
// together: the window is placed from it, an edit goes to the span beneath it, and Tab moves it on
// to the next position. The overridden hooks give the shared fixture access to this panel's
// anchor, loading and placing.
class LiangShowDataTest : public ShowDataPanelFloor<CDlgLiangShowData> {
protected:
    void SetUp() override
    {
        // The base builds the project and panel first. The command log is reached through a free
        // function and so outlives a test; it is emptied here.
        ShowDataPanelFloor::SetUp();
        tessarel::cad::editorCommandCalls().clear();
    }
    // The 3600 in the floor record is what the elevation cases count with: -1.200 on this floor
    // shows as 2.400 in the project.
    void PrepareFloor() override
    {
        floorId = project->addFloor({0, L"首层", 1, 3600, 3600, 1, 1, L"F1.dwg"});
        zhu = floorComponent(201);
    }

    // The running number keeps names apart even for components of one type: the columns become
    // C201-1, the next beam component C101-2. The floor must exist first, since floorId goes into
    // the component.
    int floorComponent(int type, const std::vector<tessarel::suite::AttributeRecord>& attributes = {})
    {
        return componentOn(floorId, type, L"C" + std::to_wstring(type) + L"-" + std::to_wstring(++components),
                           attributes);
    }
    // Columns at 0, 600 and 1200 along y and a beam of the component through them, recognised:
    // two spans, both inside the drawing window.
    AcDbObjectId line(int comId, double y = 500)
    {
        for (double x : {0.0, 600.0, 1200.0})
            column(zhu, x, y, 100);
        const Recognised r = recognise(beam(comId, {AcGePoint3d(0, y, 0), AcGePoint3d(1200, y, 0)}));
        // An ASSERT_ macro cannot be used in a function that returns a value, so a failed
        // recognition is recorded here and the test goes on with the id it got.
        EXPECT_EQ(RTNORM, r.result);
        return r.zzId;
    }
    // Returned by reference, so the anchor can be set as well as read; place() is the step that
    // then puts the window there.
    AcGePoint3d& anchor() override { return panel->m_ptAnchor; }
    // The panel manager reads the component's default elevation before it loads the set.
    void load(NDataModelDataSet* set) override
    {
        panel->ReadDefaultBG();
        panel->LoadDataSet(set);
    }
    void place() override { panel->PlaceAtAnchor(); }
    // Rows of the data set count from 1, while type() takes the grid's row, counted from 0: typing
    // into row 0 edits what is read back as row 1.
    std::wstring shownCaption(int row) { return std::wstring(shown()->GetAsString(L"chname", row)); }

    int floorId = 0;
    int zhu = 0;
    int components = 0;
};

TEST_F(LiangShowDataTest, OneParameter_ShowsOnlyTheValueCellHeadedByItsCaption)
{
    expectOneThenTwoParameters({});
}

TEST_F(LiangShowDataTest, ElevationRow_CaptionAndValueInTheFormTheFloorUsesForTheType)
{
    struct Case {
        int type;
        int floorMode; // -1: the floor keeps none for the type
        const wchar_t* value;
        const wchar_t* caption;
        const wchar_t* shown;
        int mode;
    };
    // Types 104, 107 and 113 show the project's bottom elevation even where the floor's mode is 0:
    // 3.600 - 1.200 = 2.400. Type 101 follows the floor: mode 0 shows -0.050 as it is, mode 1
    // shows 3.600 - 0.050 = 3.550. Numbers get three decimals, so 0.1 becomes 0.100, and an empty
    // value stays empty instead of turning into the floor's base.
    const Case cases[] = {
        {104, 0, L"-1.200", L"工程 底标高(m)", L"2.400", 1},
        {107, -1, L"-1.200", L"工程 底标高(m)", L"2.400", 1},
        {113, 0, L"", L"工程 底标高(m)", L"", 1},
        {101, 0, L"-0.050", L"楼层 顶标高(m)", L"-0.050", 0},
        {101, -1, L"0.1", L"楼层 顶标高(m)", L"0.100", 0},
        {101, 1, L"-0.050", L"工程 顶标高(m)", L"3.550", 1},
    };
    double y = 0;
    for (const Case& c : cases) {
        const int comId = floorComponent(c.type);
        if (c.floorMode >= 0)
            project->setFloorBgMode(floorId, c.type, c.floorMode);
        const AcDbObjectId zzId = line(comId, y += 2000);
        present(parms({{L"jm", L"300*600", L"截面"}, {L"bg", c.value, L"标高"}}), zzId, AcGePoint3d(400, 300, 0));

        EXPECT_EQ(shownCaption(2), c.caption) << c.type;
        EXPECT_EQ(shownValue(2), c.shown) << c.type;
        // The caption is rebuilt for the elevation row alone; the section row keeps the one it
        // came with.
        EXPECT_EQ(shownCaption(1), L"截面") << c.type;
        EXPECT_EQ(panel->GetElevationMode(), c.mode) << c.type;
    }
}

TEST_F(LiangShowDataTest, PlaceAtAnchor_ClipsToTheDrawingWindowAndHidesOutsideIt)
{
    DrawingWindow window;
    ASSERT_EQ(1, readDrawingWindow(window));
    presentTwoRows();

    // 50 pixels of the grid lie left of the window's right edge, 30 above its bottom.
    const POINT edge{window.right - 50, window.bottom - 30};
    AcGePoint3d anchor;
    CommonLogic::ScreenToWorldPt(edge, anchor);
    panel->m_ptAnchor = anchor;
    panel->PlaceAtAnchor();
    ASSERT_TRUE(panel->IsWindowVisible());
    // The expected pixels start from the anchor converted back, not from edge, so rounding on the
    // way to world coordinates and back does not count as an error.
    const POINT p = screenOf(anchor);
    // The window's corner lies kGridOffset left of and above the anchor, which puts the corner of
    // the grid itself on the anchor. The visible region starts at that same offset.
    EXPECT_EQ(windowRect().TopLeft(), CPoint(p.x - kGridOffset, p.y - kGridOffset));
    // The overhang comes off the full size. With 50 pixels of the grid in view, the width loses
    // caption plus value width less 50; with 30 in view, the height loses three lines less 30.
    EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset,
                              kTwoRowWidth - (p.x + kCaptionWidth + kValueWidth - window.right),
                              kTwoRowHeight - (p.y + 3 * kLineHeight - window.bottom)));

    // Wholly outside: hidden; back in view: shown again.
    expectHiddenRightOf(window);
    panel->m_ptAnchor = AcGePoint3d(400, 300, 0);
    panel->PlaceAtAnchor();
    EXPECT_TRUE(panel->IsWindowVisible());
    // The region has to grow back to its full size; one kept from the clipped placement would
    // leave the panel cut off in the middle of the drawing.
    EXPECT_EQ(region(), CRect(kGridOffset, kGridOffset, kTwoRowWidth, kTwoRowHeight));
}

TEST_F(LiangShowDataTest, Keys_EscDoesNothing_KeyReleasesAreSwallowed_OtherCharactersStartAnEdit)
{
    const AcDbObjectId zzId = line(floorComponent(101));
    const AcGePoint3d anchor = centre(zzId, 0, Pos::GJPOS_ZZZ);
    present(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), zzId, anchor);
    NDataModelDataSet* before = shown();

    // 27 is the character code of Esc. The set is compared by pointer, so even reloading the same
    // values would be noticed.
    EXPECT_EQ(panel->SendMessage(WM_CHAR, 27, 1), 0);
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(same(panel->m_ptAnchor, anchor));
    EXPECT_FALSE(panel->Grid().GetEditing());

    MSG key = keyMessage(panel->m_hWnd, WM_KEYUP, 'A');
    // TRUE tells MFC that the message is dealt with and must not be dispatched. The key press
    // below has to pass, because WM_CHAR is made from it.
    EXPECT_TRUE(panel->PreTranslateMessage(&key));
    key.message = WM_KEYDOWN;
    EXPECT_FALSE(panel->PreTranslateMessage(&key));

    // The character that opens the edit becomes its text: the cell held 2B20, the edit holds 3
    // alone.
    panel->SendMessage(WM_CHAR, L'3', 1);
    EXPECT_TRUE(panel->Grid().GetEditing());
    EXPECT_EQ(panel->Grid().GetFocusedEditText(), L"3");
}

TEST_F(LiangShowDataTest, KeepFocus_AnswersTrueAndSetsOnlyThePanelsOwnFlag)
{
    presentTwoRows();
    const CRect window = windowRect();
    EXPECT_EQ(keepFocusWithCursorAt(window.left + 10, window.top + 10), TRUE);
    EXPECT_EQ(panel->IsMouseInside(), 1);
    EXPECT_EQ(panel->Grid().GetSkipFlag(), 0) << "Tab and Enter on the last row always step on";
    keepFocusWithCursorAt(window.right + 10, window.top + 10);
    EXPECT_EQ(panel->IsMouseInside(), 0);
}

TEST_F(LiangShowDataTest, Tab_StepsToTheNextShownPositionAndTheViewFilterFollowsAgain)
{
    const AcDbObjectId zzId = line(floorComponent(101));
    SetViewChangeCallback(&noViewChange);
    present(parms({{L"sbyzzgj", L"2B20", L"右支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_YZZ));
    // Emptied after presenting, so that the check below sees view changes of the step alone.
    tessarel::arxbase::clearDisplayCalls();

    EXPECT_EQ(panel->SendMessage(WM_CHAR, 9, 1), 1);

    // The steps traced here go from YZZ of the first span to its XB, then to ZZZ of the second
    // span. The set is replaced along with the anchor, from sbyzzgj to xbgj.
    EXPECT_TRUE(same(panel->m_ptAnchor, centre(zzId, 0, Pos::GJPOS_XB)));
    ASSERT_EQ(shown()->GetRowCount(), 1);
    EXPECT_EQ(std::wstring(shown()->GetAsString(L"parmname", 1)), L"xbgj");
    EXPECT_EQ(panel->Grid().GetHeader()->GetSection(1)->GetCaption(), L"下部钢筋");
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_TRUE(tessarel::arxbase::displayCalls().empty()) << "the position lies in view: the view stays";
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));

    // The grid's Tab takes the same way.
    panel->Grid().SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(same(panel->m_ptAnchor, centre(zzId, 1, Pos::GJPOS_ZZZ)));

    // Beside every position there is no next one: the panel stays and keeps following the view.
    expectNoNextPosition();
}

TEST_F(LiangShowDataTest, Tab_ToAPositionOutOfViewCentresTheViewOnIt)
{
    const int comId = floorComponent(101);
    // Spans of 6000 instead of 600 put the start of the second span outside the drawing window, so
    // this step has to move the view.
    for (double x : {0.0, 6000.0, 12000.0})
        column(zhu, x, 500, 100);
    const Recognised r = recognise(beam(comId, {AcGePoint3d(0, 500, 0), AcGePoint3d(12000, 500, 0)}));
    ASSERT_EQ(RTNORM, r.result);
    present(parms({{L"xbgj", L"", L"下部钢筋"}}), r.zzId, centre(r.zzId, 0, Pos::GJPOS_XB));
    tessarel::arxbase::clearDisplayCalls();

    panel->SendMessage(WM_CHAR, 9, 1);

    const AcGePoint3d next = centre(r.zzId, 1, Pos::GJPOS_ZZZ);
    EXPECT_TRUE(same(panel->m_ptAnchor, next));
    const auto& calls = tessarel::arxbase::displayCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, L"ZoomInCenter");
    EXPECT_DOUBLE_EQ(calls[0].numbers.at(0), next.x);
}

TEST_F(LiangShowDataTest, Elevation_WrittenInMillimetresRelativeToTheFloor)
{
    struct Case {
        int type;
        const wchar_t* typed;
        const wchar_t* stored;
    };
    // The panel takes metres and the span keeps millimetres: 0.25 becomes 250, and 3.550 becomes
    // 3550 - 3600 = -50.
    const Case cases[] = {
        {101, L"", L"-80"},       // empty: the component's default elevation
        {101, L"0.25", L"250"},   // a floor elevation as typed
        {104, L"3.550", L"-50"},  // a project elevation: the floor's base comes off
        {104, L"", L"-80"},
    };
    double y = 0;
    for (const Case& c : cases) {
        const int comId = floorComponent(c.type, {{L"", L"dbg", L"-80"}});
        const AcDbObjectId zzId = line(comId, y += 2000);
        // Read before the edit, so that a write reaching the neighbouring span shows up as a
        // difference.
        const std::wstring firstSpan = spanValue(zzId, 0, L"bg");
        present(parms({{L"bg", L"", L"标高"}}), zzId, centre(zzId, 1, Pos::GJPOS_KZ));
        EXPECT_EQ(panel->GetDefaultBG(), -80.0);

        // Emptied after drawing and presenting, so the two entries counted below, a begin and its
        // end, belong to the edit.
        tessarel::cad::editorCommandCalls().clear();
        EXPECT_EQ(type(0, c.typed), "") << c.typed;

        EXPECT_EQ(spanValue(zzId, 1, L"bg"), c.stored) << c.type << " " << CString(c.typed);
        EXPECT_EQ(spanValue(zzId, 0, L"bg"), firstSpan) << "only the span under the anchor";
        // The write runs as an editor command.
        const auto& calls = tessarel::cad::editorCommandCalls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_TRUE(calls[0].begin);
        EXPECT_FALSE(calls[1].begin);
        EXPECT_EQ(calls[1].restore, TRUE);
    }
}

TEST_F(LiangShowDataTest, InvalidValue_RefusedWithTheFormatMessageAndNothingWritten)
{
    const AcDbObjectId zzId = line(floorComponent(101));
    present(parms({{L"sbzzzgj", L"2B20", L"左支座钢筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_ZZZ));

    // A fatal failure inside a helper ends just the helper; this wrapper makes it end the test
    // too, before the later steps build on it.
    ASSERT_NO_FATAL_FAILURE(expectFormatRefused(zzId));
    // The panel hides while the editor writes the value and shows again.
    ASSERT_TRUE(panel->IsWindowVisible());
    expectStoredUpperCased(zzId);
    EXPECT_TRUE(panel->IsWindowVisible());
    expectRefusedWithoutSupport();
}

TEST_F(LiangShowDataTest, TypedStirrups_RefillTheTieBarsAtOnce)
{
    const AcDbObjectId zzId = line(floorComponent(101, {{L"", L"Width", L"300"}, {L"", L"ljpz", L"A"}}));
    // No span under the anchor: what the grid shows is the panel's own refill, nothing is written.
    const AcGePoint3d beside(600, 5000, 0);
    present(parms({{L"kj", L"", L"箍筋"}, {L"cmyj", L"G4B12", L"侧面纵筋"}, {L"cmlj", L"", L"拉筋"}}), zzId, beside);
    EXPECT_EQ(type(0, L"a8@100/200(2)"), "");
    EXPECT_EQ(shownValue(3), L"A6@400");
    EXPECT_EQ(spanValue(zzId, 0, L"kj"), L"");

    // The tie bars start out filled this time, so an emptied row proves that the edit cleared
    // them.
    present(parms({{L"kj", L"", L"箍筋"}, {L"cmyj", L"", L"侧面纵筋"}, {L"cmlj", L"A6@400", L"拉筋"}}), zzId, beside);
    EXPECT_EQ(type(0, L"A8@100/200(2)"), "");
    EXPECT_EQ(shownValue(3), L"") << "without side bars there are no tie bars";

    // On a span the row then shows the tie bars the span derived.
    CLiangLogic::Instance()->SetKuaLabelOnly(zzId, 0, L"cmyj", L"G4B12");
    present(parms({{L"kj", L"", L"箍筋"}, {L"cmlj", L"", L"拉筋"}}), zzId, centre(zzId, 0, Pos::GJPOS_KZ));
    EXPECT_EQ(type(0, L"A8@100/200(2)"), "");
    EXPECT_EQ(spanValue(zzId, 0, L"kj"), L"A8@100/200(2)");
    EXPECT_EQ(shownValue(2), spanValue(zzId, 0, L"cmlj"));
    // A value derived by the span comes in brackets, while the panel's own refill above showed
    // A6@400 without them.
    EXPECT_EQ(shownValue(2), L"(A6@400)");
}

} // namespace
