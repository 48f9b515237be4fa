// The floor records of the schedule hand-off: the current floor, the floors that floor texts
// name, and the floors that an elevation range crosses.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "suite/calc/TableRgeFloorInfo.h"
#include "suite/project/ProjectDb.h"

namespace {

// Checks the floor records that CFloorInfo gives for the current floor, for floor texts and for
// elevation ranges. Each test gets its own project on disk with three adjoining floors: basement
// from -1.55 to -0.05, ground from -0.05 to 2.95, and a group of three storeys from 2.95 to 11.95.
// The project is shared state that CFloorInfo reads without being handed it, so SetUp must create
// it first and TearDown close it. Results are compared by the ids addFloor returned.
class FloorRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart, and the counter keeps tests within one process
        // apart.
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-bginfo-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A reused process id could meet a folder left by a run that never reached TearDown.
        std::filesystem::remove_all(folder);
        tessarel::suite::ProjectDb& db = tessarel::suite::createProject(folder);
        basement = db.addFloor({0, L"基础层", 0, 1500, -1550, 0, 1, L""});
        ground = db.addFloor({0, L"首层", 1, 3000, -50, 1, 1, L""});
        // Heights and levels go in as millimetres and come back as metres: 2950 + 3 * 3000 =
        // 11950, read as 11.95.
        standard = db.addFloor({0, L"标准层", 2, 3000, 2950, 2, 3, L""});
        db.setCurrentFloor(ground);
    }
    void TearDown() override
    {
        // The project lives in the folder, so it is closed before the folder is deleted.
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    static std::vector<int> idsOf(const std::vector<TableRge::BGINFO>& infos)
    {
        std::vector<int> ids;
        for (const TableRge::BGINFO& info : infos)
            ids.push_back(info.nFloorId);
        return ids;
    }
    std::filesystem::path folder;
    int basement = 0, ground = 0, standard = 0;
};

TEST_F(FloorRecords, CurrentFloor_FromItsSurfaceToTheTopOfItsLastStorey)
{
    TableRge::CFloorInfo floors;
    TableRge::BGINFO info;
    ASSERT_EQ(floors.GetCurFloorBgInfo(info), 1);
    EXPECT_DOUBLE_EQ(info.dBottom, -0.05);
    EXPECT_DOUBLE_EQ(info.dTop, 2.95);
    EXPECT_EQ(info.strFloor, L"首层");
    EXPECT_EQ(info.nFloorId, ground);
    EXPECT_EQ(info.nShowId, 1);

    std::vector<TableRge::BGINFO> group;
    // A range of no length at 5 still picks the group, since 5 lies between 2.95 and 11.95.
    floors.SplitBgInfoByFloor(5, 5, group);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_DOUBLE_EQ(group[0].dTop, 11.95) << "a group of three storeys ends at its third";

    tessarel::suite::currentProject()->setCurrentFloor(-1);
    // 77 is a marker: with no current floor the call must answer 0 and leave the record as it was.
    info.nFloorId = 77;
    EXPECT_EQ(TableRge::CFloorInfo().GetCurFloorBgInfo(info), 0);
    EXPECT_EQ(info.nFloorId, 77);
}

TEST_F(FloorRecords, FloorTexts_NameFloorsOnceEachInStoreyOrder)
{
    TableRge::CFloorInfo floors;
    struct Case {
        std::vector<const wchar_t*> texts;
        std::vector<int> floors;
    };
    // "0~3" reaches the group through its storey 3, and "2~4" names three storeys of one group yet
    // gives one record. Unknown numbers and names give none.
    const Case cases[] = {
        {{L"1"}, {ground}},
        {{L"0~3"}, {basement, ground, standard}},
        {{L"2~4"}, {standard}},
        {{L"标准层", L"1"}, {standard, ground}},
        {{L"9"}, {}},
        {{L"屋面"}, {}},
    };
    for (const Case& c : cases) {
        CStringArray texts;
        for (const wchar_t* text : c.texts)
            texts.Add(text);
        // Starts with one blank record, so the cases expecting no floor also prove that old
        // content is dropped.
        std::vector<TableRge::BGINFO> infos(1);
        // The failure message reads texts[0], so every case needs at least one text.
        EXPECT_EQ(floors.GetBgInfo(texts, infos), static_cast<int>(c.floors.size())) << c.texts[0];
        EXPECT_EQ(idsOf(infos), c.floors) << c.texts[0];
    }
}

TEST_F(FloorRecords, ElevationRange_GivesTheFloorsItCrosses_NotThoseItTouches)
{
    TableRge::CFloorInfo floors;
    struct Case {
        double low, high;
        std::vector<int> floors;
    };
    // A range given high to low counts as the same range. The single level -0.05 is shared by
    // basement and ground, and goes to the floor that starts there.
    const Case cases[] = {
        {-0.05, 2.95, {ground}},
        {-1.55, 11.95, {basement, ground, standard}},
        {2.95, -0.05, {ground}},
        {-1.5, -1.5, {basement}},
        {-0.05, -0.05, {ground}},
        {20, 30, {}},
    };
    for (const Case& c : cases) {
        std::vector<TableRge::BGINFO> infos;
        EXPECT_EQ(floors.SplitBgInfoByFloor(c.low, c.high, infos), static_cast<int>(c.floors.size()));
        EXPECT_EQ(idsOf(infos), c.floors) << c.low << "~" << c.high;
    }
}

} // namespace
