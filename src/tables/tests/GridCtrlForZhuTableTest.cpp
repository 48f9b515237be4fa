// The column schedule: bar fields, elevations, the two buttons, and the grid in a dialog.
#include "ScheduleGridFixture.h"

#include "mfc/CMenu.h"

using schedule_test::CScheduleTestDialog;
using schedule_test::ScheduleGrid;
using Zhu = CKvZhuTable;
using Rows = std::vector<std::wstring>;

TEST_F(ScheduleGrid, BarEdit_UpperCaseAndBalancedBrackets)
{
    // This makes the head row 1 and floor rows 2 and 3; the three edits below take one row each.
    member(L"KZ1", {1, 2});
    bind();

    type(Zhu::JJ, 1, L"4b20");
    // A bracket missing at either end is added, so "[4B22" and "4B25]" both come out as a complete
    // pair.
    type(Zhu::JJ, 2, L"[4B22");
    type(Zhu::JJ, 3, L"4B25]");

    EXPECT_EQ(column(Zhu::JJ), (Rows{L"4B20", L"[4B22]", L"[4B25]"}));
}

TEST_F(ScheduleGrid, TotalBars_EmptyTheCornerAndSideBarsWhichThenCannotBeEdited)
{
    member(L"KZ1", {1});
    // Writing to the table directly skips the grid's edit rules. It sets up the bracketed values
    // that typing a total must then clear.
    for (const wchar_t* field : {Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ})
        table.SetAsString(field, 2, L"[4B20]");
    CGridCtrlForZhuTable& g = bind();

    type(Zhu::QBZJ, 2, L"12B20");

    EXPECT_EQ(at(Zhu::QBZJ, 2), L"12B20");
    for (const wchar_t* field : {Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ}) {
        EXPECT_EQ(at(field, 2), L"") << CString(field);
        EXPECT_EQ(g.IsCellEditable(cell(field, 2)), 0) << CString(field);
    }
    // The lock depends on the cell contents at the time of asking, so clearing the total is enough
    // to open the corner bars. Filling those then locks the total in turn.
    type(Zhu::QBZJ, 2, L"");
    EXPECT_EQ(g.IsCellEditable(cell(Zhu::JJ, 2)), 1) << "an empty total frees them again";
    type(Zhu::JJ, 2, L"4B20");
    EXPECT_EQ(g.IsCellEditable(cell(Zhu::QBZJ, 2)), 0) << "with corner bars the empty total is locked";
    EXPECT_EQ(g.IsCellEditable(cell(Zhu::JJ, 2)), 1);
}

