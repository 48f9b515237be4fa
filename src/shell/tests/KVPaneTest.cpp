// The status-bar panes, the object-snap settings dialog and the command that opens it, in a
// module loaded without a document (so nothing sent to the command line is typed).
#include "ModuleFixture.h"

#include "cad/AcApStatusBar.h"
#include "cad/CommandRunner.h"
#include "shell/KVPane.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/SoftInfo.h"
#include "suite/ui/SL_UIFunction.h"
#include "tools/Dialog_KVCatchMode.h"

#include "win32/Utf8.h"

#include <fstream>
#include <sstream>

namespace {

// The bit expected in OSMODE while the own snap runs. It is added to the user's modes instead of
// replacing them: 0x25 becomes 0x4025, and switching the own snap off gives 0x25 back.
constexpr int kSuspended = 0x4000;

class KVPaneTest : public tessarel::testing::ModuleTest {
protected:
    void SetUp() override
    {
        // The base goes first because it points the settings at this test's own directory. The
        // snap manager and the list of sent lines outlive a test, so both are emptied here;
        // otherwise the counts of sent lines below would include an earlier test's.
        ModuleTest::SetUp();
        CManageKVOsnap::ReleaseInstance();
        tessarel::ui::sentCommandLines().clear();
    }
    void TearDown() override
    {
        // The catch pane is taken off the bar before the base unloads the module. The edition flag
        // is global, so it is put back even for tests that never set it.
        RemoveCatchModePane();
        ModuleTest::TearDown();
        tessarel::suite::setOEMEdition(false);
    }

    static AcApStatusBar* bar() { return acedGetApplicationStatusBar(); }
    static int osmode()
    {
        // Starts at -1, so a read that leaves it untouched cannot pass for 0x25 or 0x4025.
        int mode = -1;
        CKVSystemVar().GetVar(L"OSMODE", mode);
        return mode;
    }
    // The assertion returns only from this helper: a failed write marks the test as failed, but
    // the test body runs on.
    static void setOsmode(int mode) { ASSERT_TRUE(CKVSystemVar().SetVar(L"OSMODE", mode)); }
    static std::vector<std::wstring> sent()
    {
        // Copies just the texts, so a test can clear the shared list and still hold what it read
        // before.
        std::vector<std::wstring> texts;
        for (const auto& line : tessarel::ui::sentCommandLines())
            texts.push_back(line.text);
        return texts;
    }
    // Lines are taken in the order given. They must be queued before the menu or dialog opens,
    // because a modal call does not come back to the test until it has been answered.
    static void queue(const std::vector<std::wstring>& lines)
    {
        for (const std::wstring& line : lines)
            tessarel::script::InputQueue::instance().push(line);
    }
    // Empty when every scripted line so far has fitted, so comparing with "" asserts that the
    // script ran without a refusal.
    static std::string failure()
    {
        const auto& failed = tessarel::script::InputQueue::instance().failure();
        return failed ? failed->reason : std::string();
    }
    std::string configText() const
    {
        // Read afresh at each call, so it shows what has reached the disk. A file that was never
        // written gives an empty string, and a search in it finds nothing.
        std::ifstream in(configFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(KVPaneTest, Load_AddsTheMultiViewPaneOnceAtIndex8Off_ItsTurnOffSendsTheCommandOnce)
{
    // Counted before the load because the bar already holds other panes; only the difference
    // belongs to the module.
    const int before = bar()->GetPaneCount();
    load();
    ASSERT_EQ(bar()->GetPaneCount(), before + 1);
    // Each CKVMultiViewPane() is a new temporary, yet all must find the one live pane, so the pane
    // cannot be held in the object itself. The comparison with the earlier pointer further down
    // rests on this.
    CKVPane* pane = CKVMultiViewPane().GetPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(bar()->GetIndex(pane), 8);
    EXPECT_EQ(pane->GetText(), L"双视口");
    EXPECT_EQ(pane->GetToolTipText(), L"双视口");
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOff);
    EXPECT_EQ(sent(), std::vector<std::wstring>{L"VIEW_DOMULTIVIEWPORT"});

    // Asking for the pane again, this time as on, must neither add a second one, nor change its
    // style, nor send another line.
    CKVMultiViewPane().AddToStatusBar(1);
    EXPECT_EQ(bar()->GetPaneCount(), before + 1);
    EXPECT_EQ(CKVMultiViewPane().GetPane(), pane);
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOff);
    EXPECT_EQ(sent().size(), 1u);

    // TearDown unloads once more after this, so a repeated unload has to answer OK as well.
    unload();
    EXPECT_EQ(CKVMultiViewPane().GetPane(), nullptr);
    EXPECT_EQ(bar()->GetPaneCount(), before);
}

TEST_F(KVPaneTest, LeftClick_SwitchesAnOnOrOffPane_AnyOtherStyleDoesNothing)
{
    load();
    CKVPane* pane = CKVMultiViewPane().GetPane();
    ASSERT_NE(pane, nullptr);
    struct Case {
        int style;
        int after;
        size_t sentLines;
    };
    // Styles 8 and 2 swap with each other and send one line per click. Styles 0 and 5 stay as they
    // are and send nothing, so a click must check the style before it acts.
    for (const Case& c : {Case{8, 2, 1}, Case{2, 8, 1}, Case{0, 0, 0}, Case{5, 5, 0}}) {
        SCOPED_TRACE(c.style);
        pane->SetStyle(c.style);
        // Cleared for each case, since the load has already sent one line and each click is
        // counted alone.
        tessarel::ui::sentCommandLines().clear();
        pane->OnLButtonDown(0, CPoint(0, 0));
        EXPECT_EQ(pane->GetStyle(), c.after);
        EXPECT_EQ(sent().size(), c.sentLines);
    }
    // The last case left style 5, so setting the state must work from a style that a click
    // ignores. The list was cleared before that case's click, which sent nothing, so the final
    // count covers just these two calls.
    SetMultiViewPaneState(1);
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOn);
    SetMultiViewPaneState(0);
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOff);
    EXPECT_EQ(sent().size(), 0u) << "showing the state sends nothing";
}

