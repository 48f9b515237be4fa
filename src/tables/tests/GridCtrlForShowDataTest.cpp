// The member data panel's grid: value rules, the keys that hand control back to the panel, and
// typing that starts an edit.
#include "tables/GridCtrlForShowData.h"

#include "GridDialogTemplate.h"

#include "mfc/AfxModule.h"
#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kPanel = 30711;
constexpr UINT kGrid = 1139;

// The panel's part the grid talks to: it counts the requests to move on.
class CShowDataPanel : public CDialog {
public:
    // Creating the panel needs the template for kPanel to be registered already; DoDataExchange
    // then ties m_grid to the control kGrid.
    CShowDataPanel() : CDialog(kPanel) {}
    CGridCtrlForShowData m_grid;
    int nextRequests = 0;

    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kGrid, m_grid); }

protected:
    // Counting the requests, instead of moving the focus, lets a test see exactly how often a key
    // handed control back.
    LRESULT OnNext(WPARAM, LPARAM)
    {
        ++nextRequests;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CShowDataPanel, CDialog)
ON_MESSAGE(WM_SHOWDATA_NEXT, &CShowDataPanel::OnNext)
END_MESSAGE_MAP()

class ShowDataGrid : public testing::Test {
protected:
    // The order matters: the template is registered before Create, the grid has its window before
    // it loads its columns, and the rows are in place before the data set is bound. The queue and
    // the message log outlive a test, so they are emptied first.
    void SetUp() override
    {
        tessarel::script::InputQueue::instance().clear();
        tessarel::win32::messageBoxLog().clear();
        grid_dialog_test::registerGridDialog(kPanel, kGrid);

        for (const wchar_t* field : {L"parmname", L"parmvalue", L"exp"})
            set.AddField(field, 15);
        addRow(L"jm", L"300*600", L"\\d+\\*\\d+");
        addRow(L"sbtj", L"2B20", L"\\d+[A-D]\\d+");
        addRow(L"cmlj", L"A8@200", L"A\\d+@\\d+");
        addRow(L"bz", L"", L"");
        addRow(L"pm", L"B", L"[A-Z]");
        ASSERT_TRUE(panel.Create(kPanel));
        // Two sections make parmname grid column 0 and parmvalue column 1. The rule field exp gets
        // no column, yet the grid still checks values against it.
        grid().LoadGridSet(LR"(<GridSet><GridHeaderFace>
            <Section Caption="参数" Column="parmname"/><Section Caption="值" Column="parmvalue"/>
            </GridHeaderFace></GridSet>)");
        grid().SetDataSet(&set);
    }
    void TearDown() override
    {
        // The panel goes before its template. The templates are registered outside the fixture, so
        // they would otherwise stay for the next test.
        panel.DestroyWindow();
        tessarel::mfc::clearDialogTemplates(nullptr);
    }
    void addRow(const wchar_t* name, const wchar_t* value, const wchar_t* rule)
    {
        // InsertRow(0) appends, so the calls in SetUp give "jm" row 1 and "pm" row 5, which are
        // grid rows 0 and 4.
        int row = set.InsertRow(0);
        set.SetAsString(L"parmname", row, name);
        set.SetAsString(L"parmvalue", row, value);
        set.SetAsString(L"exp", row, rule);
    }
    CGridCtrlForShowData& grid() { return panel.m_grid; }
    std::wstring value(int row) const { return std::wstring(set.GetAsString(L"parmvalue", row)); }
    std::string type(int gridRow, const wchar_t* text)
    {
        // Column 1 is the value column. The returned text is the script's error, and it is empty
        // for a value the rule refuses as well.
        return grid().scriptCellEdit(std::to_wstring(gridRow), L"1", text);
    }
    // SendMessage returns after the grid has handled the key, so a test can check the outcome on
    // the next line.
    void key(UINT code) { grid().SendMessage(WM_KEYDOWN, code, 0); }
    const std::vector<tessarel::win32::MessageBoxRecord>& boxes() const { return tessarel::win32::messageBoxLog(); }

