#include "win32/FileWrite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "win32/testsupport/FileSizeLimit.h"

namespace fs = std::filesystem;
using namespace tessarel::files;

namespace {

std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A scratch folder holding a project folder ("project": project.db, 首层.dwg, notes.xml) and
// a file outside it; the project is guarded while the fixture lives.
class FileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device seed;
        root = fs::temp_directory_path() / ("tessarel-filewrite-" + std::to_string(seed()) + std::to_string(seed()));
        project = root / "project";
        fs::create_directories(project);
        write(project / "project.db", "DB");
        write(project / "首层.dwg", "DWG");
        write(project / "notes.xml", "NOTES");
        write(root / "outside.txt", "OUTSIDE");
        setWriteGuard({project, [](const fs::path& relative) {
                           if (relative == "project.db" || relative == "project.db-journal")
                               return Protection::Database;
                           return relative == "首层.dwg" ? Protection::Drawing : Protection::None;
                       }});
    }
    void TearDown() override
    {
        clearWriteGuard();
        endJournal();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::vector<fs::path> leftovers() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(project))
            if (entry.path().string().find(".saving") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    fs::path root, project;
};

using win32test::FileSizeLimit;

// A file reads back whole, byte for byte, at and around the reader's block size, as a
// character-by-character read gives it; a missing file reads as nothing.
TEST_F(FileWrite, ReadFileGivesWhatACharacterByCharacterReadGives)
{
    std::mt19937 random(7);
    for (std::size_t size : {0u, 1u, 2u, 65535u, 65536u, 65537u, 131072u, 200001u}) {
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        const fs::path file = root / ("bytes-" + std::to_string(size));
        write(file, bytes);
        const std::optional<std::string> got = readFile(file);
        ASSERT_TRUE(got.has_value()) << size;
        EXPECT_EQ(*got, read(file)) << size;
        EXPECT_EQ(*got, bytes) << size;
    }
    // A file whose size the system does not know ahead reads to its end all the same.
    ASSERT_EQ(fs::file_size("/proc/self/cmdline"), 0u);
    const std::optional<std::string> unsized = readFile("/proc/self/cmdline");
    ASSERT_TRUE(unsized.has_value());
    EXPECT_FALSE(unsized->empty());
    EXPECT_EQ(*unsized, read("/proc/self/cmdline"));
    EXPECT_FALSE(readFile(root / "missing.txt").has_value());
}

TEST_F(FileWrite, ReplacesTheFileAndLeavesNoTemporaryFile)
{
    EXPECT_EQ(replaceFile(project / "notes.xml", "NEW"), "");
    EXPECT_EQ(read(project / "notes.xml"), "NEW");
    EXPECT_EQ(replaceFile(project / "new.xml", "MADE"), "");
    EXPECT_EQ(read(project / "new.xml"), "MADE");
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(FileWrite, CutWriteKeepsTheOldFileWhole)
{
    const std::string big(64 * 1024, 'x');
    std::string error;
    {
        FileSizeLimit limit(4096);
        error = replaceFile(project / "notes.xml", big);
    }
    EXPECT_NE(error, "");
    EXPECT_EQ(read(project / "notes.xml"), "NOTES");
    EXPECT_TRUE(leftovers().empty());
}

// A file written piece by piece is the pieces in turn; giving the text up or a write that is cut
// off partway keeps the old file whole, with nothing left beside it, and no later piece is
// written once one was refused.
TEST_F(FileWrite, PiecesWrittenInTurnOrGivenUpOrCutOff)
{
    const std::string big(8 * 1024, 'x');
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        bool givenUp;
        rlim_t limit; // 0: none
        const char* expected; // what the file holds after
    };
    const Case cases[] = {
        {"pieces", {"ONE", "", "TWO", "THREE"}, false, 0, "ONETWOTHREE"},
        {"no piece", {}, false, 0, ""},
        {"given up", {"ONE", "TWO"}, true, 0, "NOTES"},
        {"cut off", {"ONE", big, big, "LAST"}, false, 4096, "NOTES"},
    };
    for (const Case& c : cases) {
        write(project / "notes.xml", "NOTES");
        std::vector<bool> taken;
        std::string error;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limit)
                limit.emplace(c.limit);
            error = replaceFileWith(project / "notes.xml", [&](const PieceSink& sink) {
                for (const std::string& piece : c.pieces)
                    taken.push_back(sink(piece));
                return !c.givenUp;
            });
        }
        EXPECT_EQ(read(project / "notes.xml"), c.expected) << c.name;
        EXPECT_TRUE(leftovers().empty()) << c.name;
        if (c.givenUp) {
            EXPECT_EQ(error, "the text for " + (fs::weakly_canonical(project) / "notes.xml").string() + " was given up");
        } else if (c.limit) {
            EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
            EXPECT_EQ(taken, (std::vector<bool>{true, false, false, false})) << "refused from the cut piece on";
        } else {
            EXPECT_EQ(error, "") << c.name;
            EXPECT_EQ(taken, std::vector<bool>(c.pieces.size(), true)) << c.name;
        }
    }
}