TEST_F(KVPaneTest, CatchModePane_StandsBesideTheObjectSnapPane_AndSwitchesTheOwnSnapAndOSMODE)
{
    load();
    // Set before the pane is added, so that adding it as on has modes to suspend: 0x25 must read
    // 0x4025 afterwards.
    setOsmode(0x25);
    int snapIndex = -1;
    for (int i = 0; i < bar()->GetPaneCount(); ++i)
        if (bar()->GetPane(i)->GetText() == L"对象捕捉")
            snapIndex = i;
    ASSERT_GE(snapIndex, 0);
    CKVCatchModePane().AddToStatusBar(1);
    CKVPane* pane = CKVCatchModePane().GetPane();
    ASSERT_NE(pane, nullptr);
    // The new pane takes the index the object-snap pane had before the add, which is why that
    // index is looked up first.
    EXPECT_EQ(bar()->GetIndex(pane), snapIndex);
    EXPECT_EQ(pane->GetText(), CSoftShowTextInfoOpr::GetCompanyLogName() + L"捕捉");
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOn);
    EXPECT_EQ(CManageKVOsnap::Instance()->IsKVOsnap(), 1);
    EXPECT_TRUE(CManageKVOsnap::Instance()->IsRunning());
    EXPECT_EQ(osmode(), 0x25 | kSuspended);

    pane->OnLButtonDown(0, CPoint(0, 0));
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOff);
    EXPECT_EQ(CManageKVOsnap::Instance()->IsKVOsnap(), 0);
    EXPECT_FALSE(CManageKVOsnap::Instance()->IsRunning());
    EXPECT_EQ(osmode(), 0x25);
    EXPECT_EQ(sent().size(), 1u) << "only the multi-view pane at load sends";

    EXPECT_EQ(SyncCatchPaneVisible(pane), 1);
    EXPECT_TRUE(pane->IsVisible());
    // The answer tells whether a live pane was found, not whether it is now visible: hiding also
    // gives 1.
    EXPECT_EQ(SetPaneVisible(pane, 0), 1);
    EXPECT_FALSE(pane->IsVisible());
    RemoveCatchModePane();
    // A pane object that was never put on the bar. With the real one removed, both functions must
    // answer 0 for it.
    CKVCatchModePane probe;
    EXPECT_EQ(SetPaneVisible(&probe, 1), 0) << "no live pane";
    EXPECT_EQ(SyncCatchPaneVisible(&probe), 0);
}