    NDataModelDataSet set;
    CShowDataPanel panel;
};

TEST_F(ShowDataGrid, Values_CheckedUpperCasedAgainstTheirRowsRule)
{
    struct Case {
        int gridRow;
        const wchar_t* typed;
        const wchar_t* stored;
        bool refused;
    };
    const Case cases[] = {
        {0, L"250*500", L"250*500", false},
        {1, L"3c22", L"3C22", false},          // upper-cased before the check and stored so
        {1, L"3X22", L"2B20", true},           // breaks the rule: the old value stays
        {1, L"", L"", false},                  // an empty value is always stored
        {3, L"任意文字", L"任意文字", false},  // a row without a rule takes anything
        {2, L"(a10@100)", L"(A10@100)", false}, // a computed tie value: its inside is checked
        {2, L"(A10)", L"A8@200", true},
    };
    // Rows 2 and 3 are used by several cases and are set back each time, so "3X22" falls back to
    // 2B20 and not to the 3C22 stored earlier. Clearing the log lets every refusal be counted as
    // one box.
    for (const Case& c : cases) {
        set.SetAsString(L"parmvalue", 2, L"2B20");
        set.SetAsString(L"parmvalue", 3, L"A8@200");
        tessarel::win32::messageBoxLog().clear();

        EXPECT_EQ(type(c.gridRow, c.typed), "") << CString(c.typed);

        // The case holds a grid row and value() takes a table row, hence the plus one. In the last
        // case "(A10)" has no "@" and number inside its brackets, so A8@200 stays.
        EXPECT_EQ(value(c.gridRow + 1), c.stored) << CString(c.typed);
        if (c.refused) {
            ASSERT_EQ(boxes().size(), 1u) << CString(c.typed);
            EXPECT_EQ(boxes()[0].text, L"输入不符合输入规则");
            EXPECT_EQ(boxes()[0].caption, L"");
            EXPECT_EQ(boxes()[0].flags, 0u);
        } else {
            EXPECT_TRUE(boxes().empty()) << CString(c.typed);
        }
    }
}

TEST_F(ShowDataGrid, RefusedValue_PutsTheOldValueBackInTheEditor)
{
    // The editor has to be open and hold the bad text before the commit; otherwise there would be
    // no editor to see the old value return to.
    grid().SetCursor(CGridCell{1, 1}, TRUE, TRUE);
    grid().SetEditing(TRUE);
    grid().SetFocusedEditText(L"XX");
    CString typed = L"XX";

    grid().SetEditText(CGridCell{1, 1}, typed);

    // Both places are checked: the editor shows the stored value again, and the table never took
    // "XX".
    EXPECT_EQ(grid().GetFocusedEditText(), L"2B20");
    EXPECT_EQ(value(2), L"2B20");
}

TEST_F(ShowDataGrid, EnterWalksDown_EnterOnTheLastRowAndTabHandBackToThePanel)
{
    // CGridCell takes the column first, so this is the value column of the first row.
    grid().SetCursor(CGridCell{1, 0}, TRUE, TRUE);
    key(VK_RETURN);
    EXPECT_EQ(grid().GetRow(), 1);
    EXPECT_EQ(panel.nextRequests, 0);

    key(VK_TAB);
    EXPECT_EQ(panel.nextRequests, 1) << "Tab on any row";
    EXPECT_EQ(grid().GetRow(), 1);

    // Five rows make grid row 4 the last. The counter runs on from the Tab above, so this Enter
    // brings it to 2.
    grid().SetCursor(CGridCell{1, 4}, TRUE, TRUE);
    key(VK_RETURN);
    EXPECT_EQ(panel.nextRequests, 2) << "Enter on the last row";
}

