// The hand-off of recognised column, beam, wall, isolated-foundation and bored-pile tables: the
// rows tied to the project's floors, the schedule file replaced, the dialog opened on it.
#include "ScheduleDialogFixture.h"

#include <memory>

#include "suite/project/CProjectFloorOpr.h"
#include "suite/ui/CGridFaceManager.h"
#include "tables/DlgTable_Qiang.h"
#include "tables/TableRge.h"

namespace {

using namespace schedule_dialog_test;

// The floors join without gaps, in millimetres: -1550 + 1500 = -50, -50 + 3650 = 3600, then 6600
// and 9600, with the top at 12600. The tables below mostly write the same levels in metres, so
// 3.600 is the boundary between 首层 and 二层. Changing a height here shifts the expected floors and
// elevations of nearly every case.
const char* const kProject = R"({ "floors": [
    { "name": "基础层", "order": 0, "storeyHeight": 1500, "baseElevation": -1550 },
    { "name": "首层", "order": 1, "storeyHeight": 3650, "baseElevation": -50 },
    { "name": "二层", "order": 2, "storeyHeight": 3000, "baseElevation": 3600 },
    { "name": "三层", "order": 3, "storeyHeight": 3000, "baseElevation": 6600 },
    { "name": "四层", "order": 4, "storeyHeight": 3000, "baseElevation": 9600 } ] })";

// Hands recognised rows to the loaders and reads back the schedule file they write, so the tests
// judge the stored result and not the dialog's grid.
class ScheduleHandOff : public ScheduleDialogTest {
protected:
    void SetUp() override
    {
        ScheduleDialogTest::SetUp();
        build(kProject);
        // The current floor is what rows without a usable elevation or floor text fall back to, so
        // many expectations below name 首层. It can only be set once the project is built, since its
        // id comes from there.
        project->setCurrentFloor(floorOf(L"首层"));
    }
    // The schedule file as a table of that kind: each row's fields as asked.
    template <class Table>
    std::vector<Texts> stored(const wchar_t* fileName, std::initializer_list<const wchar_t*> fields) const
    {
        CString text;
        CGridFaceManager::Instance()->File2CString(text, CString(projectFolder().wstring().c_str()) + L"\\" + fileName);
        Table table;
        // A file that yields no text is read as a table without rows, so an empty result alone
        // does not prove that the file was written.
        if (!text.IsEmpty()) {
            EXPECT_TRUE(table.LoadDataSetXMLBuf(text, 0)) << fileName;
        }
        std::vector<Texts> rows;
        // Table rows count from 1, while the returned vector counts from 0: the head row ends up
        // at index 0 and the first floor row at index 1.
        for (int r = 1; r <= table.GetRowCount(); ++r) {
            rows.emplace_back();
            for (const wchar_t* field : fields)
                rows.back().push_back(table.GetAsString(field, r).GetString());
        }
        return rows;
    }
    // Runs the loader with the dialog closed at once; the script must be used up.
    template <class Loader>
    int handOver(Loader loader, const Texts& script = {L"<press 2>"})
    {
        // The answers must be queued before the loader runs, because the message boxes and the
        // dialog take them while it is still running.
        for (const std::wstring& line : script)
            queue().push(line);
        const int result = loader();
        EXPECT_FALSE(queue().failure().has_value()) << (queue().failure() ? queue().failure()->reason : "");
        // A leftover line means that a box or dialog the test expected never opened, so this is
        // also the check that the dialog was shown.
        EXPECT_TRUE(queue().empty());
        return result;
    }
    // Hands the one row over through the loader, the dialog closed at once, and reads the
    // schedule file back.
    template <class Table, class Info>
    std::vector<Texts> savedOne(int (*save)(const std::vector<Info*>&, int), Info& row, const wchar_t* fileName,
                                std::initializer_list<const wchar_t*> fields)
    {
        // The row is passed by pointer and stays the caller's; the 0 leaves the append flag off,
        // so no message box needs an answer.
        EXPECT_EQ(handOver([&] { return save({&row}, 0); }), 1);
        return stored<Table>(fileName, fields);
    }
    std::wstring floorId(const wchar_t* name) const { return id(floorOf(name)); }
};

// The frame: empty tables, the append flag, null rows and an unwritable file.

