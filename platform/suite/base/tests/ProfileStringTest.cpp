// What the module relies on from the profile functions: sections, keys, defaults, the buffer
// size, and writes that keep the rest of the file.
#include "suite/base/ProfileString.h"

#include "TempFolder.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Takes the path's narrow text as UTF-8 and widens it for the W functions.
std::wstring wide(const std::filesystem::path& path)
{
    return tessarel::fromUtf8(path.string());
}

// Most lines carry one rule of reading: the byte order mark, a key before any section, blanks and
// quotes round a value, a commented key, a key given twice, an empty value, and a section repeated
// in other letter case. The cases below refer to these lines by key, so a change here can shift
// several of them.
const char* const kTableFile = "\xEF\xBB\xBF"
                               "; table defaults\r\n"
                               "Orphan=before any section\r\n"
                               "[ZhuTable]\r\n"
                               "  ZHUNAME =  KZ  \r\n"
                               "JMCC=\"300*500\"\r\n"
                               ";JJ=commented out\r\n"
                               "KJ=A8@100/200\r\n"
                               "KJ=second of the name\r\n"
                               "Empty=\r\n"
                               "Long=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnop\r\n"
                               "名称=框架柱框架柱框架柱框架柱框架柱框架柱框架柱框架柱\r\n"
                               "\r\n"
                               "[zhutable]\r\n"
                               "Later=in the second section of the name\r\n";

struct ReadCase {
    const char* name;
    bool fileExists;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* defaultText;
    // Size passed to the call, in characters and with the terminator counted: 31 leaves room for
    // 30.
    DWORD size;
    // Serves for both the text in the buffer and the returned count, which leaves the terminator
    // out.
    std::wstring expected;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, AnswersValueOrDefaultCutToTheBuffer)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    auto file = folder / "TableDefData.ini";
    if (c.fileExists)
        TempFolder::write(file, kTableFile);

    // Filled with '#' so that an untouched buffer can't pass for an empty answer. The extra
    // character keeps it from having no elements at all.
    std::vector<wchar_t> buffer(c.size + 1, L'#');
    DWORD count = GetPrivateProfileStringW(c.section, c.key, c.defaultText, buffer.data(), c.size,
                                           wide(file).c_str());
    EXPECT_EQ(std::wstring(buffer.data()), c.expected);
    EXPECT_EQ(count, c.expected.size());
}