// The menu greys "开" while the own snap is on and "关" while it is off; a script choosing the
// greyed item does not fit.
TEST_F(KVPaneTest, RightClickMenu_GreysTheStateTheSnapIsIn)
{
    load();
    CKVCatchModePane().AddToStatusBar(0);
    CKVPane* pane = CKVCatchModePane().GetPane();
    ASSERT_NE(pane, nullptr);
    struct Case {
        int on;
        const wchar_t* choice;
        bool fits;
        int after;
    };
    for (const Case& c : {Case{1, L"开", false, 1}, Case{1, L"关", true, 0}, Case{0, L"关", false, 0},
                          Case{0, L"开", true, 1}}) {
        SCOPED_TRACE(tessarel::toUtf8(c.choice) + (c.on ? " on" : " off"));
        // A refused choice leaves its line and its failure behind; without this clear the next
        // case, which should fit, would report the old failure.
        tessarel::script::InputQueue::instance().clear();
        // Sets the state straight on the manager, so the menu has to ask the manager which item to
        // grey when it opens.
        CManageKVOsnap::Instance()->SetKVOsnap(c.on);
        queue({std::wstring(L"<menu ") + c.choice + L">"});
        pane->OnRButtonDown(0, CPoint(0, 0));
        EXPECT_EQ(failure().empty(), c.fits) << failure();
        EXPECT_EQ(CManageKVOsnap::Instance()->IsKVOsnap(), c.after);
    }
}

// Cancelling the dialog from the pane's menu still puts the pane, the own snap and OSMODE in
// the state the settings hold.
TEST_F(KVPaneTest, SettingsFromTheMenu_Cancelled_StillReappliesTheOnOffState)
{
    load();
    CKVCatchModePane().AddToStatusBar(0);
    CKVPane* pane = CKVCatchModePane().GetPane();
    CManageKVOsnap::Instance()->SetKVOsnap(1);
    // Written after the pane and the snap were set, so the suspend bit is missing although the
    // snap is on. Only the work done after the cancelled dialog can turn 0x25 into 0x4025.
    setOsmode(0x25);
    queue({L"<menu 设置>", L"<press IDCANCEL>"});
    pane->OnRButtonDown(0, CPoint(0, 0));
    EXPECT_EQ(failure(), "");
    EXPECT_EQ(pane->GetStyle(), CKVPane::kStyleOn);
    EXPECT_TRUE(CManageKVOsnap::Instance()->IsRunning());
    EXPECT_EQ(osmode(), 0x25 | kSuspended);
    EXPECT_EQ(configText().find("KVOsnap"), std::string::npos) << "Cancel writes nothing";
}

// Records what the dialog shows as it opens. The base handler runs first because it fills the
// controls, and the values are copied into members because the window is gone once DoModal
// returns.
class OpenedCatchDialog : public CDialog_KVCatchMode {
public:
    BOOL OnInitDialog() override
    {
        CDialog_KVCatchMode::OnInitDialog();
        for (int box : {IDC_KVCATCH_ON, IDC_ENDPOINT, IDC_INTERSECTION, IDC_PERPENDICULAR})
            checks.push_back(static_cast<int>(IsDlgButtonChecked(box)));
        GetWindowText(caption);
        GetDlgItemText(IDC_KVCATCH_ON, label);
        GetDlgItemText(IDC_MODE_GROUP, group);
        return TRUE;
    }
    std::vector<int> checks;
    CString caption, label, group;
};

