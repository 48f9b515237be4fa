// The panel manager: which panels it makes and how it shows them, and that unloading leaves
// none behind.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/commands/tests/BeamCommandFloor.h"
#include "beam/panels/Dialog_LiangPFInput.h"
#include "beam/panels/DlgJZBZ.h"
#include "beam/panels/DlgLiangShowData.h"
#include "beam/panels/DlgMultiGJ.h"
#include "beam/panels/DlgYWBZ.h"
#include "beam/panels/ModelessDlgManager.h"
#include "cad/AcedView.h"
#include "common/CommonLogic_View.h"
#include "common/KvWinMsgHook.h"
#include "slab/DlgBanJinCheck.h"
#include "slab/DlgBanStyle.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgDrawInfo.h"
#include "slab/DlgFBanJinCheck.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/SubCallBack.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/KVUI_Context.h"
#include "wall_column/DlgShowCheckDZQ.h"
#include "win32/MessageFilter.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

namespace {

// A child window that notes, as its panel is destroyed, whether the panel still showed: a close
// (handled as the cancel button) hides a panel first.
std::vector<std::pair<HWND, bool>>& destroyedShown()
{
    // The list lives as long as the process, so SetUp has to empty it before each test.
    static std::vector<std::pair<HWND, bool>> seen;
    return seen;
}

// The probe learns of its panel's end through its own WM_DESTROY, which reaches a child while the
// parent's handle can still be queried.
LRESULT probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        HWND panel = GetParent(window);
        CWnd* owner = CWnd::FromHandle(panel);
        // The null check also covers a probe made without a parent, as in the last test: it has no
        // owner and is recorded as not shown.
        destroyedShown().emplace_back(panel, owner && owner->IsWindowVisible());
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND makeProbe(HWND parent, DWORD style)
{
    // Registered once per process, on the first call, because registering the same class name
    // again would fail. The result is kept, so each later call still checks it.
    static const bool registered = [] {
        WNDCLASSW probe{};
        probe.lpfnWndProc = &probeProc;
        probe.lpszClassName = L"TessarelCloseProbe";
        probe.style = CS_GLOBALCLASS;
        return RegisterClassW(&probe) != 0;
    }();
    EXPECT_TRUE(registered);
    // The style decides the role: WS_CHILD for a probe inside a panel, 0 with no parent for a
    // window that serves as a parent itself.
    return CreateWindowExW(0, L"TessarelCloseProbe", L"", style, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);
}

void addProbe(CWnd& panel)
{
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(nullptr, makeProbe(panel.GetSafeHwnd(), WS_CHILD));
}

// Drives the one shared manager and looks at the windows it makes. The active window, the view
// callback, the message filter and the probe list are global, so SetUp and TearDown put them back
// between tests.
class ModelessDlgManagerTest : public BeamCommandFloor {
protected:
    void SetUp() override
    {
        BeamCommandFloor::SetUp();
        destroyedShown().clear();
    }

    void TearDown() override
    {
        // Tests may leave another window active, or none. The frame is made active again and the
        // callback and filter are removed before the base takes the floor down.
        SetActiveWindow(adsw_acadMainWnd());
        SetViewChangeCallback(nullptr);
        StopWinMsgFilter();
        BeamCommandFloor::TearDown();
    }

