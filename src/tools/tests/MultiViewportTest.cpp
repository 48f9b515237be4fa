// The dual viewport on a floor with the module loaded: switching between the plan and the two
// viewports, the 3-D display of the floor's rebar, and the divider and view-copy filter.
#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"

#include "cad/AcApDocManager.h"
#include "cad/AcDbLayerTable.h"
#include "cad/AcedView.h"
#include "cad/DocumentHost.h"
#include "cad/Viewports.h"
#include "common/DocData.h"
#include "suite/arxbase/DisplayRecord.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvDisplayTools.h"
#include "suite/arxbase/KvLayer.h"
#include "suite/arxbase/ViewportFun.h"
#include "suite/kernel/CmdLogic.h"
#include "suite/project/CProjectVar.h"
#include "suite/ui/ProgressDlg.h"
#include "tools/MultiViewFilter.h"
#include "tools/MultiViewport.h"
#include "win32/Gdi.h"
#include "win32/MessageFilter.h"

namespace {

using tessarel::cad::CommandCall;

// Runs the viewport command or pumps window messages on a beam floor, then compares the recorded
// commands, display calls and drawn lines. The split state lives in several places (the viewport
// table, the document's flag and the project flag), so the switching tests check them together.
class MultiViewportTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        zoneCom = component(1109);
        // Cleared after the base floor and the component are set up, so the records start with the
        // test's own actions.
        tessarel::cad::clearEditorRecords();
        tessarel::arxbase::clearDisplayCalls();
        tessarel::ui::progressEvents().clear();
        CCmdLogic::Instance()->ClearRecord();
    }
    void TearDown() override
    {
        // The viewports and the typed text are kept outside the fixture and would reach the next
        // test if they were not reset while the floor still exists.
        tessarel::cad::resetViewports();
        tessarel::cad::clearExecutedStrings();
        BeamCommandFloor::TearDown();
    }

    // A square bar zone of side 50 that starts at x; bars placed 100 apart do not touch.
    AcDbObjectId bar(double x)
    {
        tessarel::suite::RebarSpec spec;
        spec.kind = tessarel::suite::RebarKind::kBarZone;
        spec.comId = zoneCom;
        spec.at = AcGePoint3d(x, 0, 0);
        spec.outline = {{AcGePoint3d(x, 0, 0)}, {AcGePoint3d(x + 50, 0, 0)}, {AcGePoint3d(x + 50, 50, 0)}, {AcGePoint3d(x, 50, 0)}};
        return builder->addRebar(spec);
    }
    int multiViewFlag() { return theDocDataManager.GetDocData(document).GetMultiViewFlag(); }
    // CVPORT holds the number of the current viewport.
    static int viewport()
    {
        int number = 0;
        CKVSystemVar().GetVar(L"CVPORT", number);
        return number;
    }
    static std::vector<std::wstring> displayNames()
    {
        std::vector<std::wstring> names;
        for (const auto& call : tessarel::arxbase::displayCalls())
            names.push_back(call.name);
        return names;
    }
    // Sends one message to the document window through the registered filters. True means that a
    // filter swallowed it.
    static bool pump(UINT message, int x, int y, WPARAM wParam = 0)
    {
        MSG msg{};
        msg.hwnd = adsw_acadDocWnd();
        msg.message = message;
        msg.wParam = wParam;
        msg.pt = POINT{x, y};
        return tessarel::win32::pumpMessage(msg);
    }
    // The two viewports, as the command leaves them.
    void split()
    {
        run(L"VIEW_DOMULTIVIEWPORT", {});
        // A failed ASSERT leaves split() but not the calling test, which then runs on with a
        // single viewport.
        ASSERT_EQ(ViewportFun::IsCurrentMultiViewport(database.get()), 1);
        tessarel::arxbase::clearDisplayCalls();
    }

    int zoneCom = -1;
};

