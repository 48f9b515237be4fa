/*
 * Pins down the string class: printf-style formatting, indexing, searching, cutting, editing,
 * comparing, tokenizing, buffer access and hashing. The format helper gives each formatting case a
 * fresh string, and two tests send the same values through std::swprintf and require equal text.
 * The mismatch test also captures the diagnostic log, because there the reports are counted along
 * with the text. Positions are zero-based, and the searches answer -1 when nothing is found.
 */
#include "mfc/CString.h"

#include "win32/DiagnosticLog.h"
#include "win32/Utf8.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Captures the diagnostic log for the life of the fixture.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds a pointer to this object, so a capture has to stay at one address until
        // its destructor puts the previous sink back.
        previous_ = tessarel::diag::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { tessarel::diag::setSink(previous_); }
    std::vector<std::string> lines;

private:
    tessarel::diag::Sink previous_;
};

CString format(LPCTSTR fmt, auto... args)
{
    CString s;
    s.Format(fmt, args...);
    return s;
}

} // namespace

TEST(CStringFormat, FollowsTheUnicodeRulesOfTheConversionsTheModuleUses)
{
    CString name(L"梁");
    struct Case {
        CString got;
        const wchar_t* want;
    };
    const Case cases[] = {
        {format(L"%d", 42), L"42"},
        {format(L"%d", -7), L"-7"},
        {format(L"%02d", 5), L"05"},
        {format(L"%5d|%-5d|", 12, 12), L"   12|12   |"},
        {format(L"%u", 4000000000u), L"4000000000"},
        {format(L"%x %X", 255, 255), L"ff FF"},
        {format(L"%x", -1), L"ffffffff"}, // int is 32 bits
        {format(L"%ld", 123L), L"123"},
        {format(L"%I64d", 1LL << 40), L"1099511627776"},
        {format(L"%lld", -(1LL << 40)), L"-1099511627776"},
        {format(L"%f", 1.5), L"1.500000"},
        {format(L"%.0f", 2.5), L"2"}, // round half to even, as the runtime does
        {format(L"%.0f", 3.5), L"4"},
        {format(L"%.0lf", 1234.6), L"1235"},
        {format(L"%.3f", 0.1236), L"0.124"},
        {format(L"%0.3f", 12.0), L"12.000"},
        {format(L"%s", L"宽"), L"宽"},
        {format(L"%s=%d", name, 3), L"梁=3"},
        {format(L"%ls", name.GetString()), L"梁"},
        {format(L"%S", "窄"), L"窄"},
        {format(L"%hs", "abc"), L"abc"},
        {format(L"[%6s][%-4s][%.2s]", L"ab", L"ab", L"abcd"), L"[    ab][ab  ][ab]"},
        {format(L"%c%c", L'中', 'A'), L"中A"},
        {format(L"%*d", 4, 7), L"   7"},
        {format(L"100%%"), L"100%"},
        {format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << "expected " << CString(c.want);
}

// The plain decimal conversions are written without the runtime's formatter: the same text as
// the runtime's conversion of the value cut to the conversion's size.
TEST(CStringFormat, PlainDecimalConversionsMatchTheRuntime)
{
    auto runtime = [](const wchar_t* fmt, auto value) {
        wchar_t buffer[64];
        const int n = std::swprintf(buffer, 64, fmt, value);
        // swprintf answers the number of characters written, which becomes the length of the
        // CString.
        return CString(buffer, n);
    };
    // The values sit around the edges of the 32-bit and 64-bit ranges: 4294967296 cut to 32 bits
    // is 0, and 2147483648 cut to an int is -2147483648. The smallest values are written as a
    // subtraction because their positive counterparts do not fit the type.
    const long long values[] = {0, 1, -1, 9, 10, -10, 99, 100, 12345, -98765, 2147483647, -2147483647 - 1,
                                2147483648LL, -2147483649LL, 4294967295LL, 4294967296LL, 1LL << 40, -(1LL << 40),
                                9223372036854775807LL, -9223372036854775807LL - 1};
    for (long long v : values) {
        SCOPED_TRACE(v);
        const int asInt = static_cast<int>(v);
        const unsigned asUnsigned = static_cast<unsigned>(v);
        // Here v goes in as a 64-bit argument, so the formatter has to cut it to 32 bits itself.
        // The runtime gets the value already cut, because swprintf reads an int for %d.
        EXPECT_EQ(format(L"%d", v), runtime(L"%d", asInt));
        EXPECT_EQ(format(L"%i", v), runtime(L"%i", asInt));
        EXPECT_EQ(format(L"%d", asInt), runtime(L"%d", asInt));
        EXPECT_EQ(format(L"%u", v), runtime(L"%u", asUnsigned));
        EXPECT_EQ(format(L"%u", static_cast<unsigned long long>(v)), runtime(L"%u", asUnsigned));
        EXPECT_EQ(format(L"%lld", v), runtime(L"%lld", v));
        // The runtime is asked with %lld because %I64d is a Windows spelling that other C
        // libraries need not know.
        EXPECT_EQ(format(L"%I64d", v), runtime(L"%lld", v));
        EXPECT_EQ(format(L"%I64u", v), runtime(L"%llu", static_cast<unsigned long long>(v)));
        // A short keeps 16 bits, so -98765 becomes 32307, which is -98765 + 2 * 65536.
        EXPECT_EQ(format(L"%hd", v), runtime(L"%hd", static_cast<short>(v)));
        // %ld is compared with the int conversion: long counts as 32 bits here, as on Windows,
        // whatever size the host gives it.
        EXPECT_EQ(format(L"%ld", v), runtime(L"%d", asInt));
        EXPECT_EQ(format(L"<%d|%u>", v, v), L"<" + runtime(L"%d", asInt) + L"|" + runtime(L"%u", asUnsigned) + L">");
        // Not plain: flags, width and precision still go through the runtime.
        EXPECT_EQ(format(L"%+d", v), runtime(L"%+d", asInt));
        EXPECT_EQ(format(L"%8d", v), runtime(L"%8d", asInt));
        EXPECT_EQ(format(L"%.0d", v), runtime(L"%.0d", asInt));
    }
    EXPECT_EQ(format(L"%d", 'A'), L"65");
    EXPECT_EQ(format(L"%u", true), L"1");
}

// Fixed conversions without flags or width are written without the runtime's formatter: the
// same text as the runtime's, ties and the last digits included; anything else still asks it.
TEST(CStringFormat, PlainFixedConversionsMatchTheRuntime)
{
    auto runtime = [](const wchar_t* fmt, double value) {
        // The largest double has 309 digits before the point, so %.40f needs 350 characters for
        // it, and the buffer leaves room for a sign and the terminator.
        wchar_t buffer[512];
        const int n = std::swprintf(buffer, 512, fmt, value);
        return CString(buffer, n);
    };
    // 0.125 and 0.375 are exact in binary, so %.2f meets true ties and rounds to the even digit,
    // 0.12 and 0.38. 2.675 is stored slightly below its decimal value, so it gives 2.67.
    const double values[] = {0.0,     -0.0,    0.5,       1.5,       2.5,        -2.5,   0.125,  0.375,
                             2.675,   0.1236,  -0.0005,   0.0005,    1.0 / 3.0,  1e-7,   -1e-7,  123456.789,
                             1e15,    1e16,    123456789012345678.0, 1e300, -1e300, 5e-324, 1.7976931348623157e308,
                             9.995,   -9.995,  0.45,      1e21,      std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    const wchar_t* formats[] = {L"%f",    L"%.0f",  L"%.1f", L"%.2f", L"%.3f", L"%.6f", L"%.15f", L"%.17f",
                                L"%.20f", L"%.40f", L"%F",   L"%.3F", L"%lf",  L"%Lf",
                                // Not plain: flags and width still go through the runtime.
                                L"%+.3f", L"%8.2f", L"%-8.1f|", L"%08.3f", L"% f", L"%#.0f"};
    for (double v : values)
        for (const wchar_t* fmt : formats) {
            SCOPED_TRACE(tessarel::toUtf8(fmt));
            SCOPED_TRACE(v);
            // %Lf makes swprintf read a long double while v is a double, so the runtime is asked
            // with %f instead.
            const wchar_t* asked = std::wcscmp(fmt, L"%Lf") == 0 ? L"%f" : fmt;
            EXPECT_EQ(format(fmt, v), runtime(asked, v));
            // The text and the second conversion after the number show that the formatter goes on
            // at the right place in both the format and the arguments.
            EXPECT_EQ(format(L"<%.3f|%d>", v, 7), L"<" + runtime(L"%.3f", v) + L"|7>");
        }
}

// The size prefixes as the Windows runtime reads them, each ended by its first character that
// does not fit, also at the format's end.
TEST(CStringFormat, SizePrefixes_AsTheWindowsRuntimeReadsThem)
{
    // This is 8589934892. Its low 32 bits are 300, and its low 8 bits are 44, since 300 - 256 =
    // 44.
    const long long big = (1LL << 33) + 300;
    struct Case {
        CString got;
        const wchar_t* want;
    };
    // 70000 cut to 16 bits is 4464, and 511 cut to 8 bits is 255. %Id keeps all 64 bits, while
    // %I32d and %d keep 32.
    const Case cases[] = {
        {format(L"%I64d", big), L"8589934892"}, {format(L"%lld", big), L"8589934892"},
        {format(L"%I32d", big), L"300"},        {format(L"%d", big), L"300"},
        {format(L"%hhd", big), L"44"},          {format(L"%hd", 70000), L"4464"},
        {format(L"%Id", big), L"8589934892"},   {format(L"%I64x", 255LL), L"ff"},
        {format(L"[%hhu]", 511), L"[255]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << "expected " << CString(c.want);
}

TEST(CStringFormat, MismatchedOrMissingArgumentIsReportedAndLeftOut)
{
    LogCapture log;
    // 1.5 is the wrong kind for %d, 2 is the wrong kind for %f, and the third format has no
    // argument left for %d. Each of them drops just its own conversion, keeps the text around it
    // and writes one log line, so three lines are expected.
    EXPECT_EQ(format(L"a%db", 1.5), L"ab");
    EXPECT_EQ(format(L"a%fb", 2), L"ab");
    EXPECT_EQ(format(L"a%s%d", L"x"), L"ax");
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(CStringFormat, AppendFormatKeepsTheTextAndMayReadItself)
{
    CString s(L"ab");
    s.AppendFormat(L"-%s-%d", s, 1);
    EXPECT_EQ(s, L"ab-ab-1");
    // s is both the target and an argument, so its old text must be read before the result
    // replaces it.
    s.Format(L"[%s]", s);
    EXPECT_EQ(s, L"[ab-ab-1]");
}

TEST(CString, ConstructsFromWideUtf8AndCounts)
{
    EXPECT_EQ(CString("钢筋 ok"), L"钢筋 ok");
    // The count for narrow text is in bytes: the first character takes 3 bytes in UTF-8, so 3
    // yields one wide character.
    EXPECT_EQ(CString("钢筋", 3), L"钢");
    EXPECT_EQ(CString(L"abcdef", 3), L"abc");
    EXPECT_EQ(CString(L'x', 3), L"xxx");
    EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
    CString s;
    s = "梁跨";
    EXPECT_EQ(s.GetLength(), 2);
}

TEST(CString, IndexOutsideTheTextThrowsInvalidArgument)
{
    CString s(L"ab");
    EXPECT_EQ(s.GetAt(1), L'b');
    EXPECT_EQ(s[0], L'a');
    // Index 2 equals the length, so even the terminator is out of reach by index.
    EXPECT_THROW(s.GetAt(2), std::invalid_argument);
    EXPECT_THROW(s.GetAt(-1), std::invalid_argument);
    EXPECT_THROW(s.SetAt(2, L'c'), std::invalid_argument);
    s.SetAt(0, L'z');
    EXPECT_EQ(s, L"zb");
}

TEST(CString, FindAnswersIndexOrMinusOne)
{
    // The bars stand at 1 and 4, the pairs "bc" start at 2 and 5, and the length is 7.
    CString s(L"a|bc|bc");
    EXPECT_EQ(s.Find(L'|'), 1);
    EXPECT_EQ(s.Find(L'|', 2), 4);
    EXPECT_EQ(s.Find(L'|', 7), -1);  // start at the end
    EXPECT_EQ(s.Find(L'|', -1), -1);
    EXPECT_EQ(s.Find(L"bc"), 2);
    EXPECT_EQ(s.Find(L"bc", 3), 5);
    EXPECT_EQ(s.Find(L"bc", 6), -1);
    // Empty text is found at the start position itself, up to and including the length 7. Position
    // 8 lies beyond the text and gives -1.
    EXPECT_EQ(s.Find(L""), 0);
    EXPECT_EQ(s.Find(L"", 7), 7);
    EXPECT_EQ(s.Find(L"", 8), -1);
    EXPECT_EQ(s.ReverseFind(L'|'), 4);
    EXPECT_EQ(s.ReverseFind(L'x'), -1);
    // The answer is the earliest position in the text that holds one of the characters, so b at 2
    // wins although c is listed first.
    EXPECT_EQ(s.FindOneOf(L"cb"), 2);
    EXPECT_EQ(s.FindOneOf(L"xy"), -1);
}

TEST(CString, MidLeftRightClampToTheText)
{
    CString s(L"abcdef");
    EXPECT_EQ(s.Mid(2), L"cdef");
    EXPECT_EQ(s.Mid(2, 2), L"cd");
    EXPECT_EQ(s.Mid(4, 10), L"ef");
    EXPECT_EQ(s.Mid(10), L"");
    // A negative start is moved to 0 and the count stays whole, so this gives three characters and
    // not just the one that lies inside the range.
    EXPECT_EQ(s.Mid(-2, 3), L"abc");
    EXPECT_EQ(s.Mid(1, -1), L"");
    EXPECT_EQ(s.Left(2), L"ab");
    EXPECT_EQ(s.Left(10), L"abcdef");
    EXPECT_EQ(s.Right(2), L"ef");
    EXPECT_EQ(s.Right(-1), L"");
    // SpanIncluding takes the leading run of characters found in the set, and SpanExcluding the
    // run before the first one found. The order within the set does not matter.
    EXPECT_EQ(s.SpanIncluding(L"ba"), L"ab");
    EXPECT_EQ(s.SpanExcluding(L"dc"), L"ab");
    EXPECT_EQ(s.SpanExcluding(L"xy"), L"abcdef");
}

TEST(CString, TrimRemovesBlanksOrTheGivenCharacters)
{
    EXPECT_EQ(CString(L" \t a b \r\n").Trim(), L"a b");
    EXPECT_EQ(CString(L"  a ").TrimLeft(), L"a ");
    EXPECT_EQ(CString(L"  a ").TrimRight(), L"  a");
    EXPECT_EQ(CString(L"##a#b##").Trim(L'#'), L"a#b");
    // The argument is a set of characters and not a suffix or prefix, so x and y go from both ends
    // in whatever order they appear.
    EXPECT_EQ(CString(L"xyaxy").Trim(L"yx"), L"a");
    EXPECT_EQ(CString(L"0012").TrimLeft(L'0'), L"12");
    EXPECT_EQ(CString(L"1.500").TrimRight(L"0"), L"1.5");
    EXPECT_EQ(CString(L"   ").Trim(), L"");
    EXPECT_EQ(CString(L"aaa").Trim(L'a'), L"");
}

TEST(CString, ReplaceAndRemoveAnswerTheCount)
{
    CString s(L"a-b-c");
    EXPECT_EQ(s.Replace(L'-', L'+'), 2);
    EXPECT_EQ(s, L"a+b+c");
    EXPECT_EQ(s.Replace(L"+", L"::"), 2);
    EXPECT_EQ(s, L"a::b::c");
    EXPECT_EQ(s.Replace(L"::", L""), 2);
    EXPECT_EQ(s, L"abc");
    // An empty search text matches nothing, unlike in Find, so the string stays as it was and the
    // count is 0.
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    EXPECT_EQ(s.Replace(L"aa", L"x"), 0);
    CString overlap(L"aaa");
    // The search goes on after the replaced part: the first two letters of aaa become b, and the
    // single a left over makes no second match.
    EXPECT_EQ(overlap.Replace(L"aa", L"b"), 1);
    EXPECT_EQ(overlap, L"ba");
    CString marks(L"#1#2#");
    EXPECT_EQ(marks.Remove(L'#'), 3);
    EXPECT_EQ(marks, L"12");
}

TEST(CString, InsertAndDeleteClampAndAnswerTheNewLength)
{
    CString s(L"ac");
    EXPECT_EQ(s.Insert(1, L'b'), 3);
    // An index past the end appends and a negative one inserts at the front, so the text grows
    // from abc to abcde and then to _abcde.
    EXPECT_EQ(s.Insert(10, L"de"), 5);
    EXPECT_EQ(s.Insert(-1, L"_"), 6);
    EXPECT_EQ(s, L"_abcde");
    // Delete(0) removes one character and leaves abcde. Delete(3, 10) cuts only the two characters
    // that remain from 3 on, and Delete(5) starts beyond the text and removes nothing.
    EXPECT_EQ(s.Delete(0), 5);
    EXPECT_EQ(s.Delete(3, 10), 3);
    EXPECT_EQ(s.Delete(5), 3);
    EXPECT_EQ(s, L"abc");
}

TEST(CString, CaseMappingAndCompares)
{
    CString s(L"Ab梁z");
    // The Make calls change the string they are called on, so each works on a copy and s keeps its
    // text for the comparisons below.
    EXPECT_EQ(CString(s).MakeUpper(), L"AB梁Z");
    EXPECT_EQ(CString(s).MakeLower(), L"ab梁z");
    EXPECT_EQ(CString(s).MakeReverse(), L"z梁bA");
    EXPECT_EQ(s.Compare(L"Ab梁z"), 0);
    EXPECT_LT(s.Compare(L"ab梁z"), 0); // case-sensitive: 'A' < 'a'
    EXPECT_GT(s.Compare(L"Ab"), 0);
    EXPECT_EQ(s.CompareNoCase(L"aB梁Z"), 0);
    // With case ignored a sorts before B. By character code B, 66, would come before a, 97.
    EXPECT_LT(CString(L"a").CompareNoCase(L"B"), 0);
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_TRUE(CString(L"a") != L"A");
    EXPECT_TRUE(L"a" == CString(L"a"));
}

TEST(CString, TokenizeSkipsRunsOfDelimitersAndEndsWithMinusOne)
{
    CString s(L"|a||bc| d|");
    std::vector<CString> tokens;
    int pos = 0;
    // pos is both the next start and the end signal, so the loop tests pos and not the token. The
    // call that finds no further token sets it to -1, and its empty result is not stored.
    for (CString t = s.Tokenize(L"|", pos); pos != -1; t = s.Tokenize(L"|", pos))
        tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<CString>{L"a", L"bc", L" d"}));

    pos = 0;
    EXPECT_EQ(CString(L"||").Tokenize(L"|", pos), L"");
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(CString(L"x y").Tokenize(L" ", pos), L"x");
    // After x, pos is 2, just past the blank. The token y ends at the text's length 3, so pos
    // becomes 4, and the next call finds nothing and sets -1.
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(CString(L"x y").Tokenize(L" ", pos), L"y");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(CString(L"x y").Tokenize(L" ", pos), L"");
    EXPECT_EQ(pos, -1);
    // The -1 left by a finished run is refused as a start, so pos has to be set to 0 before
    // another run.
    pos = -1;
    EXPECT_THROW(s.Tokenize(L"|", pos), std::invalid_argument);
}

TEST(CString, BufferWritesComeBackAfterRelease)
{
    CString s(L"ab");
    // Writing through the buffer does not update the length. ReleaseBuffer without a count finds
    // it again from the terminator, which gives 5 here.
    wchar_t* buffer = s.GetBuffer(10);
    wcscpy(buffer, L"hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"hello");
    EXPECT_EQ(s.GetLength(), 5);
    s.GetBuffer(0)[1] = L'a';
    // With a count the text is cut there: hallo becomes ha.
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, L"ha");
}

TEST(CString, ConcatenatesAndHashes)
{
    CString a(L"梁");
    EXPECT_EQ(a + L"跨" + L'1' + CString(L"x") + 'y', L"梁跨1xy");
    EXPECT_EQ(L"<" + a, L"<梁");
    a += "板";
    a += L'墙';
    EXPECT_EQ(a, L"梁板墙");
    // Equal texts must give equal hashes, or the second "a" would be kept as a separate entry.
    std::unordered_set<CString> set{CString(L"a"), CString(L"a"), CString(L"b")};
    EXPECT_EQ(set.size(), 2u);
}
