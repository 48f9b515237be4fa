// The related-member selection rules: the list grammar, merging, and loading the two files.
#include "calc/CalSelect.h"

#include "cad/AcArray.h"
#include "mfc/CString.h"
#include "suite/base/CParms.h"
#include "suite/dataset/SystemFolder.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"
#include "win32/Utf8.h"

#include "win32/DiagnosticLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<int> toVector(const AcArray<int>& list) { return {list.begin(), list.end()}; }

// Returns the types read even when the parser answers 0, so a test can see what was kept before
// the failure. The answer itself is passed out only when the caller gives a place for it.
std::vector<int> parsed(const wchar_t* text, int* result = nullptr)
{
    AcArray<int> types;
    int ok = ParseComtypeList(text, types);
    if (result)
        *result = ok;
    return toVector(types);
}

TEST(CalSelectList, ItemsAndRangesReadAsTheGrammarSays)
{
    struct Case {
        const wchar_t* text;
        int result;
        std::vector<int> types;
    };
    // A falling range such as 5-3 is valid but empty, text without digits reads as 0, and a
    // missing start counts as 0, so -2 gives 0 to 2. An empty text succeeds, but an empty item
    // between bars fails and keeps the 101 before it. A second dash or a huge range fails with
    // nothing added.
    const Case cases[] = {
        {L"101|105-107", 1, {101, 105, 106, 107}},
        {L"5-3", 1, {}},
        {L"abc", 1, {0}},
        {L" 12x", 1, {12}},
        {L"-2", 1, {0, 1, 2}},
        {L"", 1, {}},
        {L"1-2-3", 0, {}},
        {L"101||102", 0, {101}},
        {L"1-2000000000", 0, {}},
    };
    for (const Case& c : cases) {
        // Starting at -1, which is neither of the expected answers, shows up a parser that leaves
        // the result unset.
        int result = -1;
        std::vector<int> types = parsed(c.text, &result);
        EXPECT_EQ(result, c.result) << tessarel::toUtf8(c.text);
        EXPECT_EQ(types, c.types) << tessarel::toUtf8(c.text);
    }
    int result = -1;
    // A range of 100000 numbers is still read in full, whereas the one of two thousand million
    // above is refused.
    EXPECT_EQ(parsed(L"1-100000", &result).size(), 100000u);
    EXPECT_EQ(result, 1);
}

TEST(CalSelectList, EntriesRelateEveryKeyTypeAndMergeInEntryOrder)
{
    CParms entries;
    entries.Add(L"301|302", L"202", L"", 1);
    entries.Add(L"101-113", L"201|301-309", L"", 1);
    entries.Add(L"301", L"203|202|203", L"", 1);
    entries.Add(L"300-301", L"204|202", L"", 1);
    CalSelectRelation table;
    ASSERT_EQ(ParseCalSelectRelation(entries, table), 1);

    // Type 301 is a key in three entries: the first gives 202, the third adds 203 once although it
    // names it twice, and the last adds 204 while its 202 is already there. The list keeps the
    // order of first mention.
    EXPECT_EQ(toVector(*table.at(301)), (std::vector<int>{202, 203, 204}));
    EXPECT_EQ(toVector(*table.at(302)), (std::vector<int>{202}));
    // Type 300 comes from the last entry alone, so its list keeps that entry's own order, 204
    // before 202, and is not sorted.
    EXPECT_EQ(toVector(*table.at(300)), (std::vector<int>{204, 202}));
    for (int type = 101; type <= 113; ++type)
        EXPECT_EQ(toVector(*table.at(type)), (std::vector<int>{201, 301, 302, 303, 304, 305, 306, 307, 308, 309}));
    // Thirteen keys from 101 to 113 plus 300, 301 and 302 make 16.
    EXPECT_EQ(table.size(), 16u);
    // The table holds plain pointers to its lists, so whoever had it filled must delete them.
    for (auto& entry : table)
        delete entry.second;
}

// The relation files of a system folder of this test's own.
class CalSelectLoad : public ::testing::Test {
protected:
    // The system folder, the message box log and the input queue are shared by the whole process.
    // They are set or cleared here so that a test sees just what it caused itself.
    void SetUp() override
    {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("tessarel-calselect-" + std::to_string(seed()));
        fs::create_directories(root_ / "sysdata");
        tessarel::suite::setSystemFolder(root_ / "sysdata");
        tessarel::win32::messageBoxLog().clear();
        tessarel::script::InputQueue::instance().clear();
    }
    // The two relation tables are globals, so they are emptied here or the next test would find
    // old rules. The system folder is reset before its directory is removed, so it does not go on
    // naming a deleted path.
    void TearDown() override
    {
        FreeGjCalSelect();
        FreeSlCalSelect();
        tessarel::suite::setSystemFolder({});
        fs::remove_all(root_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader opens the file.
    void write(const char* name, const char* text) { std::ofstream(root_ / "sysdata" / name) << text; }

    static std::vector<int> gj(int type)
    {
        AcArray<int> types;
        GetGjRelatedComtypes(type, types);
        return toVector(types);
    }
    static std::vector<int> sl(int type)
    {
        AcArray<int> types;
        GetSlRelatedComtypes(type, types);
        return toVector(types);
    }
    // Returns the texts in the order shown and does not clear the log. The low four bits of the
    // flags hold the button set, so icon bits do not disturb the comparison with MB_OK.
    static std::vector<std::wstring> boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : tessarel::win32::messageBoxLog()) {
            EXPECT_EQ(box.api, "AfxMessageBox");
            EXPECT_EQ(box.flags & 0xF, static_cast<UINT>(MB_OK));
            texts.push_back(box.text);
        }
        return texts;
    }

