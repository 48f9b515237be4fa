// The DXF filers as an object's dxfInFields and dxfOutFields use them: typed items by group
// code, subclass markers, pushing an item back, and the error an object sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FilerTestSupport.h"
#include "cad/AcDbFilerTypes.h"
#include "cad/AcDbHandle.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3d.h"
#include "cad/DxfFilers.h"
#include "cad/DxfText.h"
#include "cad/FiledValueJson.h"
#include "win32/Utf8.h"

using tessarel::cad::DxfItemReader;
using tessarel::cad::DxfTextWriter;
using tessarel::cad::dxf::Pair;

namespace {

std::vector<Pair> pairsOf(const std::string& text)
{
    std::vector<Pair> pairs;
    int badLine = 0;
    EXPECT_TRUE(tessarel::cad::dxf::parsePairs(text, pairs, badLine)) << badLine;
    return pairs;
}

// The library's shortest text of a real, with a decimal point.
std::string shortestText(double real)
{
    char buf[64];
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, real).ptr);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

// Reals of every kind: whole and not, signed zeros, the ends of the range, infinities and NaN,
// and `random` more of any bits.
std::vector<double> realsOfEveryKind(int random)
{
    std::vector<double> reals = filertest::wholeRealsOfEveryLength();
    for (double power = 1.0; power < 2e16; power *= 2.0)
        for (double real : {power - 1.0, power, power + 1.0, power + 0.5, power * 1000.0, 1.0 / power})
            reals.insert(reals.end(), {real, -real});
    for (double real : {0.0, -0.0, 9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 4.5e15, 1e21, 1e22,
                        5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 0.30000000000000004,
                        299.99999999999994, 300.00000000000006, 144000.0, 60250.0, 3e5})
        reals.insert(reals.end(), {real, -real});
    for (double real : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        reals.insert(reals.end(), {real, -real});
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < random; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double real = 0.0;
        std::memcpy(&real, &bits, sizeof real);
        reals.push_back(real);
    }
    return reals;
}

} // namespace

TEST(DxfFilerTest, Writer_WritesEachItemAsCodeLineAndValueLineByTheCodesType)
{
    DxfTextWriter w;
    w.writeItem(AcDb::kDxfSubclass, L"CBanJinNotifier");
    w.writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(1));
    w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(1.5, -2, 0));
    w.writeItem(AcDb::kDxfXCoord, AcGePoint2d(3, 4));
    w.writeItem(AcDb::kDxfReal, 0.1);
    w.writeItem(AcDb::kDxfHandle, AcDbHandle(0x2AF));
    w.writeItem(AcDb::kDxfText, L"梁");
    EXPECT_EQ(w.text(), "100\nCBanJinNotifier\n 70\n     1\n 10\n1.5\n 20\n-2.0\n 30\n0.0\n"
                        " 10\n3.0\n 20\n4.0\n 40\n0.1\n  5\n2AF\n  1\n\xE6\xA2\x81\n");
    EXPECT_EQ(w.filerStatus(), Acad::eOk);
}

