// The isolated-foundation schedule: section types by name, foundation floors, bar rules.
#include "ScheduleGridFixture.h"

#include "tables/GridCtrlForDuLiJiChuTable.h"

using DJ = CKvDuLiJiChuTable;
using Rows = std::vector<std::wstring>;

namespace {

// Fixes the shared schedule fixture to the foundation table and grid, with DULIJICHUNAME as the
// name field. The dialog tests below run on the same helpers through FootingDialog.
class FootingGrid : public schedule_test::ScheduleGridOf<CKvDuLiJiChuTable, CGridCtrlForDuLiJiChuTable> {
protected:
    FootingGrid() : ScheduleGridOf(DJ::DULIJICHUNAME) {}
    // A head row DJ1 and a floor row on floor "1" with the cone section.
    void footingWithFloorRow()
    {
        // Row 1 becomes the head row and row 2 the row of floor 1. Only row 2 gets a section code,
        // so edits made there start from the cone, 50316.
        member(L"DJ1", {1});
        table.SetAsString(DJ::DUJIJMType, 2, L"50316");
    }
};
using FootingDialog = schedule_test::InDialog<FootingGrid>;

} // namespace

TEST_F(FootingGrid, AddMember_GivesDJ1WithTheConeSectionAndTheDefaults)
{
    CGridCtrlForDuLiJiChuTable& g = bind();

    ASSERT_EQ(g.AddMember(), 1);

    EXPECT_EQ(at(DJ::DULIJICHUNAME, 1), L"DJ1");
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {DJ::FloorID, L"-10000"}, {DJ::FLOORSHOWID, L"-10000"}, {DJ::DUJIJMType, L"50316"}, {DJ::BBG, L"100"},
        {DJ::DJC, L"100"},        {DJ::DJW, L"100"},            {DJ::DJH1, L"100"},         {DJ::DJH2, L"100"},
        {DJ::JCHJ, L"2B18"},      {DJ::JCZJ, L"2B18"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(at(field, 1), value) << CString(field);
    // The table does hold 50316 in this row, as the list above checks. The blank is made when the
    // cell is shown or opened for editing, so an empty cell here does not mean an empty field.
    EXPECT_EQ(g.GetCellText(cell(DJ::DUJIJMType, 1)), L"") << "the head row shows no section type";
    EXPECT_EQ(g.GetEditText(cell(DJ::DUJIJMType, 1)), L"");
}

TEST_F(FootingGrid, AddFloorRow_OnAFoundationFloorFollowsTheHead_OtherFloorsAreRefused)
{
    // The third argument is the floor level in millimetres. The -1500 given here is what the new
    // row must later carry as BBG.
    addFloor(L"基础", 0, -1500);
    addFloor(L"1", 1, 0);
    addFloor(L"2", 2, 3000);
    row(L"DJ1");
    setCells(1, {{DJ::DUJIJMType, L"50316"}, {DJ::DJC, L"100"}});
    CGridCtrlForDuLiJiChuTable& g = bind();
    current(1);

    ASSERT_EQ(g.AddFloorRow(), 2);
    // A value copied from the head goes into brackets, 100 becoming [100], which marks a floor
    // value that follows the head. The section type is a code looked up in a list, so it is stored
    // without them.
    expectCells(2, {{DJ::LCBH, L"基础"},
                    {DJ::DJC, L"[100]"},
                    {DJ::DUJIJMType, L"50316", "the section type is copied plain"}});
    EXPECT_EQ(g.GetCellText(cell(DJ::DUJIJMType, 2)), L"锥形独基");
    EXPECT_EQ(at(DJ::BBG, 2), L"-1500") << "the floor level in whole millimetres";
    ASSERT_EQ(g.AddFloorRow(), 3);
    EXPECT_EQ(at(DJ::LCBH, 3), L"1");

    EXPECT_EQ(g.AddFloorRow(), -1) << "floor 2 holds no foundations";
    EXPECT_EQ(table.GetRowCount(), 3);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"不含基础的层,不能插入.");
    current(2);
    EXPECT_EQ(g.CopyCurrent(), 1) << "a copy to the next floor does not ask";
}