TEST_F(ScheduleHandOff, EmptyRows_ReplaceTheScheduleWithAnEmptyOne_AndOpenTheDialog)
{
    using T = CKvQiangTable;
    // The old row Q9 gives the test its meaning: without it, an empty schedule afterwards would
    // not show that anything was replaced.
    writeSchedule<CDlgTable_Qiang, CKvQiangTable>({{{T::ISJZBZ, L"0"}, {T::QiangNAME, L"Q9"}}});
    // The dialog opens: it takes the script's closing press.
    EXPECT_EQ(handOver([] { return TableRge::SaveData2QiangTable({}, 0); }, {L"<press 2>"}), 1);
    EXPECT_TRUE((stored<CKvQiangTable>(L"qiangtabledata.xml", {T::QiangNAME})).empty());
    EXPECT_EQ(boxes(), Texts{});
}

TEST_F(ScheduleHandOff, AppendFlag_IsToldByTheLoaderName_AndTheFileIsReplacedAllTheSame)
{
    struct Case {
        std::function<int()> loader;
        const wchar_t* message;
    };
    TableRge::GZHTableInfo pile;
    pile.strName = L"GZH1";
    const std::vector<TableRge::GZHTableInfo*> piles{&pile};
    // Each message starts with the name of its own loader. Four loaders get no rows; the pile
    // loader gets one, so that its file can be checked after the loop.
    const Case cases[] = {
        {[] { return TableRge::SaveData2ZhuTable({}, 1); }, L"SaveData2ZhuTable未实现bAppent==TRUE的功能！"},
        {[] { return TableRge::SaveData2LianLiangTable({}, 1); }, L"SaveData2LianLiangTable未实现bAppent==TRUE的功能！"},
        {[] { return TableRge::SaveData2QiangTable({}, 1); }, L"SaveData2QiangTable未实现bAppent==TRUE的功能！"},
        {[] { return TableRge::SaveData2DuLiJiChuTable({}, 1); }, L"SaveData2DuLiJiChuTable未实现bAppent==TRUE的功能！"},
        {[&piles] { return TableRge::SaveData2GZHTable(piles, 1); }, L"SaveData2GZHTable未实现bAppent==TRUE的功能！"},
    };
    for (const Case& c : cases) {
        // The log gathers boxes across calls, so without clearing it the second case would also
        // see the first one's message.
        tessarel::win32::messageBoxLog().clear();
        // The message box comes first and takes <ok>; only then does the dialog open and take the
        // closing press. The loader still answers 1.
        EXPECT_EQ(handOver(c.loader, {L"<ok>", L"<press 2>"}), 1) << c.message;
        EXPECT_EQ(boxes(), Texts{c.message});
    }
    // One row handed over is stored as two: a head row with ISJZBZ 1 and a floor row with 0.
    EXPECT_EQ((stored<CKvGZHTable>(L"gzhtabledata.xml", {CKvGZHTable::GZHNAME, CKvGZHTable::ISJZBZ})),
              (std::vector<Texts>{{L"GZH1", L"1"}, {L"GZH1", L"0"}}));
}

TEST_F(ScheduleHandOff, NullRowPointers_AreSkipped)
{
    using T = CKvDuLiJiChuTable;
    TableRge::DuLiJiChuTableInfo footing;
    footing.strName = L"DJ1";
    // Nulls stand both before and after the real row, so neither a skipped start nor a skipped end
    // may lose DJ1 or add an empty row.
    EXPECT_EQ(handOver([&] { return TableRge::SaveData2DuLiJiChuTable({nullptr, &footing, nullptr}, 0); }), 1);
    EXPECT_EQ((stored<CKvDuLiJiChuTable>(L"dulijichutabledata.xml", {T::DULIJICHUNAME, T::ISJZBZ})),
              (std::vector<Texts>{{L"DJ1", L"1"}, {L"DJ1", L"0"}}));
}