// Codes and integers are right-aligned as printf's "%3d" and "%6lld" align them, wider values
// and negative ones included.
TEST(DxfFilerTest, Writer_RightAlignsNumbersAsPrintfDoes)
{
    const long long values[] = {0, 1, -1, 9, 10, -10, 99, 100, 999, 1000, -999, 1071, 32767, -32768,
                                99999, 100000, 999999, -99999, 1000000, 2147483647, -2147483647 - 1,
                                std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    for (int width : {3, 6}) {
        for (long long v : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*lld", width, v);
            char buf[32];
            EXPECT_EQ(std::string(buf, tessarel::cad::dxf::formatRightAligned(buf, v, width)), expected)
                << width << " " << v;
        }
    }
    std::string pair = "x";
    tessarel::cad::dxf::appendPair(pair, 8, "0");
    tessarel::cad::dxf::appendPair(pair, 1071, "5");
    EXPECT_EQ(pair, "x  8\n0\n1071\n5\n");
}

// A pair is written as printf writes "%3d\n%s\n", for codes inside and outside the ones the
// format names and for values around the length a pair is put together in.
TEST(DxfFilerTest, Writer_PairsAreTheCodeAlignedAndTheValueAsPrintfWritesThem)
{
    for (int code : {-1071, -5, 0, 9, 10, 99, 100, 999, 1000, 1071, 1072, 99999}) {
        for (std::size_t length : {0, 1, 15, 16, 57, 58, 59, 60, 61, 62, 63, 64, 200}) {
            std::string value(length, 'v');
            if (length > 2)
                value[length / 2] = '\xE6';
            std::vector<char> expected(length + 32);
            std::snprintf(expected.data(), expected.size(), "%3d\n%s\n", code, value.c_str());
            std::string pair = "head";
            tessarel::cad::dxf::appendPair(pair, code, value);
            EXPECT_EQ(pair, "head" + std::string(expected.data())) << code << " " << length;
        }
    }
}

// The writer's numbers and points are each the pair of their code and their value's text, as
// appendPair writes it, for numbers of every type at their edges and reals of the longest texts.
TEST(DxfFilerTest, Writer_NumbersArePairsOfTheirCodeAndFormattedValue)
{
    using tessarel::cad::dxf::appendPair;
    using tessarel::cad::dxf::formatReal;
    auto aligned = [](long long v) {
        char buf[32];
        return std::string(buf, tessarel::cad::dxf::formatRightAligned(buf, v, 6));
    };
    const double reals[] = {0.0, -0.0, 1.5, -1.2345678901234567e-300, 1.7976931348623157e308, 5e-324, 1e21,
                            123456789012.34567, std::nan(""), -HUGE_VAL};
    const long long integers[] = {0, -1, 999999, 1000000, -99999, -100000, std::numeric_limits<long long>::min(),
                                  std::numeric_limits<long long>::max()};
    for (double real : reals) {
        DxfTextWriter w;
        std::string expected;
        w.writeItem(AcDb::kDxfReal, real);
        appendPair(expected, 40, formatReal(real));
        w.writeItem(static_cast<AcDb::DxfCode>(1041), real);
        appendPair(expected, 1041, formatReal(real));
        w.writeItem(AcDb::kDxfXCoord, real);
        appendPair(expected, 10, formatReal(real));
        w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(real, -real, real / 3));
        for (int axis = 0; axis < 3; ++axis)
            appendPair(expected, 10 + 10 * axis, formatReal(std::array{real, -real, real / 3}[axis]));
        w.writeItem(static_cast<AcDb::DxfCode>(1011), AcGePoint2d(real, 2.0));
        appendPair(expected, 1011, formatReal(real));
        appendPair(expected, 1021, formatReal(2.0));
        EXPECT_EQ(w.text(), expected) << real;
    }
    for (long long integer : integers) {
        DxfTextWriter w;
        std::string expected;
        w.writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(integer));
        appendPair(expected, 70, aligned(static_cast<Adesk::Int16>(integer)));
        w.writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(integer));
        appendPair(expected, 90, aligned(static_cast<Adesk::Int32>(integer)));
        w.writeItem(static_cast<AcDb::DxfCode>(160), static_cast<Adesk::Int64>(integer));
        appendPair(expected, 160, aligned(integer));
        w.writeItem(static_cast<AcDb::DxfCode>(1071), static_cast<Adesk::UInt32>(integer));
        appendPair(expected, 1071, aligned(static_cast<Adesk::UInt32>(integer)));
        w.writeItem(static_cast<AcDb::DxfCode>(290), integer != 0);
        appendPair(expected, 290, aligned(integer != 0 ? 1 : 0));
        EXPECT_EQ(w.text(), expected) << integer;
    }
}

// Whole numbers of every length, on both sides of where the shortest text turns to an exponent,
// are written as the library's shortest text with ".0" where it has no exponent.
TEST(DxfFilerTest, Writer_WholeRealsAsTheLibrarysShortestText)
{
    std::vector<double> reals = filertest::wholeRealsOfEveryLength();
    for (double real : {0.0, -0.0, 9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e300, 0.5,
                        299.99999999999994, 300.00000000000006})
        reals.push_back(real);
    for (double real : reals) {
        char shortest[64];
        std::string expected(shortest, std::to_chars(shortest, shortest + sizeof shortest, real).ptr);
        if (expected.find_first_of(".e") == std::string::npos)
            expected += ".0";
        EXPECT_EQ(tessarel::cad::dxf::formatReal(real), expected) << real;
    }
}

// A real is the shortest text that reads back as it, with ".0" where that text has no decimal
// point or exponent; a value's line breaks become spaces; a binary chunk is upper-case hex.
TEST(DxfFilerTest, Writer_RealsTextsAndBinaryChunksAsTheirLinesSay)
{
    const std::pair<double, const char*> reals[] = {
        {0.0, "0.0"}, {-0.0, "-0.0"}, {1.0, "1.0"}, {-2.0, "-2.0"}, {0.1, "0.1"}, {1e21, "1e+21"},
        {123456789012345680.0, "123456789012345680.0"}, {1e-7, "1e-07"}, {-1.5e300, "-1.5e+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::infinity(), "inf"}, {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"}};
    for (const auto& [value, text] : reals) {
        EXPECT_EQ(tessarel::cad::dxf::formatReal(value), text);
        DxfTextWriter w;
        w.writeItem(AcDb::kDxfReal, value);
        EXPECT_EQ(w.text(), std::string(" 40\n") + text + "\n");
    }
    DxfTextWriter w;
    w.writeItem(AcDb::kDxfText, L"a\nb\r\nc");
    w.writeItem(AcDb::kDxfXTextString, L"");
    const char bytes[] = {'\x00', '\x0F', '\x10', '\xAB', '\xFF'};
    ads_binary chunk;
    chunk.clen = sizeof bytes;
    chunk.buf = const_cast<char*>(bytes);
    w.writeItem(AcDb::kDxfBinaryChunk, chunk);
    chunk.clen = 0;
    w.writeItem(AcDb::kDxfBinaryChunk, chunk);
    EXPECT_EQ(w.text(), "  1\na b  c\n300\n\n310\n000F10ABFF\n310\n\n");
    EXPECT_EQ(w.filerStatus(), Acad::eOk);
}

