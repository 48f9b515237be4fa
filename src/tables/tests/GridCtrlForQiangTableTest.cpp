// The wall schedule: wall kinds by name, elevations from a range, the bar rule.
#include "ScheduleGridFixture.h"

#include "tables/GridCtrlForQiangTable.h"

using Q = CKvQiangTable;
using Rows = std::vector<std::wstring>;

namespace {

// Rows are counted from 1 in the table and from 0 in the grid. The fixture's cell(), current() and
// type() take the table's number and subtract one, so row 1 here is grid row 0.
class WallGrid : public schedule_test::ScheduleGridOf<CKvQiangTable, CGridCtrlForQiangTable> {
protected:
    WallGrid() : ScheduleGridOf(Q::QiangNAME) {}
    // JLQ1 with a floor row on floor "1" as add floor leaves it; floor "5" follows.
    CGridCtrlForQiangTable& wallWithFloorRow()
    {
        // Base 3000 plus four storeys of 3000 ends at 15000, where floor "5" begins; the floor
        // row's DingBG therefore reads 15.000.
        addFloor(L"1", 1, 3000, 3000, 4);
        addFloor(L"5", 2, 15000);
        CGridCtrlForQiangTable& g = bind();
        // The member has to exist before its floor row: the head row becomes row 1 and the floor
        // row becomes row 2, which the tests then edit.
        g.AddMember();
        g.AddFloorRow();
        return g;
    }
};
using WallDialog = schedule_test::InDialog<WallGrid>;

} // namespace

TEST_F(WallGrid, AddMember_GivesJLQ1WithTheDefaults_KindAndElevationsHiddenInTheHeadRow)
{
    CGridCtrlForQiangTable& g = bind();

    ASSERT_EQ(g.AddMember(), 1);

    EXPECT_EQ(at(Q::QiangNAME, 1), L"JLQ1");
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {Q::ComType, L"302"},    {Q::DiBG, L"0"},        {Q::DingBG, L"3000"},    {Q::BGFW, L"0~3000"},
        {Q::QH, L"100"},         {Q::SPGJ, L"B12@250"},  {Q::SPGJ1, L"B12@250"}, {Q::SXGJ, L"B12@250"},
        {Q::SXGJ1, L"B12@250"}, {Q::LJJ, L"A6.5@250"}, {Q::ps, L"2"},           {Q::FloorID, L"-10000"},
    };
    // This loop reads the stored values. The next one asks the grid for three of the same fields
    // and gets empty text, so the head row hides them in display while the table keeps them.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(at(field, 1), value) << CString(field);
    for (const wchar_t* field : {Q::ComType, Q::DiBG, Q::DingBG}) {
        EXPECT_EQ(g.GetCellText(cell(field, 1)), L"") << CString(field);
        EXPECT_EQ(g.IsCellEditable(cell(field, 1)), 0) << CString(field);
    }
    EXPECT_EQ(g.IsCellEditable(cell(Q::BGFW, 1)), 1);
}

TEST_F(WallGrid, FloorRows_ShowTheKindAndTheFloorsElevations_CopiesKeepTheirOwn)
{
    CGridCtrlForQiangTable& g = wallWithFloorRow();

    // The grid shows the kind's name while the table holds its code, 302.
    EXPECT_EQ(g.GetCellText(cell(Q::ComType, 2)), L"砼外墙");
    // Square brackets mark a value that follows the head row. Elevations turn from millimetres
    // into metres with three decimals: 3000 + 4 * 3000 = 15000 gives 15.000.
    expectCells(2, {{Q::ComType, L"302"},
                    {Q::BGFW, L"[0~3000]"},
                    {Q::QH, L"[100]"},
                    {Q::DiBG, L"3.000"},
                    {Q::DingBG, L"15.000", "four storeys"}});
    EXPECT_EQ(g.IsCellEditable(cell(Q::LCBH, 2)), 0);

    // The typed range moves the row away from its floor's elevations first. The copy on floor "5"
    // then shows 1.200 and 4.500, not that floor's base of 15.000. CopyCurrent returns 1 for
    // success, not the new row's number.
    type(Q::BGFW, 2, L"1.2~4.5");
    current(2);
    ASSERT_EQ(g.CopyCurrent(), 1);
    expectCells(3, {{Q::LCBH, L"5"}, {Q::DiBG, L"1.200"}, {Q::DingBG, L"4.500"}, {Q::BGFW, L"1.2~4.5"}});
}

