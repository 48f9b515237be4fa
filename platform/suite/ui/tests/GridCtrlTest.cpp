#include "GridDialogFixture.h"
#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/ui/GridCtrl_ParmsValue.h"
#include "suite/ui/UIFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const wchar_t* const kLayout = LR"(<GridSet FixedCount="1" FixedColor="ffffff" RowHeight="22">
  <GridHeaderFace>
    <Section Caption="设置名称" Width="144" Column="parmdisplayname" Alignment="left" WordWrap="1"/>
    <Section Caption="值">
      <Section Caption="设置值" Width="110" Column="parmvalue" Alignment="left" WordWrap="1"/>
      <Section Caption="其他" Width="40" Column="qtgj" EditStyle="1"/>
    </Section>
  </GridHeaderFace>
</GridSet>)";

// Two columns under one title, as the beam span grid has them.
const wchar_t* const kTwinLayout = LR"(<GridSet>
  <GridHeaderFace>
    <Section Caption="设置名称" Column="parmdisplayname"/>
    <Section Caption="钢筋" Column="parmvalue"/>
    <Section Caption="钢筋" Column="qtgj"/>
  </GridHeaderFace>
</GridSet>)";

void addRow(NDataModelDataSet& set, const wchar_t* display, const wchar_t* value)
{
    int row = set.InsertRow(0);
    set.SetAsString(L"parmdisplayname", row, display);
    set.SetAsString(L"parmvalue", row, value);
}

// A parameter panel as the module writes them: the grid validates through its parent.
class CParmsDialog : public CDialog {
public:
    CParmsDialog() : CDialog(218) {}
    CGridCtrl_ParmsValue m_grid;
    NDataModelDataSet m_set;
    std::vector<std::string> events;
    const wchar_t* layout = kLayout;
    CStringArray hidden; // fields whose columns the grid hides

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_set.AddField(L"parmdisplayname", 15);
        m_set.AddField(L"parmvalue", 15);
        m_set.AddField(L"qtgj", 15);
        addRow(m_set, L"截面", L"300*600");
        addRow(m_set, L"箍筋", L"A8@100/200(2)");
        m_grid.HideColumns(hidden);
        m_grid.LoadGridSet(layout);
        m_grid.SetDataSet(&m_set);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1141, m_grid); }

protected:
    static std::string text(const NMVGRIDCELL* cell) { return std::to_string(cell->nCol) + "," + std::to_string(cell->nRow); }

    afx_msg void OnCellFocused(NMHDR* header, LRESULT* result)
    {
        auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
        events.push_back("focus " + text(cell));
        m_grid.SetAllowEdit(cell->nCol != 0); // the name column is not edited
        *result = 0;
    }
    afx_msg void OnEditCheck(NMHDR* header, LRESULT* result)
    {
        auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
        events.push_back("check " + text(cell));
        if (cell->strText.IsEmpty() || (cell->strText.Find(L'@') < 0 && cell->strText.Find(L'*') < 0)) {
            m_grid.SetFocusedEditText(m_set.GetAsString(L"parmvalue", cell->nRow + 1));
            UIFunction::KVMessageBox(L"输入格式不对!", L"", 48);
            *result = 2;
            return;
        }
        cell->strText.MakeUpper();
        *result = 0;
    }
    afx_msg void OnEditFinished(NMHDR* header, LRESULT* result)
    {
        auto* cell = reinterpret_cast<NMVGRIDCELL*>(header);
        events.push_back("finished " + text(cell));
        *result = 0;
    }
    afx_msg void OnEditButton(NMHDR* header, LRESULT* result)
    {
        events.push_back("button " + text(reinterpret_cast<NMVGRIDCELL*>(header)));
        m_grid.CancelEdit();
        *result = 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParmsDialog, CDialog)
ON_NOTIFY(VGN_CELLFOCUSED, 1141, &CParmsDialog::OnCellFocused)
ON_NOTIFY(VGN_EDITCHECK, 1141, &CParmsDialog::OnEditCheck)
ON_NOTIFY(VGN_EDITFINISHED, 1141, &CParmsDialog::OnEditFinished)
ON_NOTIFY(VGN_EDITBUTTON, 1141, &CParmsDialog::OnEditButton)
END_MESSAGE_MAP()

class GridCtrlTest : public GridDialogTest {
protected:
    GridCtrlTest() : GridDialogTest(218, 1141) {}
};

TEST_F(GridCtrlTest, CellEdit_AcceptedIsStoredAndRefusedIsNot)
{
    queue().push(L"<cell 1141 1 parmvalue a10@150>");
    queue().push(L"<cell 1141 0 1 400>");
    queue().push(L"<ok>");
    queue().push(L"<press IDOK>");
    CParmsDialog dialog;

    ASSERT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(dialog.m_set.GetAsString(L"parmvalue", 2), L"A10@150") << "the text as the parent rewrote it";
    EXPECT_EQ(dialog.m_set.GetAsString(L"parmvalue", 1), L"300*600");
    std::vector<std::string> expected{"focus 1,1", "check 1,1", "finished 1,1", "focus 1,0", "check 1,0"};
    EXPECT_EQ(dialog.events, expected);
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"输入格式不对!");
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].flags, 48u);
    EXPECT_FALSE(queue().failure().has_value());
}