TEST_F(ScheduleHandOff, UnwritableFile_AnswersZeroWithoutOpeningTheDialog)
{
    // A folder already bearing the schedule's file name makes writing a file there fail, whatever
    // rights the test runs with.
    std::filesystem::create_directory(projectFolder() / "zhutabledata.xml");
    TableRge::ZhuTableInfo column;
    column.strName = L"KZ1";
    // The script answers just the message box. It holds no press for a dialog, so one opening
    // after the failed save would find no answer in the queue.
    EXPECT_EQ(handOver([&] { return TableRge::SaveData2ZhuTable({&column}, 0); }, {L"<ok>"}), 0);
    EXPECT_EQ(boxes(), Texts{L"保存失败!"});
}

// Walls, piles and footings: the floors of their elevations and floor texts.

TEST_F(ScheduleHandOff, WallAcrossThreeFloors_GivesARowOnEach_AfterItsHeadRow)
{
    using T = CKvQiangTable;
    TableRge::QiangTableInfo wall;
    wall.strName = L"Q1";
    wall.strQH = L"200";
    wall.strSPGJ = L"B12@200";
    // The range ends at 9.600, exactly where 四层 begins. Touching a floor's bottom does not count,
    // so the wall gets rows for three floors and none for the fourth.
    wall.strBGFW = L"-0.050～9.600";
    wall.strPS = L"2";
    TableRge::QiangTableInfo here = wall;
    here.strName = L"Q2";
    // Without a range the wall goes to the current floor alone and takes that floor's bottom and
    // top, -0.050 and 3.600.
    here.strBGFW = L"";
    EXPECT_EQ(handOver([&] { return TableRge::SaveData2QiangTable({&wall, &here}, 0); }), 1);
    const std::wstring range = L"-0.050～9.600";
    // The head row comes first, with no floor name and -10000 in both floor fields, but with the
    // elevations of the first floor row. Each floor row has its own floor's bottom and top, while
    // BGFW keeps the range as written.
    EXPECT_EQ((stored<CKvQiangTable>(L"qiangtabledata.xml", {T::QiangNAME, T::ISJZBZ, T::LCBH, T::FloorID,
                                                              T::FLOORSHOWID, T::DiBG, T::DingBG, T::ComType,
                                                              T::QH, T::SPGJ, T::BGFW, T::ps})),
              (std::vector<Texts>{
                  {L"Q1", L"1", L"", L"-10000", L"-10000", L"-0.050", L"3.600", L"302", L"200", L"B12@200", range, L"2"},
                  {L"Q1", L"0", L"首层", floorId(L"首层"), L"1", L"-0.050", L"3.600", L"302", L"200", L"B12@200", range, L"2"},
                  {L"Q1", L"0", L"二层", floorId(L"二层"), L"2", L"3.600", L"6.600", L"302", L"200", L"B12@200", range, L"2"},
                  {L"Q1", L"0", L"三层", floorId(L"三层"), L"3", L"6.600", L"9.600", L"302", L"200", L"B12@200", range, L"2"},
                  {L"Q2", L"1", L"", L"-10000", L"-10000", L"-0.050", L"3.600", L"302", L"200", L"B12@200", L"", L"2"},
                  {L"Q2", L"0", L"首层", floorId(L"首层"), L"1", L"-0.050", L"3.600", L"302", L"200", L"B12@200", L"", L"2"},
              }));
}

TEST_F(ScheduleHandOff, PileNamingSeveralFloors_GivesOneRowOnTheFirst_WithItsTopAsWritten)
{
    using T = CKvGZHTable;
    TableRge::GZHTableInfo pile;
    pile.strName = L"GZH1";
    // Unlike a wall, a pile gets no row for each floor: of storeys 2 to 4 only 二层, the first, is
    // used.
    pile.strLCBH = L"2~4";
    pile.strD = L"800";
    pile.strKCCD = L"1200";
    // The sum must come back as text; working it out would store -1.450 instead.
    pile.strTBG = L"-1.5+0.05";
    const auto rows = savedOne<CKvGZHTable>(TableRge::SaveData2GZHTable, pile, L"gzhtabledata.xml",
                                            {T::ISJZBZ, T::LCBH, T::FloorID, T::D, T::KCCD, T::TBG});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (Texts{L"0", L"二层", floorId(L"二层"), L"800", L"1200", L"-1.5+0.05"}));
}

