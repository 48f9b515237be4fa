// The suite's file writers go through the one write step: inside a guarded project folder a link
// leading out of it is not written through, and a link planted under a temporary name is never
// followed.
#include "suite/base/IniDocument.h"
#include "suite/base/KvCommon.h"
#include "win32/FileWrite.h"

#include "TempFolder.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Writer {
    const char* name;
    std::function<bool(const fs::path&)> write;
};

// The FileWriters tests run through this whole table, so a further writer is covered by adding a
// row.
const Writer kWriters[] = {
    {"SaveFileContent",
     [](const fs::path& file) { return kvcommon::SaveFileContent(CString(file.wstring().c_str()), L"NEW"); }},
    {"Document::save", [](const fs::path& file) { return tessarel::ini::Document::parse("[A]\nx=1\n").save(file); }},
};

class FileWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(project());
        tessarel::files::setWriteGuard({project(), {}});
    }
    // The write guard is global state; left set, it would still apply to tests that run after this
    // one.
    void TearDown() override { tessarel::files::clearWriteGuard(); }
    fs::path project() const { return folder / "project"; }

    TempFolder folder;
};

TEST_F(FileWriters, LinkLeadingOutOfTheProject_IsNotWrittenThrough)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder::write(folder / "outside.txt", "OUTSIDE");
        // The second writer finds the link left from the first round, and create_symlink throws
        // when the name exists. fs::remove takes away the link itself, not its target.
        fs::remove(project() / "linked");
        fs::create_symlink(folder / "outside.txt", project() / "linked");
        EXPECT_FALSE(writer.write(project() / "linked"));
        EXPECT_EQ(TempFolder::read(folder / "outside.txt"), "OUTSIDE");
    }
}

TEST_F(FileWriters, LinkUnderTheOldTemporaryName_IsNotFollowed)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        TempFolder::write(folder / "outside.txt", "OUTSIDE");
        // The file is set back for each writer; without this the second would start from the first
        // one's output and the check against OLD would prove nothing.
        TempFolder::write(project() / "file", "OLD");
        fs::remove(project() / "file.saving");
        fs::create_symlink(folder / "outside.txt", project() / "file.saving");
        EXPECT_TRUE(writer.write(project() / "file"));
        EXPECT_NE(TempFolder::read(project() / "file"), "OLD");
        EXPECT_EQ(TempFolder::read(folder / "outside.txt"), "OUTSIDE");
    }
}

TEST(IniFilePath, AFoldersBackslashIsPartOfItsName)
{
    TempFolder folder;
    const fs::path odd = folder / "pro\\ject";
    fs::create_directories(odd);
    // The folder name really contains a backslash, an ordinary character in a POSIX file name.
    // Only the backslashes of the part joined on become slashes.
    const std::wstring joined = tessarel::ini::joinPath(odd.wstring(), L"\\sub\\a.ini");
    EXPECT_EQ(joined, odd.wstring() + L"/sub/a.ini");
    EXPECT_EQ(tessarel::ini::filePath(joined), odd / "sub" / "a.ini");
    // Here both kinds of backslash stand in one path: the one inside the folder's name must stay,
    // while the one before a.ini must separate.
    EXPECT_EQ(tessarel::ini::filePath(odd.wstring() + L"\\a.ini"), odd / "a.ini");
    EXPECT_EQ(tessarel::ini::filePath(L"sysdata\\a.ini"), fs::path("sysdata/a.ini"));
}

} // namespace