TEST_F(ScheduleGrid, Editability_HeadAndFloorRowsLockTheirOwnColumns)
{
    member(L"KZ1", {1});
    CGridCtrlForZhuTable& g = bind();

    struct Case {
        const wchar_t* field;
        int row;
        int editable;
    };
    // LCBH is locked in both kinds of row, the name opens in the head row, and elevations open in
    // the floor row.
    const Case cases[] = {{Zhu::BBG, 1, 0}, {Zhu::TBG, 1, 0}, {Zhu::LCBH, 1, 0}, {Zhu::ZHUNAME, 1, 1},
                          {Zhu::ZHUNAME, 2, 0}, {Zhu::LCBH, 2, 0}, {Zhu::BBG, 2, 1}, {Zhu::KJ, 2, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(g.IsCellEditable(cell(c.field, c.row)), c.editable) << CString(c.field) << " " << c.row;
    // The table still holds "KZ1" in row 2; the grid merely leaves it out of the display.
    EXPECT_EQ(g.GetCellText(cell(Zhu::ZHUNAME, 2)), L"") << "the name shows in the head row only";
}

TEST_F(ScheduleGrid, Elevations_OfAddedAndCopiedFloorRows)
{
    addFloor(L"1", 1, 0);
    // Four storeys of 3000 from level 3000 end at 15000, the 15.000 expected for an added row. The
    // returned id is what that row must carry in FloorID.
    const int third = addFloor(L"3", 2, 3000, 3000, 4);
    member(L"KZ1", {1});
    CGridCtrlForZhuTable& g = bind();

    current(1);
    ASSERT_EQ(g.AddFloorRow(), 3);
    expectCells(3, {{Zhu::BBG, L"3.000"},
                    {Zhu::TBG, L"15.000", "all four storeys"},
                    {Zhu::FloorID, std::to_wstring(third).c_str()}});

    // Removing the added row frees floor "3", so the copy of the floor "1" row can land on it and
    // be compared with the added one: 3000 + 3000 gives 6.000, not 15.000.
    table.DeleteRow(3);
    current(2);
    ASSERT_EQ(g.CopyCurrent(), 1);
    expectCells(3, {{Zhu::LCBH, L"3"}, {Zhu::BBG, L"3.000"}, {Zhu::TBG, L"6.000", "a copy spans one storey"}});

    // A number in range is rewritten with three decimals. 1e9 lies outside -1000 to 1000, so the
    // cell keeps 3.500 and one box appears.
    expectEdits(2, {{Zhu::BBG, L"3.5", L"3.500"}, {Zhu::BBG, L"1e9", L"3.500"}});
    ASSERT_EQ(tessarel::win32::messageBoxLog().size(), 1u);
    EXPECT_EQ(tessarel::win32::messageBoxLog()[0].text, L"标高必须是-1000到1000之间的数值(单位:m)!");
}

TEST_F(ScheduleGrid, FloorRows_FollowTheHeadValuesAndCopyTheOtherStirrups)
{
    addFourFloors();
    row(L"KZ1");
    setCells(1, {{Zhu::KJ, L"A8@100"}, {Zhu::KJZHLX, L"矩形箍"}, {Zhu::QTGJ, L"A6@200"}, {Zhu::JDYGJ, L"A10@100"}});
    CGridCtrlForZhuTable& g = bind();

    current(1);
    ASSERT_EQ(g.AddFloorRow(), 2);

    // Brackets mark the values that follow the head row, while QTGJ and JDYGJ are copied as plain
    // text. An empty head value stays empty and does not become "[]".
    expectCells(2, {{Zhu::KJ, L"[A8@100]"},
                    {Zhu::KJZHLX, L"[矩形箍]"},
                    {Zhu::QBZJ, L""},
                    {Zhu::QTGJ, L"A6@200"},
                    {Zhu::JDYGJ, L"A10@100"},
                    {Zhu::ZHUNAME, L"KZ1"}});
}

TEST_F(ScheduleGrid, HeadStirrupLegs_OverwriteEveryFloorRowByTyping)
{
    member(L"KZ1", {1, 2});
    // The type is set on the head row alone and the last floor row gets legs of its own, so the
    // test shows that typing legs carries both fields down and overwrites what was there.
    table.SetAsString(Zhu::KJZHLX, 1, L"菱形箍");
    table.SetAsString(Zhu::KJZH, 3, L"3*3");
    bind();

    type(Zhu::KJZH, 1, L"4*4");

    EXPECT_EQ(column(Zhu::KJZH), (Rows{L"4*4", L"4*4", L"4*4"}));
    EXPECT_EQ(column(Zhu::KJZHLX), (Rows{L"菱形箍", L"菱形箍", L"菱形箍"}));
}

using ScheduleDialog = schedule_test::InDialog<ScheduleGrid>;

TEST_F(ScheduleDialog, StirrupLegsButton_WritesLegsAndTypeIntoEveryFloorRow)
{
    member(L"KZ1", {1, 2});
    table.SetAsString(Zhu::KJZH, 1, L"2*2");
    table.SetAsString(Zhu::KJZH, 3, L"3*3");
    // The button line opens a second dialog inside the first. IDOK closes that one with its
    // choices, and IDCANCEL then closes the schedule, so the lines must be queued in this order
    // before DoModal.
    for (const wchar_t* line : {L"<cell grid 0 kjzh <button>>", L"<set legs 5*5>", L"<choose type 圆形箍>",
                                L"<press IDOK>", L"<press IDCANCEL>"})
        queue().push(line);
    CScheduleTestDialog dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(column(Zhu::KJZH), (Rows{L"5*5", L"5*5", L"5*5"}));
    EXPECT_EQ(column(Zhu::KJZHLX), (Rows{L"圆形箍", L"圆形箍", L"圆形箍"}));
}

TEST_F(ScheduleDialog, OtherStirrupsButton_OnAHeadRowWritesEveryFloorRow_AndTypingIsDiscarded)
{
    member(L"KZ1", {1, 2});
    // KZ2 takes row 4 as a second head row, there to show that the button on KZ1 stops at KZ1's
    // own rows.
    row(L"KZ2");
    table.SetAsString(Zhu::QTGJ, 3, L"A6@100");
    // The first IDCANCEL closes the stirrup dialog opened from KZ2 and leaves its fields empty;
    // the second closes the schedule. "9A9" goes to grid row 1, where the final check still finds
    // 2A10.
    for (const wchar_t* line : {L"<cell grid 0 qtgj_im <button>>", L"<set first 2A10>", L"<set second 2A10@100>",
                                L"<press IDOK>", L"<cell grid 1 qtgj_im 9A9>", L"<cell grid 3 qtgj_im <button>>",
                                L"<press IDCANCEL>", L"<press IDCANCEL>"})
        queue().push(line);
    CScheduleTestDialog dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(column(Zhu::QTGJ_IM), (Rows{L"2A10", L"2A10", L"2A10", L""}));
    EXPECT_EQ(column(Zhu::QTGJ), (Rows{L"2A10@100", L"2A10@100", L"2A10@100", L""}));
}

TEST_F(ScheduleDialog, Menu_GreysRowCommandsOnAnEmptyTableAndAddsAMember)
{
    // Copying works here because the line before it has just added KZ1; the copy is named KZ2.
    for (const wchar_t* line : {L"<menu 增加柱(&Z)>", L"<menu 复制>", L"<press IDCANCEL>"})
        queue().push(line);
    CScheduleTestDialog dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 1137}));
    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ2"}));
    EXPECT_EQ(dialog.m_grid.GetRow(), 0) << "212 makes grid row 0 current";
    ASSERT_EQ(tessarel::mfc::trackedMenuLog().size(), 2u);
}

TEST_F(ScheduleDialog, Menu_GreyedItemOnAnEmptyTableFailsTheLine)
{
    // The failure has to be cleared before the next command, and no closing press is queued
    // because the menu line itself must fail. An empty received list shows that no command reached
    // the dialog.
    for (UINT command : {213u, 214u, 215u, 257u, 263u}) {
        queue().clear();
        queue().push(L"<menu " + std::to_wstring(command) + L">");
        CScheduleTestDialog dialog(table);
        dialog.DoModal();
        EXPECT_TRUE(queue().failure().has_value()) << command;
        EXPECT_TRUE(dialog.received.empty()) << command;
    }
    // These two must run through, so a closing press follows. A new dialog in each pass starts
    // with an empty list, and one message is expected in it.
    for (UINT command : {212u, 259u}) {
        queue().clear();
        queue().push(L"<menu " + std::to_wstring(command) + L">");
        queue().push(L"<press IDCANCEL>");
        CScheduleTestDialog dialog(table);
        dialog.DoModal();
        expectScriptRan();
        EXPECT_EQ(dialog.received.size(), 1u) << command;
    }
}
