/*
 * Checks how a single script line is read, without a drawing or a queue. parseScriptLine sorts the
 * line into a kind and fills in what that kind carries: a handle, a point, a list of handles or
 * two corners. parseScriptPoint and parseScriptNumber take a whole text or give nothing.
 */
#include "cad/ScriptLine.h"

#include <gtest/gtest.h>

using tessarel::cad::parseScriptLine;
using tessarel::cad::ScriptLineKind;
using tessarel::cad::ScriptSelectMode;

namespace {

struct KindCase {
    const wchar_t* line;
    ScriptLineKind kind;
};

TEST(EditorScriptLine, ClassifiesEachLineKind)
{
    // A pick needs a handle, a point or both, and a window or crossing needs two corners. A line
    // that opens like a tag but cannot be read as one is Malformed, even when only the closing
    // bracket is missing, so a mistyped tag does not pass as a text answer.
    const KindCase cases[] = {
        {L"", ScriptLineKind::Enter},
        {L" ", ScriptLineKind::Text}, // a blank is an answer to a text prompt, not Enter
        {L"12,5", ScriptLineKind::Text},
        {L"LINE", ScriptLineKind::Text},
        {L"<esc>", ScriptLineKind::Escape},
        {L"<ESC>", ScriptLineKind::Escape},
        {L"<pick 2A>", ScriptLineKind::Pick},
        {L"<pick 2A @ 1,2>", ScriptLineKind::Pick},
        {L"<pick @1,2>", ScriptLineKind::Pick},
        {L"<select 1F 20>", ScriptLineKind::Select},
        {L"<select all>", ScriptLineKind::Select},
        {L"<select window 0,0 10,10>", ScriptLineKind::Select},
        {L"<select crossing 0,0 10,10>", ScriptLineKind::Select},
        {L"<yes>", ScriptLineKind::OtherTag},
        {L"<ok>", ScriptLineKind::OtherTag},
        {L"<pick>", ScriptLineKind::Malformed},
        {L"<pick ZZ>", ScriptLineKind::Malformed},
        {L"<pick 2A @>", ScriptLineKind::Malformed},
        {L"<pick @ 1>", ScriptLineKind::Malformed},
        {L"<select>", ScriptLineKind::Malformed},
        {L"<select window 0,0>", ScriptLineKind::Malformed},
        {L"<select all 1>", ScriptLineKind::Malformed},
        {L"<select 1F xyz>", ScriptLineKind::Malformed},
        {L"<esc now>", ScriptLineKind::Malformed},
        {L"<pick 2A", ScriptLineKind::Malformed},
        {L"<>", ScriptLineKind::Malformed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseScriptLine(c.line).kind, c.kind) << "line: [" << testing::PrintToString(std::wstring(c.line)) << "]";
}

TEST(EditorScriptLine, PickCarriesHandleAndPoint)
{
    auto both = parseScriptLine(L"<pick 2a @ 1.5,-2>");
    ASSERT_TRUE(both.handle && both.at);
    // Handles are hexadecimal in either case: "2a" is 42.
    EXPECT_EQ(*both.handle, 0x2Au);
    EXPECT_DOUBLE_EQ(both.at->x, 1.5);
    EXPECT_DOUBLE_EQ(both.at->y, -2.0);

    auto pointOnly = parseScriptLine(L"<pick @ 3,4,5>");
    // Handle and point are each optional, so a reader must test them before dereferencing.
    EXPECT_FALSE(pointOnly.handle);
    ASSERT_TRUE(pointOnly.at);
    EXPECT_DOUBLE_EQ(pointOnly.at->z, 5.0);
}

TEST(EditorScriptLine, SelectCarriesHandlesOrCorners)
{
    auto handles = parseScriptLine(L"<select 1F 20 ff>");
    EXPECT_EQ(handles.selectMode, ScriptSelectMode::Handles);
    // The handles keep the order of the line, and "20" is 0x20, which is 32.
    EXPECT_EQ(handles.handles, (std::vector<std::uint64_t>{0x1F, 0x20, 0xFF}));

    auto crossing = parseScriptLine(L"<select crossing -1,2 30,40>");
    EXPECT_EQ(crossing.selectMode, ScriptSelectMode::Crossing);
    EXPECT_DOUBLE_EQ(crossing.corner1.x, -1.0);
    EXPECT_DOUBLE_EQ(crossing.corner2.y, 40.0);
}

TEST(EditorScriptLine, PointsAndNumbersReadWholeText)
{
    using tessarel::cad::parseScriptNumber;
    using tessarel::cad::parseScriptPoint;
    // Two or three coordinates are taken, with blanks around them allowed. An empty place between
    // commas is refused and not read as zero.
    EXPECT_TRUE(parseScriptPoint(L"1,2"));
    EXPECT_TRUE(parseScriptPoint(L" 1 , 2 , 3 "));
    EXPECT_TRUE(parseScriptPoint(L"1e3,-2.5"));
    EXPECT_FALSE(parseScriptPoint(L"1"));
    EXPECT_FALSE(parseScriptPoint(L"1,2,3,4"));
    EXPECT_FALSE(parseScriptPoint(L"1,,2"));
    EXPECT_FALSE(parseScriptPoint(L"a,b"));
    EXPECT_EQ(parseScriptNumber(L"-12.5"), -12.5);
    // A number followed by anything else gives no value; its leading part is not used.
    EXPECT_FALSE(parseScriptNumber(L"12abc"));
    EXPECT_FALSE(parseScriptNumber(L""));
}

} // namespace
