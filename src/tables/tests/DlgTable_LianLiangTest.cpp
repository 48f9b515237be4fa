// The beam schedule dialog: its beam kind, the switch between kinds, and the top elevation of
// beam rows over a range of floors.
#include "ScheduleDialogFixture.h"

#include "tables/DlgTable_LianLiang.h"

namespace {

using namespace schedule_dialog_test;
using Dialog = CKept<CDlgTable_LianLiang>;
using T = CKvLianLiangTable;

// Continues the JSON object that kFourFloors leaves open and closes it. The two beams on 二层 differ
// in type, 111 and 102, so a test can tell whether the kind shown filters them. Their dbg is in
// millimetres above the floor: 3000 on a floor starting at 3.0 m is an absolute 6.000.
const std::string kProject = std::string(kFourFloors) + R"(
  "components": [
    { "type": 111, "floor": "二层", "name": "LL1", "attributes": { "": { "jm": "200*500", "dbg": "3000" } } },
    { "type": 102, "floor": "二层", "name": "L1", "attributes": { "": { "jm": "250*500", "dbg": "2900" } } } ] })";

class BeamScheduleDialog : public ScheduleDialogTest {
protected:
    void SetUp() override
    {
        ScheduleDialogTest::SetUp();
        build(kProject);
        // A static member outlives a dialog, so it is set again for each test to keep one test's
        // value from reaching the next.
        CDlgTable_LianLiang::s_bOpenMaximised = 0;
    }
    // Reads the kind at close, while the combo still exists. The handler keeps a reference to
    // kind, so the string must outlive the run, and a later run with the same string overwrites
    // it.
    static void keepKind(Dialog& dialog, std::wstring& kind)
    {
        dialog.atClose = [&kind](Dialog& d) { kind = d.m_comboKind.GetValue().GetString(); };
    }
    // The components of that name: floor and stored top, in id order.
    std::vector<std::pair<int, std::wstring>> made(const wchar_t* name) const
    {
        // Several components of one name on different floors give several entries, so comparing
        // the whole vector also catches a beam that is missing, doubled or on the wrong floor.
        std::vector<std::pair<int, std::wstring>> found;
        for (const auto& component : project->components())
            if (component.name == name)
                found.emplace_back(component.floorId, attr(component.id, L"dbg"));
        return found;
    }
};

TEST_F(BeamScheduleDialog, NewProject_OpensOnCouplingBeamsWithTheSixKinds)
{
    Dialog dialog;
    std::wstring kind;
    int kinds = 0;
    // Sets the close handler directly instead of through keepKind, because the number of kinds is
    // wanted along with the value.
    dialog.atClose = [&](Dialog& d) {
        kind = d.m_comboKind.GetValue().GetString();
        kinds = d.m_comboKind.GetCount();
    };
    run(dialog, {L"<press 2>"});
    EXPECT_EQ(kind, L"111");
    EXPECT_EQ(kinds, 6);
}

