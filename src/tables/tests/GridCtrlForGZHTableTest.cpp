// The bored-pile schedule: defaults, elevations, editing and the read without rule checks.
#include "ScheduleGridFixture.h"

#include "tables/GridCtrlForGZHTable.h"

using GZH = CKvGZHTable;
using Rows = std::vector<std::wstring>;

namespace {

// Fixes the shared fixture to the pile table and grid, with GZHNAME as the name field. PileDialog
// runs the same helpers inside a dialog.
class PileGrid : public schedule_test::ScheduleGridOf<CKvGZHTable, CGridCtrlForGZHTable> {
protected:
    PileGrid() : ScheduleGridOf(GZH::GZHNAME) {}
};
using PileDialog = schedule_test::InDialog<PileGrid>;

} // namespace

TEST_F(PileGrid, AddMember_GivesGZH1WithTheDefaultsAndTheLabelledHeadRow)
{
    CGridCtrlForGZHTable& g = bind();

    ASSERT_EQ(g.AddMember(), 1);

    EXPECT_EQ(at(GZH::GZHNAME, 1), L"GZH1");
    expectCells(1, {{GZH::D, L"800"},
                    {GZH::L, L"10"},
                    {GZH::KCCD, L"500"},
                    {GZH::HC1, L"1000"},
                    {GZH::HC2, L"400"},
                    {GZH::HB, L"400"},
                    {GZH::TCZJ, L"4B20"},
                    {GZH::JQZJ, L"2B20"},
                    {GZH::LXGJ, L"LA8@200/300"},
                    {GZH::JQGJ, L"A10@200"},
                    {GZH::FloorID, L"-10000"},
                    {GZH::BBG, L"", "not written"}});
    // The label is made up for display from the member's name, while the stored BBG stays empty.
    // Both elevation cells refuse editing in the head row, so the label cannot be written back as
    // a value.
    EXPECT_EQ(g.GetCellText(cell(GZH::BBG, 1)), L"GZH1默认值");
    EXPECT_EQ(g.GetCellText(cell(GZH::TBG, 1)), L"");
    EXPECT_EQ(g.IsCellEditable(cell(GZH::BBG, 1)), 0);
    EXPECT_EQ(g.IsCellEditable(cell(GZH::TBG, 1)), 0);
}

TEST_F(PileGrid, FloorRows_SpanTheFloorsStoreysWhenAdded_OneStoreyWhenCopied)
{
    // After the level in millimetres come the storey height and the number of storeys. Floor 2
    // starts at 6600 and has three storeys of 3600, so it ends at 6600 + 10800 = 17400, where
    // floor 5 begins.
    addFloor(L"1", 1, 3000, 3600, 1);
    addFloor(L"2", 2, 6600, 3600, 3);
    addFloor(L"5", 3, 17400, 3000, 1);
    CGridCtrlForGZHTable& g = bind();
    g.AddMember();
    // Emptied before the floor rows are added, because they take their values from the head at
    // that moment. The result must be an empty text and not a pair of empty brackets.
    table.SetAsString(GZH::HB, 1, L"");

    ASSERT_EQ(g.AddFloorRow(), 2);
    expectCells(2, {{GZH::BBG, L"3.000"},
                    {GZH::TBG, L"6.600"},
                    {GZH::D, L"[800]"},
                    {GZH::HB, L"", "an empty head value gives an empty floor value"}});
    current(1);
    ASSERT_EQ(g.AddFloorRow(), 3);
    EXPECT_EQ(at(GZH::TBG, 3), L"17.400") << "three storeys";

    // Row 3 is on floor 2, so its copy goes to floor 5. It runs from 17400 to 17400 + 3000 =
    // 20400, stored in metres with three decimals.
    current(3);
    ASSERT_EQ(g.CopyCurrent(), 1);
    expectCells(4, {{GZH::LCBH, L"5"},
                    {GZH::BBG, L"17.400"},
                    {GZH::TBG, L"20.400", "the next floor's level plus one storey"}});

    expectEdits(2, {{GZH::TBG, L"3.5", L"3.500"}});
}

TEST_F(PileGrid, Edits_BracketsCompleted_NamesKeptInFloorRowsAndAgainstTakenOnes)
{
    member(L"GZH1", {1});
    row(L"GZH2");
    table.SetAsString(GZH::JQGJ, 1, L"A10@200");
    table.SetAsString(GZH::JQGJ, 2, L"[A10@200]");
    table.SetAsString(GZH::D, 2, L"900");
    bind();

    // The first edit lacks its opening bracket and gets it added. The second starts from that
    // result, so the refused text leaves [A10@150].
    expectEdits(2, {{GZH::JQGJ, L"A10@150]", L"[A10@150]"},
                    {GZH::JQGJ, L"a10@150", L"[A10@150]", "no column is upper-cased, so the rule refuses it"}});
    // Row 2 is a floor row, and GZH1 is already taken for row 3. Both names are dropped without a
    // box, so the single box counted below comes from the stirrups.
    type(GZH::GZHNAME, 2, L"GZH7");
    type(GZH::GZHNAME, 3, L"GZH1");
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH1", L"GZH1", L"GZH2"}));
    ASSERT_EQ(boxes().size(), 1u) << "only the refused stirrups warn";

    type(GZH::GZHNAME, 1, L"GZH5");
    type(GZH::JQGJ, 1, L"A12@100");
    type(GZH::D, 1, L"1000");
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH5", L"GZH5", L"GZH2"})) << "a renamed pile keeps its floor rows";
    expectCells(2, {{GZH::JQGJ, L"[A12@100]", "a following cell takes the new head value"},
                    {GZH::D, L"900", "the floor's own value stays"}});
}

TEST_F(PileGrid, GetUncheckedValue_ReadsWithoutBracketsAndNeverFails)
{
    member(L"GZH1", {1});
    table.SetAsString(GZH::TCZJ, 2, L"[not a bar]");
    CGridCtrlForGZHTable& g = bind();
    CString value;
    // The checked read comes first because it fails and leaves a message. Finding the message
    // empty after the unchecked read then shows that it was cleared.
    ASSERT_EQ(g.GetCheckedValue(GZH::TCZJ, 2, value), 0);

    EXPECT_EQ(g.GetUncheckedValue(GZH::TCZJ, 2, value), 1);
    EXPECT_EQ(value, L"not a bar");
    EXPECT_EQ(g.GetLastCheckMessage(), L"");
}

TEST_F(PileDialog, MenuTextsRunInTheDialog)
{
    // The table starts empty, so the first menu line creates GZH1 before the other two commands
    // run. The last line closes the dialog, and without it DoModal would have no scripted end.
    for (const wchar_t* line : {L"<menu 增加桩(&Z)>", L"<menu 应用桩表(&A)>", L"<menu 提取桩属性(&P)>", L"<press IDCANCEL>"})
        queue().push(line);
    schedule_test::CKindScheduleDialog<CGridCtrlForGZHTable> dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 0, 0}));
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH1"}));
}