TEST_F(MultiViewportTest, TwoSwitches_WithBothConfigurations_RestoreKvHelloThenKVPLAN)
{
    AcGePoint3d centre;
    double width = 0, height = 0;
    ViewportFun::GetCurViewportInfo(centre, width, height);
    // Both configurations are made in advance, so the command finds them and restores them by name
    // instead of creating them.
    ViewportFun::CreateLRViewPorts(database.get(), L"KvHello", centre, width, height, 1, 0);
    ViewportFun::CreateLRViewPorts(database.get(), L"KVPLAN", centre, width, height, 0, 0);
    // Drops the two creations just recorded; the loop at the end must find none made by the
    // command.
    tessarel::arxbase::clearDisplayCalls();

    run(L"VIEW_DOMULTIVIEWPORT", {});
    EXPECT_EQ(tessarel::cad::commandCalls(),
              (std::vector<CommandCall>{{L"-VPORTS", L"R", L"KvHello"}, {L"shademode", L"G"}}));
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(database.get()), 1);
    EXPECT_EQ(viewport(), 3);
    EXPECT_EQ(multiViewFlag(), 1);
    EXPECT_EQ(CProjectVar::IsCurMultiView(), 1);
    const tessarel::cad::ViewportConfiguration* active =
        tessarel::cad::findViewportRecord(database.get(), tessarel::cad::kActiveViewports);
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->twoViewports) << "the viewports are written to the table again";

    // Leaves the second switch's commands alone in the record.
    tessarel::cad::clearEditorRecords();
    run(L"VIEW_DOMULTIVIEWPORT", {});
    EXPECT_EQ(tessarel::cad::commandCalls(), (std::vector<CommandCall>{{L"-VPORTS", L"R", L"KVPLAN"}, {L"TVL_KVXS"}}));
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(database.get()), 0);
    EXPECT_EQ(multiViewFlag(), 0);
    EXPECT_EQ(CProjectVar::IsCurMultiView(), 0);
    for (const std::wstring& name : displayNames())
        EXPECT_NE(name, L"CreateLRViewPorts");
}

TEST_F(MultiViewportTest, FirstSwitches_CreateTheTwoViewsAtTheViewSize_ThePlanAtTwiceIt)
{
    AcGePoint3d centre;
    double width = 0, height = 0;
    // Read before the first switch, while the plan is still one viewport, because the expected
    // sizes derive from this view.
    ViewportFun::GetCurViewportInfo(centre, width, height);
    run(L"VIEW_DOMULTIVIEWPORT", {});
    run(L"VIEW_DOMULTIVIEWPORT", {});
    std::vector<std::vector<double>> created;
    std::vector<std::wstring> names;
    // Other display calls are recorded between the two creations, so they are picked out by name.
    // The names and numbers stay parallel.
    for (const auto& call : tessarel::arxbase::displayCalls())
        if (call.name == L"CreateLRViewPorts") {
            created.push_back(call.numbers);
            names.push_back(call.texts.at(0));
        }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"KvHello", L"KVPLAN"}));
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0], (std::vector<double>{centre.x, centre.y, width, height, 1}));
    // The centre is kept and both sides double, so the plan comes back showing twice the width and
    // height of the first view.
    EXPECT_EQ(created[1], (std::vector<double>{centre.x, centre.y, width * 2, height * 2, 0}));
}

TEST_F(MultiViewportTest, ShowFloorIn3D_RegeneratesTheRebarOnShownLayers_WithProgressEveryTenAndAtTheLast)
{
    AcDbObjectIdArray bars;
    for (int i = 0; i < 120; ++i)
        bars.append(bar(i * 100.0));
    // A wall on the same floor must not appear among the updated objects.
    wall(component(302), AcGePoint3d(0, 3000, 0), AcGePoint3d(6000, 3000, 0));
    ASSERT_EQ(CMultiViewTool().ShowFloorIn3D(), 1);

    ASSERT_EQ(CCmdLogic::Instance()->AttachUpdates().size(), 1u);
    EXPECT_EQ(CCmdLogic::Instance()->AttachUpdates()[0], bars) << "the rebar only, in drawing order";
    std::vector<int> positions;
    std::wstring text31;
    for (const auto& event : tessarel::ui::progressEvents()) {
        if (event.kind == tessarel::ui::ProgressEvent::Kind::Position)
            positions.push_back(event.position);
        // One text in the middle of the run is enough to check the wording and the alignment of
        // the number.
        if (event.kind == tessarel::ui::ProgressEvent::Kind::Text && event.position == 31)
            text31 = event.text;
    }
    std::vector<int> expected;
    // Gives 1, 11, 21 up to 111, twelve positions; 120 is off that step and is added as the last
    // bar.
    for (int i = 1; i <= 111; i += 10)
        expected.push_back(i);
    expected.push_back(120);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(text31, L"立体显示中,进度:  31/120");
    int regens = 0;
    // Each matching name adds 1. The 120 regenerations against 13 positions show that the step
    // thins out the progress, not the work.
    for (const auto& call : tessarel::arxbase::displayCalls())
        regens += call.name == L"CAcEnt3DEdit::Regen";
    EXPECT_EQ(regens, 120);
    // The floor is shown last, once the bars have been regenerated, and with the same ids.
    EXPECT_EQ(tessarel::arxbase::displayCalls().back().name, L"CAcEnt3DEdit::Show3DFloor");
    EXPECT_EQ(tessarel::arxbase::displayCalls().back().ids, bars);
    EXPECT_TRUE(KvLayer::HasLayer(KvLayer::GetEntLayer(bars[0]) + L"3D", database.get()));
}