TEST_F(WallGrid, RangeEdit_SetsBothElevationsOnlyWhenItReads)
{
    wallWithFloorRow();

    expectEdits(2, {{Q::BGFW, L"1.2~4.5", L"1.2~4.5"}});
    expectCells(2, {{Q::DiBG, L"1.200"}, {Q::DingBG, L"4.500"}});

    expectEdits(2, {{Q::BGFW, L"底到顶", L"底到顶", "stored as typed: the range has no rule"}});
    expectCells(2, {{Q::DiBG, L"1.200", "an unreadable range keeps the elevations"}, {Q::DingBG, L"4.500"}});

    expectEdits(2, {{Q::DiBG, L"-0.5", L"-0.5", "typed elevations are not reformatted"},
                    {Q::DingBG, L"1~2", L"4.500"}});
    // The one box comes from "1~2" in DingBG; the unreadable range before it was stored without a
    // message.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(WallGrid, BarRule_AcceptsItemsJoinedByPlusOrSlash_OnlySomeFieldsAreUpperCased)
{
    wallWithFloorRow();
    struct Case {
        const wchar_t* field;
        const wchar_t* typed;
        const wchar_t* stored; // nullptr: refused, the old text stays
    };
    const Case cases[] = {
        {Q::SPGJ, L"B12@250", L"B12@250"},
        {Q::SPGJ, L"5A6.5@100+B10@200", L"5A6.5@100+B10@200"},
        {Q::SXGJ, L"B12@250/A8@200", L"B12@250/A8@200"},
        {Q::SPGJ, L"b12@250", L"B12@250"},
        {Q::SPGJ1, L"b12@250", nullptr},
        {Q::SXGJ1, L"[B12@200]", L"[B12@200]"},
        {Q::SXGJ1, L"[B12@2x0]", nullptr},
        {Q::SPGJ, L"B12@250+", nullptr},
        {Q::LJJ, L"a6.5@300", L"A6.5@300"},
    };
    for (const Case& c : cases) {
        // Cases share one row and build on each other, so a refusal is measured against the text
        // held just before typing.
        const CString old = at(c.field, 2);
        type(c.field, 2, c.typed);
        EXPECT_EQ(at(c.field, 2), c.stored ? CString(c.stored) : old) << CString(c.field) << " " << CString(c.typed);
    }
    // One box for each nullptr case: lower case in SPGJ1, a letter inside the spacing, and a plus
    // with no item after it.
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(WallDialog, KindPickListAndMenuTextsRunInTheDialog)
{
    addFloor(L"1", 1, 0);
    member(L"JLQ1", {1});
    table.SetAsString(Q::ComType, 2, L"302");
    table.SetAsString(Q::ComType, 1, L"302");
    // Script rows count from 0, so grid row 1 is the floor row, table row 2. The last press closes
    // the dialog and lets DoModal return.
    for (const wchar_t* line : {L"<cell grid 1 comtype 电梯井墙>", L"<menu 增加墙(&Z)>", L"<menu 提取墙属性(&P)>",
                                L"<menu 应用墙表(&A)>", L"<press IDCANCEL>"})
        queue().push(line);
    schedule_test::CKindScheduleDialog<CGridCtrlForQiangTable> dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(at(Q::ComType, 2), L"308");
    // Adding a wall is recorded as 1134; the extract and apply commands share OnOther, which
    // records 0 for either.
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 0, 0}));
    EXPECT_EQ(dialog.m_grid.GetColumn(col(Q::ComType))->GetPickList(),
              (std::vector<CString>{L"砼外墙", L"砼内墙", L"电梯井墙"}));
}