// The cut applies to values and defaults alike: "ABCDEF" in a buffer of 4 comes back as "ABC". In
// the last case a size of 5 gives four whole characters, though they take twelve bytes in the
// file. The function at the end names each test after its case, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRead,
    ::testing::Values(
        ReadCase{"MissingFileGivesDefault", false, L"ZhuTable", L"ZHUNAME", L"KZ", 31, L"KZ"},
        ReadCase{"MissingSectionGivesDefault", true, L"GZHTable", L"ZHUNAME", L"GZH", 31, L"GZH"},
        ReadCase{"MissingKeyGivesDefault", true, L"ZhuTable", L"QBZJ", L"", 31, L""},
        ReadCase{"NullDefaultIsEmpty", true, L"ZhuTable", L"QBZJ", nullptr, 31, L""},
        ReadCase{"DefaultLosesTrailingBlanks", true, L"ZhuTable", L"QBZJ", L"4B20  ", 31, L"4B20"},
        ReadCase{"BlanksAroundKeyAndValueDropped", true, L"ZhuTable", L"ZHUNAME", L"x", 31, L"KZ"},
        ReadCase{"KeysIgnoreLetterCase", true, L"ZhuTable", L"zhuname", L"x", 31, L"KZ"},
        ReadCase{"SectionsIgnoreLetterCase", true, L"ZHUTABLE", L"KJ", L"x", 31, L"A8@100/200"},
        ReadCase{"QuotesAroundValueDropped", true, L"ZhuTable", L"JMCC", L"x", 31, L"300*500"},
        ReadCase{"CommentIsNoKey", true, L"ZhuTable", L";JJ", L"4B20", 31, L"4B20"},
        ReadCase{"CommentedKeyStaysMissing", true, L"ZhuTable", L"JJ", L"4B20", 31, L"4B20"},
        ReadCase{"FirstKeyOfANameWins", true, L"ZhuTable", L"KJ", L"x", 31, L"A8@100/200"},
        ReadCase{"FirstSectionOfANameWins", true, L"ZhuTable", L"Later", L"none", 31, L"none"},
        ReadCase{"KeyBeforeAnySectionIsNotFound", true, L"", L"Orphan", L"none", 31, L"none"},
        ReadCase{"EmptyValueIsFoundEmpty", true, L"ZhuTable", L"Empty", L"x", 31, L""},
        ReadCase{"LongValueCutToThirtyOfThirtyOne", true, L"ZhuTable", L"Long", L"", 31,
                 L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
        ReadCase{"LongValueCutToFortyEightOfFortyNine", true, L"ZhuTable", L"Long", L"", 49,
                 L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijkl"},
        ReadCase{"DefaultCutToTheBufferToo", false, L"ZhuTable", L"Long", L"ABCDEF", 4, L"ABC"},
        ReadCase{"Utf8TextCutByCharacters", true, L"ZhuTable", L"名称", L"", 5, L"框架柱框"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no room even for a terminator the buffer must stay as it was, so its first '#' is still
// there.
TEST(ProfileRead, ZeroSizedBufferCopiesNothing)
{
    wchar_t buffer[2] = {L'#', L'#'};
    EXPECT_EQ(GetPrivateProfileStringW(L"a", L"b", L"default", buffer, 0, L"/nonexistent.ini"), 0u);
    EXPECT_EQ(buffer[0], L'#');
}

struct IntCase {
    const char* name;
    const char* line; // nullptr: the key is missing
    INT defaultValue;
    // The function returns an unsigned number, so -3 is expected as its unsigned equivalent,
    // 4294967293 for 32 bits.
    UINT expected;
};

class ProfileInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ProfileInt, ReadsTheLeadingDecimalNumber)
{
    const IntCase& c = GetParam();
    TempFolder folder;
    auto file = folder / "a.ini";
    // For the missing key another one is written in its place, so the section exists and only the
    // key is absent.
    TempFolder::write(file, std::string("[LIANGTable]\n") + (c.line ? c.line : "Other=1") + "\n");
    EXPECT_EQ(GetPrivateProfileIntW(L"LIANGTable", L"ComType", c.defaultValue, wide(file).c_str()),
              c.expected);
}

// A value without digits and an empty value differ: "abc" reads as 0 although the default is 7,
// while nothing after "=" gives the default.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileInt,
    ::testing::Values(IntCase{"Number", "ComType=111", 7, 111u},
                      IntCase{"Negative", "ComType=-3", 7, static_cast<UINT>(-3)},
                      IntCase{"TextAfterDigits", "ComType=12abc", 7, 12u},
                      IntCase{"NoDigitsIsZero", "ComType=abc", 7, 0u},
                      IntCase{"EmptyValueGivesDefault", "ComType=", 7, 7u},
                      IntCase{"MissingKeyGivesDefault", nullptr, 111, 111u}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test writes in a folder of its own. The members build on one another, folder then file then
// name, so their order must stay.
class ProfileWrite : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder / "TableDefData.ini";
    std::wstring name = wide(file);

    // The default "<missing>" tells an absent key from one with an empty value. The buffer holds
    // values of up to 63 characters.
    std::wstring read(const wchar_t* section, const wchar_t* key)
    {
        wchar_t buffer[64];
        GetPrivateProfileStringW(section, key, L"<missing>", buffer, 64, name.c_str());
        return buffer;
    }
};

// A file made from nothing gets CR LF line ends.
TEST_F(ProfileWrite, CreatesFileAndSection)
{
    ASSERT_TRUE(WritePrivateProfileStringW(L"LIANGTable", L"ComType", L"111", name.c_str()));
    EXPECT_EQ(TempFolder::read(file), "[LIANGTable]\r\nComType=111\r\n");
    EXPECT_EQ(GetPrivateProfileIntW(L"LIANGTable", L"ComType", 0, name.c_str()), 111u);
}

// Section and key are found in any letter case and keep the spelling they have in the file. The ";
// old" behind the value counts as part of it and goes with it, while the other lines keep their LF
// ends and the blank line.
TEST_F(ProfileWrite, ReplacesValueAndKeepsEveryOtherLine)
{
    TempFolder::write(file, "; kept\n[LIANGTable]\nComType=101 ; old\n\n[ZhuTable]\nZHUNAME=KZ\n");
    ASSERT_TRUE(WritePrivateProfileStringW(L"liangtable", L"COMTYPE", L"111", name.c_str()));
    EXPECT_EQ(TempFolder::read(file),
              "; kept\n[LIANGTable]\nComType=111\n\n[ZhuTable]\nZHUNAME=KZ\n");
}

// The new key goes directly after x=1, ahead of the blank line that parts [A] from [B]. The new
// section is added at the end with no blank line before it.
TEST_F(ProfileWrite, NewKeyEndsItsSectionAndNewSectionEndsTheFile)
{
    TempFolder::write(file, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"z", L"3", name.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"C", L"w", L"4", name.c_str()));
    EXPECT_EQ(TempFolder::read(file), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

// The added line ends in LF like the rest of this file, not in the CR LF of a new one.
TEST_F(ProfileWrite, KeepsByteOrderMarkAndUtf8Text)
{
    TempFolder::write(file, "\xEF\xBB\xBF[梁]\nName=框架梁\n");
    ASSERT_TRUE(WritePrivateProfileStringW(L"梁", L"Kind", L"连梁", name.c_str()));
    EXPECT_EQ(TempFolder::read(file), "\xEF\xBB\xBF[梁]\nName=框架梁\nKind=连梁\n");
    EXPECT_EQ(read(L"梁", L"Name"), L"框架梁");
}

// Deleting x must leave y readable. Deleting the section takes its header as well as its keys, so
// only [A] with y=2 remains.
TEST_F(ProfileWrite, NullTextDeletesKeyAndNullKeyDeletesSection)
{
    TempFolder::write(file, "[A]\nx=1\ny=2\n[B]\nz=3\n");
    ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"x", nullptr, name.c_str()));
    EXPECT_EQ(read(L"A", L"x"), L"<missing>");
    EXPECT_EQ(read(L"A", L"y"), L"2");
    ASSERT_TRUE(WritePrivateProfileStringW(L"B", nullptr, nullptr, name.c_str()));
    EXPECT_EQ(TempFolder::read(file), "[A]\ny=2\n");
}

// The write does not create folders, unlike WriteConfig of the suite's configuration.
TEST_F(ProfileWrite, FileInMissingFolderIsNotWritten)
{
    std::wstring inMissing = wide(folder / "no-such-folder" / "a.ini");
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"x", L"1", inMissing.c_str()));
}

TEST_F(ProfileWrite, BackslashSeparatedNameReachesTheSameFile)
{
    // Only the last separator is a backslash. Reading through the ordinary name proves that the
    // write reached that file and did not make one with a backslash in its name.
    std::wstring windowsName = wide(folder.path()) + L"\\TableDefData.ini";
    ASSERT_TRUE(WritePrivateProfileStringW(L"A", L"x", L"1", windowsName.c_str()));
    EXPECT_EQ(read(L"A", L"x"), L"1");
}

} // namespace
