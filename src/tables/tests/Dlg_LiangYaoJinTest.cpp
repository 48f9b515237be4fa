// The side-bar dialog's columns, rows and cells, driven as the operator drives it, and its layout.
#include "tables/tests/YaoJinFixture.h"

#include "mfc/CRect.h"

namespace {

using namespace yaojin_test;

// The literal holds a single backslash. This caption is also the name of field 0, so the height
// columns start at 1.
const std::wstring kCorner = L"梁宽(w)\\梁高(hw/h)";

class SideBarDialog : public YaoJinTest {
protected:
    // A table of the heights 0<h<=450 and 450<h<=650 and the widths 0<w<=200 and 200<w<=250,
    // with a side bar in each cell.
    Texts filledTable() const
    {
        // The heights are added in reverse, yet column 1 is 0<h<=450, because columns are sorted
        // by their conditions. The cell lines give row and then column, both in that sorted order.
        // Row 0 ends up with 4B12 and 4B14, row 1 with G4B12 and G4B14, and the last entry decides
        // which row and column the edit and delete buttons act on.
        return addCondition(213, L"450", L"梁高", L"650") + addCondition(213, L"0", L"梁高", L"450") +
               addCondition(216, L"0", L"梁宽", L"200") + addCondition(216, L"200", L"梁宽", L"250") +
               Texts{L"<cell 288 0 1 4B12>", L"<cell 288 0 2 4B14>", L"<cell 288 1 1 G4B12>", L"<cell 288 1 2 G4B14>"};
    }
};

TEST_F(SideBarDialog, AddedHeightsGoInOrderAsEmptyColumnsCaptionedWithTheirConditions)
{
    const TableShown left = run(addCondition(213, L"450", L"梁高", L"650") + addCondition(213, L"0", L"梁高", L"450") +
                                addCondition(216, L"0", L"梁宽", L"200") + Texts{L"<press IDCANCEL>"});
    // The higher range was added first and still comes second. The grid's columns and the list of
    // heights have to agree in this order.
    EXPECT_EQ(left.fields, (Texts{kCorner, L"0<h<=450", L"450<h<=650"}));
    EXPECT_EQ(left.captions, left.fields);
    EXPECT_EQ(left.heights, (Texts{L"0<h<=450", L"450<h<=650"}));
    EXPECT_EQ(left.widths, Texts{L"0<w<=200"});
    EXPECT_EQ(left.rows, (Rows{{L"0<w<=200", L"", L""}}));
}

TEST_F(SideBarDialog, CellEntries_CanonicalUpperCaseOrRefused)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* stored; // null: refused
    };
    // Lower case is accepted and stored in capitals, with or without the leading G and with or
    // without a spacing after @. An empty entry is refused like a malformed one, so it does not
    // clear the cell.
    const Case cases[] = {
        {L"G4B12", L"G4B12"},       {L"g4b12", L"G4B12"}, {L"4b12", L"4B12"}, {L"ga8@200", L"GA8@200"},
        {L"4B12@150", L"4B12@150"}, {L"2x3b12", nullptr}, {L"N4B12", nullptr}, {L"4", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases) {
        // Each case needs an empty queue and an empty log; what an earlier case left would be
        // taken for its own.
        queue().clear();
        tessarel::win32::messageBoxLog().clear();
        // 2B20 is entered first, so a refused entry can be told from a cleared cell: the old value
        // has to remain.
        Texts lines = addCondition(213, L"0", L"梁高", L"450") + addCondition(216, L"0", L"梁宽", L"200") +
                      Texts{L"<cell 288 0 1 2B20>", std::wstring(L"<cell 288 0 1 ") + c.typed + L">"};
        // Only a refused entry opens a message box. An "<ok>" in an accepted case would find no
        // box to answer.
        if (!c.stored)
            lines.push_back(L"<ok>");
        const TableShown left = run(lines + Texts{L"<press IDCANCEL>"});
        ASSERT_EQ(left.rows.size(), 1u) << c.typed;
        EXPECT_EQ(left.rows[0][1], c.stored ? c.stored : L"2B20") << c.typed;
        EXPECT_EQ(boxes(), c.stored ? Texts{} : Texts{L"输入不符合规则!"}) << c.typed;
    }
}

