// The two readers of a drawing file's text: the direct reader takes no text the general one
// refuses, and a drawing it takes is the one the general reader builds (both saved, byte for
// byte); readDwgFile answers as the general reader does.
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
#include "cad/AcDbPolyline.h"
#include "cad/AcDbText.h"
#include "cad/DrawingFileReaders.h"
#include "win32/Utf8.h"
#include "cad/AdsRb.h"
#include "cad/AcDbGroup.h"
#include "cad/AcDbDictionary.h"

using filertest::addLayer;
using filertest::appendToModelSpace;
using filertest::Opened;
using filertest::readText;

namespace {

// The text with every `from` replaced; an edit that changes nothing is a fault of the case.
std::string edited(std::string text, const std::string& from, const std::string& to)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    EXPECT_GT(count, 0u) << from;
    return text;
}

// Spacing of every kind JSON allows after each comma and colon outside strings.
std::string respaced(const std::string& text)
{
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out.push_back(c);
        if (inString) {
            if (c == '\\')
                out.push_back(text[++i]);
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ',' || c == ':') {
            out += " \t\r\n ";
        }
    }
    return out;
}

class DrawingReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ASSERT_NO_FATAL_FAILURE(
            filertest::addHardToFileContents(db.get(), L"KV_\"轴网\"\t/", L"say \"hi\"\\\n 𝄞 é", 0.25));
        ASSERT_EQ(db->saveAs(folder.wfile("base.dwg").c_str()), Acad::eOk);
        base = readText(folder.file("base.dwg"));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
    }

    // The drawing's text as saved after reading it with one reader, or "" when it was refused.
    std::string savedAfter(const std::string& text, bool direct, Acad::ErrorStatus* status = nullptr)
    {
        auto read = std::make_unique<AcDbDatabase>(false, true);
        std::istringstream in(text);
        bool taken = false;
        if (direct) {
            taken = tessarel::cad::readDrawingDirect(read.get(), in);
        } else {
            const tessarel::cad::DrawingReadResult result = tessarel::cad::readDrawingGeneral(read.get(), in);
            taken = result.status == Acad::eOk;
            if (status)
                *status = result.status;
            EXPECT_EQ(taken, result.reason.empty()) << result.reason;
        }
        if (!taken)
            return {};
        EXPECT_EQ(read->saveAs(folder.wfile("saved.dwg").c_str()), Acad::eOk);
        return readText(folder.file("saved.dwg"));
    }

    std::unique_ptr<AcDbDatabase> db;
    filertest::ScratchFolder folder;
    std::string base;
};

