// The wall, bored-pile and isolated-foundation schedule dialogs: their texts, what an extract
// shows and how the apply treats refused rows.
#include "ScheduleDialogFixture.h"

#include "tables/DlgTable_DuLiJiChu.h"
#include "tables/DlgTable_GZH.h"
#include "tables/DlgTable_Qiang.h"

namespace {

using namespace schedule_dialog_test;

// Q1's dibg and dbg are millimetres above its floor. 二层 lies at 3000, so an extract has to show
// them as 3.000 and 6.000 metres. The expected values in the tests repeat these numbers, so change
// both together.
const char* const kProject = R"({ "floors": [
    { "name": "基础层", "order": 0, "storeyHeight": 1500, "baseElevation": -1500 },
    { "name": "首层", "order": 1, "storeyHeight": 3000 },
    { "name": "二层", "order": 2, "storeyHeight": 3000, "baseElevation": 3000 } ],
  "components": [
    { "type": 513, "floor": "首层", "name": "GZH1", "attributes": { "": { "jdbg": "-1500" } } },
    { "type": 302, "floor": "二层", "name": "Q1",
      "attributes": { "": { "dibg": "0", "dbg": "3000", "qh": "200", "spj2": "B12@200" } } } ] })";

class OtherScheduleDialogs : public ScheduleDialogTest {
protected:
    void SetUp() override
    {
        ScheduleDialogTest::SetUp();
        build(kProject);
        // The flags are static and outlive a dialog, so a state left by an earlier test in the
        // same process would carry over without this reset.
        CDlgTable_Qiang::s_bOpenMaximised = CDlgTable_GZH::s_bOpenMaximised = CDlgTable_DuLiJiChu::s_bOpenMaximised = 0;
    }
};

TEST_F(OtherScheduleDialogs, CaptionsAndButtons_NameTheirMembers)
{
    struct Shown {
        std::wstring caption, add, extract, apply;
    };
    // The handler keeps a reference to shown, so that variable has to outlive the run. It reads
    // the texts at closing, while the window and its buttons still exist.
    auto shownBy = [](auto& dialog, Shown& shown) {
        dialog.atClose = [&shown](auto& d) {
            shown = {textOf(&d), textOf(d.GetDlgItem(212)), textOf(d.GetDlgItem(259)), textOf(d.GetDlgItem(257))};
        };
    };
    CKept<CDlgTable_Qiang> walls;
    CKept<CDlgTable_GZH> piles;
    CKept<CDlgTable_DuLiJiChu> footings;
    Shown wall, pile, footing;
    shownBy(walls, wall);
    shownBy(piles, pile);
    shownBy(footings, footing);
    run(walls, {L"<press 2>"});
    run(piles, {L"<press 2>"});
    run(footings, {L"<press 2>"});
    EXPECT_EQ(wall.caption + wall.add + wall.extract + wall.apply, L"墙表增加墙(&Z)提取墙属性(&P)应用墙表(&A)");
    EXPECT_EQ(pile.caption + pile.add + pile.extract + pile.apply, L"灌注桩表增加桩(&Z)提取桩属性(&P)应用桩表(&A)");
    EXPECT_EQ(footing.caption + footing.add + footing.extract + footing.apply,
              L"独立基础表增加独基(&Z)提取独基属性(&P)应用独基表(&A)");
}