TEST_F(SideBarDialog, CornerColumnIsNotEdited)
{
    // The script is expected to fail here, so the dialog is run directly and the queue's failure
    // is checked below as the result.
    script(addCondition(216, L"0", L"梁宽", L"200") + Texts{L"<cell 288 0 0 4B12>"});
    CKeptYaoJin dialog;
    {
        CModuleResourceScope resources;
        dialog.DoModal();
    }
    // The failure is an optional, so its presence has to be asserted before its reason is read.
    ASSERT_TRUE(queue().failure().has_value());
    EXPECT_NE(queue().failure()->reason.find("cannot be edited"), std::string::npos) << queue().failure()->reason;
}

TEST_F(SideBarDialog, ChangingAHeightKeepsItsValues_DeletingOneDropsIt)
{
    // The last cell entered leaves the cursor in column 2, row 1.
    const TableShown left = run(filledTable() + Texts{L"<press 214>", L"<set 290 850>", L"<press IDOK>",
                                                      L"<cell 288 0 1 4B12>", L"<press 212>", L"<press IDCANCEL>"});
    // Button 214 raises the upper bound of column 2 from 650 to 850. Entering a cell in column 1
    // then moves the cursor there, and 212 deletes 0<h<=450. What is left is the changed column
    // with its values 4B14 and G4B14.
    EXPECT_EQ(left.fields, (Texts{kCorner, L"450<h<=850"}));
    EXPECT_EQ(left.heights, Texts{L"450<h<=850"});
    EXPECT_EQ(left.rows, (Rows{{L"0<w<=200", L"4B14"}, {L"200<w<=250", L"G4B14"}}));
}

TEST_F(SideBarDialog, ChangingAHeightIntoAnOverlap_IsRefusedAsAnEdit)
{
    // A lower bound of 400 reaches into 0<h<=450. The first "<press IDCANCEL>" closes the
    // condition dialog, which stays open after the refusal, and the second closes the side-bar
    // dialog.
    const TableShown left = run(filledTable() + Texts{L"<press 214>", L"<set 289 400>", L"<press IDOK>", L"<ok>",
                                                      L"<press IDCANCEL>", L"<press IDCANCEL>"});
    EXPECT_EQ(boxes(), Texts{L"输入范围有重叠,请从最后一行(列)开始修改!"});
    EXPECT_EQ(left.heights, (Texts{L"0<h<=450", L"450<h<=650"}));
    EXPECT_EQ(left.rows[1], (Texts{L"200<w<=250", L"G4B12", L"G4B14"}));
}

TEST_F(SideBarDialog, ChangingAWidthKeepsItsRow_DeletingOneRemovesItFromGridAndList)
{
    const TableShown left = run(filledTable() + Texts{L"<press 217>", L"<set 290 300>", L"<press IDOK>",
                                                      L"<cell 288 0 1 4B12>", L"<press 215>", L"<press IDCANCEL>"});
    // The cursor stands in row 1, so 217 changes 200<w<=250 to 200<w<=300. The next cell entry
    // moves it to row 0, and 215 deletes that row.
    EXPECT_EQ(left.widths, Texts{L"200<w<=300"});
    EXPECT_EQ(left.rows, (Rows{{L"200<w<=300", L"G4B12", L"G4B14"}}));
    EXPECT_EQ(left.fields, (Texts{kCorner, L"0<h<=450", L"450<h<=650"}));
}

TEST_F(SideBarDialog, AddingAWidthBetweenTwo_KeepsTheOtherRowsWhole)
{
    const TableShown left = run(addCondition(213, L"0", L"梁高", L"450") + addCondition(216, L"0", L"梁宽", L"200") +
                                addCondition(216, L"250", L"梁宽", L"300") + Texts{L"<cell 288 1 1 G4B16>"} +
                                addCondition(216, L"200", L"梁宽", L"250") + Texts{L"<press IDCANCEL>"});
    // G4B16 is entered while its width is row 1. The new width 200<w<=250 goes in before it, so
    // the value has to move to row 2 together with its condition.
    EXPECT_EQ(left.rows, (Rows{{L"0<w<=200", L""}, {L"200<w<=250", L""}, {L"250<w<=300", L"G4B16"}}));
}