TEST_F(ScheduleHandOff, FootingBottom_InMetresOrMillimetres_OrTheFloorsBottom)
{
    using T = CKvDuLiJiChuTable;
    struct Case {
        const wchar_t* bottom;
        const wchar_t* floorText;
        Texts expected; // bbg, floor text, djh1
    };
    // A small number is read as metres and a large one as millimetres, so -1.5 and -1500 both
    // store -1500.000, yet only the metre form moves the row to 基础层. With no bottom given, the
    // floor's own base is taken: -50 for the current floor, 3600 for 二层. The full-width ２ leaves
    // the row on the current floor, while " 2 ～ 3 " is read despite its spaces and gives the first
    // floor named.
    const Case cases[] = {
        {L"-1.5", L"", {L"-1500.000", L"基础层", L"0"}},
        {L"-1500", L"", {L"-1500.000", L"首层", L"0"}},
        {L"", L"", {L"-50.000", L"首层", L"0"}},
        {L"", L"２", {L"-50.000", L"首层", L"0"}},
        {L"", L" 2 ～ 3 ", {L"3600.000", L"二层", L"0"}},
    };
    for (const Case& c : cases) {
        TableRge::DuLiJiChuTableInfo footing;
        footing.strName = L"DJ1";
        footing.strBBG = c.bottom;
        footing.strLCBH = c.floorText;
        const auto rows = savedOne<CKvDuLiJiChuTable>(TableRge::SaveData2DuLiJiChuTable, footing,
                                                      L"dulijichutabledata.xml",
                                                      {T::BBG, T::LCBH, T::DJH1, T::DUJIJMType});
        ASSERT_GE(rows.size(), 2u) << c.bottom;
        EXPECT_EQ((Texts{rows[1][0], rows[1][1], rows[1][2]}), c.expected) << c.bottom << "|" << c.floorText;
        EXPECT_EQ(rows[1][3], L"50316");
    }
}

// Columns and beams: elevations and floor texts completing each other.

TEST_F(ScheduleHandOff, ColumnRange_NamesItsSingleFloor_OrItsStoreys)
{
    using T = CKvZhuTable;
    struct Case {
        const wchar_t* range;
        const wchar_t* bottom;
        const wchar_t* top;
        Texts expected; // bbg, tbg, lcbh, floor id, show id
    };
    // A range within one floor stores that floor's name; a longer one stores its storeys, as
    // -0.050~9.600 gives 1~3 with the id of the first. Separate bottom and top values work like a
    // range. With no elevations the row takes 0.000 and the current floor. 20.000~23.000 lies
    // above the building's top of 12.600, so it keeps its values but also falls back to the
    // current floor.
    const Case cases[] = {
        {L"-0.050～3.600", L"", L"", {L"-0.050", L"3.600", L"首层", floorId(L"首层"), L"1"}},
        {L"-0.050~9.600", L"", L"", {L"-0.050", L"9.600", L"1~3", floorId(L"首层"), L"1"}},
        {L"", L"3.6", L"6.6", {L"3.600", L"6.600", L"二层", floorId(L"二层"), L"2"}},
        {L"-1.550~3.600", L"", L"", {L"-1.550", L"3.600", L"0~1", floorId(L"基础层"), L"0"}},
        {L"", L"", L"", {L"0.000", L"0.000", L"首层", floorId(L"首层"), L"1"}},
        {L"20.000~23.000", L"", L"", {L"20.000", L"23.000", L"首层", floorId(L"首层"), L"1"}},
    };
    for (const Case& c : cases) {
        TableRge::ZhuTableInfo column;
        column.strName = L"KZ1";
        column.strBG = c.range;
        column.strBBG = c.bottom;
        column.strTBG = c.top;
        column.strJMCC = L"500×600";
        column.strKJZH = L"4 x 4";
        const auto rows = savedOne<CKvZhuTable>(TableRge::SaveData2ZhuTable, column, L"zhutabledata.xml",
                                                {T::BBG, T::TBG, T::LCBH, T::FloorID, T::FLOORSHOWID, T::JMCC, T::KJZH});
        ASSERT_EQ(rows.size(), 2u) << c.range;
        // The first five fields vary by case; the section and the bar grid, checked next, have the
        // same input each time and must come out with a plain star and no spaces.
        EXPECT_EQ((Texts{rows[1].begin(), rows[1].begin() + 5}), c.expected) << c.range << "|" << c.bottom;
        EXPECT_EQ((Texts{rows[1][5], rows[1][6]}), (Texts{L"500*600", L"4*4"}));
    }
}