TEST_F(BeamScheduleDialog, SwitchOnAnEmptySchedule_AsksNothingAndIsKeptBySave)
{
    // With no rows there is nothing to lose, so the switch raises no box. The second dialog is a
    // new object that makes no choice itself: opening on 102 shows the kind was stored and read
    // back.
    Dialog first;
    run(first, {L"<choose 277 次梁>", L"<press 1>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{});
    Dialog again;
    std::wstring kind;
    keepKind(again, kind);
    run(again, {L"<press 2>"});
    EXPECT_EQ(kind, L"102");
}

TEST_F(BeamScheduleDialog, SwitchOverRows_NoKeepsRowsAndKind_YesEmptiesTheSchedule)
{
    Dialog refused;
    refused.fields = {T::LIANGNAME};
    std::wstring kind;
    keepKind(refused, kind);
    run(refused, {L"<press 212>", L"<choose 277 次梁>", L"<no>", L"<press 2>"});
    // The combo has to return to 111 after the refusal; if it stayed on 次梁, the kind shown would
    // no longer match the row that was kept.
    EXPECT_EQ(kind, L"111");
    EXPECT_EQ(refused.rows.size(), 1u);
    EXPECT_EQ(boxes(), Texts{L"切换构件类型将清除之前梁表做的修改,是否切换（Y/N）"});

    Dialog accepted;
    accepted.fields = {T::LIANGNAME};
    keepKind(accepted, kind);
    run(accepted, {L"<choose 277 次梁>", L"<yes>", L"<press 2>"});
    EXPECT_EQ(kind, L"102");
    EXPECT_TRUE(accepted.rows.empty());
    CKvLianLiangTable saved;
    CString text;
    // The stored file is UTF-8 and is widened before loading. Reading it into a new table checks
    // what was saved, apart from the rows the dialog reported.
    text = CString(tessarel::fromUtf8(fileText("LianLiangtabledata.xml")).c_str());
    ASSERT_TRUE(saved.LoadDataSetXMLBuf(text, 0));
    EXPECT_EQ(saved.GetRowCount(), 0);
}

TEST_F(BeamScheduleDialog, Extract_ListsOnlyTheKindShown_AtItsAbsoluteTop)
{
    Dialog dialog;
    // The values in a row follow the order of these fields, which is the order the expected name,
    // top and floor are listed in below.
    dialog.fields = {T::LIANGNAME, T::TBG, T::LCBH};
    run(dialog, {L"<press 259>", L"<press 2>"});
    // Row 0 comes before the floor row, so LL1 is at index 1. L1 is of type 102 and would add rows
    // if the extract ignored the kind shown. This is an ASSERT because rows[1] is read next.
    ASSERT_EQ(dialog.rows.size(), 2u);
    EXPECT_EQ(dialog.rows[1], (std::vector<std::wstring>{L"LL1", L"6.000", L"二层"}));
}

TEST_F(BeamScheduleDialog, ExtractThenApply_KeepsTheTop)
{
    Dialog dialog;
    run(dialog, {L"<press 259>", L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    EXPECT_EQ(commandLines(), Texts{L"REFRESHCOMTYPE2"});
    // Extract turns 3000 above the floor into 6.000, and apply takes the floor's 3.0 off again.
    // The text changes from 3000 to 3000.000, which shows that the value was written back, and the
    // single entry shows that no second LL1 was made.
    EXPECT_EQ(made(L"LL1"), (std::vector<std::pair<int, std::wstring>>{{floorOf(L"二层"), L"3000.000"}}));
}

TEST_F(BeamScheduleDialog, TopOverARange_EndsTakeTheGivenTopInnerFloorsTheirOwn)
{
    // The row with ISJZBZ 1 carries the section of LL5; the row with 0 carries the floors and the
    // top. One such row over 2~4 has to produce three components.
    writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::JMCC, L"200*500"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, id(floorOf(L"二层"))}, {T::FLOORSHOWID, L"2"},
          {T::LCBH, L"2~4"}, {T::TBG, L"4.150"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    // Each top is stored above its own floor: 4.15 - 3.0, the inner floor's own 3.3, 4.15 - 9.3.
    EXPECT_EQ(made(L"LL5"), (std::vector<std::pair<int, std::wstring>>{{floorOf(L"二层"), L"1150.000"},
                                                                       {floorOf(L"三层"), L"3300.000"},
                                                                       {floorOf(L"四层"), L"-5150.000"}}));
}

TEST_F(BeamScheduleDialog, TopRanges_DashOrTilde_OverOrdinaryAndGroupFloors)
{
    // Floors 5 to 7 are one floor of three equal storeys, the eighth an ordinary one above it.
    const int group = project->addFloor({0, L"五~七层", 5, 3000, 12900, 5, 3, L""});
    // The group starts at 12900 and has three storeys of 3000, so the eighth floor starts at 12900
    // + 3 * 3000 = 21900 and its top is at 24900. In the last case the eighth floor's beam is then
    // 24.9 - 21.9 = 3.0 above its floor, and the group's is 21.9 - 18.9 = 3.0 above its top
    // storey.
    const int eighth = project->addFloor({0, L"八层", 8, 3000, 21900, 8, 1, L""});
    struct Case {
        const wchar_t* floors;
        const wchar_t* top;
        std::vector<std::pair<int, std::wstring>> made; // floor and stored top, mm above it
    };
    const std::vector<Case> cases = {
        // The ends take the range's bounds, the floor between its own top: 5.9 - 3.0, 3.3, 12.8 - 9.3.
        {L"2~4", L"5.900-12.800",
         {{floorOf(L"二层"), L"2900.000"}, {floorOf(L"三层"), L"3300.000"}, {floorOf(L"四层"), L"3500.000"}}},
        {L"2~4", L"5.900~12.800",
         {{floorOf(L"二层"), L"2900.000"}, {floorOf(L"三层"), L"3300.000"}, {floorOf(L"四层"), L"3500.000"}}},
        // The group floor tops out three storeys up (21.9), and its beams stand on its top storey.
        {L"4~8", L"12.800-24.900", {{floorOf(L"四层"), L"3500.000"}, {group, L"3000.000"}, {eighth, L"3000.000"}}},
    };
    // The cases share one project and one log of boxes. LL5 is taken out and the log cleared
    // first, or the previous case's beams and its success message would be counted in this one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.floors) + L" " + c.top);
        for (const auto& component : project->components())
            if (component.name == L"LL5")
                project->removeComponent(component.id);
        tessarel::win32::messageBoxLog().clear();
        writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
            {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
              {T::JMCC, L"200*500"}},
             {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, id(floorOf(L"二层"))}, {T::FLOORSHOWID, L"2"},
              {T::LCBH, c.floors}, {T::TBG, c.top}}});
        Dialog dialog;
        run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
        EXPECT_EQ(boxes(), Texts{L"应用成功！"});
        EXPECT_EQ(made(L"LL5"), c.made);
    }
}