    // Asked for anew on each use, because Release ends the current manager and a kept reference
    // would then point at nothing.
    CModelessDlgManager& manager() { return *CModelessDlgManager::Instance(); }
    // A parameter set of the data panel: one section row.
    static NDataModelDataSet* parms()
    {
        // Allocated here and handed to the popup; the tests do not delete it.
        auto* set = new NDataModelDataSet;
        for (const wchar_t* field : {L"parmname", L"parmvalue", L"chname"})
            set->AddField(field, 15);
        const int row = set->InsertRow(0);
        set->SetAsString(L"parmname", row, L"jm");
        set->SetAsString(L"parmvalue", row, L"300*600");
        set->SetAsString(L"chname", row, L"截面");
        return set;
    }
    // A world point inside the drawing window.
    static AcGePoint3d inView()
    {
        POINT topLeft{};
        int right = 0, bottom = 0;
        EXPECT_EQ(1, CommonLogic::GetDwgWindowScreenRect(topLeft, right, bottom));
        AcGePoint3d world;
        // right and bottom are edges and not sizes, so their mean with the top left corner gives
        // the centre. It is worked out anew on each call from the current view.
        CommonLogic::ScreenToWorldPt(POINT{(topLeft.x + right) / 2, (topLeft.y + bottom) / 2}, world);
        return world;
    }
    // A tolerance is needed because points pass through the conversion from screen to world.
    static bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }
    // Shown itself: the label panels sit on the main frame, which a headless run never shows.
    static bool shown(const CWnd* panel) { return panel && (panel->GetStyle() & WS_VISIBLE); }
    // Left, top, width and height.
    static std::vector<long> rectOf(long left, long top, long width, long height) { return {left, top, width, height}; }
    // Turns edges into sizes: left 5, top 6, right 105, bottom 86 becomes 5, 6, 100, 80.
    static std::vector<long> rectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
};

TEST_F(ModelessDlgManagerTest, SwitchLiangPanels_HidesTheBeamPanels_MakingThoseMissing)
{
    manager().SwitchLiangPanels(-1);

    // This getter and GetDlgJZBZ make nothing themselves, so a panel found here was made by the
    // switch.
    CDialog_LiangPFInput* input = manager().GetDlgLiangPFInput();
    ASSERT_NE(nullptr, input);
    EXPECT_TRUE(IsWindow(input->GetSafeHwnd()));
    EXPECT_FALSE(shown(input));
    ASSERT_NE(nullptr, manager().GetDlgJZBZ());
    EXPECT_TRUE(IsWindow(manager().GetDlgJZBZ()->GetSafeHwnd()));
    EXPECT_FALSE(shown(manager().GetDlgJZBZ()));
    // GetDlgMultiGJ makes its panel when there is none, so these two checks tell that it is a
    // hidden window, not who made it.
    EXPECT_FALSE(shown(manager().GetDlgMultiGJ()));
    EXPECT_TRUE(IsWindow(manager().GetDlgMultiGJ()->GetSafeHwnd()));
    // Nothing else is made.
    EXPECT_EQ(nullptr, manager().GetDlgYWBZ());
    EXPECT_EQ(nullptr, manager().GetDlgBanJinCheck());
}

// Stands in for the host's callback that names the window to hold the input panel.
CWnd* drawingView()
{
    return acedGetAcadDwgView();
}

TEST_F(ModelessDlgManagerTest, InputPanel_MadeOnTheWindowTheHostHoldsItIn_ShownOnce)
{
    // The callback is global, so it is set just for the one call in which the panel is made and
    // cleared right after.
    SubCallBack::SubUIControl::SetPFInputCtl(&drawingView);
    manager().ShowDlgLiangPFInput(1);
    SubCallBack::SubUIControl::SetPFInputCtl(nullptr);

    CDialog_LiangPFInput* input = manager().GetDlgLiangPFInput();
    ASSERT_NE(nullptr, input);
    EXPECT_EQ(adsw_acadDocWnd(), GetParent(input->GetSafeHwnd()));
    EXPECT_TRUE(shown(input));
    EXPECT_TRUE(input->IsWindowEnabled());
}

