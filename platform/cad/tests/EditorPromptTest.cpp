/*
 * Asks the acedGet prompts for points, numbers, texts and keywords and answers them from a script.
 * Each test pushes lines into the one shared InputQueue through script(), and the prompts take
 * them in order. A prompt reports through its return code, the value it writes and the queue's
 * failure state. RTCAN comes back for Escape, for an empty queue and for a line that does not fit,
 * so queueFailed() tells a wrong line from the other two.
 */
#include "EditorDrawing.h"

#include "cad/AcedInput.h"
#include "win32/Utf8.h"

#include <functional>

namespace {

using EditorPrompt = EditorDrawing;

// Each prompt with a line it takes, a line it cannot take and an empty queue.
struct PromptCase {
    const char* name;
    // Holds the test's locals by reference, so one call can be repeated against each state of the
    // queue.
    std::function<int()> ask;
    const wchar_t* rightLine;
    const wchar_t* wrongLine;
};

TEST_F(EditorPrompt, EachPrompt_RightLineNormal_WrongLineFailsQueue_EmptyQueueCancels)
{
    ads_point point = {0, 0, 0};
    ads_point base = {1, 1, 0};
    ads_real real = 0;
    int integer = 0;
    ACHAR text[kAcedGetStringMax] = {};
    // The wrong lines miss in different ways: "3.5x" has a tail behind the number, "1.5" is no
    // integer, "<pick 2A>" names an entity but gives no point, and "<select all>" is a tag where a
    // text is asked.
    const PromptCase cases[] = {
        {"acedGetPoint", [&] { return acedGetPoint(nullptr, L"\n点:", point); }, L"10,20", L"abc"},
        {"acedGetCorner", [&] { return acedGetCorner(base, L"\n角点:", point); }, L"5,5,1", L"<pick 2A>"},
        {"acedGetReal", [&] { return acedGetReal(L"\n输入标高:", &real); }, L"3.5", L"3.5x"},
        {"acedGetDist", [&] { return acedGetDist(base, L"\n距离:", &real); }, L"4,5", L"far"},
        {"acedGetInt", [&] { return acedGetInt(L"\n整数:", &integer); }, L"12", L"1.5"},
        {"acedGetString", [&] { return acedGetString(0, L"\n文字:", text); }, L"ABC", L"<select all>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tessarel::script::InputQueue::instance().clear();
        script({c.rightLine});
        EXPECT_EQ(c.ask(), RTNORM);
        EXPECT_FALSE(queueFailed());

        // A second line stands behind the wrong one, so the failure has to name the line that did
        // not fit and not the last one pushed.
        script({c.wrongLine, L"next"});
        EXPECT_EQ(c.ask(), RTCAN);
        ASSERT_TRUE(queueFailed());
        EXPECT_EQ(tessarel::script::InputQueue::instance().failure()->line.text, c.wrongLine);

        // Removes the failure and whatever is left of the two lines, so the next RTCAN comes from
        // an empty queue alone.
        tessarel::script::InputQueue::instance().clear();
        EXPECT_EQ(c.ask(), RTCAN);
    }
}

TEST_F(EditorPrompt, PromptTextGoesToTheCommandLine)
{
    ads_real value = 0;
    script({L"2"});
    acutPrintf(L"\n开始");
    acedGetReal(L"\n输入标高:", &value);
    // The answer "2" is not echoed: only the printed text and the prompt appear, in the order they
    // were issued.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n开始\n输入标高:");
}

TEST_F(EditorPrompt, ValuesOfTheAnswers)
{
    ads_point point = {0, 0, 0};
    ads_point base = {1, 1, 0};
    ads_real real = 0;
    script({L"10,20", L"-3,4,5", L"4,5", L"12.5", L"<pick @ 7,8>"});
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM);
    EXPECT_DOUBLE_EQ(point[0], 10);
    EXPECT_DOUBLE_EQ(point[2], 0);
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM);
    EXPECT_DOUBLE_EQ(point[2], 5);
    // With a base point, two coordinates are read as the second point of the distance: offsets of
    // 3 and 4 give 5.
    ASSERT_EQ(acedGetDist(base, nullptr, &real), RTNORM);
    EXPECT_DOUBLE_EQ(real, 5.0); // from (1,1) to (4,5)
    // With no base to measure from, the answer is a plain number.
    ASSERT_EQ(acedGetDist(nullptr, nullptr, &real), RTNORM);
    EXPECT_DOUBLE_EQ(real, 12.5);
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTNORM); // a click is a point
    EXPECT_DOUBLE_EQ(point[1], 8);
}

TEST_F(EditorPrompt, EnterAnswersNone_EscapeCancels_NoNullFails)
{
    ads_real real = 0;
    script({L"", L"<esc>"});
    EXPECT_EQ(acedGetReal(nullptr, &real), RTNONE);
    EXPECT_EQ(acedGetReal(nullptr, &real), RTCAN);
    EXPECT_FALSE(queueFailed());

    script({L""});
    // The same empty line that gave RTNONE above is now an answer the prompt may not take.
    acedInitGet(RSG_NONULL, nullptr);
    EXPECT_EQ(acedGetReal(nullptr, &real), RTCAN);
    EXPECT_TRUE(queueFailed());
}

TEST_F(EditorPrompt, InitGetFlagsRefuseZeroAndNegative_AndLastForOnePrompt)
{
    ads_real real = 0;
    script({L"-1"});
    acedInitGet(RSG_NONEG, nullptr);
    EXPECT_EQ(acedGetReal(nullptr, &real), RTCAN);
    EXPECT_TRUE(queueFailed());

    tessarel::script::InputQueue::instance().clear();
    script({L"-1"});
    EXPECT_EQ(acedGetReal(nullptr, &real), RTNORM); // the flags applied to the prompt before only
}

