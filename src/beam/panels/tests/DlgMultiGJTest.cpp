// The multi-stirrup panel: made hidden, its flag exchanged with its one check.
#include <gtest/gtest.h>

#include "beam/panels/DlgMultiGJ.h"

namespace {

// Creates the panel from its dialog resource and carries the flag from the member to the check and
// back.
class MultiGJPanelTest : public ::testing::Test {
protected:
    void TearDown() override { panel.DestroyWindow(); }
    CDlgMultiGJ panel;
};

TEST_F(MultiGJPanelTest, Create_IsHiddenAndExchangesTheFlagWithCheck309)
{
    ASSERT_TRUE(panel.Create(CDlgMultiGJ::IDD));
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(0, panel.GetMultiGJ());
    EXPECT_EQ(0u, panel.IsDlgButtonChecked(CDlgMultiGJ::IDC_MULTIGJ));
    panel.SetMultiGJ(1);
    // FALSE copies members into the controls, TRUE below copies the controls into the members.
    panel.UpdateData(FALSE);
    EXPECT_EQ(1u, panel.IsDlgButtonChecked(CDlgMultiGJ::IDC_MULTIGJ));
    panel.CheckDlgButton(CDlgMultiGJ::IDC_MULTIGJ, 0);
    panel.UpdateData(TRUE);
    EXPECT_EQ(0, panel.GetMultiGJ());
}

} // namespace