// A top that can't be read costs its own row and no more: floor 2 gets no beam, while floor 3 gets
// 9.3 - 6.0 = 3.3. The script answers yes to see the details, which brings up the second box.
TEST_F(BeamScheduleDialog, TopNeitherNumberNorRange_FailsItsRow_TheOthersApply)
{
    writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::JMCC, L"200*500"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"2"}, {T::LCBH, L"2"}, {T::TBG, L"顶"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"3"}, {T::LCBH, L"3"}, {T::TBG, L"9.300"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<yes>", L"<ok>", L"<press 2>"});
    // An ASSERT, since both entries are indexed below.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], L"部分应用失败！是否要显示具体错误信息？");
    EXPECT_NE(boxes()[1].find(L"的值 :顶 不符合条件"), std::wstring::npos) << tessarel::toUtf8(boxes()[1]);
    EXPECT_EQ(made(L"LL5"), (std::vector<std::pair<int, std::wstring>>{{floorOf(L"三层"), L"3300.000"}}));
}

// The repeat shows only once the floor texts are expanded: 2~3 gives floors 2 and 3, and the other
// row gives 3 again. Unlike an unreadable top, this stops the whole apply, so floor 2 gets no beam
// either and no refresh command is sent.
TEST_F(BeamScheduleDialog, RowsOfOneBeamExpandingToOneFloor_StopTheApply)
{
    // "2~3" and "3" are different shown floors, but both name the third floor.
    writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::JMCC, L"200*500"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"2"}, {T::LCBH, L"2~3"}, {T::TBG, L"6.000"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"3"}, {T::LCBH, L"3"}, {T::TBG, L"9.000"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"构件LL5出现重复楼层"});
    EXPECT_EQ(commandLines(), Texts{});
    EXPECT_TRUE(made(L"LL5").empty());
}

// Here the shown floor itself repeats, with another floor's row between the two, so comparing
// neighbouring rows would not find it.
TEST_F(BeamScheduleDialog, RepeatedShownFloorInOneBeam_StopsTheApply)
{
    writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"2"}, {T::LCBH, L"2"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"3"}, {T::LCBH, L"3"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"2"}, {T::LCBH, L"2"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"构件LL5出现重复楼层"});
    EXPECT_EQ(commandLines(), Texts{});
}

TEST_F(BeamScheduleDialog, FloorAddedSinceTheFloorsWereRead_IsFoundByTheFloorText)
{
    // Makes the shared floors be read before the fifth is added. Without this call they could be
    // read for the first time during the apply, with the new floor already in them, and the test
    // would prove nothing.
    GetSharedFloorCC();
    const int added = project->addFloor({0, L"五层", 5, 3000, 12900, 5, 1, L""});
    writeSchedule<CDlgTable_LianLiang, CKvLianLiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::LIANGNAME, L"LL5"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::JMCC, L"200*500"}},
         {{T::ISJZBZ, L"0"}, {T::LIANGNAME, L"LL5"}, {T::FLOORSHOWID, L"5"}, {T::LCBH, L"5"}, {T::TBG, L"15.900"}}});
    Dialog dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    // The row has no FloorID, so the text 5 has to lead to the new floor. That floor starts at
    // 12.9, which gives 15.9 - 12.9 = 3.0.
    EXPECT_EQ(made(L"LL5"), (std::vector<std::pair<int, std::wstring>>{{added, L"3000.000"}}));
}

} // namespace