TEST_F(EditorPrompt, Keywords_ByAbbreviationOrWholeWord_AtAnyPromptAfterInitGet)
{
    ACHAR keyword[kAcedGetStringMax] = {};
    // One line for each of the six prompts below. Case does not matter and a beginning is enough:
    // "b" gives B and "u" gives Undo.
    script({L"b", L"", L"C", L"u", L"Close", L"X"});

    acedInitGet(0, L"A B");
    ASSERT_EQ(acedGetKword(L"\n 检测梁跨[未识别梁(A)/单跨梁(B)]<B>:", keyword), RTNORM);
    EXPECT_STREQ(keyword, L"B");

    acedInitGet(0, L"A B");
    // Enter is not turned into a keyword; RTNONE leaves the choice of a default to the caller.
    EXPECT_EQ(acedGetKword(nullptr, keyword), RTNONE);

    ads_point point;
    acedInitGet(0, L"Undo Close");
    // RTKWORD only says that a keyword came instead of a point. The word is fetched afterwards
    // with acedGetInput, which gives it in full: "C" comes back as "Close".
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTKWORD);
    ASSERT_EQ(acedGetInput(keyword), RTNORM);
    EXPECT_STREQ(keyword, L"Close");

    acedInitGet(0, L"Undo Close");
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, point), RTKWORD);
    acedGetInput(keyword);
    EXPECT_STREQ(keyword, L"Undo");

    acedInitGet(0, L"Undo Close");
    ads_real real;
    ASSERT_EQ(acedGetReal(nullptr, &real), RTKWORD);

    acedInitGet(0, L"A B");
    EXPECT_EQ(acedGetKword(nullptr, keyword), RTCAN); // X is no keyword
    EXPECT_TRUE(queueFailed());
}

TEST_F(EditorPrompt, LocalKeywordsAnswerTheirGlobalNames)
{
    ACHAR keyword[kAcedGetStringMax] = {};
    script({L"是", L"_No"});
    // The underscore starts the global names, paired by position with the local ones: 是 with Yes,
    // 否 with No. An answer with a leading underscore, such as "_No", names the global keyword
    // directly.
    acedInitGet(0, L"是 否 _Yes No");
    ASSERT_EQ(acedGetKword(nullptr, keyword), RTNORM);
    EXPECT_STREQ(keyword, L"Yes");
    acedInitGet(0, L"是 否 _Yes No");
    ASSERT_EQ(acedGetKword(nullptr, keyword), RTNORM);
    EXPECT_STREQ(keyword, L"No");
}

TEST_F(EditorPrompt, GetString_SpacesFlagDecidesWhetherABlankEndsTheAnswer)
{
    ACHAR text[kAcedGetStringMax] = {};
    script({L"12 ", L"a b c", L"", L"a b"});
    ASSERT_EQ(acedGetString(0, nullptr, text), RTNORM);
    EXPECT_STREQ(text, L"12");
    ASSERT_EQ(acedGetString(1, nullptr, text), RTNORM);
    EXPECT_STREQ(text, L"a b c");
    ASSERT_EQ(acedGetString(0, nullptr, text), RTNORM); // Enter gives an empty text
    EXPECT_STREQ(text, L"");
    // With flag 0 a blank ends the text, so "12 " gave "12", but "a b" has more behind its blank
    // and fails the line.
    EXPECT_EQ(acedGetString(0, nullptr, text), RTCAN);
    EXPECT_TRUE(queueFailed());
}

TEST_F(EditorPrompt, GetString_AnswerLongerThanTheBufferDoesNotFit)
{
    ACHAR text[kAcedGetStringMax] = {};
    // One character too many: the buffer's kAcedGetStringMax places must also hold the terminating
    // null.
    std::wstring longLine(kAcedGetStringMax, L'x');
    tessarel::script::InputQueue::instance().push(longLine);
    EXPECT_EQ(acedGetString(1, nullptr, text), RTCAN);
    EXPECT_TRUE(queueFailed());
}


// A number prompt takes finite decimal numbers only, as the CAD program does; anything else is a
// script error at that line and leaves the answer untouched.
TEST_F(EditorPrompt, NumberPromptTakesOnlyFiniteDecimalNumbers)
{
    // 1,048,576 nines, far beyond the range of a double; the trace below shows only the first 20.
    const std::wstring digits(1 << 20, L'9');
    const std::wstring refused[] = {L"nan", L"inf", L"-infinity", L"1e999", L"0x1p1024", L"0x10", L"1e", L".", digits};
    for (const auto& line : refused) {
        SCOPED_TRACE(tessarel::toUtf8(line.substr(0, 20)));
        tessarel::script::InputQueue::instance().clear();
        script({line.c_str()});
        ads_real value = 7.0;
        EXPECT_EQ(acedGetReal(L"\n输入标高:", &value), RTCAN);
        EXPECT_EQ(value, 7.0);
        ASSERT_TRUE(queueFailed());
        EXPECT_EQ(tessarel::script::InputQueue::instance().failure()->reason, "a number is asked");
    }
    // A leading plus, a missing digit on one side of the point and blanks around the number are
    // all accepted. The four values are exact in binary, so plain equality is enough.
    const std::pair<std::wstring, double> taken[] = {{L"-1.5e3", -1500.0}, {L"+.5", 0.5}, {L"2.", 2.0}, {L" 3 ", 3.0}};
    for (const auto& [line, number] : taken) {
        tessarel::script::InputQueue::instance().clear();
        script({line.c_str()});
        ads_real value = 0.0;
        EXPECT_EQ(acedGetReal(L"\n输入标高:", &value), RTNORM);
        EXPECT_EQ(value, number);
    }
}

} // namespace