// A binary chunk is each of its bytes as two upper-case hex digits, as printf's "%02X" writes them.
TEST(DxfFilerTest, Writer_EveryByteOfAChunkAsPrintfWritesItsHex)
{
    char bytes[256];
    std::string expected;
    for (int b = 0; b < 256; ++b) {
        bytes[b] = static_cast<char>(b);
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", b);
        expected += hex;
        if (b == 127)
            expected += "\n310\n";
    }
    DxfTextWriter w;
    w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{128, bytes});
    w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{128, bytes + 128});
    EXPECT_EQ(w.text(), "310\n" + expected + "\n");
}

// A chunk of every length a proxy-graphics chunk takes, starting anywhere in its buffer, is the
// "%02X" text of each of its bytes.
TEST(DxfFilerTest, Writer_ChunksOfEveryLengthAndStartAreTheHexOfEachByte)
{
    char bytes[160];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<char>(i * 37 + 11);
    for (short length = 0; length <= 127; ++length) {
        for (std::size_t start = 0; start < 16; ++start) {
            std::string expected = "310\n";
            for (short i = 0; i < length; ++i) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(bytes[start + static_cast<std::size_t>(i)]));
                expected += hex;
            }
            DxfTextWriter w;
            w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{length, bytes + start});
            ASSERT_EQ(w.text(), expected + "\n") << length << " " << start;
        }
    }
}

// A text is one line as its UTF-8, its line breaks spaces, whatever its length.
TEST(DxfFilerTest, Writer_TextsOfEveryLengthAreTheirUtf8OnOneLine)
{
    for (std::size_t length : {1u, 20u, 63u, 64u, 65u, 300u}) {
        std::wstring text;
        std::string line;
        for (std::size_t i = 0; i < length; ++i) {
            const wchar_t c = i % 5 == 0 ? L'梁' : i % 7 == 3 ? L'\n' : i % 11 == 4 ? L'\r' : static_cast<wchar_t>(L'a' + i % 26);
            text += c;
            line += c == L'梁' ? "\xE6\xA2\x81" : c == L'\n' || c == L'\r' ? " " : std::string(1, static_cast<char>(c));
        }
        DxfTextWriter w;
        w.writeItem(AcDb::kDxfText, text.c_str());
        EXPECT_EQ(w.text(), "  1\n" + line + "\n") << length;
    }
}

// Texts one after another in one writer, each after the one before was made: the same text from
// another buffer, one buffer edited between items (another character, shorter, longer), prefixes
// and extensions of the text before, line breaks, texts of 60 to 70 characters with their first
// character past ASCII anywhere or nowhere. Each is the UTF-8 of its own text, breaks as spaces.
TEST(DxfFilerTest, Writer_TextsAfterOneAnotherAreEachTheUtf8OfItsOwn)
{
    std::vector<std::wstring> texts = {L"构件_201", L"构件_201", L"构件_20",  L"构件_2011", L"构件_101", L"构件_201",
                                       L"构件\n_201", L"构件\n_201", L"构件 _201", L"构件\r_201", L"梁",  L"梁梁",
                                       L"梁",        L"",         L"梁",      L"a梁",       L"梁a",     L"梁"};
    for (std::size_t length = 60; length <= 70; ++length) {
        for (std::size_t at : {0u, 1u, 3u, 4u, 59u, 62u, 63u, 64u, 65u, 66u, 67u, 68u, 69u, 70u}) {
            std::wstring text;
            for (std::size_t i = 0; i < length; ++i)
                text += i == at ? L'梁' : i % 9 == 8 ? L'\n' : static_cast<wchar_t>(L'a' + i % 26);
            texts.push_back(text);
            texts.push_back(text);
        }
    }
    DxfTextWriter run;
    std::string expected;
    auto write = [&](const wchar_t* text) {
        run.writeItem(AcDb::kDxfLayerName, text);
        std::string line = tessarel::toUtf8(text);
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::replace(line.begin(), line.end(), '\r', ' ');
        expected += "  8\n" + line + "\n";
    };
    for (const std::wstring& text : texts)
        write(text.c_str());
    std::wstring buffer = L"构件_201";
    buffer.reserve(80);
    const std::vector<std::function<void()>> edits = {
        [&] {},
        [&] { buffer[5] = L'2'; },
        [&] { buffer.pop_back(); },
        [&] { buffer += L"0"; },
        [&] { buffer += L"9"; },
        [&] { buffer[0] = L'梁'; },
        [&] { buffer[1] = L'\n'; },
        [&] { buffer.assign(L"构件_201"); },
        [&] { buffer.assign(64, L'梁'); },
        [&] { buffer.push_back(L'梁'); },
        [&] { buffer.resize(64); },
    };
    for (const auto& edit : edits) {
        edit();
        write(buffer.c_str());
        ASSERT_EQ(run.text(), expected) << tessarel::toUtf8(buffer);
    }
    EXPECT_EQ(run.filerStatus(), Acad::eOk);
}