// Box 270 is hidden, so bit 0x1 stays as the dialog found it, and bits the dialog does not show
// survive; the settings reach the configuration file.
TEST_F(KVPaneTest, CatchDialogOK_SetsTheShownBits_KeepsTheOthers_AndWritesBothKeys)
{
    tessarel::suite::setCompanyLogName(L"某某");
    load();
    CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    osnap->SetKVOsnap(0);
    // The mode starts at 0x421. Unticking 271 clears 0x20 and ticking 272 sets 0x80, while 0x1 and
    // 0x400 stay, which gives 0x481, or 1153 in the file.
    osnap->SetKVOsnapMode(0x1 | 0x20 | 0x400);
    OpenedCatchDialog dialog;
    queue({L"<check 271 0>", L"<check 272 1>", L"<check 269 1>", L"<press IDOK>"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The name is global, so it is put back before the checks; the captions were already copied
    // while the dialog was open.
    tessarel::suite::setCompanyLogName(L"泰塞");
    EXPECT_EQ(failure(), "");
    EXPECT_EQ(dialog.checks, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(dialog.caption, L"某某捕捉");
    EXPECT_EQ(dialog.label, L"启动某某捕捉");
    EXPECT_EQ(dialog.group, L"某某捕捉模式");
    EXPECT_EQ(osnap->IsKVOsnap(), 1);
    EXPECT_EQ(osnap->GetKVOsnapMode(), 0x1 | 0x80 | 0x400);
    const std::string text = configText();
    EXPECT_NE(text.find("IsKVCatch=1"), std::string::npos) << text;
    EXPECT_NE(text.find("KVOsnap=1153"), std::string::npos) << text;

    tessarel::script::InputQueue::instance().clear();
    OpenedCatchDialog hidden;
    queue({L"<check 270 0>"});
    hidden.DoModal();
    EXPECT_EQ(failure(), "control 270 is hidden");
}

TEST_F(KVPaneTest, KVOsnapAbsentFromTheConfiguration_OpensWithModeZeroAndClearBoxes)
{
    {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // path is set again below.
        std::ofstream(configFile()) << "[KVCatchMode]\nIsKVCatch=1\n";
    }
    tessarel::suite::setConfigPath(configFile());
    load();
    EXPECT_EQ(CManageKVOsnap::Instance()->GetKVOsnapMode(), 0);
    OpenedCatchDialog dialog;
    queue({L"<press IDCANCEL>"});
    dialog.DoModal();
    EXPECT_EQ(dialog.checks, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(KVPaneTest, ToolKVCatch_OkWithTheSnapOnSuspendsOSMODE_CancelChangesNothing_OEMShowsNothing)
{
    load();
    setOsmode(0x25);
    queue({L"<check 269 1>", L"<press IDOK>"});
    tessarel::cad::runCommand(L"TOOL_KVCATCH");
    EXPECT_EQ(failure(), "");
    // Both lines were taken, so the command did open the dialog and close it with OK.
    EXPECT_TRUE(tessarel::script::InputQueue::instance().empty());
    EXPECT_EQ(osmode(), 0x25 | kSuspended);
    EXPECT_TRUE(CManageKVOsnap::Instance()->IsRunning());

    // Unticks the box and then cancels: the change must reach neither the manager nor OSMODE.
    queue({L"<check 269 0>", L"<press IDCANCEL>"});
    tessarel::cad::runCommand(L"TOOL_KVCATCH");
    EXPECT_EQ(osmode(), 0x25 | kSuspended);
    EXPECT_EQ(CManageKVOsnap::Instance()->IsKVOsnap(), 1);

    queue({L"<check 269 0>", L"<press IDOK>"});
    tessarel::cad::runCommand(L"TOOL_KVCATCH");
    EXPECT_EQ(osmode(), 0x25);
    EXPECT_FALSE(CManageKVOsnap::Instance()->IsRunning());

    tessarel::suite::setOEMEdition(true);
    queue({L"<press IDOK>"});
    tessarel::cad::runCommand(L"TOOL_KVCATCH");
    // The line is still at the front of the queue, which shows that no dialog opened. TearDown
    // clears the queue and the edition flag.
    EXPECT_EQ(tessarel::script::InputQueue::instance().peek()->text, L"<press IDOK>") << "no dialog took it";
}

} // namespace
