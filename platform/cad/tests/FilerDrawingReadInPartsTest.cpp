// A long drawing text read in parts on two threads: wherever the parts are cut, the direct reader
// takes the writer's text to the drawing it builds reading it whole, and takes no text it refuses
// whole; readDwgFile answers as before, whatever the parts' reader refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FilerTestSupport.h"
#include "cad/AcDbDatabase.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcDbLine.h"
#include "cad/AcDbObjectAccess.h"
#include "cad/AcDbText.h"
#include "cad/DrawingFileReaders.h"
#include "filer/DrawingDirectReader.h"

using filertest::appendToModelSpace;
using filertest::readText;

namespace {

class DrawingReadInPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        // Texts of escapes and characters of several bytes, an erased line, a group, and the model
        // space's record a line of 1,200 ids long.
        AcDbObjectIdArray grouped;
        for (int i = 0; i < 1200; ++i) {
            const std::wstring line = L"第 \"" + std::to_wstring(i) + L"\"\\ 行 𝄞";
            const AcDbObjectId id =
                i % 3 ? appendToModelSpace(db.get(), new AcDbText(AcGePoint3d(i / 7.0, -i * 1e-3, 0), line.c_str(),
                                                                  AcDbObjectId::kNull, 1.0 + i, 0.0))
                      : appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)));
            if (i % 100 == 0)
                grouped.append(id);
            if (i == 601)
                tessarel::cad::ObjectAccess::setErased(id, true);
        }
        filertest::addGroup(db.get(), L"组", grouped);
        ASSERT_EQ(db->saveAs(folder.wfile("base.dwg").c_str()), Acad::eOk);
        base = readText(folder.file("base.dwg"));
        ASSERT_NE(base.find("\"erased\":true"), std::string::npos);
        head = base.find("\"objects\"");
        ASSERT_NE(head, std::string::npos);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
    }

    // The drawing's text as saved after reading it in parts of partSize (0: whole, on one thread),
    // or "" when it was refused.
    std::string savedAfter(const std::string& text, std::uint64_t partSize)
    {
        auto read = std::make_unique<AcDbDatabase>(false, true);
        std::istringstream in(text), second(text);
        if (!tessarel::cad::readDrawingDirectInParts(read.get(), in, &second, partSize))
            return {};
        EXPECT_EQ(read->saveAs(folder.wfile("saved.dwg").c_str()), Acad::eOk);
        return readText(folder.file("saved.dwg"));
    }

    // Part sizes that cut the text after its document members: at each byte around a record's
    // start (its line break, its spacing, its brace, its first key), in the middle of the long
    // record, in many and in two parts, and at sizes of no part but the first.
    std::vector<std::uint64_t> partSizes() const
    {
        std::vector<std::uint64_t> sizes;
        const std::size_t record = base.find("\n  {\"class\":\"AcDbText\"", head);
        for (std::size_t at = record - 2; at <= record + 6; ++at)
            sizes.push_back(at);
        const std::size_t longRecord = base.find("\"class\":\"AcDbBlockTableRecord\"", head);
        for (std::uint64_t size : {longRecord + 5000, longRecord + 20011})
            sizes.push_back(size);
        for (std::uint64_t size : {head + 1, head + 333, head + 4096, base.size() / 7, base.size() / 2 - 1, base.size() / 2,
                                   base.size() / 2 + 1, base.size() - 1, base.size(), base.size() + 1})
            sizes.push_back(size);
        return sizes;
    }

    std::unique_ptr<AcDbDatabase> db;
    filertest::ScratchFolder folder;
    std::string base;
    std::size_t head = 0; // where the objects member begins
};

TEST_F(DrawingReadInPartsTest, TheWritersTextCutAnywhereAfterItsMembersReadsAsItDoesWhole)
{
    const std::string whole = savedAfter(base, 0);
    ASSERT_EQ(whole, base);
    for (std::uint64_t size : partSizes()) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(savedAfter(base, size) == whole);
    }
    // A text on one line has no record starts: its first part is all of it.
    const std::string oneLine = [&] {
        std::string text;
        for (char c : base)
            if (c != '\n')
                text.push_back(c);
        return text;
    }();
    for (std::uint64_t size : {std::uint64_t{1}, std::uint64_t{head + 1}, std::uint64_t{oneLine.size() / 2}})
        EXPECT_TRUE(savedAfter(oneLine, size) == whole) << size;
}

