// Default elevations of components as the suite's entity helpers answer them.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "suite/arxbase/KvFunBG.h"
#include "suite/project/ProjectDb.h"

namespace {

class KvFunBG : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter keeps the tests of one process apart and the process id keeps parallel runs
        // apart, so no two share a project folder.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-kvfunbg-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        db = &tessarel::suite::createProject(folder);
        tessarel::suite::FloorRecord floor;
        floor.name = L"首层";
        floor.storeyHeight = 3000;
        floorId = db->addFloor(floor);
    }
    void TearDown() override
    {
        // The project is closed before its folder is removed; db only points at it and must not be
        // used afterwards.
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }
    // Adds a component with the given attributes to the fixture's floor and returns its id.
    int component(const std::vector<tessarel::suite::AttributeRecord>& attributes)
    {
        return db->addComponent({0, 503, floorId, L"J1", L""}, attributes);
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* db = nullptr;
    int floorId = 0;
};

TEST_F(KvFunBG, TheDefaultsModeBottomAndTop_AndThePlacingElevation)
{
    // With the bottom given as -2000 and a height of 600, the top is derived: -2000 + 600 = -1400.
    const int standing = component({{L"", L"dibg", L"-2000"}, {L"", L"hd", L"600"}});
    int mode = 0;
    double bottom = 0, top = 0;
    ASSERT_EQ(KvFun::GetBGDefault(standing, mode, bottom, top), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_DOUBLE_EQ(bottom, -2000);
    EXPECT_DOUBLE_EQ(top, -1400);
    EXPECT_DOUBLE_EQ(KvFun::GetBGDefault(standing), -2000) << "placed by its bottom";

    const int hanging = component({{L"", L"dbg", L"-1500"}, {L"", L"hd", L"600"}});
    EXPECT_DOUBLE_EQ(KvFun::GetBGDefault(hanging), -1500) << "placed by its top";

    // 9 is a mark: an unknown component must leave the outputs alone. The short form can only
    // answer 0, which looks the same as a real elevation of 0.
    mode = 9;
    EXPECT_EQ(KvFun::GetBGDefault(9999, mode, bottom, top), 0);
    EXPECT_EQ(mode, 9);
    EXPECT_DOUBLE_EQ(KvFun::GetBGDefault(9999), 0);
}

} // namespace

namespace {

TEST_F(KvFunBG, OpeningRaise_IsTheHeightAboveTheFloorInEveryMode)
{
    // The raise of 900 comes back unchanged in modes 0, 1 and 2. A component without the attribute
    // gives 0, and so does an unknown id.
    const int raised = component({{L"", L"ldgd", L"900"}});
    const int plain = component({});
    for (int mode : {0, 1, 2}) {
        EXPECT_EQ(KvFun::GetInsert2DefaultBG(raised, mode), 900) << mode;
        EXPECT_EQ(KvFun::GetInsert2DefaultBG(plain, mode), 0) << mode;
    }
    EXPECT_EQ(KvFun::GetInsert2DefaultBG(987654, 0), 0) << "unknown component";
}

} // namespace