TEST_F(MultiViewportTest, ShowFloorIn3DFailing_SaysSoAndKeepsOneViewport)
{
    bar(0);
    // One bar is needed so that there is a regeneration to fail.
    tessarel::arxbase::failNextRegen();
    run(L"VIEW_DOMULTIVIEWPORT", {L"<ok>"});
    const auto& boxes = tessarel::win32::messageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"立体显示失败,多视口操作终止。");
    EXPECT_EQ(boxes[0].caption, L"");
    EXPECT_EQ(boxes[0].flags, 64u);
    EXPECT_EQ(ViewportFun::IsCurrentMultiViewport(database.get()), 0);
    EXPECT_EQ(multiViewFlag(), 0);
    // The failure comes before any viewport command, so the drawing is left as it was.
    EXPECT_TRUE(tessarel::cad::commandCalls().empty());
}

// The divider stands at half the view's width, 800 pixels.
TEST_F(MultiViewportTest, PressNearTheDivider_StartsADrag_TenPixelsAwayDoes_ElevenDoNot)
{
    split();
    struct Case {
        int x;
        bool swallowed;
    };
    // 790 and 810 lie exactly 10 from the divider at 800 and are taken; 789 and 811 lie 11 away
    // and pass through.
    for (const Case& c : {Case{790, true}, Case{810, true}, Case{811, false}, Case{789, false}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(pump(WM_LBUTTONDOWN, c.x, 500), c.swallowed);
        // Ends the drag before the next press, so that the cases do not run into each other.
        pump(WM_LBUTTONUP, c.x, 500);
    }
    theDocDataManager.GetDocData(document).SetMultiViewFlag(0);
    EXPECT_FALSE(pump(WM_LBUTTONDOWN, 800, 500)) << "a plan document lets every message pass";
}

TEST_F(MultiViewportTest, DividerDraggedToAnEdge_StoresTheLimit_AndRestoresTheTwoViews)
{
    split();
    struct Case {
        int to;
        double ratio;
    };
    // The release position over the width 1600 gives the ratio: 1200 gives 0.75. 0 would give 0
    // and is held at 0.01; 1600 would give 1 and is held at 0.99.
    for (const Case& c : {Case{0, 0.01}, Case{1600, 0.99}, Case{1200, 0.75}}) {
        SCOPED_TRACE(c.to);
        double before = 0;
        ViewportFun::GetLRViewRatio(database.get(), L"KvHello", before);
        // Each case begins where the last one left the divider. After the first it stands at 1600
        // * 0.01 = 16, and a press at 800 would miss it.
        const int divider = static_cast<int>(1600 * before);
        // The check below expects exactly one text for this drag.
        tessarel::cad::clearExecutedStrings();
        ASSERT_TRUE(pump(WM_LBUTTONDOWN, divider, 500));
        // No move is sent in between; the place of the release alone decides the ratio.
        pump(WM_LBUTTONUP, c.to, 500);
        double ratio = 0;
        ASSERT_EQ(ViewportFun::GetLRViewRatio(database.get(), L"KvHello", ratio), 1);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
        ASSERT_EQ(tessarel::cad::executedStrings().size(), 1u);
        EXPECT_EQ(tessarel::cad::executedStrings()[0].text, L"-VPORTS\nR\nKvHello\n");
        // At the bare command line the text is typed at once: the program's -VPORTS takes it.
        run(tessarel::script::InputQueue::instance().next()->text.c_str(), {});
    }
}

TEST_F(MultiViewportTest, DragLine_ThePreviousIsInvertedAway_TheNewDrawnPlainly)
{
    split();
    tessarel::win32::drawnLines().clear();
    ASSERT_TRUE(pump(WM_LBUTTONDOWN, 800, 500));
    pump(WM_MOUSEMOVE, 700, 400);
    pump(WM_MOUSEMOVE, 600, 300);
    pump(WM_LBUTTONUP, 600, 300);
    const auto& lines = tessarel::win32::drawnLines();
    // The first move has no earlier line to remove and draws one. The second inverts the line at
    // 700 and draws one at 600. The release adds none.
    ASSERT_EQ(lines.size(), 3u);
    struct Expected {
        int x;
        int mode;
    };
    const Expected expected[] = {{700, R2_COPYPEN}, {700, R2_NOT}, {600, R2_COPYPEN}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The line follows the cursor's x alone and spans the view from 0 to 1000, whatever the
        // cursor's y.
        EXPECT_EQ(lines[i].from.x, expected[i].x);
        EXPECT_EQ(lines[i].to.x, expected[i].x);
        EXPECT_EQ(lines[i].from.y, 0);
        EXPECT_EQ(lines[i].to.y, 1000);
        EXPECT_EQ(lines[i].rasterMode, expected[i].mode);
        EXPECT_EQ(lines[i].penWidth, 2);
        EXPECT_EQ(lines[i].penColor, 0xFFFFFFu);
    }
}

// A step up zooms the other viewport in by 0.7 about the cursor's drawing point, a step down out
// by 1/0.7; a middle-button release copies the view unchanged. Viewport 2 drives 3, any other 2.
TEST_F(MultiViewportTest, WheelAndMiddleButton_CopyTheViewToTheOtherViewport)
{
    split();
    AcGePoint3d centre;
    double width = 0, height = 0;
    ViewportFun::GetCurViewportInfo(centre, width, height);
    struct Case {
        int current;
        UINT message;
        WPARAM wParam;
        int x;
        double scale;
        int other;
    };
    const Case cases[] = {
        {2, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 400, 0.7, 3},
        {2, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 400, 1 / 0.7, 3},
        {3, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 1200, 0.7, 2},
        {2, WM_MBUTTONUP, 0, 400, 1.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.message) + " " + std::to_string(c.scale));
        // Sets the viewport that the message is meant to come from. The display record is cleared
        // afterwards, so the zoom is the one call expected in it.
        CKVSystemVar().SetVar(L"CVPORT", c.current);
        tessarel::arxbase::clearDisplayCalls();
        // A middle release copies the view if its press was seen before, so this case sends the
        // press first.
        if (c.message == WM_MBUTTONUP) {
            EXPECT_FALSE(pump(WM_MBUTTONDOWN, c.x, 500));
        }
        // The filter copies the view but lets the message through, so the current viewport still
        // gets its own zoom or pan.
        EXPECT_FALSE(pump(c.message, c.x, 500, c.wParam));
        ASSERT_EQ(tessarel::arxbase::displayCalls().size(), 1u);
        const auto& zoom = tessarel::arxbase::displayCalls()[0];
        EXPECT_EQ(zoom.name, L"ZoomInCenter");
        const double x = c.x; // the pixel's drawing point: one unit a pixel, y 500 is the view's middle
        // The centre moves along the line to the cursor: at scale 0.7 a centre 400 units away ends
        // 280 away, and at 1.0 it stays put.
        EXPECT_NEAR(zoom.numbers.at(0), x + c.scale * (centre.x - x), 1e-9);
        EXPECT_NEAR(zoom.numbers.at(1), 500 + c.scale * (centre.y - 500), 1e-9);
        EXPECT_NEAR(zoom.numbers.at(2), height * c.scale, 1e-9);
        EXPECT_NEAR(zoom.numbers.at(3), width * c.scale, 1e-9);
        EXPECT_EQ(zoom.numbers.at(4), c.other);
        // The copy has to address the other viewport, yet the user's one must be current again
        // afterwards.
        EXPECT_EQ(viewport(), c.current);
    }
    tessarel::arxbase::clearDisplayCalls();
    // The loop's last release used up its press, so this one stands alone.
    EXPECT_FALSE(pump(WM_MBUTTONUP, 400, 500));
    EXPECT_TRUE(tessarel::arxbase::displayCalls().empty()) << "a release without its press copies nothing";
    CKVSystemVar().SetVar(L"CVPORT", 2);
    EXPECT_FALSE(pump(WM_MOUSEWHEEL, 1200, 500, MAKEWPARAM(0, WHEEL_DELTA)));
    EXPECT_TRUE(tessarel::arxbase::displayCalls().empty()) << "the point lies outside the current viewport";
}

} // namespace