TEST_F(DrawingReadersTest, DirectReader_TakesWhatTheGeneralReaderTakesAndBuildsTheSameDrawing)
{
    const std::string objects = " \"objects\": [";
    const std::size_t objectsAt = base.find(objects);
    const std::size_t last = base.rfind(']');
    ASSERT_NE(objectsAt, std::string::npos);
    const std::string others = base.substr(2, objectsAt - 2);
    const std::string objectsFirst =
        "{\n" + base.substr(objectsAt, last + 1 - objectsAt) + ",\n" + others.substr(0, others.size() - 2) + "\n}\n";
    const std::string firstRecord = "{\"class\":\"AcDbBlockTable\",\"handle\":\"1\",\"owner\":\"0\",";

    struct Case {
        const char* name;
        std::string text;
        bool direct;                // the direct reader takes it
        Acad::ErrorStatus general;  // what the general reader answers
    } cases[] = {
        {"as saved", base, true, Acad::eOk},
        {"spacing everywhere", respaced(base), true, Acad::eOk},
        {"no spacing, a byte-order mark", "\xEF\xBB\xBF" + edited(edited(base, "\n", ""), ": ", ":"), true, Acad::eOk},
        {"record keys in another order",
         edited(base, firstRecord, "{\"owner\":\"0\",\"handle\":\"1\",\"class\":\"AcDbBlockTable\","), true, Acad::eOk},
        {"erased false", edited(base, "\"handle\":\"1\",", "\"erased\":false,\"handle\":\"1\","), true, Acad::eOk},
        {"escapes in keys, names and texts",
         edited(edited(edited(base, "\"class\":\"AcDbText\"", "\"cl\\u0061ss\":\"AcDb\\u0054ext\""), "say", "\\u0073\\/ay"),
                "é", "\\u00e9\\uD834\\uDD1E"),
         true, Acad::eOk},
        {"numbers in other forms", edited(edited(base, "[7.0,8.0,0.0]", "[7,8e0,-0]"), "0.25", "25E-2"), true, Acad::eOk},
        {"a decimal before whole numbers in a point", edited(base, "[7.0,8.0,0.0]", "[7.5,8,-0]"), true, Acad::eOk},
        {"a point's numbers of 18 and 16 digits", edited(base, "[7.0,8.0,0.0]", "[123456789012345678,1234567890123456,0.1]"),
         true, Acad::eOk},
        {"integer past 64 bits as a double", edited(base, "[7.0,8.0,0.0]", "[7,18446744073709551616,-9223372036854775809]"),
         true, Acad::eOk},
        {"decimals of 15 and 17 digits", edited(edited(base, "0.25", "-123456789.012345"), "[7.0,8.0,0.0]", "[1234567890.1234567,0.000000000000001,-0.0]"),
         true, Acad::eOk},
        {"whole numbers of 18 to 20 digits", edited(base, "[7.0,8.0,0.0]", "[123456789012345678,-1234567890123456789,12345678901234567890]"),
         true, Acad::eOk},
        {"doubles JSON has no number for", edited(base, "0.25", "\"inf\""), true, Acad::eOk},
        {"handles in lower case, with leading zeros", edited(edited(base, "\"owner\":\"A\"", "\"owner\":\"a\""), "\"handle\":\"1\"", "\"handle\":\"001\""), true, Acad::eOk},
        {"unknown class kept as a proxy", edited(base, "AcDbText", "VendorThing"), true, Acad::eOk},
        {"an unknown document member", edited(base, " \"classes\": [", " \"extra\": {\"a\":[[],{}]},\n \"classes\": ["),
         true, Acad::eOk},
        // Taken by the general reader only.
        {"objects before the header and classes", objectsFirst, false, Acad::eOk},
        {"a key repeated in a record", edited(base, firstRecord, firstRecord + "\"owner\":\"0\","), false, Acad::eOk},
        {"an unknown key in a record", edited(base, firstRecord, firstRecord + "\"note\":[1,{\"a\":null}],"), false,
         Acad::eOk},
        {"a key that a known key's name begins", edited(base, firstRecord, firstRecord + "\"valuesX\":[],"), false,
         Acad::eOk},
        {"a known key's name without its last letter", edited(base, firstRecord, firstRecord + "\"owne\":\"0\","), false,
         Acad::eOk},
        {"a number below a double's range", edited(base, "0.25", "1e-400"), false, Acad::eOk},
        {"a number of 2,000 digits", edited(base, "0.25", "0." + std::string(2000, '2')), false, Acad::eOk},
        // Refused by both.
        {"empty", "", false, Acad::eDwgNotRecoverable},
        {"cut short", base.substr(0, base.size() / 2), false, Acad::eDwgNotRecoverable},
        {"cut inside a string", base.substr(0, base.find("say") + 2), false, Acad::eDwgNotRecoverable},
        {"an array", "[" + base + "]", false, Acad::eDwgNotRecoverable},
        {"text after the document", base + "x", false, Acad::eDwgNotRecoverable},
        {"a second document", base + base, false, Acad::eDwgNotRecoverable},
        {"a comma before a bracket", edited(base, "]]}", "],]}"), false, Acad::eDwgNotRecoverable},
        {"a half byte-order mark", "\xEF\xBB" + base, false, Acad::eDwgNotRecoverable},
        {"a control character in a text", edited(base, "say", "s\x01y"), false, Acad::eDwgNotRecoverable},
        {"an overlong UTF-8 form", edited(base, "say", "s\xC0\xAFy"), false, Acad::eDwgNotRecoverable},
        {"a UTF-8 surrogate", edited(base, "say", "s\xED\xA0\x80y"), false, Acad::eDwgNotRecoverable},
        {"UTF-8 past U+10FFFF", edited(base, "say", "s\xF4\x90\x80\x80y"), false, Acad::eDwgNotRecoverable},
        {"a lone high surrogate", edited(base, "say", "\\uD834ay"), false, Acad::eDwgNotRecoverable},
        {"a lone low surrogate", edited(base, "say", "\\uDD1Eay"), false, Acad::eDwgNotRecoverable},
        {"a bad escape", edited(base, "say", "\\xay"), false, Acad::eDwgNotRecoverable},
        {"a number past a double's range", edited(base, "0.25", "1e400"), false, Acad::eDwgNotRecoverable},
        {"a leading zero", edited(base, "[7.0,8.0,0.0]", "[07,8,0]"), false, Acad::eDwgNotRecoverable},
        {"a fraction without digits", edited(base, "[7.0,8.0,0.0]", "[7.,8,0]"), false, Acad::eDwgNotRecoverable},
        {"an exponent without digits", edited(base, "[7.0,8.0,0.0]", "[7e+,8,0]"), false, Acad::eDwgNotRecoverable},
        {"a literal misspelt", edited(base, "false", "flase"), false, Acad::eDwgNotRecoverable},
        {"another format", edited(base, "tessarel-drawing", "other"), false, Acad::eDwgNotRecoverable},
        {"another version", edited(base, "\"formatVersion\": 1", "\"formatVersion\": 2"), false,
         Acad::eInvalidDwgVersion},
        {"an unknown value kind", edited(base, "\"point3d\"", "\"point4d\""), false, Acad::eDwgNotRecoverable},
        {"a point of two coordinates", edited(base, "[7.0,8.0,0.0]", "[7.0,8.0]"), false, Acad::eDwgNotRecoverable},
        {"an integer past its kind", edited(base, "[\"int16\",0]", "[\"int16\",40000]"), false, Acad::eDwgNotRecoverable},
        {"a fraction for an integer", edited(base, "[\"int16\",0]", "[\"int16\",0.5]"), false, Acad::eDwgNotRecoverable},
        {"a negative uint64", edited(base, "[\"int16\",0]", "[\"uint64\",-1]"), false, Acad::eDwgNotRecoverable},
        {"a handle of 17 digits", edited(base, "\"handle\":\"1\"", "\"handle\":\"10000000000000000\""), false,
         Acad::eDwgNotRecoverable},
        {"handles out of order", edited(base, "\"handle\":\"1\"", "\"handle\":\"FFFF\""), false, Acad::eDwgNotRecoverable},
        {"erased not a boolean", edited(base, "\"handle\":\"1\",", "\"erased\":1,\"handle\":\"1\","), false,
         Acad::eDwgNotRecoverable},
        {"a root missing", edited(base, "\"blockTable\"", "\"elsewhere\""), false, Acad::eDwgNotRecoverable},
        {"no objects", edited(base, " \"objects\": [", " \"things\": ["), false, Acad::eDwgNotRecoverable},
        {"values nested deeper than any drawing's", edited(base, " \"classes\": [", " \"extra\": {\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "},\n \"classes\": ["),
         false, Acad::eDwgNotRecoverable},
        {"values nested as deep as any drawing's may", edited(base, " \"classes\": [", " \"extra\": {\"a\":" + std::string(900, '[') + std::string(900, ']') + "},\n \"classes\": ["),
         false, Acad::eOk},
    };
    for (const Case& c : cases) {
        Acad::ErrorStatus general = Acad::eOk;
        const std::string generalSaved = savedAfter(c.text, false, &general);
        EXPECT_EQ(general, c.general) << c.name;
        const std::string directSaved = savedAfter(c.text, true);
        EXPECT_EQ(!directSaved.empty(), c.direct) << c.name;
        if (!directSaved.empty()) {
            EXPECT_EQ(directSaved, generalSaved) << c.name;
        }
        // A drawing file reads as the general reader reads it, through either reader.
        std::ofstream(folder.file("case.dwg"), std::ios::binary) << c.text;
        auto read = std::make_unique<AcDbDatabase>(false, true);
        EXPECT_EQ(read->readDwgFile(folder.wfile("case.dwg").c_str()), c.general) << c.name;
    }
}