TEST_F(GridCtrlTest, CellButton_NotifiesTheParent)
{
    queue().push(L"<cell 1141 0 qtgj <button>>");
    queue().push(L"<press IDCANCEL>");
    CParmsDialog dialog;

    dialog.DoModal();

    std::vector<std::string> expected{"focus 2,0", "button 2,0"};
    EXPECT_EQ(dialog.events, expected);
}

TEST_F(GridCtrlTest, CellLineTheGridCannotTake_FailsTheScript)
{
    struct Case {
        const wchar_t* line;
        const char* reason;
    };
    const Case cases[] = {
        {L"<cell 1141 0 0 梁>", "cell 0 0 cannot be edited"},
        {L"<cell 1141 2 1 A8@100>", "the grid has no row 2"},
        {L"<cell 1141 0 nosuch x>", "the grid has no column nosuch"},
        {L"<cell 1141 0 parmvalue <button>>", "cell 0 parmvalue has no button"},
    };
    for (const Case& c : cases) {
        queue().clear();
        queue().push(c.line);
        CParmsDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_TRUE(queue().failure().has_value()) << CString(c.line);
        EXPECT_EQ(queue().failure()->reason, c.reason);
    }
}

// A column is named by its number (hidden columns counted, as the grid numbers them), its field
// or the title its header shows; a title several shown columns share names none of them.
TEST_F(GridCtrlTest, CellColumn_ByNumberFieldOrTitle_HiddenColumnsCountedButNotEdited)
{
    struct Case {
        const wchar_t* layout;
        bool hideOther;
        const wchar_t* line;
        const char* reason; // "" when the second row's value takes the text
    };
    const Case cases[] = {
        {kLayout, true, L"<cell 1141 1 设置值 a10@150>", ""},
        {kLayout, true, L"<cell 1141 1 PARMVALUE a10@150>", ""},
        {kLayout, true, L"<cell 1141 1 1 a10@150>", ""},
        {kLayout, true, L"<cell 1141 0 其他 x>", "cell 0 其他 is in a hidden column"},
        {kLayout, true, L"<cell 1141 0 2 x>", "cell 0 2 is in a hidden column"},
        {kLayout, true, L"<cell 1141 0 3 x>", "the grid has no column 3"},
        {kTwinLayout, false, L"<cell 1141 0 钢筋 x>",
         "the grid has columns 1 and 2 titled 钢筋: name one by its number or field"},
        {kTwinLayout, true, L"<cell 1141 1 钢筋 a10@150>", ""},
    };
    for (const Case& c : cases) {
        queue().clear();
        queue().push(c.line);
        queue().push(L"<press IDOK>");
        CParmsDialog dialog;
        dialog.layout = c.layout;
        if (c.hideOther)
            dialog.hidden.Add(L"qtgj");
        dialog.DoModal();
        EXPECT_EQ(queue().failure() ? queue().failure()->reason : "", c.reason) << CString(c.line);
        if (!*c.reason) {
            EXPECT_EQ(dialog.m_set.GetAsString(L"parmvalue", 2), L"A10@150") << CString(c.line);
        }
    }
}

// What a script reads of the grid: each shown column by its title, number and field, the hidden
// ones apart, then the rows of the shown columns.
TEST_F(GridCtrlTest, ShownLines_GiveEachColumnsNumberAndFieldAndSetHiddenOnesApart)
{
    queue().push(L"<press IDOK>");
    CParmsDialog dialog;
    dialog.hidden.Add(L"qtgj");
    dialog.DoModal();

    EXPECT_EQ(dialog.m_grid.scriptShownLines(),
              (std::vector<std::wstring>{L"head: 设置名称 [0 parmdisplayname] | 设置值 [1 parmvalue]",
                                         L"hidden: 其他 [2 qtgj]", L"0: 截面 | 300*600", L"1: 箍筋 | A8@100/200(2)"}));
}

TEST(GridLayout, LoadGridSet_MakesColumnsFromTheLeafSectionsAndKeepsHiddenFields)
{
    CGridCtrlForDataSet grid;
    CStringArray hidden;
    hidden.Add(L"QTGJ");
    grid.HideColumns(hidden);

    ASSERT_TRUE(grid.LoadGridSet(kLayout));

    ASSERT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetColumn(1)->GetCaption(), L"parmvalue");
    EXPECT_EQ(grid.GetHeader()->GetSection(1)->GetCaption(), L"设置值");
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 144);
    EXPECT_TRUE(grid.GetColumn(0)->GetWordWrap());
    EXPECT_EQ(grid.GetColumn(2)->GetEditStyle(), GRID_EDIT_BUTTON);
    EXPECT_FALSE(grid.GetColumn(2)->GetVisible()) << "hidden by field name, ignoring case";
    EXPECT_EQ(grid.GetFixedCount(), 1);
    EXPECT_EQ(grid.GetFixedColor(), 0xffffffu);
    EXPECT_EQ(grid.GetRowHeight(), 22);

    EXPECT_FALSE(grid.LoadGridSet(L"<NoGrid/>"));
    EXPECT_EQ(grid.GetColumnCount(), 3) << "a text that is no layout keeps the columns";
}