// A producer that throws, before its first piece or after some: the throw comes out to the caller,
// the file (old or never made) is as it was, nothing is left beside it and no descriptor stays open.
TEST_F(FileWrite, AProducerThatThrowsLeavesTheFileAsItWasAndNothingOpen)
{
    auto openDescriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const struct {
        const char* name;
        std::optional<std::string> old;
        int piecesBefore;
    } cases[] = {{"notes.xml", "NOTES", 0}, {"notes.xml", "NOTES", 3}, {"new.xml", std::nullopt, 2}};
    for (const auto& c : cases) {
        const std::string label = std::string(c.name) + " after " + std::to_string(c.piecesBefore);
        const auto before = openDescriptors();
        EXPECT_THROW(replaceFileWith(project / c.name,
                                     [&](const PieceSink& sink) -> bool {
                                         for (int i = 0; i < c.piecesBefore; ++i)
                                             sink(std::string(64 * 1024, 'x'));
                                         throw std::runtime_error("the text could not be made");
                                     }),
                     std::runtime_error)
            << label;
        EXPECT_EQ(openDescriptors(), before) << label;
        EXPECT_TRUE(leftovers().empty()) << label;
        if (c.old)
            EXPECT_EQ(read(project / c.name), *c.old) << label;
        else
            EXPECT_FALSE(fs::exists(project / c.name)) << label;
    }
}

// A text of many pieces, past the sizes the file is flushed behind the writing at, is the file
// whole once saved, and nothing of it when it is given up, cut off after some were flushed, or
// the run's journal rolls the save back.
TEST_F(FileWrite, LargeTextFlushedAsItIsWritten_IsTheWholeFileOrNoneOfIt)
{
    constexpr int kPieces = 13; // 13 MB: flushed behind the writing more than once
    std::string whole;
    for (int i = 0; i < kPieces; ++i)
        whole += std::string((std::size_t{1} << 20) + static_cast<std::size_t>(i), static_cast<char>('a' + i));
    struct Case {
        const char* name;
        bool givenUp;
        rlim_t limit; // 0: none
        bool rolledBack;
    };
    const Case cases[] = {
        {"saved", false, 0, false},
        {"given up", true, 0, false},
        {"cut off", false, rlim_t{9} << 20, false},
        {"rolled back", false, 0, true},
    };
    for (const Case& c : cases) {
        write(project / "notes.xml", "NOTES");
        if (c.rolledBack)
            beginJournal(project);
        std::string error;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limit)
                limit.emplace(c.limit);
            error = replaceFileWith(project / "notes.xml", [&](const PieceSink& sink) {
                for (std::size_t at = 0, i = 0; at < whole.size(); ++i) {
                    const std::size_t size = (std::size_t{1} << 20) + i;
                    sink(std::string_view(whole).substr(at, size));
                    at += size;
                }
                return !c.givenUp;
            });
        }
        EXPECT_TRUE(leftovers().empty()) << c.name;
        if (c.rolledBack) {
            EXPECT_EQ(error, "") << c.name;
            EXPECT_EQ(read(project / "notes.xml"), whole) << c.name;
            EXPECT_EQ(rollBackJournal(), "") << c.name;
        } else {
            EXPECT_EQ(error.empty(), !c.givenUp && !c.limit) << c.name << ": " << error;
        }
        EXPECT_EQ(read(project / "notes.xml"), error.empty() && !c.rolledBack ? whole : "NOTES") << c.name;
    }
}

TEST_F(FileWrite, LinkPlantedUnderTheTemporaryNameIsNotFollowed)
{
    fs::create_symlink(root / "outside.txt", project / "notes.xml.saving");
    EXPECT_EQ(replaceFile(project / "notes.xml", "NEW"), "");
    EXPECT_EQ(read(project / "notes.xml"), "NEW");
    EXPECT_EQ(read(root / "outside.txt"), "OUTSIDE");
}

