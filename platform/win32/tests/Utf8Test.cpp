// UTF-8 read into wide text: what is no character reads as U+FFFD, so text read, written and read
// again stays the same.
#include "win32/Utf8.h"
#include "win32/XmlText.h"

#include <gtest/gtest.h>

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
