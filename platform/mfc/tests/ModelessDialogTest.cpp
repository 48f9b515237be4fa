/*
 * Follows a modeless dialog from Create to its own deletion by the order of the messages it
 * handles. CPanel writes an entry to g_events in its handlers and destructor, and the tests
 * compare that list or its last entry. Create makes the window hidden, ShowWindow changes its
 * visibility, and DestroyWindow ends in PostNcDestroy, which deletes the object. After
 * DestroyWindow a test may therefore no longer touch its panel pointer.
 */
#include "DialogFixture.h"
#include "mfc/CDialog.h"
#include "mfc/Region.h"
#include "win32/Window.h"

#include <string>
#include <vector>

namespace {

using namespace testing_ui;

// Kept outside the panel so that the entries written during its destruction can still be read
// afterwards.
std::vector<std::string> g_events;

// A panel as the module's modeless panels are: made with new, shown and hidden by its manager,
// deleting itself once its window is gone.
class CPanel : public CDialog {
public:
    enum { IDD = 920 };
    CPanel() : CDialog(IDD) {}
    ~CPanel() override { g_events.push_back("deleted"); }

protected:
    BOOL OnInitDialog() override
    {
        g_events.push_back("init");
        return CDialog::OnInitDialog();
    }
    // The last call the window makes on its object. Because of the delete, a panel must be made
    // with new, and nothing may use its members after this.
    void PostNcDestroy() override
    {
        g_events.push_back("post nc destroy");
        delete this;
    }
    afx_msg void OnShowWindow(BOOL show, UINT status)
    {
        CDialog::OnShowWindow(show, status);
        g_events.push_back(show ? "shown" : "hidden");
    }
    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        CDialog::OnSize(type, cx, cy);
        g_events.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    afx_msg void OnDestroy()
    {
        g_events.push_back("destroy");
        CDialog::OnDestroy();
    }
    // The answer travels back as the result of SendMessage.
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM) { return TRUE; }
    afx_msg void OnChar(UINT character, UINT, UINT) { g_events.push_back("char " + std::to_string(character)); }
    afx_msg void OnRButtonDown(UINT, CPoint point)
    {
        g_events.push_back("right " + std::to_string(point.x) + "," + std::to_string(point.y));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanel, CDialog)
ON_WM_SHOWWINDOW()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_MESSAGE(0x7101, &CPanel::OnKeepFocus)
ON_WM_CHAR()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

class ModelessDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        g_events.clear();
        registerDialog(CPanel::IDD, {control(1139, ControlKind::Static)});
    }
};

TEST_F(ModelessDialogTest, CreateShowHideDestroy_HandlersRunAndThePanelDeletesItself)
{
    auto* panel = new CPanel;
    ASSERT_TRUE(panel->Create(CPanel::IDD, nullptr));
    // Saved now because the panel is gone by the time IsWindow is asked.
    HWND window = panel->m_hWnd;
    EXPECT_FALSE(panel->IsWindowVisible()) << "created hidden until shown";

    panel->ShowWindow(SW_SHOW);
    EXPECT_TRUE(panel->IsWindowVisible());
    panel->ShowWindow(SW_SHOW); // no change, no message
    panel->ShowWindow(SW_HIDE);
    EXPECT_FALSE(panel->IsWindowVisible());
    panel->MoveWindow(0, 0, 200, 200);
    EXPECT_EQ(panel->SendMessage(0x7101), TRUE);
    panel->SendMessage(WM_CHAR, 27, 1);
    // The coordinates are packed as 16-bit words, so -3 travels as 0xFFFD and must be read back
    // signed, not as 65533.
    panel->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(-3, 40));
    panel->DestroyWindow();

    // The second SW_SHOW leaves no entry, and the resize is reported although the panel is hidden.
    // Character 27 sent directly reaches OnChar and does not cancel the dialog.
    std::vector<std::string> expected{"init",    "shown",   "hidden",          "size 200x200", "char 27",
                                      "right -3,40", "destroy", "post nc destroy", "deleted"};
    EXPECT_EQ(g_events, expected);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ModelessDialogTest, SetWindowPosHide_HidesWithoutActivatingAndRegionIsKept)
{
    auto* panel = new CPanel;
    ASSERT_TRUE(panel->Create(CPanel::IDD, nullptr));
    panel->ShowWindow(SW_SHOW);
    HWND active = GetActiveWindow();

    // The window takes over the region, so the test does not delete it.
    panel->SetWindowRgn(CreateRectRgn(5, 6, 50, 60), TRUE);
    RECT region{};
    ASSERT_TRUE(tessarel::mfc::windowRegionRect(panel->m_hWnd, region));
    EXPECT_EQ(region.left, 5);
    EXPECT_EQ(region.bottom, 60);

    // SWP_NOSIZE is not given, so the zero width and height are applied as well, which the Width
    // check below relies on.
    panel->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE);
    EXPECT_FALSE(panel->IsWindowVisible());
    EXPECT_EQ(GetActiveWindow(), active);
    CRect rect;
    panel->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 0);
    panel->DestroyWindow();
}

TEST_F(ModelessDialogTest, CloseMessage_HidesTheModelessDialogThroughCancel)
{
    auto* panel = new CPanel;
    ASSERT_TRUE(panel->Create(CPanel::IDD, nullptr));
    panel->ShowWindow(SW_SHOW);

    panel->SendMessage(WM_CLOSE);

    // Cancelling a modeless dialog only hides it. The window and the panel live on, so the test
    // still has to destroy them.
    EXPECT_TRUE(IsWindow(panel->m_hWnd));
    EXPECT_FALSE(panel->IsWindowVisible());
    panel->DestroyWindow();
}

TEST_F(ModelessDialogTest, PostedMessage_ArrivesWhenThePumpRuns)
{
    auto* panel = new CPanel;
    ASSERT_TRUE(panel->Create(CPanel::IDD, nullptr));
    // Posting only queues the message, so "init" is still the last entry until the pump runs.
    panel->PostMessage(WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ(g_events.back(), "init");

    tessarel::mfc::pumpPostedMessages();

    EXPECT_EQ(g_events.back(), "shown");
    panel->DestroyWindow();
}

} // namespace