TEST_F(FileWrite, RefusesWhatALinkOrANameWouldReplace)
{
    fs::create_symlink(project / "project.db", project / "to-db.xml");
    fs::create_symlink(root / "outside.txt", project / "to-outside.xml");
    fs::create_symlink(root / "missing.txt", project / "dangling-outside.xml");
    fs::create_symlink(project / "首层.dwg", project / "to-drawing.xml");
    fs::create_directories(project / "sub");
    fs::create_symlink(root, project / "sub" / "up");
    const struct {
        fs::path target;
        std::string problem;
    } cases[] = {
        {project / "to-db.xml", "is the project database"},
        {project / "project.db", "is the project database"},
        {root / "project" / "." / "project.db-journal", "is the project database"},
        {project / "to-outside.xml", "leads out of the project folder"},
        {project / "dangling-outside.xml", "leads out of the project folder"},
        {project / "sub" / "up" / "outside.txt", "leads out of the project folder"},
        {project / "to-drawing.xml", "leads onto a floor's drawing"},
        {project / "sub", "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_EQ(targetProblem(c.target), c.problem);
        EXPECT_EQ(replaceFile(c.target, "X"), c.target.string() + " " + c.problem);
    }
    EXPECT_EQ(read(project / "project.db"), "DB");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG");
    EXPECT_EQ(read(root / "outside.txt"), "OUTSIDE");
}

TEST_F(FileWrite, WritesTheDrawingByItsNameAndThroughALinkInsideTheFolder)
{
    fs::create_symlink("notes.xml", project / "linked.xml");
    EXPECT_EQ(replaceFile(project / "首层.dwg", "DWG2"), "");
    EXPECT_EQ(replaceFile(project / "linked.xml", "THROUGH"), "");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG2");
    EXPECT_TRUE(fs::is_symlink(project / "linked.xml"));
    EXPECT_EQ(read(project / "notes.xml"), "THROUGH");
    // Outside the guarded folder, a path is the caller's choice.
    EXPECT_EQ(replaceFile(root / "outside.txt", "CHOSEN"), "");
    EXPECT_EQ(read(root / "outside.txt"), "CHOSEN");
}

TEST_F(FileWrite, BackupTakesThePreviousFile)
{
    EXPECT_EQ(replaceFile(project / "首层.dwg", "DWG2", {project / "首层.bak"}), "");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG2");
    EXPECT_EQ(read(project / "首层.bak"), "DWG");
}

TEST_F(FileWrite, RollingBackTheJournalPutsEveryFileBack)
{
    beginJournal(project);
    ASSERT_EQ(replaceFile(project / "notes.xml", "ONE"), "");
    ASSERT_EQ(replaceFile(root / "outside.txt", "KEPT"), "");
    ASSERT_EQ(replaceFile(project / "notes.xml", "TWO"), "");
    ASSERT_EQ(replaceFile(project / "首层.dwg", "DWG2", {project / "首层.bak"}), "");
    ASSERT_EQ(replaceFile(project / "made.xml", "NEW"), "");
    EXPECT_EQ(journalOriginal(project / "notes.xml"), "NOTES");
    EXPECT_EQ(rollBackJournal(), "");
    EXPECT_EQ(read(project / "notes.xml"), "NOTES");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG");
    EXPECT_FALSE(fs::exists(project / "首层.bak"));
    EXPECT_FALSE(fs::exists(project / "made.xml"));
    EXPECT_EQ(read(root / "outside.txt"), "KEPT") << "outside the journal's folder";
    // A write after the journal ended is not taken back.
    ASSERT_EQ(replaceFile(project / "notes.xml", "LATER"), "");
    EXPECT_EQ(rollBackJournal(), "");
    EXPECT_EQ(read(project / "notes.xml"), "LATER");
}

// The journal keeps a replaced file without copying it: the bytes must survive the file losing
// every name, and a backup that took its place is known as it.
TEST_F(FileWrite, TheJournalKeepsAReplacedFileThatLostItsName)
{
    write(project / "首层.bak", "OLDBAK");
    beginJournal(project);
    ASSERT_EQ(replaceFile(project / "首层.dwg", "DWG2", {project / "首层.bak"}), "");
    EXPECT_TRUE(journalOriginalIsAt(project / "首层.dwg", project / "首层.bak"));
    EXPECT_FALSE(journalOriginalIsAt(project / "首层.dwg", project / "首层.dwg"));
    EXPECT_FALSE(journalOriginalIsAt(project / "notes.xml", project / "notes.xml")) << "not written";
    // The second save's backup drops the first: the opened drawing has no name left.
    ASSERT_EQ(replaceFile(project / "首层.dwg", "DWG3", {project / "首层.bak"}), "");
    EXPECT_FALSE(journalOriginalIsAt(project / "首层.dwg", project / "首层.bak"));
    EXPECT_EQ(journalOriginal(project / "首层.dwg"), "DWG");
    EXPECT_EQ(journalOriginal(project / "首层.bak"), "OLDBAK");
    EXPECT_EQ(rollBackJournal(), "");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG");
    EXPECT_EQ(read(project / "首层.bak"), "OLDBAK");
}

// A kept file that loses its last name has what the system caches of it dropped while the run
// goes on, and each write's folder is flushed beside it: what the journal answers and puts back
// is still every byte the file held, whatever write took its name, a journal that ends or begins
// again meanwhile starts clean, and nothing the journal opened is left open once it ended.
TEST_F(FileWrite, KeptFilesThatLostTheirNamesAreStillPutBackWhole)
{
    const auto openDescriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    std::mt19937 random(11);
    const auto bytes = [&](std::size_t size) {
        std::string made(size, '\0');
        for (std::size_t at = 0; at < size; at += sizeof(std::uint32_t)) {
            const std::uint32_t word = random();
            std::memcpy(made.data() + at, &word, std::min(sizeof word, size - at));
        }
        return made;
    };
    struct Write {
        const char* target;
        const char* backup; // null: none
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        bool rolledBack; // else the journal ends, and one begun again takes a later write back
    };
    const Case cases[] = {
        {"replaced", {{"notes.xml", nullptr}}, true},
        {"replaced twice", {{"notes.xml", nullptr}, {"notes.xml", nullptr}}, true},
        {"a backup over an old backup", {{"首层.dwg", "首层.bak"}}, true},
        {"two saves with a backup", {{"首层.dwg", "首层.bak"}, {"首层.dwg", "首层.bak"}}, true},
        {"a new file", {{"made.xml", nullptr}}, true},
        {"all of them", {{"notes.xml", nullptr}, {"首层.dwg", "首层.bak"}, {"made.xml", nullptr},
                         {"首层.dwg", "首层.bak"}, {"notes.xml", nullptr}}, true},
        {"the journal ended", {{"notes.xml", nullptr}, {"首层.dwg", "首层.bak"}, {"首层.dwg", "首层.bak"}}, false},
        // Many writes of one file: the work beside the run is waited for on the way, and the
        // first bytes still come back.
        {"replaced many times", std::vector<Write>(20, Write{"notes.xml", nullptr}), true},
    };
    const char* const names[] = {"首层.dwg", "首层.bak", "notes.xml", "made.xml"};
    for (const Case& c : cases) {
        // Several pages each, so that there is something cached to drop.
        std::map<std::string, std::optional<std::string>> before;
        for (const char* name : names) {
            fs::remove(project / name);
            if (std::string(name) != "made.xml") {
                before[name] = bytes((1u << 19) + 5);
                write(project / name, *before[name]);
            } else {
                before[name] = std::nullopt;
            }
        }
        const auto openBefore = openDescriptors();
        beginJournal(project);
        std::map<std::string, std::string> last;
        for (const Write& w : c.writes) {
            const std::string text = bytes((1u << 18) + 3);
            const std::optional<fs::path> backup = w.backup ? std::optional(project / w.backup) : std::nullopt;
            ASSERT_EQ(replaceFile(project / w.target, text, {backup}), "") << c.name;
            last[w.target] = text;
        }
        for (const Write& w : c.writes)
            // Compared whole: a difference in megabytes of bytes is not printed.
            EXPECT_TRUE(journalOriginal(project / w.target) == before[w.target]) << c.name << ", " << w.target;
        if (c.rolledBack) {
            EXPECT_EQ(rollBackJournal(), "") << c.name;
            for (const char* name : names) {
                EXPECT_EQ(fs::exists(project / name), before[name].has_value()) << c.name << ", " << name;
                if (before[name]) {
                    EXPECT_TRUE(read(project / name) == *before[name]) << c.name << ", " << name;
                }
            }
        } else {
            endJournal();
            beginJournal(project);
            ASSERT_EQ(replaceFile(project / "notes.xml", "LATER"), "") << c.name;
            EXPECT_EQ(rollBackJournal(), "") << c.name;
            EXPECT_TRUE(read(project / "notes.xml") == last["notes.xml"]) << c.name;
            EXPECT_TRUE(read(project / "首层.dwg") == last["首层.dwg"]) << c.name;
        }
        EXPECT_TRUE(leftovers().empty()) << c.name;
        EXPECT_EQ(openDescriptors(), openBefore) << c.name;
    }
}

// Another program writing into a kept file leaves the journal nothing true to put back: the
// rollback says so instead of writing the other program's bytes as the original.
TEST_F(FileWrite, AKeptFileWrittenIntoByAnotherProgramIsNotPutBack)
{
    beginJournal(project);
    ASSERT_EQ(replaceFile(project / "首层.dwg", "DWG2", {project / "首层.bak"}), "");
    { std::ofstream(project / "首层.bak", std::ios::binary | std::ios::app) << "+OTHER"; }
    EXPECT_FALSE(journalOriginalIsAt(project / "首层.dwg", project / "首层.bak"));
    EXPECT_FALSE(journalOriginal(project / "首层.dwg").has_value());
    EXPECT_EQ(rollBackJournal(), "cannot put back " + (fs::weakly_canonical(project) / "首层.dwg").string() +
                                     " (another program wrote into it since)");
    EXPECT_EQ(read(project / "首层.dwg"), "DWG2");
}

} // namespace