TEST_F(SideBarDialog, WithoutARowHeightCommandsDoNothing)
{
    // The file holds two heights and no width, so the grid has columns but no row for the cursor
    // to stand in.
    writeTable(tableFile(), {L"lklg", L"bb0xxhdd450ee", L"bb450xxhdd650ee"}, {});
    // A condition dialog opened by either button would fail on the next line.
    const TableShown left = run({L"<press 214>", L"<press 212>", L"<press 217>", L"<press 215>", L"<press IDCANCEL>"},
                                [](CKeptYaoJin& dialog) { dialog.m_grid.SetCursor(CGridCell{1, 0}, TRUE, TRUE); });
    EXPECT_EQ(left.heights, (Texts{L"0<h<=450", L"450<h<=650"}));
    EXPECT_EQ(left.fields.size(), 3u);
    EXPECT_EQ(boxes(), Texts{});
}

TEST_F(SideBarDialog, ResizingKeepsTheButtonRowsOnTheirEdgesAndTheGridBetween)
{
    struct Placed {
        CRect bounds, save, exit, addHeight, addWidth, exportButton, grid, saveBefore;
    } placed;
    run({L"<press IDCANCEL>"}, [&placed](CKeptYaoJin& dialog) {
        // Converts a control's rectangle from screen to client coordinates, the system in which
        // all positions below are compared.
        auto at = [&dialog](int id) {
            CRect rect;
            dialog.GetDlgItem(id)->GetWindowRect(&rect);
            dialog.ScreenToClient(&rect);
            return rect;
        };
        // Taken before the resize, as the reference for the button's size and for the direction it
        // moves in.
        placed.saveBefore = at(CDlg_LiangYaoJin::IDC_SAVE);
        dialog.MoveWindow(0, 0, 1400, 900);
        dialog.GetWindowRect(&placed.bounds);
        // These are the outer edges of the window in client coordinates. Left and top can
        // therefore be negative, and the distances checked below include the frame and caption.
        dialog.ScreenToClient(&placed.bounds);
        placed.save = at(CDlg_LiangYaoJin::IDC_SAVE);
        placed.exit = at(IDCANCEL);
        placed.addHeight = at(CDlg_LiangYaoJin::IDC_ADD_HEIGHT);
        placed.addWidth = at(CDlg_LiangYaoJin::IDC_ADD_WIDTH);
        placed.exportButton = at(CDlg_LiangYaoJin::IDC_EXPORT);
        placed.grid = at(CDlg_LiangYaoJin::IDC_GRID);
    });
    const CRect& r = placed.bounds;
    EXPECT_EQ(placed.exit.right, r.right - 10);
    EXPECT_EQ(placed.exit.bottom, r.bottom - 22);
    // The save button is placed from the exit button and not from the window edge, so it depends
    // on where that one ends up.
    EXPECT_EQ(placed.save.right, placed.exit.left - 5);
    EXPECT_EQ(placed.save.bottom, r.bottom - 22);
    EXPECT_EQ(placed.exportButton.left, r.left + 20);
    EXPECT_EQ(placed.exportButton.bottom, r.bottom - 22);
    EXPECT_EQ(placed.addHeight.left, r.left + 20);
    EXPECT_EQ(placed.addHeight.top, r.top + 32);
    EXPECT_EQ(placed.addWidth.top, r.top + 32);
    // Only an upper limit is checked, since the position within the row depends on the widths of
    // the buttons before it.
    EXPECT_LT(placed.addWidth.right, r.right - 10);
    EXPECT_EQ(placed.grid.right, r.right - 15);
    EXPECT_EQ(placed.grid.bottom, r.bottom - 50);
    EXPECT_GT(placed.grid.top, placed.addHeight.bottom);
    EXPECT_EQ(placed.save.Size(), placed.saveBefore.Size()) << "controls keep their size";
    // Without this check, a layout that never moved the button could still pass the size
    // comparison.
    EXPECT_GT(placed.save.top, placed.saveBefore.top);
}

TEST_F(SideBarDialog, RulesText)
{
    // In this dialog 290 is the rules button. In the condition dialog the same number is the upper
    // bound, so the meaning of a script line depends on which dialog is open.
    run({L"<press 290>", L"<ok>", L"<press IDCANCEL>"});
    const auto& shown = tessarel::win32::messageBoxLog();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, L"腰筋应用规则说明");
    EXPECT_EQ(shown[0].flags, 32u);
    EXPECT_EQ(shown[0].text, L"应用规则说明:\r\n\r\n"
                             L"1 : 执行应用腰筋表操作时，会将原来通过腰筋表生成的所有腰筋进行清空处理,\r\n"
                             L"    再根据设置生成相应的腰筋\r\n\r\n"
                             L"2 : 执行撤销应用操作时，将所有由腰筋表生成的腰筋进行清空处理。\r\n");
}

} // namespace