TEST_F(ScheduleHandOff, BeamTopAndFloor_CompleteEachOther)
{
    using T = CKvLianLiangTable;
    struct Case {
        const wchar_t* top;
        const wchar_t* floor;
        Texts expected; // tbg, lcbh, show id
    };
    // A missing top comes from the floor text: storey 2 ends at 3600 + 3000, hence 6.600, and 2～4
    // gives 6.600~12.600. A missing floor comes from the top: 4.000~7.000 reaches from storey 2
    // into storey 3. When both are given they stay, even though 4.150 lies in storey 2 and the
    // text says 3. An unreadable top drops the floor text too and takes the current floor with its
    // top. A top above the building leaves the floor empty with show id 0.
    const Case cases[] = {
        {L"", L"2", {L"6.600", L"2", L"2"}},
        {L"", L"2～4", {L"6.600~12.600", L"2~4", L"2"}},
        {L"", L"", {L"3.600", L"首层", L"1"}},
        {L"3.550", L"", {L"3.550", L"首层", L"1"}},
        {L"4.000~7.000", L"", {L"4.000~7.000", L"2~3", L"2"}},
        {L"4.150", L"3", {L"4.150", L"3", L"3"}},
        {L"高", L"三层", {L"3.600", L"首层", L"1"}},
        {L"50.000", L"", {L"50.000", L"", L"0"}},
    };
    for (const Case& c : cases) {
        TableRge::LianLiangTableInfo beam;
        beam.strName = L"KL1";
        beam.strTBG = c.top;
        beam.strLCBH = c.floor;
        beam.strJMCC = L"300x700";
        // The two groups of three bars are stored as one count, 2 * 3 = 6, with the grade letter
        // upper-cased.
        beam.strYJ = L"2x3b12";
        const auto rows = savedOne<CKvLianLiangTable>(TableRge::SaveData2LianLiangTable, beam, L"LianLiangtabledata.xml",
                                                      {T::TBG, T::LCBH, T::FLOORSHOWID, T::JMCC, T::YJ, T::FloorID});
        ASSERT_EQ(rows.size(), 2u) << c.top << "|" << c.floor;
        EXPECT_EQ((Texts{rows[1][0], rows[1][1], rows[1][2]}), c.expected) << c.top << "|" << c.floor;
        EXPECT_EQ((Texts{rows[1][3], rows[1][4]}), (Texts{L"300*700", L"6B12"}));
    }
}

// A beam handed over with a dash range and applied in the dialog it opens: each floor of the
// range gets the top the range gives it, not 0.
TEST_F(ScheduleHandOff, BeamWithADashRange_AppliedFromTheDialog_TakesTheRangesTops)
{
    TableRge::LianLiangTableInfo beam;
    beam.strName = L"KL7";
    // The hyphen here separates two tops and is not a minus sign; the other beam cases write their
    // ranges with a tilde.
    beam.strTBG = L"6.600-12.600";
    beam.strLCBH = L"2~4";
    beam.strJMCC = L"300x700";
    // The order follows the dialog: the first press applies the schedule, <ok> answers the success
    // message, and the last press closes the dialog so that the loader can return.
    EXPECT_EQ(handOver([&] { return TableRge::SaveData2LianLiangTable({&beam}, 0); },
                       {L"<press 257>", L"<ok>", L"<press 2>"}),
              1);
    EXPECT_EQ(boxes(), Texts{L"应用成功！"});
    // Applying makes one KL7 component on each floor of the range, so floor and top are gathered
    // as pairs and compared in the order the project lists them.
    std::vector<std::pair<int, std::wstring>> made;
    for (const auto& component : project->components())
        if (component.name == L"KL7")
            made.emplace_back(component.floorId, attr(component.id, L"dbg"));
    // 6.6 above the second floor's 3.6, the third floor its own 3.0, 12.6 above the fourth's 9.6.
    EXPECT_EQ(made, (std::vector<std::pair<int, std::wstring>>{{floorOf(L"二层"), L"3000.000"},
                                                               {floorOf(L"三层"), L"3000.000"},
                                                               {floorOf(L"四层"), L"3000.000"}}));
}

} // namespace