    fs::path root_;
};

TEST_F(CalSelectLoad, MalformedEntryShowsTheFileMessageAndKeepsEarlierEntries)
{
    // Reading stops at the malformed 102. The 101 before it stays, while 103 and the 104 in the
    // later section of the same name are not taken up.
    write("gjCalSelect.ini", "[RELATION]\n101=201\n102=1-2-3\n103=203\n[RELATION2]\n[RELATION]\n104=204\n");
    write("slCalSelect.ini", "[RELATION]\n301=1-2-3\n");
    LoadGjCalSelect();
    LoadSlCalSelect();

    EXPECT_EQ(boxes(), (std::vector<std::wstring>{L"配置文件gjCalSelect.ini 格式不对!", L"配置文件slCalSelect.ini 格式不对!"}));
    EXPECT_EQ(gj(101), (std::vector<int>{201}));
    EXPECT_TRUE(gj(102).empty());
    EXPECT_TRUE(gj(103).empty());
    EXPECT_TRUE(gj(104).empty());
    EXPECT_TRUE(sl(301).empty());
}

TEST_F(CalSelectLoad, HugeRangeIsRefusedWithTheMessage)
{
    // Here the key is the oversized range, not the value. It is refused with the same message as a
    // wrong format, and no key of the range enters the table.
    write("gjCalSelect.ini", "[RELATION]\n1-2000000000=201\n");
    LoadGjCalSelect();
    EXPECT_EQ(boxes(), (std::vector<std::wstring>{L"配置文件gjCalSelect.ini 格式不对!"}));
    EXPECT_TRUE(GjCalSelectRelation.empty());
}

// Twenty bytes may relate ten billion pairs: the file is refused past the entry that would
// exceed the bound, with a diagnostic line, and keeps the rules before it.
TEST_F(CalSelectLoad, RelationsPastTheBoundAreRefusedWithALogLine)
{
    // The first entry makes one pair and is kept. The second would make 100000 times 100000 pairs,
    // so reading ends there and 103 is never reached.
    write("gjCalSelect.ini", "[RELATION]\n101=201\n1-100000=1-100000\n103=203\n");
    std::vector<std::string> log;
    // The sink writes into a local list by reference, so the previous one must be put back before
    // that list goes away.
    auto previous = tessarel::diag::setSink([&log](std::string_view line) { log.emplace_back(line); });
    LoadGjCalSelect();
    tessarel::diag::setSink(previous);
    // Unlike a wrong format, passing the bound shows no message box; the one log line is the whole
    // report.
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(log, std::vector<std::string>{"calculation selection file gjCalSelect.ini: its relations come to more "
                                            "than 100000 pairs; only the entries before that are read"});
    EXPECT_EQ(gj(101), (std::vector<int>{201}));
    EXPECT_TRUE(gj(103).empty());
}

TEST_F(CalSelectLoad, OnlyTheExactSectionIsReadAndAMissingFileIsSilent)
{
    // The section name is matched by case, so 101 is not read. The malformed 102 stands in another
    // section and is not parsed, which is why no message appears.
    write("gjCalSelect.ini", "[relation]\n101=201\n[OTHER]\n102=1-2-3\n");
    LoadGjCalSelect();
    LoadSlCalSelect(); // no file
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(GjCalSelectRelation.empty());
    EXPECT_TRUE(SlCalSelectRelation.empty());
}

TEST_F(CalSelectLoad, LookupsCopyTheStoredListUntilUnload)
{
    write("gjCalSelect.ini", "[RELATION]\n101=201|301-302\n");
    write("slCalSelect.ini", "[RELATION]\n317=704|705\n");
    LoadGjCalSelect();
    LoadSlCalSelect();
    AcArray<int> out;
    // The 9 shows that a look-up replaces the contents of the list instead of appending. For a
    // type without a rule the list is emptied, not left with the previous answer.
    out.append(9);
    GetGjRelatedComtypes(101, out);
    EXPECT_EQ(toVector(out), (std::vector<int>{201, 301, 302}));
    GetGjRelatedComtypes(999, out);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(sl(317), (std::vector<int>{704, 705}));
    // Type 101 has a rule in the other file only, so the two tables are looked up separately.
    EXPECT_TRUE(sl(101).empty());

    FreeGjCalSelect();
    FreeSlCalSelect();
    EXPECT_TRUE(gj(101).empty());
    EXPECT_TRUE(sl(317).empty());
}

TEST(CalSelectShipped, TheSystemFolderHoldsBothFiles)
{
    // This test has no fixture, so it leaves any test folder, clears the shared log and frees both
    // tables by itself.
    tessarel::suite::setSystemFolder({});
    tessarel::win32::messageBoxLog().clear();
    LoadGjCalSelect();
    LoadSlCalSelect();
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
    EXPECT_FALSE(GjCalSelectRelation.empty());
    EXPECT_FALSE(SlCalSelectRelation.empty());
    FreeGjCalSelect();
    FreeSlCalSelect();
}

} // namespace
