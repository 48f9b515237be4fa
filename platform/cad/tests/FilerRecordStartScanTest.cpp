// The search for where a drawing text's next record starts, which finds line breaks with the
// library's search, answers what a look at every character answers, however the text is cut into
// blocks.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "filer/RecordStartScan.h"

using tessarel::cad::RecordStartScan;

namespace {

constexpr std::size_t kNone = RecordStartScan::kNone;

// Every character in turn: the first '{' after a break with only blanks between, and its break.
std::pair<std::size_t, std::size_t> startByCharacter(const std::string& text)
{
    std::size_t breakAt = kNone;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            breakAt = i;
        else if (c == '{' && breakAt != kNone)
            return {i, breakAt};
        else if (c != ' ' && c != '\t' && c != '\r')
            breakAt = kNone;
    }
    return {kNone, kNone};
}

// The scan's answer for the text looked through in blocks of `block` characters.
std::pair<std::size_t, std::size_t> startByBlocks(const std::string& text, std::size_t block)
{
    RecordStartScan scan;
    for (std::size_t from = 0; from < text.size(); from += block) {
        const std::string_view piece = std::string_view(text).substr(from, block);
        if (const std::size_t i = scan.next(piece); i != kNone)
            return {from + i, scan.breakOffset()};
    }
    return {kNone, kNone};
}

TEST(RecordStartScan, FindsTheStartACharacterByCharacterLookFinds)
{
    const std::string longLine = std::string(5000, 'x') + "{\"class\":1}";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a brace first, with no break before it", "{\"class\":\"AcDbLine\"}"},
        {"a record's line", "  {\"class\":\"A\"},\n  {\"class\":\"B\"}"},
        {"a brace right after the break", "]\n{"},
        {"blanks of every kind between", "x,\n \t\r {"},
        {"a carriage return before the break", "x,\r\n  {"},
        {"breaks in a row: the last one counts", "x\n\n \n  {"},
        {"something else between", "x\n  [{"},
        {"a brace inside a line only", "\"a{b\",{\"c\":1}"},
        {"a break and blanks with nothing after", "x\n   "},
        {"a break at the very end", "abc\n"},
        {"a long line, then a record", longLine + "\n  {\"class\":2}"},
        {"a long line with no break", longLine},
        {"a break in the middle of a long line", std::string(3000, 'y') + "\n" + longLine + "\n {"},
    };
    for (const auto& c : cases) {
        const auto expected = startByCharacter(c.text);
        for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{4096},
                                        c.text.size() + 1}) {
            EXPECT_EQ(startByBlocks(c.text, block), expected) << c.what << ", in blocks of " << block;
        }
    }
}

} // namespace