// Cut inside the document's members, or in texts of other layouts and texts with faults, the
// parts' reader takes a text only to the drawing the whole reader builds, and no text it refuses.
TEST_F(DrawingReadInPartsTest, AnyTextReadInPartsIsTakenOnlyAsItIsWhole)
{
    const std::size_t middle = base.find("\"class\":\"AcDbText\"", base.size() / 2);
    const std::size_t late = base.find("\"class\":\"AcDbText\"", base.size() * 9 / 10);
    auto changedAt = [&](std::size_t at, const std::string& from, const std::string& to) {
        const std::size_t where = base.find(from, at);
        EXPECT_NE(where, std::string::npos) << from;
        return base.substr(0, where) + to + base.substr(where + from.size());
    };
    struct Case {
        const char* name;
        std::string text;
        bool whole; // taken read whole
    } cases[] = {
        {"as saved", base, true},
        {"spacing around every record", [&] {
             std::string text;
             for (char c : base)
                 text += c == '\n' ? std::string(" \r\n\t ") : std::string(1, c);
             return text;
         }(),
         true},
        {"a member after the objects", base.substr(0, base.rfind('}')) + ",\n \"extra\": [\n  {\"a\":1}\n ]\n}\n", true},
        {"an unknown class in the middle", changedAt(middle, "AcDbText", "VendorThing"), true},
        {"a key repeated in the middle", changedAt(middle, "\"handle\"", "\"owner\":\"0\",\"handle\""), false},
        {"an unknown value kind late", changedAt(late, "\"point3d\"", "\"point4d\""), false},
        {"handles out of order late", changedAt(late, "\"handle\":\"", "\"handle\":\"F"), false},
        {"cut short in the middle", base.substr(0, middle), false},
        {"text after the document", base + "x", false},
        {"a second document", base + base, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string whole = savedAfter(c.text, 0);
        EXPECT_EQ(!whole.empty(), c.whole);
        std::vector<std::uint64_t> sizes = partSizes();
        // Cuts inside the document's members.
        for (std::uint64_t size : {1, 2, 7, 64})
            sizes.push_back(size);
        for (std::uint64_t size : sizes) {
            const std::string parts = savedAfter(c.text, size);
            if (!parts.empty()) {
                EXPECT_TRUE(parts == whole) << size;
            }
        }
    }
}

// A drawing file long enough to be read in parts reads through readDwgFile as read whole: the
// writer's text, one that only the whole reader takes, and one with a fault late in it.
TEST_F(DrawingReadInPartsTest, ALongDrawingFileReadsAsItDoesWhole)
{
    for (int i = 0; i < 2000; ++i)
        appendToModelSpace(db.get(), new AcDbText(AcGePoint3d(i, i, 0), std::to_wstring(i).c_str(), AcDbObjectId::kNull, 1.0, 0.0));
    ASSERT_EQ(db->saveAs(folder.wfile("long.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("long.dwg"));
    ASSERT_GT(text.size(), 4 * tessarel::cad::kDrawingPartSize);
    const std::string trailing = text.substr(0, text.rfind('}')) + ",\n \"extra\": [\n  {\"a\":1}\n ]\n}\n";
    const std::size_t late = text.find("\"class\":\"AcDbText\"", text.size() * 9 / 10);
    const std::string faulty = text.substr(0, late) + "\"clas\"" + text.substr(late + 7);
    struct Case {
        const char* name;
        std::string text;
        Acad::ErrorStatus status;
        bool parts; // taken read in parts
    } cases[] = {
        {"as saved", text, Acad::eOk, true},
        {"a member after the objects", trailing, Acad::eOk, false},
        {"an unknown key late", faulty, Acad::eDwgNotRecoverable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!savedAfter(c.text, tessarel::cad::kDrawingPartSize).empty(), c.parts);
        std::ofstream(folder.file("case.dwg"), std::ios::binary) << c.text;
        auto read = std::make_unique<AcDbDatabase>(false, true);
        ASSERT_EQ(read->readDwgFile(folder.wfile("case.dwg").c_str()), c.status);
        if (c.status != Acad::eOk)
            continue;
        ASSERT_EQ(read->saveAs(folder.wfile("saved.dwg").c_str()), Acad::eOk);
        EXPECT_TRUE(readText(folder.file("saved.dwg")) == savedAfter(c.text, 0));
    }
}

} // namespace
