// The beam schedule: beam kinds and their defaults, the top elevation as a storey range, and
// renumbering.
#include "ScheduleGridFixture.h"

#include "suite/base/ProfileString.h"
#include "tables/GridCtrlForLianLiangTable.h"
#include "tables/SharedFloorCC.h"

using LL = CKvLianLiangTable;
using Rows = std::vector<std::wstring>;

namespace {

// Adds two things to the shared fixture: the floor data shared between grids is dropped around
// each test, and the defaults file can be read back to see what a grid has saved.
class BeamGrid : public schedule_test::ScheduleGridOf<CKvLianLiangTable, CGridCtrlForLianLiangTable> {
protected:
    BeamGrid() : ScheduleGridOf(LL::LIANGNAME) {}
    void SetUp() override
    {
        ScheduleGridOf::SetUp();
        // Shared floor data outlives a single grid. Releasing it before and after each test keeps
        // the floors of one test from being used by the next.
        ReleaseSharedFloorCC();
    }
    void TearDown() override
    {
        ReleaseSharedFloorCC();
        ScheduleGridOf::TearDown();
    }
    std::wstring ini() const { return (folder / "TableDefData.ini").wstring(); }
    // A missing section or key gives an empty string, so it cannot be told apart from an empty
    // value.
    CString iniValue(const wchar_t* section, const wchar_t* key) const
    {
        wchar_t buffer[64] = {};
        GetPrivateProfileString(section, key, L"", buffer, 64, ini().c_str());
        return buffer;
    }
};
using BeamDialog = schedule_test::InDialog<BeamGrid>;

} // namespace

TEST_F(BeamGrid, Kinds_WithoutTheFileKind111AndItsDefaults)
{
    CGridCtrlForLianLiangTable& g = bind();

    EXPECT_EQ(g.GetLiangType(), 111);
    ASSERT_EQ(g.AddMember(), 1);

    EXPECT_EQ(at(LL::LIANGNAME, 1), L"LL1");
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {LL::JMCC, L"300*500"}, {LL::SBZJ, L"2B18"},       {LL::XBZJ, L"2B18"},      {LL::YJ, L"2B18"},
        {LL::KJ, L"A8@100/200"}, {LL::FloorID, L"-10000"}, {LL::FLOORSHOWID, L"-10000"}, {LL::TBG, L""},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(at(field, 1), value) << CString(field);
}

TEST_F(BeamGrid, Kinds_SavedKindOpensTheNextGridWithItsSection)
{
    // The file must exist before the grid is made. LIANGNAME in a section holds the name prefix,
    // so CL leads to CL1 as the first name.
    WritePrivateProfileString(L"CLTable", LL::LIANGNAME, L"CL", ini().c_str());
    WritePrivateProfileString(L"CLTable", LL::JMCC, L"250*400", ini().c_str());
    CGridCtrlForLianLiangTable& g = bind();

    ASSERT_EQ(g.ChangeLiangType(102), 1);
    g.SaveLiangType();
    EXPECT_EQ(iniValue(L"LIANGTable", L"ComType"), L"102");

    // This grid is not bound to a table. It takes kind 102 and the CL section from the file when
    // it is constructed, which shows that the choice passes through the file and not through the
    // first grid.
    CGridCtrlForLianLiangTable next;
    EXPECT_EQ(next.GetLiangType(), 102);
    EXPECT_EQ(next.NextMemberName(), L"CL1");
    EXPECT_EQ(next.GetDefault(0), L"250*400");
    EXPECT_EQ(next.GetDefault(1), L"2B18") << "a key the section lacks";

    // A result of 0 has two meanings. 250 is refused and the kind stays 102, but 103 is taken
    // although no section was loaded for it. Call GetLiangType to learn which kind is in force.
    EXPECT_EQ(next.ChangeLiangType(250), 0);
    EXPECT_EQ(next.GetLiangType(), 102) << "no beam kind: nothing changes";
    EXPECT_EQ(next.ChangeLiangType(103), 0);
    EXPECT_EQ(next.GetLiangType(), 103) << "a beam kind without a section is taken";
    EXPECT_EQ(next.GetDefault(0), L"250*400") << "and keeps the defaults";
}

TEST_F(BeamGrid, FloorRows_SpanTheFloorsStoreysWhenAdded_OneStoreyWhenCopied)
{
    addFloor(L"1", 1, 3000);
    addFloor(L"2", 2, 6000, 3000, 2);
    CGridCtrlForLianLiangTable& g = bind();
    g.AddMember();

    ASSERT_EQ(g.AddFloorRow(), 2);
    current(1);
    ASSERT_EQ(g.AddFloorRow(), 3);
    // Floor 2 starts at 6000 and has two storeys of 3000, so an added row reaches 12000, written
    // as 12.000.
    expectCells(3, {{LL::TBG, L"12.000"}, {LL::SBZJ, L"[2B18]"}});
    // Removing the row frees floor 2, so that the copy from floor 1 lands on the same floor. It
    // spans one storey, 6000 + 3000 = 9000, which sets it apart from the added row.
    table.DeleteRow(3);
    current(2);
    ASSERT_EQ(g.CopyCurrent(), 1);
    EXPECT_EQ(at(LL::TBG, 3), L"9.000");
}