// A text of many of the direct reader's blocks, its tokens crossing their ends, reads the same as
// through the general reader.
TEST_F(DrawingReadersTest, DirectReader_TokensAcrossBlocksReadTheSame)
{
    for (int i = 0; i < 1500; ++i) {
        const std::wstring line = L"第 \"" + std::to_wstring(i) + L"\" 行";
        appendToModelSpace(db.get(), new AcDbText(AcGePoint3d(i / 7.0, -i * 1e-3, 0), line.c_str(), AcDbObjectId::kNull, 1.0 + i, 0.0));
    }
    ASSERT_EQ(db->saveAs(folder.wfile("long.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("long.dwg"));
    ASSERT_GT(text.size(), 3u * 65536);
    const std::string direct = savedAfter(text, true);
    EXPECT_EQ(direct, text);
    EXPECT_EQ(direct, savedAfter(text, false));
}

// Numbers of one digit, of one digit and a one-digit fraction, and the forms next to them, as a
// real, a coordinate and an integer: the direct reader takes those the general reader takes, to
// the same drawing, and leaves it the others.
TEST_F(DrawingReadersTest, DirectReader_NumbersOfADigitOrTwoReadAsByTheGeneralReader)
{
    const char* forms[] = {"0",   "5",   "9",    "-0",   "-7",   "05",  "5.",   "5.0",  "0.5",  "9.9",  "-5.5",
                           "5.55", "55", "55.5", "5.5e1", "5e1", "5E+1", "5.0E0", "0.0",  "00.0", "5.x",  "5x",
                           ".5",  "5.5.5", "1.25", "7.50", "5.5-", "5-"};
    for (const char* form : forms) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"0.25", form},
                                       {"[7.0,8.0,0.0]", std::string("[") + form + "," + form + "," + form + "]"},
                                       {"[\"int16\",0]", std::string("[\"int16\",") + form + "]"}}) {
            SCOPED_TRACE(from + " as " + form);
            const std::string text = edited(base, from, to);
            const std::string generalSaved = savedAfter(text, false);
            EXPECT_EQ(savedAfter(text, true), generalSaved);
        }
    }
}