// Only 1 shows the panels that take a show code; the draw-alignment and multi-stirrup panels
// show for any nonzero value.
TEST_F(ModelessDlgManagerTest, ShowCodes_OnlyOneShowsSaveForTheAlignmentAndStirrupPanels)
{
    struct Case {
        const char* panel;
        void (CModelessDlgManager::*show)(int);
        // The getters return different panel types; a lambda without captures brings them to one
        // function pointer type returning CWnd*.
        CWnd* (*get)(CModelessDlgManager&);
        // Whether the panel is still shown after code 2, which follows code 1 in the loop.
        bool shownFor2;
    };
    const Case cases[] = {
        {"input", &CModelessDlgManager::ShowDlgLiangPFInput,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgLiangPFInput(); }, false},
        {"centralized label", &CModelessDlgManager::ShowDlgJZBZ,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgJZBZ(); }, false},
        {"in-situ label", &CModelessDlgManager::ShowDlgYWBZ,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgYWBZ(); }, false},
        {"generation style", &CModelessDlgManager::ShowDlgBanStyle,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgBanStyle(); }, false},
        {"slab check", &CModelessDlgManager::ShowDlgBanJinCheck,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgBanJinCheck(); }, false},
        {"raft check", &CModelessDlgManager::ShowDlgFBanJinCheck,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgFBanJinCheck(); }, false},
        {"zone view", &CModelessDlgManager::ShowDlgCheckBanJin,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgCheckBanJin(); }, false},
        {"short-leg walls", &CModelessDlgManager::ShowDlgShowCheckDZQ,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgShowCheckDZQ(); }, false},
        {"draw alignment", &CModelessDlgManager::ShowDlgDrawInfo,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgDrawInfo(); }, true},
        {"multi-stirrup", &CModelessDlgManager::ShowDlgMultiGJ,
         [](CModelessDlgManager& m) -> CWnd* { return m.GetDlgMultiGJ(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        (manager().*c.show)(1);
        // Fetched after the first show, since most of these getters return null until their panel
        // has been made.
        CWnd* panel = c.get(manager());
        ASSERT_NE(nullptr, panel);
        EXPECT_TRUE(shown(panel));
        (manager().*c.show)(2);
        // The panel is showing from code 1 at this point, so for most panels 2 has to hide it.
        // Code 1 is then sent again, so that 0 too is tried on a visible panel.
        EXPECT_EQ(c.shownFor2, shown(panel));
        (manager().*c.show)(1);
        (manager().*c.show)(0);
        EXPECT_FALSE(shown(panel));
        // Made once: later calls show and hide the same panel.
        EXPECT_EQ(panel, c.get(manager()));
    }
}

TEST_F(ModelessDlgManagerTest, GetMembers_MakeOnlyTheStyleAlignmentAndStirrupPanels_Hidden)
{
    // These seven are asked before anything has been shown, so null proves that asking alone does
    // not make the panel.
    EXPECT_EQ(nullptr, manager().GetDlgLiangPFInput());
    EXPECT_EQ(nullptr, manager().GetDlgJZBZ());
    EXPECT_EQ(nullptr, manager().GetDlgYWBZ());
    EXPECT_EQ(nullptr, manager().GetDlgBanJinCheck());
    EXPECT_EQ(nullptr, manager().GetDlgFBanJinCheck());
    EXPECT_EQ(nullptr, manager().GetDlgCheckBanJin());
    EXPECT_EQ(nullptr, manager().GetDlgShowCheckDZQ());
    // Building this list calls the three getters that do make their panel; the loop then finds
    // each one alive but hidden.
    for (CWnd* made : std::vector<CWnd*>{manager().GetDlgBanStyle(), manager().GetDlgDrawInfo(),
                                         manager().GetDlgMultiGJ()}) {
        ASSERT_NE(nullptr, made);
        EXPECT_TRUE(IsWindow(made->GetSafeHwnd()));
        EXPECT_FALSE(shown(made));
    }
    EXPECT_EQ(manager().GetDlgBanStyle(), manager().GetDlgBanStyle());
}

TEST_F(ModelessDlgManagerTest, DrawInfo_PlacedInTheDrawingWindowsTopRightCorner)
{
    CDlgDrawInfo* panel = manager().GetDlgDrawInfo();
    HWND drawing = adsw_acadDocWnd();
    ASSERT_NE(nullptr, drawing);
    RECT viewRect{}, panelRect{};
    ASSERT_TRUE(GetWindowRect(drawing, &viewRect));
    panel->GetWindowRect(&panelRect);
    // The gap is 20 pixels on both sides: with a view whose right edge is 1000 and top is 0, the
    // panel's right edge is at 980 and its top at 20.
    EXPECT_EQ(viewRect.right - 20, panelRect.right);
    EXPECT_EQ(viewRect.top + 20, panelRect.top);
}

// Adds what the label panel needs: a current floor, a named component with a stirrup value, and a
// recognised beam resting on two columns.
class LabelPanelManagerTest : public ModelessDlgManagerTest {
protected:
    void SetUp() override
    {
        ModelessDlgManagerTest::SetUp();
        const int floorId = project->addFloor({0, L"1F", 1, 3600, 0, 1, 1, L""});
        project->setCurrentFloor(floorId);
        // The default parameter for type 101 is added before the component that carries a value
        // for it.
        project->addDefaultParm(101, {L"kj", L"箍筋", L"", false, L""});
        kl1 = project->addComponent({1001, 101, floorId, L"KL1", L""}, {{L"", L"kj", L"A8@100/200(2)"}});
        builder->setComponentType(kl1, 101);
        const int zhu = component(201);
        // One column at each end of the 6000 long beam, in place before recognition so that the
        // beam has its supports.
        for (double x : {0.0, 6000.0})
            column(zhu, x, 0, 400);
        const Recognised r = recognise(beam(kl1, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)}));
        // A failure here in SetUp keeps the test body from running with an empty zzId.
        ASSERT_EQ(RTNORM, r.result);
        zzId = r.zzId;
    }
    NDataModelDataSet* labelSet() const { return CKVUI_Context::Instance()->GetComponentJZBZ_UI(kl1); }

    int kl1 = 0;
    AcDbObjectId zzId;
};

