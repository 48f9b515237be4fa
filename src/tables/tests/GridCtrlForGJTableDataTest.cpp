// The row structure every schedule grid shares, shown on the column grid.
#include "ScheduleGridFixture.h"

#include "common/RebarNotation.h"
#include "mfc/Arrays.h"
#include "suite/base/ProfileString.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using schedule_test::ScheduleGrid;
using Zhu = CKvZhuTable;
using Rows = std::vector<std::wstring>;

// A head row belongs to no floor and carries -10000 in both floor fields. That is below the floor
// numbers used here, so an ascending sort by floor puts the head before its floor rows.
TEST_F(ScheduleGrid, AddMember_InEmptyTableGivesKZ1WithTheDefaults)
{
    CGridCtrlForZhuTable& g = bind();

    ASSERT_EQ(g.AddMember(), 1);

    // The grid counts rows from 0 and the table from 1, so GetRow 0 and the returned 1 are the
    // same row.
    EXPECT_EQ(g.GetRow(), 0) << "the new row is current";
    EXPECT_EQ(at(Zhu::ZHUNAME, 1), L"KZ1");
    EXPECT_EQ(g.IsHeadRow(1), 1);
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {Zhu::FloorID, L"-10000"}, {Zhu::FLOORSHOWID, L"-10000"}, {Zhu::JMCC, L"300*500"}, {Zhu::QBZJ, L""},
        {Zhu::JJ, L"4B20"},        {Zhu::BBZBJ, L"2B18"},         {Zhu::HBZBJ, L"2B18"},   {Zhu::KJ, L"A8@100/200"},
        {Zhu::KJZH, L"2*2"},       {Zhu::JDYGJ, L"A8@100/200"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(at(field, 1), value) << CString(field);
    EXPECT_EQ(g.GetCellText(cell(Zhu::BBG, 1)), L"KZ1默认值");
    EXPECT_EQ(g.GetCellText(cell(Zhu::TBG, 1)), L"");
}

// The numbers 1, 2 and 4 are taken, so 3 is the first gap. Z1 lacks the prefix KZ, and KZ01 could
// at most repeat the number 1, so neither moves the result.
TEST_F(ScheduleGrid, NextMemberName_FillsTheFirstGapAndIgnoresOtherNames)
{
    row(L"KZ1");
    row(L"KZ2");
    row(L"KZ4");
    row(L"Z1");
    row(L"KZ01");
    CGridCtrlForZhuTable& g = bind();

    EXPECT_EQ(g.NextMemberName(), L"KZ3");
    int number = 0;
    EXPECT_EQ(g.ParseMemberNumber(L"Z1", number), 0);
    EXPECT_EQ(g.ParseMemberNumber(L"KZ12", number), 1);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(g.ParseMemberNumber(L"kz5", number), 0) << "names compare case-sensitively";
}

// The next name has to match the table as it stands at each call. Names remembered from an earlier
// command must not survive a direct write, a deleted row or a change of table, and the steps below
// try each in turn.
TEST_F(ScheduleGrid, NextMemberName_FollowsEditsOfTheTableBetweenCommands)
{
    row(L"KZ1");
    row(L"KZ2");
    CGridCtrlForZhuTable& g = bind();

    ASSERT_EQ(g.AddMember(), 3);
    current(1);
    ASSERT_EQ(g.CopyCurrent(), 1);
    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ2", L"KZ3", L"KZ4"}));

    // With KZ2 renamed to X, the numbers 1, 3 and 4 remain and 2 is free. The name is then put
    // back, so that deleting row 1 leaves 1 as the only gap.
    table.SetAsString(Zhu::ZHUNAME, 2, L"X");
    EXPECT_EQ(g.NextMemberName(), L"KZ2") << "a name changed outside the commands";
    table.SetAsString(Zhu::ZHUNAME, 2, L"KZ2");
    table.DeleteRow(1);
    EXPECT_EQ(g.NextMemberName(), L"KZ1") << "a row deleted";
    CKvZhuTable other;
    g.SetDataSet(&other);
    EXPECT_EQ(g.NextMemberName(), L"KZ1") << "another table bound";
    g.SetDataSet(&table);
    // The table still holds KZ2, KZ3 and KZ4, so the new member fills the gap as KZ1 in row 4.
    // With 1 to 4 taken, the next name is KZ5.
    ASSERT_EQ(g.AddMember(), 4);
    EXPECT_EQ(g.NextMemberName(), L"KZ5");
}

TEST_F(ScheduleGrid, TableDefaults_PrefixIsMatchedLiterallyAndLongValuesAreCut)
{
    // The defaults file is written before bind() so that the grid finds it when it reads its
    // defaults.
    const std::wstring ini = (folder / "TableDefData.ini").wstring();
    // An opening parenthesis has a meaning in search patterns. K(1 and K(2 are counted only if the
    // prefix is compared character by character, and then K(3 follows.
    WritePrivateProfileString(L"ZhuTable", Zhu::ZHUNAME, L"K(", ini.c_str());
    WritePrivateProfileString(L"ZhuTable", Zhu::JMCC, std::wstring(40, L'9').c_str(), ini.c_str());
    row(L"K(1");
    row(L"K(2");
    CGridCtrlForZhuTable& g = bind();

    EXPECT_EQ(g.NextMemberName(), L"K(3");
    // Forty nines go in and thirty come out, as the last of the 31 places holds the terminating
    // null. Index 0 is JMCC and index 2 is JJ, the order in which the defaults are kept.
    EXPECT_EQ(g.GetDefault(0), CString(std::wstring(30, L'9').c_str())) << "a 31-character buffer";
    EXPECT_EQ(g.GetDefault(2), L"4B20") << "a key the file lacks keeps its default";
}

TEST_F(ScheduleGrid, TableDefaults_FileWithoutTheSectionGivesBuiltInDefaults)
{
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // disk before the grid reads it.
    std::ofstream(folder / "TableDefData.ini") << "[QiangTable]\nqiangname=Q\n";
    CGridCtrlForZhuTable& g = bind();

    // Keep one entry for each default, in index order. The loop runs to kDefaultCount and would
    // read past the end of a shorter array.
    const wchar_t* expected[] = {L"300*500", L"", L"4B20", L"2B18", L"2B18", L"A8@100/200", L"2*2", L"A8@100/200"};
    for (int i = 0; i < CGridCtrlForZhuTable::kDefaultCount; ++i)
        EXPECT_EQ(g.GetDefault(i), expected[i]) << i;
    EXPECT_EQ(g.NextMemberName(), L"KZ1");
}

TEST_F(ScheduleGrid, AddFloorRow_FindsTheMissingFloor)
{
    addFourFloors();
    // The rows are now KZ1's head, floor 1, floor 3 and then KZ2. The first add puts floor 2 in
    // row 3 and moves floor 3 to row 4, which is why the second add starts from row 4.
    member(L"KZ1", {1, 3});
    row(L"KZ2");
    CGridCtrlForZhuTable& g = bind();

    current(1);
    EXPECT_EQ(g.AddFloorRow(), 3) << "from the head row: floor 2 between 1 and 3";
    current(4);
    EXPECT_EQ(g.AddFloorRow(), 5) << "from the floor row of floor 3: floor 4 after the member's last row";
    EXPECT_EQ(column(Zhu::LCBH), (Rows{L"", L"1", L"2", L"3", L"4", L""}));
    EXPECT_EQ(at(Zhu::ZHUNAME, 3), L"KZ1");
    // floorIds counts from 0 in the order the floors were added, so entry 1 is floor 2.
    EXPECT_EQ(at(Zhu::FloorID, 3), CString(std::to_wstring(floorIds[1]).c_str()));
    EXPECT_EQ(g.IsHeadRow(3), 0);

    // KZ1 now has all four floors. Even from the head row there is no gap left to fill, so the
    // command answers -1 with one message.
    current(1);
    EXPECT_EQ(g.AddFloorRow(), -1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"已经到达最顶层!");
    EXPECT_EQ(table.GetRowCount(), 6) << "nothing changes";
}

TEST_F(ScheduleGrid, AddFloorRow_MatchesAFloorRangeThroughItsTopNumber)
{
    addFloor(L"1", 1, 0);
    addFloor(L"2~5", 2, 3000);
    addFloor(L"6", 3, 15000);
    member(L"KZ1", {1});
    // The floor row says 5 while the floor itself is called 2~5. Both give the number 5, so the
    // range counts as present. Compared as whole texts they would differ, and the range would look
    // like a missing floor.
    row(L"KZ1", L"5", 2);
    CGridCtrlForZhuTable& g = bind();

    current(1);
    EXPECT_EQ(g.AddFloorRow(), 4);
    EXPECT_EQ(at(Zhu::LCBH, 4), L"6") << "the floor row 5 stands for the range 2~5";
    EXPECT_EQ(CGridCtrlForGJTableData::FloorNumberOf(L"2~5"), 5);
    EXPECT_EQ(CGridCtrlForGJTableData::FloorNumberOf(L"顶层"), 0);
}

TEST_F(ScheduleGrid, DeleteCurrent_HeadRowTakesItsFloorRowsAndNoChangesNothing)
{
    addFourFloors();
    member(L"KZ1", {1, 2});
    member(L"KZ2", {1});
    CGridCtrlForZhuTable& g = bind();
    current(1);

    // The answer must be queued before the command, because the question box takes it while
    // DeleteCurrent is still running.
    queue().push(L"<no>");
    EXPECT_EQ(g.DeleteCurrent(), 0);
    EXPECT_EQ(table.GetRowCount(), 5);
    queue().push(L"<yes>");
    // Row 1 is the head of KZ1, so its two floor rows go with it and two of the five rows remain.
    EXPECT_EQ(g.DeleteCurrent(), 1);

    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ2", L"KZ2"}));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, L"是否确定删除构件KZ1!");
    EXPECT_EQ(boxes()[1].flags, static_cast<UINT>(MB_YESNO));

    // Row 2 is now the floor row of KZ2. Only that row goes, and the question names the current
    // floor instead of the whole member.
    current(2);
    queue().push(L"<yes>");
    EXPECT_EQ(g.DeleteCurrent(), 1);
    EXPECT_EQ(boxes().back().text, L"是否确定删除当前层的KZ2构件！");
    EXPECT_EQ(g.GetRow(), 0) << "deleting the last row makes the new last row current";
    EXPECT_EQ(table.GetRowCount(), 1);
}

TEST_F(ScheduleGrid, CopyCurrent_MemberGoesToTheEndUnderTheNextNameAndSortsOnRebind)
{
    addFourFloors();
    member(L"KZ1", {1});
    row(L"KZ10");
    row(L"KZ3");
    CGridCtrlForZhuTable& g = bind();
    // Binding has sorted the rows to KZ1, its floor 1, KZ3 and KZ10. Row 2 is therefore KZ1's
    // floor row, and the value written to it must turn up in the copy.
    current(1);
    table.SetAsString(Zhu::JJ, 2, L"8B25");

    EXPECT_EQ(g.CopyCurrent(), 1);
    // Both rows of KZ1 are copied under the free name KZ2. They stay at the end for now, because a
    // command does not sort; only binding the table again moves them between KZ1 and KZ3.
    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ1", L"KZ3", L"KZ10", L"KZ2", L"KZ2"}));
    EXPECT_EQ(g.IsHeadRow(5), 1);
    EXPECT_EQ(at(Zhu::JJ, 6), L"8B25");

    g.SetDataSet(&table);
    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ1", L"KZ2", L"KZ2", L"KZ3", L"KZ10"}));
}

TEST_F(ScheduleGrid, SetDataSet_OrdersMembersNaturallyWithTheHeadRowFirst)
{
    row(L"KZ10", L"2", 2);
    row(L"KZ2");
    row(L"KZ10");
    row(L"KZ1", L"3", 3);
    row(L"KZ1", L"1", 1);
    row(L"KZ1");
    bind();

    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ1", L"KZ1", L"KZ2", L"KZ10", L"KZ10"}));
    EXPECT_EQ(column(Zhu::LCBH), (Rows{L"", L"1", L"3", L"", L"", L"2"}));
    // INDEX1 is the member's place among the sorted heads, counted from 0 and shared by all its
    // rows. Sorting by it and then by floor keeps a member together, with KZ2 before KZ10.
    EXPECT_EQ(column(Zhu::INDEX1), (Rows{L"0", L"0", L"0", L"1", L"2", L"2"}));
}

// The bind against the rule it keeps: the head rows' names sorted naturally, each row placed at
// its name's first equal in that list (-1 for none), then the rows sorted by place and floor.
// Names with a null inside (equal to the first null, or not), repeated heads, rows with no head,
// empty names, names of any shape.
TEST_F(ScheduleGrid, SetDataSet_PlacesEachRowAtItsNamesFirstEqualAmongTheSortedHeads)
{
    using namespace std::string_literals;
    struct Member {
        std::wstring name;
        int floor; // 0: the head row
    };
    // Many members in a shuffled order, some without a head row, so that names share the lookup's
    // slots.
    auto many = [] {
        std::vector<Member> members;
        // Each seventh member starts at floor 1 and so has no head row. That leaves 57 names
        // missing from the list of heads, whose rows must get place -1.
        for (int m = 1; m <= 400; ++m)
            for (int floor = m % 7 == 0 ? 1 : 0; floor <= 2; ++floor)
                members.push_back({L"KZ" + std::to_wstring(m), floor});
        // The fixed seed gives the same order on each run, so a failure can be repeated.
        std::shuffle(members.begin(), members.end(), std::mt19937(17));
        return members;
    };
    const std::vector<std::vector<Member>> tables = {
        {{L"KZ10", 0}, {L"KZ10", 2}, {L"KZ2", 0}, {L"KZ1", 1}, {L"KZ1", 0}, {L"KZ3", 1}},
        {{L"KZ1\0a"s, 0}, {L"KZ1\0b"s, 1}, {L"KZ1", 2}, {L"KZ1\0b"s, 0}, {L"KZ2", 0}, {L"KZ2\0x"s, 3}},
        {{L"KZ2", 0}, {L"KZ1\0z"s, 1}, {L"KZ1", 0}, {L"KZ1", 3}},
        {{L"KZ5", 0}, {L"KZ5", 0}, {L"KZ5", 1}, {L"", 0}, {L"", 1}, {L"KZ4", 2}},
        {{L"L-1a", 0}, {L"L-1b", 0}, {L"L-1a", 1}, {L"b2", 1}, {L"b10", 0}, {L"b2", 0}},
        many(),
    };
    auto fill = [](NDataModelDataSet& t, const std::vector<Member>& members) {
        t.Reset();
        for (const Member& m : members) {
            const int r = t.InsertRow(0);
            t.SetAsInteger(CKvScheduleFields::ISJZBZ, r, m.floor == 0 ? 1 : 0);
            // The length is passed because a CString built from the pointer alone would stop at
            // the first null, and the names KZ1\0a and KZ1\0b would become equal to KZ1.
            t.SetAsString(Zhu::ZHUNAME, r, CString(m.name.data(), static_cast<int>(m.name.size())));
            t.SetAsDouble(CKvScheduleFields::FLOORSHOWID, r, m.floor == 0 ? -10000 : m.floor);
            t.SetAsString(CKvScheduleFields::LCBH, r, m.floor == 0 ? CString() : CString(std::to_wstring(m.floor).c_str()));
        }
    };
    // Works out the expected result step by step with plain list lookups, so that the grid's own
    // way of placing rows can be compared with it. In the table with two KZ5 heads, both heads and
    // the floor row get the place of the first KZ5.
    auto byTheRule = [](NDataModelDataSet& t) {
        CStringArray heads;
        for (int r = 1; r <= t.GetRowCount(); ++r)
            if (t.GetAsInteger(CKvScheduleFields::ISJZBZ, r) != 0)
                heads.Add(t.GetAsString(Zhu::ZHUNAME, r));
        const std::vector<CString> sorted = CommonLogic::SortStringsNatural(heads);
        for (int r = 1; r <= t.GetRowCount(); ++r)
            t.SetAsInteger(CKvScheduleFields::INDEX1, r, CommonLogic::FindStringIndex(sorted, t.GetAsString(Zhu::ZHUNAME, r)));
        t.ResetSortField();
        // The order of the two calls sets the priority: the member's place comes first and the
        // floor decides only within a place.
        t.AddSortField(CKvScheduleFields::INDEX1, 1);
        t.AddSortField(CKvScheduleFields::FLOORSHOWID, 1);
        t.Sort();
    };
    auto rows = [](const NDataModelDataSet& t) {
        std::vector<std::wstring> out;
        for (int r = 1; r <= t.GetRowCount(); ++r) {
            const CString name = t.GetAsString(Zhu::ZHUNAME, r);
            // The name is taken with its length so that a difference after a null still shows in
            // the comparison.
            out.push_back(std::wstring(name.GetString(), static_cast<size_t>(name.GetLength())) + L"|" +
                          t.GetAsString(CKvScheduleFields::LCBH, r).GetString() + L"|" +
                          t.GetAsString(CKvScheduleFields::INDEX1, r).GetString());
        }
        return out;
    };
    // The expected table is new in each round, while the fixture's table is reused and emptied by
    // fill. The grid is bound again each time because binding is what places and sorts the rows.
    for (size_t i = 0; i < tables.size(); ++i) {
        Zhu expected;
        fill(expected, tables[i]);
        byTheRule(expected);
        fill(table, tables[i]);
        bind();
        EXPECT_EQ(rows(table), rows(expected)) << "table " << i;
    }
}

TEST_F(ScheduleGrid, RegroupRows_GivesEachMemberAHeadRowFromItsLowestFloor)
{
    row(L"KZ2", L"2", 2);
    row(L"KZ1", L"3", 3);
    row(L"KZ1", L"1", 1);
    // Clears the head mark on all rows, which gives a table of floor rows only, the input
    // RegroupRows has to repair.
    for (int r = 1; r <= 3; ++r)
        table.SetAsInteger(Zhu::ISJZBZ, r, 0);
    // Row 3 is KZ1 on floor 1. Floor 3 comes earlier in the table, so finding 4B25 in the new head
    // row shows that the lowest floor was chosen and not the first row met.
    table.SetAsString(Zhu::JJ, 3, L"4B25");

    CGridCtrlForZhuTable::RegroupRows(&table);

    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ1", L"KZ1", L"KZ1", L"KZ2", L"KZ2"}));
    EXPECT_EQ(column(Zhu::ISJZBZ), (Rows{L"1", L"0", L"0", L"1", L"0"}));
    EXPECT_EQ(column(Zhu::LCBH), (Rows{L"", L"1", L"3", L"", L"2"}));
    EXPECT_EQ(at(Zhu::FloorID, 1), L"-10000");
    EXPECT_EQ(at(Zhu::JJ, 1), L"4B25") << "the head row carries the lowest floor's values";
    // A null table has to be accepted and ignored; the test passes by getting past this call.
    CGridCtrlForZhuTable::RegroupRows(nullptr);
}

TEST_F(ScheduleGrid, HeadValueEdit_ReachesFollowingFloorValuesOnly)
{
    member(L"KZ1", {1, 2, 3});
    member(L"KZ2", {1});
    // Three kinds of floor value are set up: row 2 follows the head in brackets, row 3 has its own
    // value, and row 4 is left empty. The head edit must reach rows 2 and 4, skip row 3 and stop
    // before KZ2.
    table.SetAsString(Zhu::KJ, 1, L"A8@100");
    table.SetAsString(Zhu::KJ, 2, L"[A8@100]");
    table.SetAsString(Zhu::KJ, 3, L"A10@100");
    CGridCtrlForZhuTable& g = bind();

    type(Zhu::KJ, 1, L"a10@150");
    type(Zhu::ZHUNAME, 1, L"KZ9");

    EXPECT_EQ(column(Zhu::KJ), (Rows{L"A10@150", L"[A10@150]", L"A10@100", L"[A10@150]", L"", L""}));
    EXPECT_EQ(column(Zhu::ZHUNAME), (Rows{L"KZ9", L"KZ9", L"KZ9", L"KZ9", L"KZ2", L"KZ2"}));
    // KZ2 is already taken and the second text is only spaces. Both are dropped without a message,
    // unlike a value that breaks a bar rule.
    type(Zhu::ZHUNAME, 1, L"KZ2");
    type(Zhu::ZHUNAME, 1, L"  ");
    EXPECT_EQ(at(Zhu::ZHUNAME, 1), L"KZ9") << "a duplicate or empty name keeps the old one";
    type(Zhu::ZHUNAME, 2, L"KZ7");
    EXPECT_EQ(at(Zhu::ZHUNAME, 2), L"KZ9") << "the name is edited only in the head row";
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(g.IsHeadRow(0), 0);
    EXPECT_EQ(g.IsHeadRow(7), 0);
}

TEST_F(ScheduleGrid, FloorEdit_EmptyBracketsTakeTheHeadValue)
{
    member(L"KZ1", {1});
    table.SetAsString(Zhu::KJ, 1, L"A8@100");
    CGridCtrlForZhuTable& g = bind();

    // Empty brackets ask for the head value, so [] becomes [A8@100]. The head's JDYGJ is empty, so
    // there is nothing to fill in and the brackets stay as typed.
    expectEdits(2, {{Zhu::KJ, L"[]", L"[A8@100]"}, {Zhu::JDYGJ, L"[]", L"[]", "under an empty head value"}});

    // A value read for use comes without its brackets, even when they were typed twice.
    type(Zhu::KJ, 2, L"[[A8@100]]");
    CString value;
    EXPECT_EQ(g.GetCheckedValue(Zhu::KJ, 2, value), 1);
    EXPECT_EQ(value, L"A8@100");
}

TEST_F(ScheduleGrid, InvalidEdit_WarnsAndKeepsTheOldText)
{
    row(L"KZ1");
    table.SetAsString(Zhu::KJ, 1, L"A8@100");
    CGridCtrlForZhuTable& g = bind();
    g.SetCursor(cell(Zhu::KJ, 1), TRUE, TRUE);
    // Editing is switched on so that there is an open edit text to check. A refused value has to
    // be put back in three places: the table, the string passed by reference and the edit that
    // still has the focus.
    g.SetEditing(TRUE);

    CString typed = L"八";
    g.SetEditText(cell(Zhu::KJ, 1), typed);

    EXPECT_EQ(at(Zhu::KJ, 1), L"A8@100");
    EXPECT_EQ(typed, L"A8@100");
    EXPECT_EQ(g.GetFocusedEditText(), L"A8@100");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"警告：您输入的值不合法！");
}

