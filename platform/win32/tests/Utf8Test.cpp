// UTF-8 read into wide text: what is no character reads as U+FFFD, so text read, written and read
// again stays the same.
#include "win32/Utf8.h"
#include "win32/Utf8Buffer.h"
#include "win32/XmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(Utf8, WhatIsNoCharacterReadsAsReplacement)
{
    const std::pair<std::string, std::wstring> cases[] = {
        {"\xE6\xA2\x81", L"梁"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
        {"\xF5\xB6\x8C\xB4", L"\uFFFD"},  // past U+10FFFF (a fuzzer's finding in an INI line)
        {"\xF4\x90\x80\x80", L"\uFFFD"},  // U+110000
        {"\xED\xA0\x80", L"\uFFFD"},      // a surrogate
        {"\xC0\xAF", L"\uFFFD"},          // overlong '/'
        {"\xE0\x80\xAF", L"\uFFFD"},      // overlong '/'
        {"\xE6\xA2", L"\uFFFD\uFFFD"},    // cut short
        {"\xB7x", L"\uFFFDx"},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(tessarel::fromUtf8(bytes), text);
        EXPECT_EQ(tessarel::fromUtf8(tessarel::toUtf8(tessarel::fromUtf8(bytes))), text);
    }
}

// ASCII is read a byte at a time as itself, every byte below 0x80 (NUL too) and wherever a
// byte of another character follows or goes before.
TEST(Utf8, AsciiReadsAsItsBytes)
{
    std::string all;
    std::wstring allWide;
    for (int c = 0; c < 0x80; ++c) {
        all += static_cast<char>(c);
        allWide += static_cast<wchar_t>(c);
    }
    EXPECT_EQ(tessarel::fromUtf8(all), allWide);
    EXPECT_EQ(tessarel::fromUtf8(std::string_view()), L"");
    const std::pair<std::string, std::wstring> cases[] = {
        {"-12.5", L"-12.5"},
        {"A\xE6\xA2\x81", L"A梁"},
        {"\xE6\xA2\x81" "B", L"梁B"},
        {"12\x7F\x80", L"12\x7F\uFFFD"},
        {"ab\xE6", L"ab\uFFFD"},
        {std::string("x\0y", 3), std::wstring(L"x\0y", 3)},
    };
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(tessarel::fromUtf8(bytes), text);
    }
}

// Wide text as it was first written as UTF-8, a byte at a time.
std::string utf8Before(std::wstring_view text)
{
    std::string out;
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(Utf8, WideTextIsWrittenByteForByteAsBefore)
{
    std::wstring every;
    for (char32_t c : {0x0u, 0x1u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0xE000u,
                       0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu, 0x110000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
        every += static_cast<wchar_t>(c);
    const std::wstring cases[] = {
        L"",
        L"x",
        L"KVERROR 1001: plain ascii, floorId:3",
        L"预处理发现外包自相交，已移除出计算队列!,构件名称:梁,插入点:(1.000000,2.000000,0.000000)",
        L"é\u00FF\u0100\u07FF",
        L"\U0001F600 mixed 梁 text \U0010FFFF",
        std::wstring(1, L'\0') + L"after a null" + std::wstring(1, L'\0'),
        std::wstring(5000, L'梁') + L"long",
        every,
        L"\uFFFD",
        std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)} + L" a pair of surrogates, each no character",
        std::wstring{L'a', wchar_t(0xDC00), L'b', wchar_t(0xD800)},
        std::wstring(255, L'x'),
        std::wstring(256, L'x'),
        std::wstring(257, L'x'),
        std::wstring(256, L'\U0010FFFF'),
        std::wstring(257, L'\U0001F600'),
        std::wstring(255, L'x') + L"梁",
        std::wstring(3000, L'x') + every + std::wstring(3, L'y'),
    };
    for (const std::wstring& text : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(tessarel::toUtf8(text), utf8Before(text));
    }
    // Every character at every place of ASCII runs of every length around it, the runs of a
    // character that shares no bit with it (NUL) as well.
    for (wchar_t c : every)
        for (wchar_t ascii : {L'\0', L'a', L'\x7F'})
            for (std::size_t before = 0; before < 10; ++before)
                for (std::size_t after = 0; after < 6; ++after) {
                    const std::wstring text = std::wstring(before, ascii) + c + std::wstring(after, ascii) + c;
                    EXPECT_EQ(tessarel::toUtf8(text), utf8Before(text))
                        << static_cast<unsigned>(c) << " " << before << " " << after;
                }
    for (wchar_t c : every)
        EXPECT_EQ(tessarel::toUtf8(std::wstring_view(&c, 1)), utf8Before(std::wstring_view(&c, 1)))
            << static_cast<unsigned>(c);
}

// Wide text written into a buffer is the text toUtf8 answers, whatever the buffer held before.
TEST(Utf8, WideTextIntoABufferIsTheTextAnswered)
{
    const std::wstring cases[] = {L"", L"x", L"构件_101", L"é\u00FF\u0100\u07FF" + std::wstring{wchar_t(0xD800), wchar_t(0x110000)},
                                  L"\U0001F600 mixed 梁 text \U0010FFFF", std::wstring(1, L'\0') + L"null",
                                  std::wstring(300, L'梁'), std::wstring(257, L'\U0001F600'), std::wstring(7, L'x') + L"梁x"};
    for (const std::wstring& text : cases) {
        std::string buffer(4 * text.size() + 8, '\xAA');
        const std::size_t length = tessarel::toUtf8(text, buffer.data());
        EXPECT_EQ(buffer.substr(0, length), tessarel::toUtf8(text)) << text.size();
        EXPECT_EQ(buffer.substr(length), std::string(buffer.size() - length, '\xAA')) << "nothing written past it";
    }
}

TEST(XmlText, EscapesTheMarkupCharactersOnlyAndKeepsWideTextAsUtf8)
{
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", ""},
        {L"KL1(2) 300*600", "KL1(2) 300*600"},
        {L"a<b>c", "a&lt;b&gt;c"},
        {L"\"&amp;\"", "&quot;&amp;amp;&quot;"},
        {L"'梁'", "'\xE6\xA2\x81'"},
    };
    for (const auto& [text, xml] : cases) {
        EXPECT_EQ(tessarel::escapeXml(std::wstring_view(text)), xml);
        EXPECT_EQ(tessarel::escapeXml(std::string_view(tessarel::toUtf8(text))), xml);
    }
}

} // namespace