TEST(GridLayout, LoadGridSet_TakesLeavesInOrderHoweverDeepTheSectionsNest)
{
    const int depth = 100000;
    std::wstring deep = L"<GridSet><GridHeaderFace><Section Caption=\"a\"><Section Column=\"first\"/></Section>";
    for (int i = 0; i < depth; ++i)
        deep += L"<Section>";
    deep += L"<Section Column=\"deep\"/>";
    for (int i = 0; i < depth; ++i)
        deep += L"</Section>";
    deep += L"<Section Column=\"last\"/></GridHeaderFace></GridSet>";
    CGridCtrlForDataSet grid;
    ASSERT_TRUE(grid.LoadGridSet(deep.c_str()));
    ASSERT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetColumn(0)->GetCaption(), L"first");
    EXPECT_EQ(grid.GetColumn(1)->GetCaption(), L"deep");
    EXPECT_EQ(grid.GetColumn(2)->GetCaption(), L"last");
}

TEST(GridLayout, FinishEditing_StoresTheOpenEditorsTextAndNullUnbinds)
{
    NDataModelDataSet set;
    set.AddField(L"parmvalue", 15);
    set.InsertRow(0);
    CGridCtrl_ParmsValue grid;
    grid.SetDataSet(&set);
    ASSERT_EQ(grid.GetColumnCount(), 1) << "without a layout, one column per field";

    grid.SetCursor(CGridCell{0, 0}, TRUE, TRUE);
    grid.SetEditing(TRUE);
    grid.SetFocusedEditText(L"2B25");
    grid.FinishEditing();

    EXPECT_EQ(set.GetAsString(L"parmvalue", 1), L"2B25");
    EXPECT_FALSE(grid.GetEditing());
    grid.SetDataSet(nullptr);
    EXPECT_EQ(grid.GetDataSet(0), nullptr);
    EXPECT_EQ(set.GetRowCount(), 1) << "unbinding leaves the set alone";
}

} // namespace

TEST(GridLists, ListValue_NamesAndCodesInOrder)
{
    CGridCtrlForDataSet grid;
    grid.SetListValue(L"剪力墙\\302;砌体墙\\303;;间壁墙\\308;");

    EXPECT_EQ(grid.GetListNames(), (std::vector<CString>{L"剪力墙", L"砌体墙", L"间壁墙"}));
    EXPECT_EQ(grid.GetListValue(L"砌体墙"), L"303");
    EXPECT_EQ(grid.GetListValue(L"暗柱"), L"");
}

TEST(GridLists, Editor_UpdateReReadsTheCellAndHideStoresNothing)
{
    NDataModelDataSet set;
    set.AddField(L"parmvalue", 15);
    set.InsertRow(0);
    set.SetAsString(L"parmvalue", 1, L"2B25");
    CGridCtrlForDataSet grid;
    grid.SetDataSet(&set);
    grid.SetCursor(CGridCell{0, 0}, TRUE, TRUE);
    EXPECT_TRUE(grid.IsCellFocused(CGridCell{0, 0}));
    EXPECT_FALSE(grid.IsCellFocused(CGridCell{0, 1}));

    grid.UpdateEdit(TRUE);
    ASSERT_TRUE(grid.GetEditing());
    grid.SetFocusedEditText(L"typed");
    set.SetAsString(L"parmvalue", 1, L"4B20");
    grid.UpdateEdit(FALSE);
    EXPECT_EQ(grid.GetFocusedEditText(), L"4B20");
    grid.HideEdit();
    EXPECT_FALSE(grid.GetEditing());
    EXPECT_EQ(set.GetAsString(L"parmvalue", 1), L"4B20");
}

TEST(GridKeys, Enter_StoresTheOpenEditAndMovesOneRowDown_StaysOnTheLastRow)
{
    NDataModelDataSet set;
    set.AddField(L"parmdisplayname", 15);
    set.AddField(L"parmvalue", 15);
    addRow(set, L"截面", L"300*600");
    addRow(set, L"箍筋", L"A8@100");
    CGridCtrlForDataSet grid;
    grid.SetDataSet(&set);
    grid.SetCursor(CGridCell{1, 0}, TRUE, TRUE);
    grid.SetEditing(TRUE);
    grid.SetFocusedEditText(L"250*500");

    EXPECT_TRUE(grid.GridKeyDown(VK_RETURN));
    EXPECT_EQ(set.GetAsString(L"parmvalue", 1), L"250*500");
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_TRUE(grid.GridKeyDown(VK_RETURN));
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_FALSE(grid.GridKeyDown(VK_TAB)) << "only Enter is the grid's own key";
}