TEST(DxfFilerTest, Writer_RefusesAValueOfAnotherTypeThanItsCode)
{
    DxfTextWriter w;
    EXPECT_EQ(w.writeItem(AcDb::kDxfInt16, L"text"), Acad::eInvalidDxfCode);
    EXPECT_EQ(w.filerStatus(), Acad::eInvalidDxfCode);
    EXPECT_EQ(w.writeItem(AcDb::kDxfText, L"later"), Acad::eInvalidDxfCode) << "the first error stays";
    EXPECT_EQ(w.text(), "");
}

// Flags, counts and small whole reals are made without the general routines: each is the pair of
// its code and formatRightAligned's or formatReal's text, on both sides of every length and of
// where the short form ends.
TEST(DxfFilerTest, Writer_SmallNumbersAreTheTextsOfTheGeneralRoutines)
{
    using tessarel::cad::dxf::appendPair;
    std::vector<long long> integers;
    for (long long v = -1100; v <= 1100; ++v)
        integers.push_back(v);
    for (long long power = 10; power <= 100000000; power *= 10)
        for (long long v : {power - 2, power - 1, power, power + 1})
            integers.insert(integers.end(), {v, -v});
    integers.insert(integers.end(), {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                     std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()});
    for (long long integer : integers) {
        DxfTextWriter w;
        std::string expected;
        char buf[32];
        w.writeItem(static_cast<AcDb::DxfCode>(160), static_cast<Adesk::Int64>(integer));
        appendPair(expected, 160, std::string(buf, tessarel::cad::dxf::formatRightAligned(buf, integer, 6)));
        const auto real = static_cast<double>(integer);
        w.writeItem(AcDb::kDxfReal, real);
        appendPair(expected, 40, tessarel::cad::dxf::formatReal(real));
        w.writeItem(AcDb::kDxfReal, real + 0.5);
        appendPair(expected, 40, tessarel::cad::dxf::formatReal(real + 0.5));
        EXPECT_EQ(w.text(), expected) << integer;
    }
    for (double real : {0.0, -0.0, 99999.0, -99999.0, 99999.5, 100000.0, -100000.0, 99999.99999999999, 1e-300,
                        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), std::nan("")}) {
        DxfTextWriter w;
        w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(real, -real, 0.0));
        std::string expected;
        appendPair(expected, 10, tessarel::cad::dxf::formatReal(real));
        appendPair(expected, 20, tessarel::cad::dxf::formatReal(-real));
        appendPair(expected, 30, "0.0");
        EXPECT_EQ(w.text(), expected) << real;
    }
}

// Every real a writer makes, alone or as a point's coordinate, is the library's shortest text with
// ".0" where it has neither point nor exponent, whichever short form the writer takes: zeros of
// both signs, whole numbers up to and past 2^53, halves, tiny, huge, infinite and NaN values of
// either sign, and values of random bits.
TEST(DxfFilerTest, Writer_RealsOfEveryKindAreTheLibrarysShortestText)
{
    const auto shortest = shortestText;
    const std::vector<double> reals = realsOfEveryKind(20000);
    for (std::size_t i = 0; i < reals.size(); ++i) {
        const double real = reals[i], next = reals[(i + 1) % reals.size()], after = reals[(i + 2) % reals.size()];
        DxfTextWriter w;
        w.writeItem(AcDb::kDxfReal, real);
        w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(real, next, after));
        w.writeItem(static_cast<AcDb::DxfCode>(1011), AcGePoint2d(after, real));
        const std::string expected = " 40\n" + shortest(real) + "\n 10\n" + shortest(real) + "\n 20\n" + shortest(next) +
                                     "\n 30\n" + shortest(after) + "\n1011\n" + shortest(after) + "\n1021\n" + shortest(real) + "\n";
        ASSERT_EQ(w.text(), expected) << i;
    }
}

