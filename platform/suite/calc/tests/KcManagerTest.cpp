// The floor cache of the calculation: one cache for the process, refreshed per floor from the
// project's components.
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cad/AcDbDatabase.h"
#include "suite/calc/FastBG.h"
#include "suite/calc/KcManager.h"
#include "suite/project/ProjectDb.h"

namespace {

class FloorCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart, and the counter does so
        // for the tests within one process.
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("tessarel-kc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A folder left behind by an earlier process with the same id would otherwise bring old
        // data into the new project.
        std::filesystem::remove_all(folder);
        db = &tessarel::suite::createProject(folder);
        tessarel::suite::FloorRecord floor;
        floor.name = L"首层";
        floor.storeyHeight = 3000;
        first = db->addFloor(floor);
        // Only the name changes, so the second floor also gets the storey height of 3000.
        floor.name = L"二层";
        second = db->addFloor(floor);
        beam = db->addComponent({0, 101, first, L"KL1", L""},
                                {{L"", L"jm", L"300*600"}, {L"", L"jdbg", L"$qzbwdingbg"}});
        other = db->addComponent({0, 101, second, L"KL2", L""}, {});
    }
    void TearDown() override
    {
        // The project is closed before its folder is deleted, and db must not be used after this.
        tessarel::suite::closeProject();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    tessarel::suite::ProjectDb* db = nullptr;
    AcDbDatabase drawing;
    int first = 0, second = 0, beam = 0, other = 0;
};

TEST_F(FloorCache, ARefresh_ReadsTheDefaultsOfTheFloorsComponents)
{
    CKcManager manager;
    // The count belongs to the class and not to one manager, so other tests may have raised it
    // already. Only the difference is checked.
    const int before = CKcManager::GetRefreshCount();
    manager.ModifyKcInfo(first, &drawing);
    EXPECT_EQ(CKcManager::GetRefreshCount(), before + 1);

    const CFastBG* fast = manager.GetFastBG();
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->GetFloorId(), first);
    const CFastBG::CGJ_BGInfo* info = fast->GetBGDefault(beam);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mode, 2);
    // The top equals the storey height of 3000, and the bottom lies the section's 600 below it, at
    // 2400.
    EXPECT_DOUBLE_EQ(info->top, 3000);
    EXPECT_DOUBLE_EQ(info->bottom, 2400);
    EXPECT_DOUBLE_EQ(info->height, 600);
    // The attribute is kept as the text that was entered, beside the elevations worked out above.
    EXPECT_EQ(info->parms.GetValue(L"jdbg"), CString(L"$qzbwdingbg"));
    EXPECT_EQ(fast->GetBGDefault(other), nullptr) << "of another floor";
}

TEST_F(FloorCache, EveryManagerReadsTheOneCache_UntilTheNextRefresh)
{
    CKcManager refresher;
    refresher.ModifyKcInfo(first, &drawing);
    // The section changes in the project after the refresh. The cached height must stay 600 and
    // not become 700 until a floor is refreshed again.
    db->setAttribute(beam, L"", L"jm", L"300*700");

    CKcManager reader;
    ASSERT_NE(reader.GetFastBG(), nullptr);
    EXPECT_DOUBLE_EQ(reader.GetFastBG()->GetBGDefault(beam)->height, 600);

    // Refreshing through one manager replaces the floor seen through the other: the first floor's
    // beam is gone from it and the second floor's is there. The cache is asked for again after the
    // refresh instead of keeping the earlier pointer.
    reader.ModifyKcInfo(second, &drawing);
    EXPECT_EQ(refresher.GetFastBG()->GetBGDefault(beam), nullptr);
    EXPECT_NE(refresher.GetFastBG()->GetBGDefault(other), nullptr);
}

} // namespace