// A drawing read while its objects are built: a record that stops the reading or the building,
// early (the reading far ahead of the building) or late (after many records were built), or a
// record kept as a proxy or erased, reads through readDwgFile as through the general reader.
TEST_F(DrawingReadersTest, DirectReader_AManyRecordDrawingWithARecordChangedAnywhereReadsAsTheGeneralReader)
{
    for (int i = 0; i < 1500; ++i)
        appendToModelSpace(db.get(), new AcDbText(AcGePoint3d(i, 0, 0), std::to_wstring(i).c_str(), AcDbObjectId::kNull, 1.0, 0.0));
    ASSERT_EQ(db->saveAs(folder.wfile("many.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("many.dwg"));
    const std::string opening = "{\"class\":\"AcDbText\",\"handle\":\"";
    // The text with `from` replaced in the n-th text record (of 1,501: one before the 1,500).
    auto changed = [&](int n, const std::string& from, const std::string& to) {
        std::size_t at = text.find(opening);
        for (int k = 0; k < n && at != std::string::npos; ++k)
            at = text.find(opening, at + 1);
        const std::size_t where = at == std::string::npos ? at : text.find(from, at);
        EXPECT_LT(where, text.find('\n', at)) << n << " " << from;
        return where == std::string::npos ? text : text.substr(0, where) + to + text.substr(where + from.size());
    };
    // The n-th text record's handle made that of the first object.
    auto firstHandle = [&](int n) {
        const std::string record = changed(n, opening, opening + "#");
        const std::size_t digits = record.find(opening + "#") + opening.size();
        return record.substr(0, digits) + "1" + record.substr(record.find('"', digits));
    };
    struct Case {
        const char* name;
        std::string text;
        bool direct;
        Acad::ErrorStatus status;
    };
    std::vector<Case> cases = {{"as saved", text, true, Acad::eOk}};
    for (int n : {1, 40, 700, 1500}) {
        cases.push_back({"handle out of order", firstHandle(n), false, Acad::eDwgNotRecoverable});
        cases.push_back({"a key repeated", changed(n, opening, "{\"owner\":\"0\"," + opening.substr(1)), false, Acad::eOk});
        cases.push_back({"an integer past its kind", changed(n, "[\"int16\",0]", "[\"int16\",40000]"), false,
                         Acad::eDwgNotRecoverable});
        cases.push_back({"an unknown class", changed(n, "AcDbText", "VendorThing"), true, Acad::eOk});
        cases.push_back({"erased", changed(n, opening, "{\"erased\":true," + opening.substr(1)), true, Acad::eOk});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Acad::ErrorStatus general = Acad::eOk;
        const std::string generalSaved = savedAfter(c.text, false, &general);
        EXPECT_EQ(general, c.status);
        const std::string directSaved = savedAfter(c.text, true);
        EXPECT_EQ(!directSaved.empty(), c.direct);
        if (!directSaved.empty()) {
            EXPECT_EQ(directSaved, generalSaved);
        }
        std::ofstream(folder.file("case.dwg"), std::ios::binary) << c.text;
        auto read = std::make_unique<AcDbDatabase>(false, true);
        EXPECT_EQ(read->readDwgFile(folder.wfile("case.dwg").c_str()), c.status);
    }
}

// Records of one class holding the same pairs at their places: where a record holds the pair of
// the record before at a place, or a near form of it (a byte more or less, spacing, another kind,
// a longer number or text, an escape, a byte after it, a pair more or fewer, which moves the pairs
// after it), the direct reader reads what the general reader reads; and so with the block's end
// falling at each byte of such a record.
TEST_F(DrawingReadersTest, DirectReader_APairAsOrNearlyAsTheRecordBeforeHadItReadsAsTheGeneralReader)
{
    // Positions and texts whose pairs are 31 to 33 bytes long, about the longest pair taken again.
    const wchar_t* const long31 = L"abcdefghijklmnopqr";
    const wchar_t* const long33 = L"abcdefghijklmnopqrst";
    for (int i = 0; i < 40; ++i)
        appendToModelSpace(db.get(), new AcDbText(i >= 20 ? AcGePoint3d(12345.5, 6789.25, 0) : AcGePoint3d(1234.5, 6789.25, 0),
                                                  i >= 20 ? long33 : i % 2 ? L"同]" : long31, AcDbObjectId::kNull, 2.5, 0.0));
    ASSERT_EQ(db->saveAs(folder.wfile("alike.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("alike.dwg"));
    const std::string opening = "{\"class\":\"AcDbText\",\"handle\":\"";
    const std::string longPair = "[\"string\",\"abcdefghijklmnopqr\"]";
    ASSERT_EQ(longPair.size(), 31u);
    // The text with `from` replaced in text records from the n-th on, two in every three: each
    // changed pair comes after the one it changed and after itself.
    auto changedFrom = [&](int n, const std::string& from, const std::string& to) {
        std::string changed = text;
        int k = 0, replaced = 0;
        for (std::size_t at = changed.find(opening); at != std::string::npos; at = changed.find(opening, at + 1), ++k) {
            const std::size_t where = changed.find(from, at);
            if (k >= n && (k - n) % 3 != 2 && where < changed.find('\n', at)) {
                changed.replace(where, from.size(), to);
                ++replaced;
            }
        }
        EXPECT_GT(replaced, 0) << n << " " << from;
        return changed;
    };
    const std::pair<std::string, std::string> pairs[] = {
        {"[\"double\",2.5]", "[\"double\",2.55]"},
        {"[\"double\",2.5]", "[\"double\",2.6]"},
        {"[\"double\",2.5]", "[\"double\",2]"},
        {"[\"double\",2.5]", "[\"double\",2.5e0]"},
        {"[\"double\",2.5]", "[\"double\", 2.5]"},
        {"[\"double\",2.5]", "[\"double\",2.5 ]"},
        {"[\"double\",2.5]", "[ \"double\",2.5]"},
        {"[\"double\",2.5]", "[\"double\",2.5]]"},
        {"[\"double\",2.5]", "[\"double\",2.5]x"},
        {"[\"double\",2.5]", "[\"double\",\"inf\"]"},
        {"[\"double\",2.5]", "[\"int32\",2]"},
        {"[\"double\",2.5]", "[\"double\",2.5],[\"double\",2.5]"},
        {",[\"double\",2.5]", ""},
        {"[\"double\",2.5]", "[\"double\",2.5],[\"double\",2.5],[\"double\",2.5],[\"double\",2.5]"},
        {"[\"string\",\"同]\"]", "[\"string\",\"同]]\"]"},
        {"[\"string\",\"同]\"]", "[\"string\",\"同\"]"},
        {"[\"string\",\"同]\"]", "[\"string\",\"\\u540c]\"]"},
        {"[\"string\",\"同]\"]", "[\"string\",\"同]\\\"\"]"},
        {longPair, "[\"string\",\"abcdefghijklmnopqrs\"]"},
        {longPair, "[\"string\",\"abcdefghijklmnopqrst\"]"},
        {longPair, "[\"string\",\"abcdefghijklmnopqrS\"]"},
        {longPair, "[\"string\",\"Abcdefghijklmnopqr\"]"},
        {longPair, "[\"string\",\"abcdefghijklmnopq\"]"},
        {"[\"string\",\"abcdefghijklmnopqrst\"]", "[\"string\",\"abcdefghijklmnopqrstu\"]"},
        {"[\"point3d\",[1234.5,6789.25,0.0]]", "[\"point3d\",[1234.5,6789.25,0.0] ]"},
        {"[\"point3d\",[12345.5,6789.25,0.0]]", "[\"point3d\",[12345.5,6789.25,0.0] ]"},
        {"[\"point3d\",[12345.5,6789.25,0.0]]", "[\"point3d\",[12345.5,6789.25,0.5]]"},
        {"[\"string\",\"abcdefghijklmnopqrst\"]", "[\"string\",\"abcdefghijklmnopqrsT\"]"},
    };
    const std::string whole = savedAfter(text, false);
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(savedAfter(text, true), whole);
    for (const auto& [from, to] : pairs)
        for (int n : {1, 2, 3, 18}) {
            SCOPED_TRACE(to + " from record " + std::to_string(n));
            const std::string changed = changedFrom(n, from, to);
            EXPECT_EQ(savedAfter(changed, true), savedAfter(changed, false));
        }
    constexpr std::size_t kBlock = 65536;
    const std::size_t at = text.find(opening, text.find(opening) + 1);
    const std::size_t length = text.find('\n', at) - at;
    ASSERT_LT(at + length, kBlock);
    for (std::size_t cut = 0; cut <= length; ++cut) {
        const std::string padded = text.substr(0, at) + std::string(kBlock - at - cut, ' ') + text.substr(at);
        EXPECT_EQ(savedAfter(padded, true), whole) << "cut after " << cut << " bytes";
    }
}

// A record under the end of the direct reader's first block (64 KB), the end falling at each of
// its bytes in turn (spacing before the record moves it), reads as where no block ends in it.
TEST_F(DrawingReadersTest, DirectReader_ARecordCutByABlocksEndAtEachByteReadsTheSame)
{
    constexpr std::size_t kBlock = 65536;
    const std::string whole = savedAfter(base, false);
    ASSERT_FALSE(whole.empty());
    for (const char* record : {"{\"class\":\"AcDbText\"", "{\"class\":\"AcDbPolyline\""}) {
        const std::size_t at = base.find(record);
        ASSERT_NE(at, std::string::npos) << record;
        const std::size_t length = base.find('\n', at) - at;
        ASSERT_LT(at + length, kBlock);
        for (std::size_t cut = 0; cut <= length; ++cut) {
            const std::string text = base.substr(0, at) + std::string(kBlock - at - cut, ' ') + base.substr(at);
            EXPECT_EQ(savedAfter(text, true), whole) << record << " cut after " << cut << " bytes";
        }
    }
}

// A drawing file may have a dictionary hold itself: it reads, and its DXF export writes the
// dictionary once instead of following it without end (a fuzzer's finding).
TEST_F(DrawingReadersTest, DictionaryHoldingItself_ReadsAndExportsAsDxf)
{
    const std::string head = "{\"class\":\"AcDbDictionary\",\"handle\":\"";
    const std::size_t at = base.find(head + "D\",\"owner\":\"5\"");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = base.find("]}", at);
    ASSERT_EQ(base.substr(end - 11, 11), "[\"int32\",0]");
    const std::string text =
        base.substr(0, end - 11) + "[\"int32\",1],[\"string\",\"SELF\"],[\"hardOwner\",\"D\"]" + base.substr(end);
    std::ofstream(folder.file("self.dwg"), std::ios::binary) << text;
    auto read = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(read->readDwgFile(folder.wfile("self.dwg").c_str()), Acad::eOk);
    ASSERT_EQ(read->dxfOut(folder.wfile("self.dxf").c_str()), Acad::eOk);
    const std::string dxf = readText(folder.file("self.dxf"));
    std::size_t written = 0;
    for (std::size_t p = dxf.find("\n  5\nD\n"); p != std::string::npos; p = dxf.find("\n  5\nD\n", p + 1))
        ++written;
    EXPECT_EQ(written, 1u);
}

// What each object of a drawing is read back as: its class, its owner's handle and, for a group,
// its name ("" for none).
std::vector<std::string> objectsOf(AcDbDatabase* db)
{
    std::vector<std::string> objects;
    for (std::uint64_t h = 1; h < db->handseed().value(); ++h) {
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (db->getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk ||
            acdbOpenAcDbObject(object, id, AcDb::kForRead, true) != Acad::eOk)
            continue;
        const auto* group = AcDbGroup::cast(object);
        objects.push_back(std::to_string(h) + " " + tessarel::toUtf8(object->isA()->name()) + " owner " +
                          std::to_string(object->ownerId().isNull() ? 0 : object->ownerId().handle().value()) +
                          (group ? " group " + tessarel::toUtf8(group->name()) : ""));
        object->close();
    }
    return objects;
}

// Objects come in runs of one class and of one owner, each run broken anywhere: by an object of
// another class under the same owner, of the same class under another owner, by a dictionary, a
// group or an erased object, runs of one: each object reads back, through either reader, of its
// own class, under its own owner, a group named by its key.
TEST_F(DrawingReadersTest, RunsOfOneClassAndOwnerBrokenAnywhere_ReadBackAsWritten)
{
    // l: a line, t: a text (model space); r: a record (named objects); g: a group; d: a
    // dictionary (named objects); e: a line erased.
    const std::string steps = "lltlrrlgltgtrdlrgedlltt";
    int n = 0;
    AcDbObjectIdArray members;
    for (const char step : steps) {
        const std::wstring key = L"K" + std::to_wstring(++n);
        switch (step) {
        case 'l':
        case 'e': {
            const AcDbObjectId id = appendToModelSpace(db.get(), new AcDbLine(AcGePoint3d(n, 0, 0), AcGePoint3d(n, 1, 0)));
            members.append(id);
            if (step == 'e') {
                Opened<AcDbObject> line(id, AcDb::kForWrite);
                ASSERT_EQ(line->erase(), Acad::eOk);
            }
            break;
        }
        case 't':
            appendToModelSpace(db.get(), new AcDbText(AcGePoint3d(n, 2, 0), L"T", AcDbObjectId::kNull, 1.0, 0.0));
            break;
        case 'r':
            filertest::addRecord(db.get(), key.c_str(), acutBuildList(1, key.c_str(), 40, 0.5 * n, 0));
            break;
        case 'g':
            filertest::addGroup(db.get(), key.c_str(), members);
            break;
        case 'd': {
            auto* dictionary = new AcDbDictionary;
            filertest::addNamedObject(db.get(), key.c_str(), dictionary);
            dictionary->close();
            break;
        }
        }
    }
    const std::vector<std::string> written = objectsOf(db.get());
    ASSERT_EQ(db->saveAs(folder.wfile("runs.dwg").c_str()), Acad::eOk);
    const std::string text = readText(folder.file("runs.dwg"));
    for (const bool direct : {true, false}) {
        auto read = std::make_unique<AcDbDatabase>(false, true);
        std::istringstream in(text);
        if (direct)
            ASSERT_TRUE(tessarel::cad::readDrawingDirect(read.get(), in));
        else
            ASSERT_EQ(tessarel::cad::readDrawingGeneral(read.get(), in).status, Acad::eOk);
        EXPECT_EQ(objectsOf(read.get()), written) << (direct ? "direct" : "general");
    }
}

} // namespace