// Reals written again by one writer, after many others, in any order and by any item that takes
// them, are the library's shortest text each time: a real's text does not depend on the reals
// written before it.
TEST(DxfFilerTest, Writer_RealsWrittenAgainAfterOthersAreTheirShortestTextEachTime)
{
    std::vector<double> reals = realsOfEveryKind(3000);
    // A floor's lengths and coordinates: few, and each met often.
    for (int step = 1; step <= 400; ++step)
        reals.insert(reals.end(), {300.0 * step, -150.0 * step, step / 8.0});
    const std::size_t n = reals.size();
    DxfTextWriter w;
    std::string expected;
    // Forward, backward, and by strides that meet the reals in other neighbourhoods.
    for (const std::size_t stride : {std::size_t{1}, n - 1, std::size_t{7}, std::size_t{389}}) {
        for (std::size_t k = 0, i = 0; k < n; ++k, i = (i + stride) % n) {
            const double real = reals[i], next = reals[(i + 1) % n];
            switch (k % 3) {
            case 0:
                w.writeItem(AcDb::kDxfReal, real);
                expected += " 40\n" + shortestText(real) + "\n";
                break;
            case 1:
                w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(real, next, real));
                expected += " 10\n" + shortestText(real) + "\n 20\n" + shortestText(next) + "\n 30\n" + shortestText(real) + "\n";
                break;
            default:
                w.writeItem(static_cast<AcDb::DxfCode>(1011), AcGePoint2d(next, real));
                expected += "1011\n" + shortestText(next) + "\n1021\n" + shortestText(real) + "\n";
                break;
            }
        }
    }
    const std::string& text = w.text();
    ASSERT_EQ(text.size(), expected.size());
    // The first pair that differs, not the whole text.
    const auto [differs, expectedAt] = std::mismatch(text.begin(), text.end(), expected.begin());
    const std::size_t at = static_cast<std::size_t>(differs - text.begin());
    EXPECT_EQ(text.substr(at > 40 ? at - 40 : 0, 80), expected.substr(at > 40 ? at - 40 : 0, 80));
}

// Small integers and zeros, the values met most, are written by every code as its type says: an
// integer code as the integer, a real or point code as the real, any other code refused and
// nothing written, whether the code is in the writer's tables or past them.
TEST(DxfFilerTest, Writer_EveryCodeTakesSmallIntegersAndZerosAsItsTypeSays)
{
    using tessarel::cad::dxf::ValueType;
    std::vector<int> codes;
    for (int code = -3; code <= 1100; ++code)
        codes.push_back(code);
    codes.insert(codes.end(), {1200, 5000, 32767});
    auto aligned = [](long long v) {
        char buf[32];
        return std::string(buf, tessarel::cad::dxf::formatRightAligned(buf, v, 6));
    };
    for (int code : codes) {
        const ValueType t = tessarel::cad::dxf::valueTypeOf(code);
        const bool integer = t == ValueType::Int16 || t == ValueType::Int32 || t == ValueType::Int64 || t == ValueType::Bool;
        const bool real = t == ValueType::Real || t == ValueType::Point;
        for (long long value : {-100LL, -99LL, -1LL, 0LL, 1LL, 7LL, 998LL, 999LL, 1000LL}) {
            DxfTextWriter w;
            const Acad::ErrorStatus es = w.writeItem(static_cast<AcDb::DxfCode>(code), static_cast<Adesk::Int32>(value));
            std::string expected;
            if (integer)
                tessarel::cad::dxf::appendPair(expected, code, aligned(value));
            else if (t == ValueType::Real)
                tessarel::cad::dxf::appendPair(expected, code, tessarel::cad::dxf::formatReal(static_cast<double>(value)));
            ASSERT_EQ(w.text(), expected) << code << " " << value;
            ASSERT_EQ(es, expected.empty() ? Acad::eInvalidDxfCode : Acad::eOk) << code << " " << value;
        }
        for (double value : {0.0, -0.0, 1.0, 0.5}) {
            DxfTextWriter w;
            const Acad::ErrorStatus es = w.writeItem(static_cast<AcDb::DxfCode>(code), value);
            std::string expected;
            if (real)
                tessarel::cad::dxf::appendPair(expected, code, tessarel::cad::dxf::formatReal(value));
            else if (integer)
                tessarel::cad::dxf::appendPair(expected, code, aligned(static_cast<long long>(value)));
            ASSERT_EQ(w.text(), expected) << code << " " << value;
            ASSERT_EQ(es, expected.empty() ? Acad::eInvalidDxfCode : Acad::eOk) << code << " " << value;
        }
    }
}

// A handle is its upper-case hex digits without leading zeros, as handleToHex writes them.
TEST(DxfFilerTest, Writer_HandlesAreTheirHexAsTheDrawingFileWritesThem)
{
    std::vector<std::uint64_t> handles = {0, 1, 9, 10, 15, 16, 0x2AF, 0xABCDEF, std::numeric_limits<std::uint64_t>::max()};
    for (int shift = 1; shift < 64; ++shift)
        handles.insert(handles.end(), {std::uint64_t{1} << shift, (std::uint64_t{1} << shift) - 1});
    for (std::uint64_t handle : handles) {
        DxfTextWriter w;
        w.writeItem(AcDb::kDxfHandle, AcDbHandle(handle));
        EXPECT_EQ(w.text(), "  5\n" + tessarel::cad::handleToHex(handle) + "\n") << handle;
    }
}