TEST_F(LabelPanelManagerTest, PopupDlgJZBZ_FillsAndMovesToThePoint_ANullSetOnlyShowsAndApplies)
{
    const AcGePoint3d point(3000, 0, 0);
    manager().PopupDlgJZBZ(labelSet(), zzId, kl1, point);
    CDlgJZBZ* panel = manager().GetDlgJZBZ();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(shown(panel));
    EXPECT_EQ(kl1, panel->m_nComId);
    ASSERT_NE(nullptr, panel->m_grid.GetDataSet(0));
    POINT screen{};
    // The expected corner goes through the same conversion as any world point, so the check does
    // not depend on the zoom of the view.
    CommonLogic::WorldToScreenPt(point, screen);
    RECT rect{};
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rectOf(screen.x, screen.y, 200, 200), rectOf(rect));

    // Moved and hidden on purpose: if the popup with a null set placed the panel again, the
    // rectangle 5, 6, 100, 80 would be lost.
    panel->MoveWindow(5, 6, 100, 80, TRUE);
    panel->ShowWindow(SW_HIDE);
    manager().PopupDlgJZBZ(nullptr, zzId, kl1, point);

    EXPECT_TRUE(shown(panel));
    // The pending edit was applied: the panel let go of its component and set.
    EXPECT_EQ(0, panel->m_nComId);
    EXPECT_EQ(nullptr, panel->m_grid.GetDataSet(0));
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rectOf(5, 6, 100, 80), rectOf(rect));
}

TEST_F(ModelessDlgManagerTest, CloseAll_SendsNoCloseToTheSlabCheckPanels)
{
    // The panels have to be visible before the release, because a panel that was never shown would
    // look the same to the probe as one hidden by a close.
    manager().ShowDlgBanJinCheck(1);
    manager().ShowDlgCheckBanJin(1);
    manager().ShowDlgFBanJinCheck(1);
    manager().ShowDlgBanStyle(1);
    manager().ShowDlgShowCheckDZQ(1);
    // The flag is what the probe should see: true where the panel is destroyed while showing,
    // false where a close has hidden it first.
    const std::vector<std::pair<CWnd*, bool>> panels = {
        {manager().GetDlgBanJinCheck(), true},
        {manager().GetDlgCheckBanJin(), true},
        {manager().GetDlgFBanJinCheck(), true},
        {manager().GetDlgBanStyle(), false},
        {manager().GetDlgShowCheckDZQ(), false},
    };
    std::vector<std::pair<HWND, bool>> expected;
    for (const auto& [panel, stillShown] : panels) {
        addProbe(*panel);
        // The handle is noted now, as the panels no longer exist when the lists are compared.
        expected.emplace_back(panel->GetSafeHwnd(), stillShown);
    }

    CModelessDlgManager::Release();

    // The order in which panels are destroyed is not part of the check, so both lists are sorted.
    // Equal lists also mean that each probe reported exactly once.
    std::sort(expected.begin(), expected.end());
    std::vector<std::pair<HWND, bool>> seen = destroyedShown();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(expected, seen);
}

