// The suite's configuration: the file the host names, the defaults its readers pass, and the
// settings write of the object-snap dialog.
#include "suite/base/KvConfig.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The configuration is reached through one Instance() shared by all tests, so SetUp points it at a
// fresh path before each of them.
class KvConfigTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it has to stay declared after it. The "sub" folder is not created
    // here.
    std::filesystem::path file = folder / "sub" / "KvConfig.ini";
    void SetUp() override { tessarel::suite::setConfigPath(file); }
};

TEST_F(KvConfigTest, WithoutFileEveryReaderGetsItsDefault)
{
    KvConfig* config = KvConfig::Instance();
    EXPECT_EQ(config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextSize, 150), 150);
    EXPECT_DOUBLE_EQ(config->GetValueF(KvConfig::KN_Liang, KvConfig::VN_dJZBZTextDistXRate, 0.33),
                     0.33);
    EXPECT_EQ(config->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iYWBZTOZZPT, 400), 400);
    EXPECT_FALSE(config->GetValueB(L"KVCatchMode", L"IsKVCatch", false));
    EXPECT_EQ(config->GetValueI(L"KVCatchMode", L"KVOsnap", 0), 0);
}

TEST_F(KvConfigTest, SettingsWrittenAreReadBackFromTheFile)
{
    KvConfig* config = KvConfig::Instance();
    ASSERT_TRUE(config->SetValueI(L"KVCatchMode", L"IsKVCatch", 1, 1));
    // 0x21 goes to the file in decimal, as the 33 expected below.
    ASSERT_TRUE(config->SetValueI(L"KVCatchMode", L"KVOsnap", 0x21, 1));
    ASSERT_TRUE(config->WriteConfig()); // creates the missing folder
    EXPECT_EQ(TempFolder::read(file), "[KVCatchMode]\r\nIsKVCatch=1\r\nKVOsnap=33\r\n");

    // Under the other path the setting must read as its default, so nothing of the first file is
    // carried over. Going back to the first path then has to find the written values again.
    tessarel::suite::setConfigPath(folder / "other.ini");
    EXPECT_FALSE(config->GetValueB(L"KVCatchMode", L"IsKVCatch", false));
    tessarel::suite::setConfigPath(file);
    EXPECT_TRUE(config->GetValueB(L"KVCatchMode", L"IsKVCatch", false));
    EXPECT_EQ(config->GetValueI(L"KVCatchMode", L"KVOsnap", 0), 0x21);
}

TEST_F(KvConfigTest, StoredAnnotationSettingsAreFound)
{
    std::filesystem::create_directories(file.parent_path());
    TempFolder::write(file, "[Liang]\niJZBZTextSize=200\n");
    // SetUp named this path while no file was there, so it is named again once the file is
    // written.
    tessarel::suite::setConfigPath(file);
    EXPECT_EQ(KvConfig::Instance()->GetValueI(KvConfig::KN_Liang, KvConfig::VN_iJZBZTextSize, 150),
              200);
    EXPECT_EQ(tessarel::suite::configPath(), file);
}

TEST_F(KvConfigTest, UnwritableFileAnswersFalse)
{
    std::filesystem::create_directories(file); // a folder where the file should be
    // Setting the value touches memory, so the result of WriteConfig alone tells of the failure.
    KvConfig::Instance()->SetValueI(L"KVCatchMode", L"IsKVCatch", 1, 1);
    EXPECT_FALSE(KvConfig::Instance()->WriteConfig());
}

} // namespace