TEST_F(OtherScheduleDialogs, WallExtract_ShowsAbsoluteElevationsAndTheirRange_ApplyUsesThem)
{
    using T = CKvQiangTable;
    CKept<CDlgTable_Qiang> dialog;
    dialog.fields = {T::QiangNAME, T::DiBG, T::DingBG, T::BGFW, T::ComType};
    run(dialog, {L"<press 259>", L"<press 2>"});
    ASSERT_EQ(dialog.rows.size(), 2u);
    // Row 0 is the member's head row and row 1 its floor row. The elevations are 3000 + 0 = 3000
    // and 3000 + 3000 = 6000 millimetres, shown in metres with three decimals.
    EXPECT_EQ(dialog.rows[1], (std::vector<std::wstring>{L"Q1", L"3.000", L"6.000", L"3.000~6.000", L"302"}));

    // The range text 9~9 disagrees with the two elevations, so the values checked below can only
    // come from DiBG and DingBG.
    writeSchedule<CDlgTable_Qiang, CKvQiangTable>(
        {{{T::ISJZBZ, L"1"}, {T::QiangNAME, L"Q1"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"}},
         {{T::ISJZBZ, L"0"}, {T::QiangNAME, L"Q1"}, {T::FloorID, id(floorOf(L"二层"))}, {T::FLOORSHOWID, L"2"},
          {T::LCBH, L"二层"}, {T::ComType, L"302"}, {T::DiBG, L"3.500"}, {T::DingBG, L"5.500"},
          {T::BGFW, L"9~9"}}});
    CKept<CDlgTable_Qiang> applied;
    run(applied, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    // Applying turns metres back into millimetres above the floor: 3.500 less the floor's 3.000
    // leaves 500, and 5.500 leaves 2500.
    EXPECT_EQ(attr(idOf(L"Q1"), L"dibg"), L"500.000");
    EXPECT_EQ(attr(idOf(L"Q1"), L"dbg"), L"2500.000");
}

TEST_F(OtherScheduleDialogs, PileExtract_KeepsElevationsWithoutFloorArithmetic)
{
    using T = CKvGZHTable;
    CKept<CDlgTable_GZH> dialog;
    dialog.fields = {T::GZHNAME, T::TBG};
    run(dialog, {L"<press 259>", L"<press 2>"});
    ASSERT_EQ(dialog.rows.size(), 2u);
    // The stored -1500 millimetres are only converted to metres.
    EXPECT_EQ(dialog.rows[1], (std::vector<std::wstring>{L"GZH1", L"-1.500"}));
}

TEST_F(OtherScheduleDialogs, PileApply_TakesTheTopAsArithmetic)
{
    using T = CKvGZHTable;
    writeSchedule<CDlgTable_GZH, CKvGZHTable>(
        {{{T::ISJZBZ, L"1"}, {T::GZHNAME, L"GZH2"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"}},
         {{T::ISJZBZ, L"0"}, {T::GZHNAME, L"GZH2"}, {T::FloorID, id(floorOf(L"首层"))}, {T::FLOORSHOWID, L"1"},
          {T::LCBH, L"首层"}, {T::TBG, L"-1.5-0.1"}, {T::D, L"任意"}}});
    CKept<CDlgTable_GZH> dialog;
    run(dialog, {L"<press 257>", L"<ok>", L"<press 2>"});
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    // GZH2 is not in the project, so the apply has to create it before its attribute can be read.
    // Its top is worked out first, -1.5 - 0.1 = -1.6 metres, and then stored as -1600 millimetres.
    ASSERT_GT(idOf(L"GZH2"), 0);
    EXPECT_EQ(attr(idOf(L"GZH2"), L"jdbg"), L"-1600.000");
}

TEST_F(OtherScheduleDialogs, FootingOnAFloorWithoutFoundations_CountsAsFailed_OthersApply)
{
    using T = CKvDuLiJiChuTable;
    writeSchedule<CDlgTable_DuLiJiChu, CKvDuLiJiChuTable>(
        {{{T::ISJZBZ, L"1"}, {T::DULIJICHUNAME, L"DJ1"}, {T::FloorID, L"-10000"}, {T::FLOORSHOWID, L"-10000"},
          {T::DUJIJMType, L"50315"}},
         {{T::ISJZBZ, L"0"}, {T::DULIJICHUNAME, L"DJ1"}, {T::FloorID, id(floorOf(L"基础层"))},
          {T::FLOORSHOWID, L"0"}, {T::LCBH, L"基础层"}},
         {{T::ISJZBZ, L"0"}, {T::DULIJICHUNAME, L"DJ1"}, {T::FloorID, id(floorOf(L"二层"))},
          {T::FLOORSHOWID, L"2"}, {T::LCBH, L"二层"}}});
    CKept<CDlgTable_DuLiJiChu> dialog;
    run(dialog, {L"<press 257>", L"<yes>", L"<ok>", L"<press 2>"});
    // Rows are counted from one with the head row included: head 1, 基础层 2, 二层 3.
    EXPECT_EQ(boxes(), (Texts{L"部分应用失败！是否要显示具体错误信息？", L"错误信息：第3行(列:lcbh)的值 :二层 不符合条件\r\n"}));
    // The refresh still goes out, because one of the two floor rows was applied.
    EXPECT_EQ(commandLines(), Texts{L"REFRESHCOMTYPE2"});
    // Counting by name also catches a second DJ1 on the refused floor, which looking up one id
    // would miss.
    int made = 0;
    for (const auto& component : project->components())
        made += component.name == L"DJ1";
    EXPECT_EQ(made, 1);
}

} // namespace