TEST_F(BeamGrid, TopElevation_ARangePlacesTheRowOnTheStoreysItCrosses)
{
    // Storeys 1 and 2 of 3000 from 0, floor "3" with the storeys 3 to 5 from 6000.
    addFloor(L"1", 1, 0);
    addFloor(L"2", 2, 3000);
    addFloor(L"3", 3, 6000, 3000, 3);
    member(L"KL1", {1});
    CGridCtrlForLianLiangTable& g = bind();

    struct Case {
        const wchar_t* typed;
        const wchar_t* floorText;
        const wchar_t* showId;
    };
    // The storeys meet at 3, 6, 9 and 12 m. The range 7~13 starts in storey 3 and ends in storey
    // 5, which gives 3~5 and the show id of floor 3. The cases share one row and run in order: 4.5
    // has no range to place it, so it keeps floor 2 from the case before.
    const Case cases[] = {
        {L"7~13", L"3~5", L"3"},  // storeys 30 to 50
        {L"3.5~5", L"2", L"2"},   // inside one storey: the floor's name
        {L"3.5~6", L"2", L"2"},   // ending at the bottom of storey 3: the storey below
        {L"4.5", L"2", L"2"},     // an elevation keeps the floor
    };
    for (const Case& c : cases) {
        type(LL::TBG, 2, c.typed);
        EXPECT_EQ(at(LL::TBG, 2), c.typed) << "stored as typed";
        EXPECT_EQ(at(LL::LCBH, 2), c.floorText) << CString(c.typed);
        EXPECT_EQ(at(LL::FLOORSHOWID, 2), c.showId) << CString(c.typed);
    }
    EXPECT_TRUE(boxes().empty());
    // The two outputs are not needed here; the temporaries live until the end of the full
    // expression, long enough for the call to write to them. 100~200 lies above all the floors, so
    // no storey is found.
    EXPECT_EQ(g.GetRangeStoreys(L"100~200", *std::make_unique<int>(), *std::make_unique<int>()), 0);

    // Both texts are refused for different reasons, one as a range that crosses no storey and one
    // as a number beyond 1000. The row therefore keeps 4.5 from the last case of the loop.
    type(LL::TBG, 2, L"13~7");
    type(LL::TBG, 2, L"1e9");
    EXPECT_EQ(at(LL::TBG, 2), L"4.5");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, L"警告：您输入的值不合法！") << "a range written high to low crosses no storey";
    EXPECT_EQ(boxes()[1].text, L"标高必须是-1000到1000之间的数值(单位:m)!");
}

TEST_F(BeamGrid, Edits_BarsUpperCasedAndRuledUnderTheirNotationKeys)
{
    member(L"KL1", {1});
    table.SetAsString(LL::JMCC, 2, L"[300*500]");
    CGridCtrlForLianLiangTable& g = bind();

    expectEdits(2, {{LL::SBZJ, L"2b20", L"2B20"},
                    {LL::JMCC, L"300x500", L"[300*500]", "the section's rule is that of key jm"}});
    ASSERT_EQ(boxes().size(), 1u);
    // The notation rules are looked up under keys that can differ from the field names, as for
    // XBZJ and YJ. A field such as KJ uses its own name.
    EXPECT_EQ(CGridCtrlForLianLiangTable::GetRuleKey(LL::XBZJ), L"xbgj");
    EXPECT_EQ(CGridCtrlForLianLiangTable::GetRuleKey(LL::YJ), L"cmyj");
    EXPECT_EQ(CGridCtrlForLianLiangTable::GetRuleKey(LL::KJ), L"kj");
    EXPECT_EQ(g.IsCellEditable(cell(LL::TBG, 1)), 0);
    EXPECT_EQ(g.IsCellEditable(cell(LL::LIANGNAME, 2)), 0);
    EXPECT_EQ(g.GetCellText(cell(LL::LIANGNAME, 2)), L"");
}

TEST_F(BeamGrid, RenumberMembers_GivesUnparsedNamesANumberNoMemberHas)
{
    // Sets the prefix to KL for the default beam kind. It is written before the loop because each
    // case makes its own grid, which reads the file.
    WritePrivateProfileString(L"LLTable", LL::LIANGNAME, L"KL", ini().c_str());
    struct Case {
        Rows before;
        Rows after;
    };
    // The number goes on from the member before and skips those held by any other member, also
    // later ones. After KL4 comes KL5, or KL6 if KL5 exists further down. With nothing before it X
    // gets KL1, and Y then skips KL2 and gets KL3.
    const Case cases[] = {
        {{L"KL4", L"X", L"KL9"}, {L"KL4", L"KL5", L"KL9"}},
        {{L"KL4", L"X", L"KL5"}, {L"KL4", L"KL6", L"KL5"}},
        {{L"X", L"Y", L"KL2"}, {L"KL1", L"KL3", L"KL2"}},
    };
    for (const Case& c : cases) {
        table.Reset();
        for (const std::wstring& name : c.before) {
            row(name.c_str());
            row(name.c_str(), L"1", 1);
        }
        CGridCtrlForLianLiangTable g;
        // The qualified call goes to the base class and passes by the grid's own SetDataSet, which
        // would sort the rows and change which member comes before which.
        g.CGridCtrlForDataSet::SetDataSet(&table); // the rows as given, unsorted

        g.RenumberMembers();

        Rows expected;
        // Each member has a head row and a floor row, and both must get the new name, so each
        // expected name appears twice.
        for (const std::wstring& name : c.after)
            expected.insert(expected.end(), {name, name});
        EXPECT_EQ(column(LL::LIANGNAME), expected) << c.before[1];
    }
}

TEST_F(BeamDialog, MenuTextsRunInTheDialog)
{
    // The queue is filled before DoModal, which runs the lines in order and returns after the
    // cancel. The table is empty at the start, so LL1 can only come from the first menu line.
    for (const wchar_t* line : {L"<menu 增加梁(&Z)>", L"<menu 提取梁属性(&P)>", L"<menu 应用梁表(&A)>", L"<press IDCANCEL>"})
        queue().push(line);
    schedule_test::CKindScheduleDialog<CGridCtrlForLianLiangTable> dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 0, 0}));
    EXPECT_EQ(column(LL::LIANGNAME), (Rows{L"LL1"}));
}
