// CIniFile holds a file in memory: the profile rules for reading, typed values, and writes that
// reach the file only when asked.
#include "suite/base/IniFile.h"
#include "suite/base/IniDocument.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

CString name(const std::filesystem::path& path)
{
    return CString(path.string().c_str());
}

TEST(CIniFile, MissingFileReadsNothingAndGivesDefaults)
{
    TempFolder folder;
    KvFile::CIniFile ini(name(folder / "missing.ini"));
    EXPECT_FALSE(ini.ReadFile());
    EXPECT_EQ(ini.GetValueI(L"Liang", L"iJZBZTextSize", 150), 150);
    EXPECT_DOUBLE_EQ(ini.GetValueF(L"Liang", L"dJZBZTextDistXRate", 0.33), 0.33);
    EXPECT_FALSE(ini.GetValueB(L"KVCatchMode", L"IsKVCatch", false));
    EXPECT_EQ(ini.GetValue(L"Liang", L"Name", L"KL"), CString(L"KL"));
}

TEST(CIniFile, TypedValuesFollowTheProfileRules)
{
    TempFolder folder;
    auto file = folder / "a.ini";
    TempFolder::write(file, "[liang]\nSize = 200\nRate=0.5\nText=abc\nEmpty=\nOn=1\nName=\"框架梁\"\n");
    KvFile::CIniFile ini(name(file));
    ASSERT_TRUE(ini.ReadFile());
    EXPECT_EQ(ini.GetValueI(L"Liang", L"size", 150), 200);
    EXPECT_DOUBLE_EQ(ini.GetValueF(L"Liang", L"Rate", 0.33), 0.5);
    EXPECT_EQ(ini.GetValueI(L"Liang", L"Text", 150), 0);
    EXPECT_EQ(ini.GetValueI(L"Liang", L"Empty", 150), 150);
    EXPECT_TRUE(ini.GetValueB(L"Liang", L"On", false));
    EXPECT_EQ(ini.GetValue(L"Liang", L"Name"), CString(L"框架梁"));
}

TEST(CIniFile, SetWithoutCreateChangesOnlyKeysHeld)
{
    KvFile::CIniFile ini;
    EXPECT_FALSE(ini.SetValueI(L"KVCatchMode", L"KVOsnap", 33, FALSE));
    EXPECT_EQ(ini.GetValueI(L"KVCatchMode", L"KVOsnap", -1), -1);
    EXPECT_TRUE(ini.SetValueI(L"KVCatchMode", L"KVOsnap", 33, TRUE));
    EXPECT_TRUE(ini.SetValueI(L"KVCatchMode", L"KVOsnap", 161, FALSE));
    EXPECT_EQ(ini.GetValueI(L"KVCatchMode", L"KVOsnap", -1), 161);
}

TEST(CIniFile, ChangesReachTheFileOnlyOnWrite)
{
    TempFolder folder;
    auto file = folder / "a.ini";
    KvFile::CIniFile ini(name(file));
    ini.SetValueI(L"Liang", L"iJZBZTextSize", 200);
    ini.SetValueF(L"Liang", L"dJZBZTextDistXRate", 0.33);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(ini.WriteFile());
    EXPECT_EQ(TempFolder::read(file),
              "[Liang]\r\niJZBZTextSize=200\r\ndJZBZTextDistXRate=0.33\r\n");

    KvFile::CIniFile again(name(file));
    ASSERT_TRUE(again.ReadFile());
    EXPECT_EQ(again.GetValueI(L"Liang", L"iJZBZTextSize", 150), 200);
    EXPECT_DOUBLE_EQ(again.GetValueF(L"Liang", L"dJZBZTextDistXRate", 0.0), 0.33);
}

TEST(CIniFile, ReadReplacesWhatIsHeld)
{
    TempFolder folder;
    KvFile::CIniFile ini(name(folder / "missing.ini"));
    ini.SetValueI(L"A", L"x", 1);
    ini.ReadFile();
    EXPECT_EQ(ini.GetValueI(L"A", L"x", 0), 0);
}

TEST(CIniFile, WithoutPathNothingIsWritten)
{
    KvFile::CIniFile ini;
    ini.SetValueI(L"A", L"x", 1);
    EXPECT_FALSE(ini.WriteFile());
}

// The suite's INI files may be GBK: a write changes the one line it sets and keeps every other
// byte, comments and values that are not UTF-8 included, with each line's own end.
TEST(CIniFile, WriteOfOneKeyKeepsEveryOtherByteOfAGbkFile)
{
    TempFolder folder;
    auto file = folder / "gbk.ini";
    const std::string comment = "; \xB8\xD6\xBD\xEE\xC5\xE4\xD6\xC3\r\n";  // "钢筋配置" in GBK
    const std::string name = "Name=\xBF\xF2\xBC\xDC\xC1\xBA\r\n";           // "框架梁" in GBK
    const std::string tail = "\n[\xC6\xE4\xCB\xFB]\r\nKey=\xD6\xB5";          // LF line, no final end
    TempFolder::write(file, comment + "[Liang]\r\n" + name + "iJZBZTextSize=150\r\n" + tail);

    KvFile::CIniFile ini(CString(file.string().c_str()));
    ASSERT_TRUE(ini.ReadFile());
    ASSERT_TRUE(ini.SetValueI(L"Liang", L"iJZBZTextSize", 200));
    ASSERT_TRUE(ini.WriteFile());
    EXPECT_EQ(TempFolder::read(file), comment + "[Liang]\r\n" + name + "iJZBZTextSize=200\r\n" + tail);
}

// A key read from bytes that are no UTF-8 is written back under the same name (a fuzzer's finding:
// a lead byte past U+10FFFF read as a character the write could not spell).
TEST(CIniFile, KeyReadFromBytesThatAreNoUtf8IsWrittenBackUnderItsName)
{
    auto doc = tessarel::ini::Document::parse("[\n\xB7\xF5\xB6\x8C\xB4tch=0\r\n");
    const auto entries = doc.entries(L"");
    ASSERT_EQ(entries.size(), 1u);
    doc.set(L"", entries[0].key, L"1");
    EXPECT_EQ(tessarel::ini::Document::parse(doc.serialize()).get(L"", entries[0].key), L"1");
}

} // namespace
