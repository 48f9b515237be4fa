/*
 * Cuts script text into numbered lines and checks how a queue hands them out, skips comments and
 * stops at its first failure.
 */
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

using tessarel::script::InputQueue;
using tessarel::script::splitScript;

TEST(ScriptQueue, SplitsLinesKeepingEmptyOnesAndNumbers)
{
    auto lines = splitScript(L"LINE\r\n0,0\n\n<esc>\n", "a.scr");
    // Both kinds of line end count once, and the last one opens no fifth line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, L"LINE");
    EXPECT_EQ(lines[2].text, L"");
    EXPECT_EQ(lines[3].number, 4);
    EXPECT_EQ(lines[3].source, "a.scr");
}

TEST(ScriptQueue, DropsCommentsAndAnswersNothingWhenEmpty)
{
    InputQueue q;
    q.load(splitScript(L"; a comment\nRECOGNISEZZ\n", "s"));
    auto first = q.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, L"RECOGNISEZZ");
    // The skipped comment still counts, so numbers match the script's text.
    EXPECT_EQ(first->number, 2);
    EXPECT_FALSE(q.next());
}

TEST(ScriptQueue, FailureStopsTheQueueAndKeepsTheFirstReason)
{
    InputQueue q;
    q.push(L"abc");
    q.push(L"def");
    auto line = q.next();
    q.fail(*line, "not a point");
    q.fail(*line, "later");
    // "def" was still waiting, yet a failed queue reads as empty.
    EXPECT_TRUE(q.empty());
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(q.failure());
    EXPECT_EQ(q.failure()->reason, "not a point");
}
