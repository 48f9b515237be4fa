// The run mode the suite's dialogs ask for: a configuration setting, the full program by default.
#include "suite/ui/KVUI_Context.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "suite/base/KvConfig.h"

TEST(KVUIContext, SoftRunMode_FullProgramUnlessTheConfigurationSaysOtherwise)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tessarel-ui-context-" + std::to_string(::getpid()) + ".ini");
    tessarel::suite::setConfigPath(file);
    EXPECT_EQ(CKVUI_Context::GetSoftRunMode(), 1);
    for (int mode : {0, 1}) {
        KvConfig::Instance()->SetValueI(CKVUI_Context::KN_SoftRun, CKVUI_Context::VN_iSoftRunMode, mode);
        EXPECT_EQ(CKVUI_Context::GetSoftRunMode(), mode);
    }
    std::filesystem::remove(file);
}