TEST_F(ModelessDlgManagerTest, Unload_LeavesNoPanel_ReleaseTwiceIsSafe)
{
    // Makes the input, centralized label and multi-stirrup panels; the in-situ label panel and the
    // six in the loop follow, which gives the ten windows listed below.
    manager().SwitchLiangPanels(-1);
    manager().ShowDlgYWBZ(1);
    for (void (CModelessDlgManager::*show)(int) :
         {&CModelessDlgManager::ShowDlgBanStyle, &CModelessDlgManager::ShowDlgBanJinCheck,
          &CModelessDlgManager::ShowDlgFBanJinCheck, &CModelessDlgManager::ShowDlgShowCheckDZQ,
          &CModelessDlgManager::ShowDlgCheckBanJin, &CModelessDlgManager::ShowDlgDrawInfo})
        (manager().*show)(1);
    // Plain handles are kept because the panel objects go with the unload, while IsWindow may
    // still be asked about a handle that is gone.
    const std::vector<HWND> windows = {
        manager().GetDlgLiangPFInput()->GetSafeHwnd(), manager().GetDlgJZBZ()->GetSafeHwnd(),
        manager().GetDlgYWBZ()->GetSafeHwnd(),         manager().GetDlgMultiGJ()->GetSafeHwnd(),
        manager().GetDlgBanStyle()->GetSafeHwnd(),     manager().GetDlgBanJinCheck()->GetSafeHwnd(),
        manager().GetDlgFBanJinCheck()->GetSafeHwnd(), manager().GetDlgShowCheckDZQ()->GetSafeHwnd(),
        manager().GetDlgCheckBanJin()->GetSafeHwnd(), manager().GetDlgDrawInfo()->GetSafeHwnd(),
    };

    acrxEntryPoint(AcRx::kUnloadAppMsg, &appIdAnchor);

    for (HWND window : windows)
        EXPECT_FALSE(IsWindow(window));
    // The unload has already released the manager, so this second call must cope with there being
    // none.
    CModelessDlgManager::Release();
    // A manager asked for afterwards starts with no panel.
    EXPECT_EQ(nullptr, manager().GetDlgLiangPFInput());
    EXPECT_EQ(nullptr, manager().GetDlgJZBZ());
    CModelessDlgManager::Release();
    // The module is initialised again, so that TearDown and the tests that follow find it loaded.
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, &appIdAnchor), AcRx::kRetOK);
}

// The data panel's parent is the foreground window; without one nothing is made.
TEST_F(ModelessDlgManagerTest, DataPanel_WithoutForegroundWindow_ReportsAndMakesNothing)
{
    HWND frame = adsw_acadMainWnd();
    // Precondition: the frame is in front, so taking it away on the next line is what changes the
    // outcome.
    ASSERT_EQ(frame, GetForegroundWindow());
    SetActiveWindow(nullptr);

    manager().SwitchLiangPanels(-1);

    EXPECT_EQ(nullptr, manager().GetDlgLiangShowData());
    ASSERT_EQ(1u, tessarel::win32::messageBoxLog().size());
    EXPECT_EQ(L"Create_IDD_DIALOG_SHOW error", tessarel::win32::messageBoxLog()[0].text);
    EXPECT_EQ(L"", tessarel::win32::messageBoxLog()[0].caption);
    // Zero is MB_OK without an icon.
    EXPECT_EQ(0u, tessarel::win32::messageBoxLog()[0].flags);
    // The other beam panels are made all the same.
    EXPECT_NE(nullptr, manager().GetDlgLiangPFInput());
    EXPECT_NE(nullptr, manager().GetDlgJZBZ());

    SetActiveWindow(frame);
    // With the frame active again the panel can be made and takes the frame as its parent.
    manager().ShowDlgLiangShowData(1);
    CDlgLiangShowData* panel = manager().GetDlgLiangShowData();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(frame, GetParent(panel->GetSafeHwnd()));
    // A show request makes it, but only a popup shows it.
    EXPECT_FALSE(shown(panel));
    // Still the one box from the failed attempt: the successful one reported nothing.
    EXPECT_EQ(1u, tessarel::win32::messageBoxLog().size());
}

