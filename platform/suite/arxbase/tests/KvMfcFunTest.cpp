// The suite's system data path: the folder whose "\sysdata\<file>" names a file of the system
// folder.
#include "suite/arxbase/KvMfcFun.h"

#include "mfc/CString.h"
#include "suite/dataset/SystemFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(KvMfcFun, SysDataPath_IsTheParentOfTheSystemFolder)
{
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "tessarel-sysdatapath";
    for (const fs::path& folder : {root / "sysdata", root / "sysdata" / ""}) {
        tessarel::suite::setSystemFolder(folder);
        EXPECT_EQ(KvMfc::Fun::GetSysDataPath(), CString(root.wstring().c_str()));
    }
    tessarel::suite::setSystemFolder({});
    EXPECT_EQ(KvMfc::Fun::GetSysDataPath(),
              CString(tessarel::suite::systemFolder().parent_path().wstring().c_str()));
}