// The writer makes its pairs in a buffer of its own and hands them to the text in runs: a long run
// of every kind of item, the text asked for and changed in between, is the text of each item
// written alone, whichever way the runs fall.
TEST(DxfFilerTest, Writer_ItemsWrittenInARunAreTheTextsOfEachWrittenAlone)
{
    std::vector<char> bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    std::vector<std::wstring> texts;
    for (std::size_t length : {0u, 1u, 17u, 63u, 64u, 65u, 511u, 512u, 513u, 2000u}) {
        texts.push_back(std::wstring(length, L'a'));
        std::wstring broken(length, L'x');
        for (std::size_t i = 0; i < length; i += 5)
            broken[i] = i % 2 ? L'\n' : L'\r';
        texts.push_back(broken);
        if (length)
            texts.push_back(broken.substr(1) + L'梁');
    }
    texts.insert(texts.end(), {L"caf\u00e9", L"\u007f\u0080", L"\u00ff\n\U0001F600"});
    for (const std::wstring& text : texts) {
        std::string line = tessarel::toUtf8(text);
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::replace(line.begin(), line.end(), '\r', ' ');
        DxfTextWriter alone;
        alone.writeItem(AcDb::kDxfText, text.c_str());
        ASSERT_EQ(alone.text(), "  1\n" + line + "\n") << text.size();
    }
    const std::vector<std::function<void(DxfTextWriter&)>> items = {
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(-7)); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(32767)); },
        [](DxfTextWriter& w) { w.writeItem(static_cast<AcDb::DxfCode>(290), true); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfReal, 0.1); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfReal, 3000.0); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(1.5, -2e30, 7.0)); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfHandle, AcDbHandle(0x2AF)); },
        [&](DxfTextWriter& w) { w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{127, bytes.data()}); },
        [&](DxfTextWriter& w) { w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{static_cast<short>(bytes.size()), bytes.data()}); },
    };
    std::vector<std::function<void(DxfTextWriter&)>> all = items;
    for (const std::wstring& text : texts) {
        all.push_back([&text](DxfTextWriter& w) { w.writeItem(AcDb::kDxfText, text.c_str()); });
        all.push_back([&text](DxfTextWriter& w) { w.writeItem(AcDb::kDxfSubclass, text.c_str()); });
    }
    for (int askEvery : {1, 7, 50, 100000}) {
        DxfTextWriter run;
        std::string expected;
        std::uint32_t pick = 12345;
        for (int i = 0; i < 3000; ++i) {
            pick = pick * 1103515245u + 12345u;
            const auto& item = all[(pick >> 8) % all.size()];
            item(run);
            DxfTextWriter alone;
            item(alone);
            expected += alone.text();
            if (i % askEvery == 0) {
                ASSERT_EQ(run.text(), expected) << askEvery << " " << i;
                run.text() += "x\n";
                expected += "x\n";
            }
        }
        EXPECT_EQ(run.text(), expected) << askEvery;
        EXPECT_EQ(run.filerStatus(), Acad::eOk);
    }
}

