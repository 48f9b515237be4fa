// The tree grid: rows at their levels, a read-only grid whose clicks tell the parent the
// data-set row, its shown lines, and the findings face it loads.
#include "GridDialogFixture.h"
#include "mfc/CDialog.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/TreeGridCtrlForDataSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shows a five-row data set as a tree in a modal dialog and plays scripted cell lines against it.
// OnInitDialog fills the set before the grid is given it, OnItemChanged collects the rows the grid
// reports, and OnOK takes the shown lines. Script lines count grid rows from 0 while the data set
// counts from 1, so grid row 2 is reported as 3.
class CTreeDialog : public CDialog {
public:
    CTreeDialog() : CDialog(290) {}
    CTreeGridCtrl_ParmsValue m_grid;
    NDataModelDataSet m_set;
    std::vector<int> rows;
    std::vector<std::wstring> shown;
    bool readOnly = true;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_set.AddField(L"errinfo", 15);
        m_set.AddField(L"handle", 15);
        // InsertRow answers the number of the new row, which is used at once to set its text. The
        // rows end up in the order of this list, so row 5 holds the text with the trailing blank.
        for (const wchar_t* text : {L"标题", L"墙", L"砼外墙", L"Q1", L"A-B/1 "})
            m_set.SetAsString(L"errinfo", m_set.InsertRow(0), text);
        m_grid.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::CheckDZQResult));
        // One number for each row; rising by one, they make a single chain in which every line is
        // shown two blanks deeper than the one before.
        m_grid.SetDataSet(&m_set, {1, 2, 3, 4, 5});
        m_grid.SetReadOnly(readOnly);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 458, m_grid); }
    void OnOK() override
    {
        // The lines are taken before CDialog::OnOK ends the dialog, while the grid is still in
        // use.
        shown = m_grid.scriptShownLines();
        CDialog::OnOK();
    }

protected:
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result)
    {
        // The cast holds because the map routes just TGN_ITEMCHANGED here, whose header is the
        // front of an NM_TREEGRIDITEM.
        rows.push_back(reinterpret_cast<NM_TREEGRIDITEM*>(header)->nRow);
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeDialog, CDialog)
ON_NOTIFY(TGN_ITEMCHANGED, 458, &CTreeDialog::OnItemChanged)
END_MESSAGE_MAP()

class TreeGridCtrlTest : public GridDialogTest {
protected:
    TreeGridCtrlTest() : GridDialogTest(290, 458) {}
};

TEST_F(TreeGridCtrlTest, ReadOnlyGrid_AClickTellsTheParentTheDataSetRow_AndEditsNothing)
{
    queue().push(L"<cell 458 2 errinfo>");
    // This line names the column by its index and brings a new text. The read-only grid still
    // reports row 5, but the set keeps its old text.
    queue().push(L"<cell 458 4 0 changed>");
    queue().push(L"<press IDOK>");
    CTreeDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(queue().failure().has_value());
    EXPECT_EQ(dialog.rows, (std::vector<int>{3, 5}));
    EXPECT_EQ(dialog.m_set.GetAsString(L"errinfo", 5), L"A-B/1 ");
    EXPECT_EQ(dialog.shown, (std::vector<std::wstring>{L"head: 检查结果 [0 errinfo]", L"0: 标题", L"1:   墙", L"2:     砼外墙",
                                                       L"3:       Q1", L"4:         A-B/1 "}));
    EXPECT_EQ(dialog.m_grid.GetRowLevel(4), 4);
    // There are five rows, so 6 lies outside the tree and answers 0.
    EXPECT_EQ(dialog.m_grid.GetRowLevel(6), 0);
}

TEST_F(TreeGridCtrlTest, ScriptLinesTheGridCannotTake_FailTheScript)
{
    const struct {
        const wchar_t* line;
        const char* reason;
    } cases[] = {
        {L"<cell 458 5 errinfo>", "the grid has no row 5"},
        {L"<cell 458 0 handle>", "the grid has no column handle"},
    };
    // Rows run from 0 to 4, so 5 is the first one missing; handle is a field of the data set but
    // no column of the loaded face. Either line ends the dialog with IDCANCEL.
    for (const auto& c : cases) {
        queue().clear();
        queue().push(c.line);
        CTreeDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_TRUE(queue().failure().has_value()) << c.reason;
        EXPECT_NE(queue().failure()->reason.find(c.reason), std::string::npos) << queue().failure()->reason;
    }

    // An editable tree grid edits as a data-set grid does.
    queue().clear();
    // Grid row 1 is data-set row 2, where the new text is looked up afterwards.
    queue().push(L"<cell 458 1 errinfo 剪力墙>");
    queue().push(L"<press IDOK>");
    CTreeDialog editable;
    editable.readOnly = false;
    ASSERT_EQ(editable.DoModal(), IDOK);
    EXPECT_EQ(editable.m_set.GetAsString(L"errinfo", 2), L"剪力墙");
}

} // namespace