TEST_F(ScheduleGrid, GetCheckedValue_NamesTheFieldByItsCaption)
{
    member(L"KZ1", {1});
    // The brackets are taken off before the rule is applied, so the message quotes 4X20. It names
    // the column as 角筋 for JJ, but as jmcc for JMCC.
    table.SetAsString(Zhu::JJ, 2, L"[4X20]");
    table.SetAsString(Zhu::JMCC, 2, L"abc");
    CGridCtrlForZhuTable& g = bind();

    CString value;
    EXPECT_EQ(g.GetCheckedValue(Zhu::JJ, 2, value), 0);
    EXPECT_EQ(g.GetLastCheckMessage(), L"第2行(列:角筋)的值 :4X20 不符合条件\r\n");
    EXPECT_EQ(g.GetCheckedValue(Zhu::JMCC, 2, value), 0);
    EXPECT_EQ(g.GetLastCheckMessage(), L"第2行(列:jmcc)的值 :abc 不符合条件\r\n");
}

TEST_F(ScheduleGrid, CellColors_HeadRowsGreyCellsAndTheFocusedCell)
{
    member(L"KZ1", {1});
    // With QBZJ filled in the floor row, JJ of that row is expected grey while JMCC stays white.
    table.SetAsString(Zhu::QBZJ, 2, L"12B20");
    CGridCtrlForZhuTable& g = bind();
    g.SetCursor(cell(Zhu::KJ, 2), TRUE, TRUE);

    struct Case {
        CGridCell cell;
        COLORREF text, back;
    };
    const Case cases[] = {
        {cell(Zhu::KJ, 1), RGB(0, 0, 0), RGB(85, 190, 190)},
        {cell(Zhu::JJ, 2), RGB(0, 0, 0), RGB(190, 190, 190)},
        {cell(Zhu::JMCC, 2), RGB(0, 0, 0), RGB(255, 255, 255)},
        {cell(Zhu::KJ, 2), RGB(255, 255, 255), RGB(50, 100, 200)},
    };
    for (const Case& c : cases) {
        // Black is 0, so the outputs start at 1. A colour the call forgot to set would otherwise
        // pass as black text.
        COLORREF text = 1, back = 1;
        g.GetCellColors(c.cell, text, back);
        EXPECT_EQ(text, c.text) << c.cell.c << "," << c.cell.r;
        EXPECT_EQ(back, c.back) << c.cell.c << "," << c.cell.r;
    }
}

TEST_F(ScheduleGrid, NoDataSet_CommandsAnswerWithoutAMessage)
{
    // This grid has no table at all, while the one bound below has a table without rows. In both
    // states the commands that return a row or a copy result answer -1, and deleting answers 0.
    CGridCtrlForZhuTable g;
    EXPECT_EQ(g.AddMember(), -1);
    EXPECT_EQ(g.AddFloorRow(), -1);
    EXPECT_EQ(g.CopyCurrent(), -1);
    EXPECT_EQ(g.DeleteCurrent(), 0);
    CGridCtrlForZhuTable& bound = bind();
    EXPECT_EQ(bound.AddFloorRow(), -1) << "an empty table";
    EXPECT_EQ(bound.CopyCurrent(), -1);
    EXPECT_EQ(bound.DeleteCurrent(), 0);
    EXPECT_TRUE(boxes().empty());
}
