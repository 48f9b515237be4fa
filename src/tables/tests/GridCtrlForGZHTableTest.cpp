// The bored-pile schedule: defaults, elevations, editing and the read without rule checks.
#include "ScheduleGridFixture.h"

#include "tables/GridCtrlForGZHTable.h"

using GZH = CKvGZHTable;
using Rows = std::vector<std::wstring>;

namespace {

class PileGrid : public schedule_test::ScheduleGridOf<CKvGZHTable, CGridCtrlForGZHTable> {
protected:
    PileGrid() : ScheduleGridOf(GZH::GZHNAME) {}
    const std::vector<tessarel::win32::MessageBoxRecord>& boxes() const { return tessarel::win32::messageBoxLog(); }
};
using PileDialog = schedule_test::InDialog<PileGrid>;

} // namespace

TEST_F(PileGrid, AddMember_GivesGZH1WithTheDefaultsAndTheLabelledHeadRow)
{
    CGridCtrlForGZHTable& g = bind();

    ASSERT_EQ(g.AddMember(), 1);

    EXPECT_EQ(at(GZH::GZHNAME, 1), L"GZH1");
    const wchar_t* fields[] = {GZH::D,  GZH::L,    GZH::KCCD, GZH::HC1,  GZH::HC2,
                               GZH::HB, GZH::TCZJ, GZH::JQZJ, GZH::LXGJ, GZH::JQGJ};
    const wchar_t* values[] = {L"800", L"10", L"500", L"1000", L"400", L"400", L"4B20", L"2B20", L"LA8@200/300", L"A10@200"};
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(at(fields[i], 1), values[i]) << CString(fields[i]);
    EXPECT_EQ(at(GZH::FloorID, 1), L"-10000");
    EXPECT_EQ(at(GZH::BBG, 1), L"") << "not written";
    EXPECT_EQ(g.GetCellText(cell(GZH::BBG, 1)), L"GZH1默认值");
    EXPECT_EQ(g.GetCellText(cell(GZH::TBG, 1)), L"");
    EXPECT_EQ(g.IsCellEditable(cell(GZH::BBG, 1)), 0);
    EXPECT_EQ(g.IsCellEditable(cell(GZH::TBG, 1)), 0);
}

TEST_F(PileGrid, FloorRows_SpanTheFloorsStoreysWhenAdded_OneStoreyWhenCopied)
{
    addFloor(L"1", 1, 3000, 3600, 1);
    addFloor(L"2", 2, 6600, 3600, 3);
    addFloor(L"5", 3, 17400, 3000, 1);
    CGridCtrlForGZHTable& g = bind();
    g.AddMember();
    table.SetAsString(GZH::HB, 1, L"");

    ASSERT_EQ(g.AddFloorRow(), 2);
    EXPECT_EQ(at(GZH::BBG, 2), L"3.000");
    EXPECT_EQ(at(GZH::TBG, 2), L"6.600");
    EXPECT_EQ(at(GZH::D, 2), L"[800]");
    EXPECT_EQ(at(GZH::HB, 2), L"") << "an empty head value gives an empty floor value";
    current(1);
    ASSERT_EQ(g.AddFloorRow(), 3);
    EXPECT_EQ(at(GZH::TBG, 3), L"17.400") << "three storeys";

    current(3);
    ASSERT_EQ(g.CopyCurrent(), 1);
    EXPECT_EQ(at(GZH::LCBH, 4), L"5");
    EXPECT_EQ(at(GZH::BBG, 4), L"17.400");
    EXPECT_EQ(at(GZH::TBG, 4), L"20.400") << "the next floor's level plus one storey";

    type(GZH::TBG, 2, L"3.5");
    EXPECT_EQ(at(GZH::TBG, 2), L"3.500");
}

TEST_F(PileGrid, Edits_BracketsCompleted_NamesKeptInFloorRowsAndAgainstTakenOnes)
{
    row(L"GZH1");
    row(L"GZH1", L"1", 1);
    row(L"GZH2");
    table.SetAsString(GZH::JQGJ, 1, L"A10@200");
    table.SetAsString(GZH::JQGJ, 2, L"[A10@200]");
    table.SetAsString(GZH::D, 2, L"900");
    bind();

    type(GZH::JQGJ, 2, L"A10@150]");
    EXPECT_EQ(at(GZH::JQGJ, 2), L"[A10@150]");
    type(GZH::JQGJ, 2, L"a10@150");
    EXPECT_EQ(at(GZH::JQGJ, 2), L"[A10@150]") << "no column is upper-cased, so the rule refuses it";
    type(GZH::GZHNAME, 2, L"GZH7");
    type(GZH::GZHNAME, 3, L"GZH1");
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH1", L"GZH1", L"GZH2"}));
    ASSERT_EQ(boxes().size(), 1u) << "only the refused stirrups warn";

    type(GZH::GZHNAME, 1, L"GZH5");
    type(GZH::JQGJ, 1, L"A12@100");
    type(GZH::D, 1, L"1000");
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH5", L"GZH5", L"GZH2"})) << "a renamed pile keeps its floor rows";
    EXPECT_EQ(at(GZH::JQGJ, 2), L"[A12@100]") << "a following cell takes the new head value";
    EXPECT_EQ(at(GZH::D, 2), L"900") << "the floor's own value stays";
}

TEST_F(PileGrid, GetUncheckedValue_ReadsWithoutBracketsAndNeverFails)
{
    row(L"GZH1");
    row(L"GZH1", L"1", 1);
    table.SetAsString(GZH::TCZJ, 2, L"[not a bar]");
    CGridCtrlForGZHTable& g = bind();
    CString value;
    ASSERT_EQ(g.GetCheckedValue(GZH::TCZJ, 2, value), 0);

    EXPECT_EQ(g.GetUncheckedValue(GZH::TCZJ, 2, value), 1);
    EXPECT_EQ(value, L"not a bar");
    EXPECT_EQ(g.GetLastCheckMessage(), L"");
}

TEST_F(PileDialog, MenuTextsRunInTheDialog)
{
    for (const wchar_t* line : {L"<menu 增加桩(&Z)>", L"<menu 应用桩表(&A)>", L"<menu 提取桩属性(&P)>", L"<press IDCANCEL>"})
        queue().push(line);
    schedule_test::CKindScheduleDialog<CGridCtrlForGZHTable> dialog(table);

    dialog.DoModal();

    expectScriptRan();
    EXPECT_EQ(dialog.received, (std::vector<UINT>{1134, 0, 0}));
    EXPECT_EQ(column(GZH::GZHNAME), (Rows{L"GZH1"}));
}