TEST_F(FootingGrid, SectionType_PickedByNameStoredAsCode)
{
    footingWithFloorRow();
    CGridCtrlForDuLiJiChuTable& g = bind();

    // The edit style belongs to the column but depends on the current row, so the cursor has to be
    // in the row before the style is read. The same column pointer gives a pick list in row 2 and
    // a plain edit once the cursor is in row 1.
    g.SetCursor(cell(DJ::DUJIJMType, 2), TRUE, TRUE);
    CGridColumn* column = g.GetColumn(col(DJ::DUJIJMType));
    EXPECT_EQ(column->GetEditStyle(), GRID_EDIT_PICKLIST);
    EXPECT_EQ(column->GetPickList(), (std::vector<CString>{L"阶梯独基", L"锥形独基"}));
    expectEdits(2, {{DJ::DUJIJMType, L"阶梯独基", L"50315"}});
    EXPECT_EQ(g.GetEditText(cell(DJ::DUJIJMType, 2)), L"阶梯独基");

    // Writing to the table directly goes past the edit path, which is how a code outside the list
    // gets in. The lookup then ends on the last entry, so the name shown does not prove that 50316
    // is stored.
    table.SetAsString(DJ::DUJIJMType, 2, L"50399");
    EXPECT_EQ(g.GetCellText(cell(DJ::DUJIJMType, 2)), L"锥形独基") << "an unknown code shows the last name";
    g.SetCursor(cell(DJ::DUJIJMType, 1), TRUE, TRUE);
    EXPECT_EQ(column->GetEditStyle(), GRID_EDIT_PLAIN) << "the head row has no list";
}

TEST_F(FootingGrid, Edits_BarsUpperCasedAndRuled_ElevationInMillimetres)
{
    footingWithFloorRow();
    table.SetAsString(DJ::JCZJ, 2, L"[2B18]");
    bind();

    // The edits run in order on one row. 2X18 breaks the bar rule and leaves [2B18]; 1.2m is no
    // number and leaves the 1200 stored by the edit before it. Those two account for the two
    // boxes.
    expectEdits(2, {{DJ::JCHJ, L"2b18+b12@150", L"2B18+B12@150"},
                    {DJ::JCZJ, L"2X18", L"[2B18]"},
                    {DJ::BBG, L"1200", L"1200", "stored as typed"},
                    {DJ::BBG, L"1.2m", L"1200"}});
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, L"警告：您输入的值不合法！");
    EXPECT_EQ(boxes()[1].text, L"标高必须是-1000000到1000000之间的数值(单位:mm)!");
}

TEST_F(FootingGrid, Editability_FloorTextNever_TheNameOnlyInTheHeadRow)
{
    footingWithFloorRow();
    CGridCtrlForDuLiJiChuTable& g = bind();

    EXPECT_EQ(g.IsCellEditable(cell(DJ::LCBH, 1)), 0);
    EXPECT_EQ(g.IsCellEditable(cell(DJ::LCBH, 2)), 0);
    EXPECT_EQ(g.IsCellEditable(cell(DJ::DJC, 2)), 1);
    // The name cell of a floor row is shown empty although the table keeps DJ1 there. That stored
    // name ties the row to its head, so typing in row 2 is dropped and a rename in row 1 is
    // written to both.
    EXPECT_EQ(g.GetCellText(cell(DJ::DULIJICHUNAME, 2)), L"");
    type(DJ::DULIJICHUNAME, 2, L"DJ9");
    EXPECT_EQ(column(DJ::DULIJICHUNAME), (Rows{L"DJ1", L"DJ1"}));
    type(DJ::DULIJICHUNAME, 1, L"DJ5");
    EXPECT_EQ(column(DJ::DULIJICHUNAME), (Rows{L"DJ5", L"DJ5"})) << "the floor rows follow a rename";
}

TEST_F(FootingDialog, MenuTextsAndThePickListRunInTheDialog)
{
    footingWithFloorRow();
    // The whole script is queued first because DoModal does not return until the dialog closes.
    // The cell line counts grid rows from 0, so its row 1 is table row 2, the floor row.
    for (const wchar_t* line : {L"<cell grid 1 dujijmtype 阶梯独基>", L"<menu 增加独基(&Z)>", L"<menu 提取独基属性(&P)>",
                                L"<menu 应用独基表(&A)>", L"<press IDCANCEL>"})
        queue().push(line);
    schedule_test::CKindScheduleDialog<CGridCtrlForDuLiJiChuTable> dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(at(DJ::DUJIJMType, 2), L"50315");
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 0, 0}));
    EXPECT_EQ(column(DJ::DULIJICHUNAME), (Rows{L"DJ1", L"DJ1", L"DJ2"}));
}
