// Where the suite's system tables come from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/SystemFolder.h"

namespace fs = std::filesystem;
using namespace tessarel::suite;

TEST(SystemFolder, Default_IsTheShareFolderBesideTheLibraries)
{
    setSystemFolder({});
    EXPECT_EQ(systemFolder(), fs::path(TESSAREL_BINARY_DIR) / "share" / "tessarel" / "sysdata");
    std::unique_ptr<NDataModelDataSet> table(loadSystemTable(L"GridStyle.xml"));
    ASSERT_TRUE(table);
    EXPECT_GT(table->GetRowCount(), 0);
}

TEST(SystemFolder, HostSetting_ReplacesTheFolderUntilReset)
{
    fs::path folder = fs::temp_directory_path() / ("tessarel-sysdata-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "GridStyle.xml") << "not a table";
    setSystemFolder(folder);
    EXPECT_EQ(systemFolder(), folder);
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(loadSystemTable(L"GridStyle.xml")));
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(loadSystemTable(L"Missing.xml")));
    EXPECT_FALSE(std::unique_ptr<NDataModelDataSet>(CKvSpecialDataSet::GetDataSet(101, 0)));
    setSystemFolder({});
    EXPECT_TRUE(std::unique_ptr<NDataModelDataSet>(CKvSpecialDataSet::GetDataSet(101, 0)));
    fs::remove_all(folder);
}

TEST(SystemFolder, TypeList_MatchesWholeNumbersOnly)
{
    EXPECT_TRUE(typeListHas(L"101 102 113", 102));
    EXPECT_TRUE(typeListHas(L"101 102 113", 113));
    EXPECT_FALSE(typeListHas(L"101 102 113", 10));
    EXPECT_FALSE(typeListHas(L"", 101));
    EXPECT_FALSE(typeListHas(L"x 101", 101));
}