// Items watched for the end of a subclass go where a search of the written text would have put
// them: the first subclass marker after the watched one's, searched from the object's first item,
// or the object's end; nowhere when the watched marker never comes, nor at the end when the object
// failed. Objects of random items (markers of the watched and of other classes, look-alike names,
// the name under other codes, numbers and chunks), after the items of another object.
TEST(DxfFilerTest, Writer_ItemsAtASubclassEndGoWhereTheSearchOfTheTextPutThem)
{
    using Item = std::function<void(DxfTextWriter&)>;
    auto text = [](int code, const wchar_t* value) {
        return Item([=](DxfTextWriter& w) { w.writeItem(static_cast<AcDb::DxfCode>(code), value); });
    };
    const char chunk[] = "\x01\x10\xFF";
    const std::vector<Item> kinds = {
        text(100, L"AcDbEntity"), text(100, L"AcDbEntity"), text(100, L"CKvAcEntity"), text(100, L"AcDbEntityX"),
        text(100, L"acdbentity"), text(100, L""), text(1, L"AcDbEntity"), text(1, L"100"), text(8, L"构件_201"),
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfInt32, static_cast<Adesk::Int32>(100)); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(2)); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfXCoord, AcGePoint3d(100.0, 0.0, -0.5)); },
        [&](DxfTextWriter& w) { w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{3, const_cast<char*>(chunk)}); },
        [](DxfTextWriter& w) { w.writeItem(AcDb::kDxfHandle, AcDbHandle(0x100)); },
    };
    auto graphics = [&](DxfTextWriter& w) {
        w.writeItem(static_cast<AcDb::DxfCode>(92), static_cast<Adesk::Int32>(3));
        w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{3, const_cast<char*>(chunk)});
    };
    // The rule before: the object's items written whole, then the graphics put in by a search.
    auto searched = [&](const std::vector<Item>& before, const std::vector<Item>& items, bool ok) {
        DxfTextWriter w;
        for (const Item& item : before)
            item(w);
        const std::size_t itemsStart = w.text().size();
        for (const Item& item : items)
            item(w);
        std::string& all = w.text();
        const std::size_t marker = all.find("100\nAcDbEntity\n", itemsStart);
        if (marker == std::string::npos)
            return all;
        std::size_t at = all.find('\n', all.find('\n', marker) + 1) + 1, end = all.size();
        while (at < all.size()) {
            const std::size_t codeEnd = all.find('\n', at);
            if (all.compare(at, codeEnd - at, "100") == 0) {
                end = at;
                break;
            }
            at = all.find('\n', codeEnd + 1) + 1;
        }
        if (!ok && end == all.size())
            return all;
        DxfTextWriter inserted;
        graphics(inserted);
        all.insert(end, inserted.text());
        return all;
    };
    std::uint32_t pick = 2024;
    auto next = [&pick](std::uint32_t n) {
        pick = pick * 1103515245u + 12345u;
        return (pick >> 8) % n;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<Item> before, items;
        for (std::uint32_t n = next(6); n--;)
            before.push_back(kinds[next(static_cast<std::uint32_t>(kinds.size()))]);
        for (std::uint32_t n = next(12); n--;)
            items.push_back(kinds[next(static_cast<std::uint32_t>(kinds.size()))]);
        const bool ok = next(5) != 0;
        DxfTextWriter w;
        for (const Item& item : before)
            item(w);
        int calls = 0;
        const std::function<void()> put = [&] {
            ++calls;
            graphics(w);
        };
        w.watchSubclassEnd(L"AcDbEntity", put);
        for (const Item& item : items)
            item(w);
        w.endSubclassWatch(ok);
        for (const Item& item : before)
            item(w); // the watch has ended: a later object's markers call nothing
        std::string expected = searched(before, items, ok);
        for (const Item& item : before) {
            DxfTextWriter alone;
            item(alone);
            expected += alone.text();
        }
        ASSERT_EQ(w.text(), expected) << round;
        ASSERT_LE(calls, 1) << round;
    }
}