TEST_F(ShowDataGrid, SkipFlag_TheNextEnterOrTabOnlyClearsIt)
{
    grid().SetCursor(CGridCell{1, 4}, TRUE, TRUE);
    // The last row is used because Enter and Tab would both ask the panel to move on from there.
    // The flag is set again in each pass since the key before it used it up.
    for (UINT code : {VK_RETURN, VK_TAB}) {
        grid().SetSkipFlag(1);
        key(code);
        EXPECT_EQ(grid().GetSkipFlag(), 0);
        EXPECT_EQ(panel.nextRequests, 0);
    }
    key(VK_TAB);
    EXPECT_EQ(panel.nextRequests, 1);
}

TEST_F(ShowDataGrid, EnterCommitsTheOpenEditor)
{
    grid().SetCursor(CGridCell{1, 0}, TRUE, TRUE);
    // The character opens the editor with "4" in place of the old text. Enter then commits it, the
    // rule refuses it for want of "*" and a second number, and the cursor still moves down.
    grid().SendMessage(WM_CHAR, L'4', 0);
    key(VK_RETURN);

    EXPECT_EQ(value(1), L"300*600") << "4 breaks the section rule";
    EXPECT_EQ(grid().GetRow(), 1);
}

TEST_F(ShowDataGrid, TypedCharacter_OpensTheValueEditorHoldingIt)
{
    // The cursor starts in the name column with editing switched off. Typing still moves it to the
    // value column and opens the editor there.
    grid().SetCursor(CGridCell{0, 4}, TRUE, TRUE);
    grid().SetAllowEdit(FALSE);

    grid().SendMessage(WM_CHAR, L'a', 0);

    EXPECT_EQ(grid().GetCol(), 1);
    EXPECT_TRUE(grid().GetEditing());
    EXPECT_EQ(grid().GetFocusedEditText(), L"a");
    // The editor holds the character as typed; upper-casing happens at the commit, so "a" is
    // stored as "A" and fits the rule [A-Z].
    key(VK_RETURN);
    EXPECT_EQ(value(5), L"A");

    grid().SetCursor(CGridCell{1, 2}, TRUE, TRUE);
    grid().SendMessage(WM_CHAR, L'梁', 0);
    EXPECT_TRUE(grid().GetEditing());
    EXPECT_EQ(grid().GetFocusedEditText(), L"A8@200") << "a character above 255 is not inserted";
}

TEST_F(ShowDataGrid, Colours_FocusedCellWhiteOnBlue)
{
    grid().SetCursor(CGridCell{1, 2}, TRUE, TRUE);
    // Both start at 1, a value no expectation below uses, so a colour the grid failed to write
    // would show up.
    COLORREF text = 1;
    COLORREF back = 1;
    grid().GetCellColors(CGridCell{1, 2}, text, back);
    EXPECT_EQ(text, 0xFFFFFFu);
    // A COLORREF holds blue in its high byte: 0xC86432 is blue 200, green 100, red 50.
    EXPECT_EQ(back, 0xC86432u);
    // The name cell of the same row keeps black on white, so the highlight belongs to the focused
    // cell and not to its row.
    grid().GetCellColors(CGridCell{0, 2}, text, back);
    EXPECT_EQ(text, 0u);
    EXPECT_EQ(back, 0xFFFFFFu);
}

TEST_F(ShowDataGrid, UserMessage_ForgetsTheClickAndRedraws)
{
    grid().CellClick(CGridCell{1, 3});
    // The count is taken after the click, so a repaint caused by the click itself cannot satisfy
    // the check below.
    int repaints = tessarel::mfc::repaintCount(grid().m_hWnd);

    EXPECT_EQ(grid().SendMessage(WM_USER, 0, 0), 0);

    EXPECT_EQ(grid().GetClickPos().r, -1);
    EXPECT_GT(tessarel::mfc::repaintCount(grid().m_hWnd), repaints);
}

} // namespace