TEST_F(ModelessDlgManagerTest, DataPanel_PopupShowsItAtTheAnchorAndFollowsTheView_ANullSetHides)
{
    manager().PopupDlgLiangShowData(parms(), AcDbObjectId(), inView());
    CDlgLiangShowData* panel = manager().GetDlgLiangShowData();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(shown(panel));
    EXPECT_EQ(panel->GetSafeHwnd(), GetFloatingDataPanel());
    // The filter comes with the popup and has to go again when the panel hides, as the end of this
    // test checks.
    EXPECT_TRUE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
    EXPECT_TRUE(same(inView(), panel->m_ptAnchor));

    // The view-change callback places it again: out of the drawing window it hides.
    panel->m_ptAnchor = AcGePoint3d(-1e7, -1e7, 0);
    // Called directly here, as the view-change callback would be. It uses the stored anchor, so
    // changing m_ptAnchor is enough to imitate a moved view.
    RepositionDlgLiangShowData();
    EXPECT_FALSE(shown(panel));
    panel->m_ptAnchor = inView();
    RepositionDlgLiangShowData();
    EXPECT_TRUE(shown(panel));

    manager().PopupDlgLiangShowData(nullptr, AcDbObjectId(), inView());
    EXPECT_FALSE(shown(panel));
    EXPECT_FALSE(tessarel::win32::hasMessageFilter(&FilterWinMsg));
}

// The panel deletes itself when its window goes. When that happens with its parent, before the
// manager asks, nothing may point at it any more.
TEST_F(ModelessDlgManagerTest, DataPanel_GoneWithItsParent_LeavesNoEntryAndNoCharacterTarget)
{
    HWND frame = adsw_acadMainWnd();
    HWND parent = makeProbe(nullptr, 0);
    ASSERT_NE(nullptr, parent);
    // The new window becomes the foreground window, so the popup takes it as the parent of the
    // data panel.
    SetActiveWindow(parent);
    manager().PopupDlgLiangShowData(parms(), AcDbObjectId(), inView());
    ASSERT_NE(nullptr, manager().GetDlgLiangShowData());
    // Both the manager's entry and the character target are set before the parent goes, so the
    // nulls further down show that they were cleared.
    ASSERT_NE(nullptr, GetFloatingDataPanel());

    // Destroying the parent takes the child panel with it, without the manager being told.
    DestroyWindow(parent);

    EXPECT_EQ(nullptr, manager().GetDlgLiangShowData());
    EXPECT_EQ(nullptr, GetFloatingDataPanel());
    // Repositioning and hiding must both accept that there is no panel; a stale pointer would be
    // used here.
    RepositionDlgLiangShowData();
    manager().HideDlgLiangShowData();
    // The next popup makes a new panel.
    SetActiveWindow(frame);
    // The frame has to be active again first: the former parent is gone, and without a foreground
    // window no panel would be made.
    manager().PopupDlgLiangShowData(parms(), AcDbObjectId(), inView());
    ASSERT_NE(nullptr, manager().GetDlgLiangShowData());
    EXPECT_TRUE(shown(manager().GetDlgLiangShowData()));
}

} // namespace