// A text known when compiled is written as the same text given any way: under every code kind
// (texts, a handle code, numbers and points, which refuse it), short and past the short length,
// after an error, and as a marker while a subclass is watched (before and after the watched one),
// with other items before and after it.
TEST(DxfFilerTest, Writer_KnownTextsAreWrittenAsTheSameTextGivenAnyWay)
{
    using tessarel::cad::dxf::KnownText;
    static constexpr KnownText kEntity(L"AcDbEntity");
    static constexpr KnownText kOwn(L"CKvAcTrimableEnt");
    static constexpr KnownText kEmpty(L"");
    static constexpr KnownText kOne(L"1");
    static constexpr KnownText kHundred(L"100");
    static constexpr KnownText kShortest64(L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl");
    static constexpr KnownText kLong65(L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklm");
    static constexpr KnownText kLong600(
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        L"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789");
    using Write = std::function<Acad::ErrorStatus(DxfTextWriter&, AcDb::DxfCode, bool known)>;
    auto writing = [](const auto& text) {
        return Write([&text](DxfTextWriter& w, AcDb::DxfCode code, bool known) {
            return known ? w.writeKnownText(code, text) : w.writeItem(code, text.wide);
        });
    };
    const std::vector<Write> texts = {writing(kEntity), writing(kOwn),        writing(kEmpty),  writing(kOne),
                                      writing(kHundred), writing(kShortest64), writing(kLong65), writing(kLong600)};
    const int codes[] = {100, 1, 8, 300, 5, 1005, 70, 90, 10, 40, 310, 2000};
    enum class Before { Nothing, Items, Failed, Watched, WatchedBegun };
    const char chunk[] = "\x01\x10\xFF";
    for (Before before : {Before::Nothing, Before::Items, Before::Failed, Before::Watched, Before::WatchedBegun})
        for (std::size_t t = 0; t < texts.size(); ++t)
            for (int code : codes) {
                std::string written[2];
                Acad::ErrorStatus statuses[2];
                int calls[2] = {0, 0};
                for (bool known : {false, true}) {
                    DxfTextWriter w;
                    const std::function<void()> atEnd = [&] {
                        ++calls[known];
                        w.writeItem(AcDb::kDxfBinaryChunk, ads_binary{3, const_cast<char*>(chunk)});
                    };
                    if (before != Before::Nothing)
                        w.writeItem(AcDb::kDxfInt16, static_cast<Adesk::Int16>(7));
                    if (before == Before::Failed)
                        w.writeItem(AcDb::kDxfInt16, L"refused");
                    if (before == Before::Watched || before == Before::WatchedBegun)
                        w.watchSubclassEnd(L"AcDbEntity", atEnd);
                    if (before == Before::WatchedBegun)
                        w.writeItem(AcDb::kDxfSubclass, L"AcDbEntity");
                    statuses[known] = texts[t](w, static_cast<AcDb::DxfCode>(code), known);
                    w.writeItem(AcDb::kDxfReal, 2.5);
                    w.endSubclassWatch(true);
                    written[known] = w.text();
                }
                const std::string at = std::to_string(static_cast<int>(before)) + " " + std::to_string(t) + " " +
                                       std::to_string(code);
                ASSERT_EQ(written[1], written[0]) << at;
                ASSERT_EQ(statuses[1], statuses[0]) << at;
                ASSERT_EQ(calls[1], calls[0]) << at;
            }
}

TEST(DxfFilerTest, Reader_GivesTypedItemsAndPointsWithTheirFollowingCoordinates)
{
    std::vector<Pair> pairs = pairsOf(" 10\n1.5\n 20\n2.5\n 30\n3.5\n 42\n-1.0\n 90\n7\n  1\nKL1\n 11\n4\n 21\n5\n");
    DxfItemReader r(pairs, 0, pairs.size());
    resbuf item;
    ASSERT_EQ(r.readItem(&item), Acad::eOk);
    EXPECT_EQ(item.restype, 10);
    EXPECT_DOUBLE_EQ(item.resval.rpoint[2], 3.5);
    ASSERT_EQ(r.readItem(&item), Acad::eOk);
    EXPECT_DOUBLE_EQ(item.resval.rreal, -1.0);
    ASSERT_EQ(r.readItem(&item), Acad::eOk);
    EXPECT_EQ(item.resval.rlong, 7);
    ASSERT_EQ(r.readItem(&item), Acad::eOk);
    EXPECT_STREQ(item.resval.rstring, L"KL1");
    ASSERT_EQ(r.readItem(&item), Acad::eOk); // a 2D point: no 31 follows
    EXPECT_DOUBLE_EQ(item.resval.rpoint[1], 5.0);
    EXPECT_DOUBLE_EQ(item.resval.rpoint[2], 0.0);
    EXPECT_TRUE(r.atEOF());
    EXPECT_EQ(r.readItem(&item), Acad::eEndOfFile);
}

// The way a module object reads its version after its subclass marker.
TEST(DxfFilerTest, Reader_SubclassMarkerAndVersion_ReadOrRefusedWithTheObjectsError)
{
    {
        std::vector<Pair> pairs = pairsOf("100\nCBanJinNotifier\n 70\n1\n");
        DxfItemReader r(pairs, 0, pairs.size());
        EXPECT_FALSE(r.atSubclassData(L"OtherClass"));
        ASSERT_TRUE(r.atSubclassData(L"CBanJinNotifier"));
        resbuf item;
        ASSERT_EQ(r.readItem(&item), Acad::eOk);
        EXPECT_EQ(item.restype, 70);
        EXPECT_EQ(item.resval.rint, 1);
        EXPECT_EQ(r.filerStatus(), Acad::eOk);
    }
    {
        std::vector<Pair> pairs = pairsOf("100\nCBanJinNotifier\n 71\n1\n");
        DxfItemReader r(pairs, 0, pairs.size());
        ASSERT_TRUE(r.atSubclassData(L"CBanJinNotifier"));
        resbuf item;
        ASSERT_EQ(r.readItem(&item), Acad::eOk);
        ASSERT_NE(item.restype, 70);
        EXPECT_EQ(r.pushBackItem(), Acad::eOk);
        r.setError(static_cast<Acad::ErrorStatus>(50), L"nError: expected object version group code %d", 70);
        EXPECT_EQ(r.filerStatus(), 50);
        EXPECT_EQ(r.errorMessage(), L"nError: expected object version group code 70");
        // The item is kept for the next reader.
        ASSERT_EQ(r.readItem(&item), Acad::eOk);
        EXPECT_EQ(item.restype, 71);
    }
}

TEST(DxfFilerTest, Reader_SetErrorFormatsWideTextForPercentS)
{
    std::vector<Pair> pairs;
    DxfItemReader r(pairs, 0, 0);
    r.setError(Acad::eBadDxfSequence, L"%s: %d", L"梁", 3);
    EXPECT_EQ(r.errorMessage(), L"梁: 3");
    r.resetFilerStatus();
    EXPECT_EQ(r.filerStatus(), Acad::eOk);
}

TEST(DxfFilerTest, Reader_ValueThatDoesNotReadAsItsCodesTypeIsRefused)
{
    std::vector<Pair> pairs = pairsOf(" 40\nabc\n 70\n1.5\n 10\n1\n");
    DxfItemReader r(pairs, 0, pairs.size());
    resbuf item;
    EXPECT_EQ(r.readItem(&item), Acad::eInvalidResBuf);
    EXPECT_EQ(r.readItem(&item), Acad::eInvalidResBuf);
    EXPECT_EQ(r.readItem(&item), Acad::eInvalidResBuf) << "a point needs its y";
}
