// The run mode the suite's dialogs ask for: a configuration setting, the full program by default.
#include "suite/ui/KVUI_Context.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "suite/base/KvConfig.h"

// Checks two things CKVUI_Context keeps for the whole process: the run mode it reads from the
// configuration, and the record and handler behind Open_GJXX. Because that state outlives a test,
// each one prepares its own start, the first with a configuration path named by process id, the
// second with an emptied call record.
TEST(KVUIContext, SoftRunMode_FullProgramUnlessTheConfigurationSaysOtherwise)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tessarel-ui-context-" + std::to_string(::getpid()) + ".ini");
    tessarel::suite::setConfigPath(file);
    EXPECT_EQ(CKVUI_Context::GetSoftRunMode(), 1);
    for (int mode : {0, 1}) {
        // Writing 0 as well as 1 matters: 1 is also the default, so it alone would not show that
        // the setting is read.
        KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, mode);
        EXPECT_EQ(CKVUI_Context::GetSoftRunMode(), mode);
    }
    std::filesystem::remove(file);
}

TEST(KVUIContext, ComponentDefinition_RecordsEachOpening_RunsTheInstalledDefinition)
{
    CKVUI_Context::ClearGJXXCalls();
    std::vector<int> seen;
    CKVUI_Context::SetGJXXHandler([&seen](int comId, int comType) { seen = {comId, comType}; });
    EXPECT_EQ(CKVUI_Context::Instance()->Open_GJXX(-1, 1101), 1);
    // The handler holds a reference to the local seen, so it must be gone before the test returns.
    // The second call is still recorded and answers 1, while seen keeps {-1, 1101}.
    CKVUI_Context::SetGJXXHandler(nullptr);
    EXPECT_EQ(CKVUI_Context::Instance()->Open_GJXX(7, 1200), 1);
    ASSERT_EQ(CKVUI_Context::GetGJXXCalls().size(), 2u);
    EXPECT_EQ(CKVUI_Context::GetGJXXCalls()[1].comId, 7);
    EXPECT_EQ(CKVUI_Context::GetGJXXCalls()[1].comType, 1200);
    EXPECT_EQ(seen, (std::vector<int>{-1, 1101}));
    CKVUI_Context::ClearGJXXCalls();
}
