// Reading a whole file as the suite's grid-face manager does, and writing it as kvcommon does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "suite/base/KvCommon.h"
#include "suite/ui/CGridFaceManager.h"

namespace {

TEST(CGridFaceManager, File2CString_ReadsWhatSaveFileContentWroteAndNothingFromNoFile)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessarel-file2cstring-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const CString path = CString(folder.wstring().c_str()) + L"\\腰筋表.xml";
    ASSERT_TRUE(kvcommon::SaveFileContent(path, L"<DataSet 名=\"梁宽\"/>"));
    EXPECT_TRUE(std::filesystem::exists(folder / "腰筋表.xml")) << "'\\' separates the folders";

    CString text = L"old";
    EXPECT_TRUE(CGridFaceManager::Instance()->File2CString(text, path));
    EXPECT_EQ(text, L"<DataSet 名=\"梁宽\"/>");
    std::ofstream(folder / "bom.xml", std::ios::binary) << "\xEF\xBB\xBF" "abc";
    EXPECT_TRUE(CGridFaceManager::Instance()->File2CString(text, CString(folder.wstring().c_str()) + L"/bom.xml"));
    EXPECT_EQ(text, L"abc");

    EXPECT_FALSE(CGridFaceManager::Instance()->File2CString(text, CString(folder.wstring().c_str()) + L"\\none.xml"));
    EXPECT_EQ(text, L"");
    EXPECT_FALSE(CGridFaceManager::Instance()->File2CString(text, CString(folder.wstring().c_str())));
    EXPECT_FALSE(kvcommon::SaveFileContent(CString(folder.wstring().c_str()) + L"\\no\\such\\folder.xml", L"x"));
    EXPECT_FALSE(kvcommon::SaveFileContent(L"", L"x"));
    std::filesystem::remove_all(folder);
}

} // namespace
