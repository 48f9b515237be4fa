/*
 * Pushes script lines into the shared InputQueue, opens message boxes and checks which button each
 * one answers. A box takes the next line; with none left it answers as if dismissed, and a line it
 * cannot take fails the queue. The answered box then goes to messageBoxLog() and to a diagnostic
 * line, or to an observer in place of that line. Queue, log and sink outlive a test, so the
 * fixture resets them on both sides.
 */
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tessarel::script::InputQueue;

namespace {

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        InputQueue::instance().clear();
        tessarel::win32::messageBoxLog().clear();
        // The sink holds this fixture's address, so TearDown has to put the previous one back
        // before the fixture goes away.
        previousSink = tessarel::diag::setSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override
    {
        tessarel::diag::setSink(previousSink);
        InputQueue::instance().clear();
        tessarel::win32::messageBoxLog().clear();
    }

    std::vector<std::string> logLines;
    tessarel::diag::Sink previousSink;
};

} // namespace

TEST_F(MessageBoxTest, ScriptLinesPressTheButtonsTheyName)
{
    struct Case {
        const wchar_t* line;
        UINT flags;
        int want;
    };
    const Case cases[] = {
        {L"<yes>", MB_YESNO | MB_ICONQUESTION, IDYES},
        {L"<no>", MB_YESNO, IDNO},
        {L"<ok>", MB_OK, IDOK},
        {L"<ok>", MB_OKCANCEL, IDOK},
        {L"<cancel>", MB_OKCANCEL, IDCANCEL},
        {L"<cancel>", MB_YESNOCANCEL, IDCANCEL},
        {L"<yes>", MB_YESNOCANCEL, IDYES},
    };
    for (const auto& c : cases) {
        // One line is pushed per box and used up by it; a line left over would answer the box of
        // the next case.
        InputQueue::instance().push(c.line);
        EXPECT_EQ(MessageBoxW(nullptr, L"问题", L"", c.flags), c.want);
    }
    EXPECT_FALSE(InputQueue::instance().failure());
}

TEST_F(MessageBoxTest, EmptyScriptDismissesTheBox)
{
    // Dismissing answers Cancel where the box has it, No for a yes/no box and OK where that is the
    // sole button. The icon flags do not change the choice.
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"", MB_OK | MB_ICONINFORMATION), IDOK);
    // Running out of lines is no failure of the script.
    EXPECT_FALSE(InputQueue::instance().failure());
}

TEST_F(MessageBoxTest, ALineThatIsNoAnswerOfTheBoxFailsTheScriptNamingTheAnswersItTakes)
{
    // A reason lists just those buttons of the box that a script line can name: retry/cancel
    // leaves <cancel>, and abort/retry/ignore leaves nothing.
    const struct {
        const wchar_t* line;
        UINT flags;
        const char* reason;
    } cases[] = {
        {L"LINE", MB_OKCANCEL, "the message box takes <ok> or <cancel>"},
        {L"<yes>", MB_OK | MB_ICONINFORMATION, "the message box takes <ok> only"},
        {L"<ok>", MB_YESNO, "the message box takes <yes> or <no>"},
        {L"<ok>", MB_YESNOCANCEL, "the message box takes <yes>, <no> or <cancel>"},
        {L"<ok>", MB_RETRYCANCEL, "the message box takes <cancel> only"},
        {L"<ok>", MB_ABORTRETRYIGNORE, "the message box takes no answer a script line names"},
    };
    for (const auto& c : cases) {
        // clear() drops the failure of the previous case too. The queue keeps its first reason, so
        // without this the later cases would be compared with an old one.
        InputQueue::instance().clear();
        InputQueue::instance().push(c.line);
        MessageBoxW(nullptr, L"a", L"", c.flags);
        ASSERT_TRUE(InputQueue::instance().failure());
        EXPECT_EQ(InputQueue::instance().failure()->line.text, c.line);
        EXPECT_EQ(InputQueue::instance().failure()->reason, c.reason);
    }
    InputQueue::instance().clear();
    InputQueue::instance().push(L"LINE");
    EXPECT_EQ(MessageBoxW(nullptr, L"a", L"", MB_OKCANCEL), IDCANCEL) << "answered as dismissed";
    // Once failed, later boxes get nothing more from the script.
    InputQueue::instance().push(L"<yes>");
    // <yes> would fit this box, yet IDNO comes back: the answer of a dismissed yes/no box.
    EXPECT_EQ(MessageBoxW(nullptr, L"b", L"", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, EveryBoxIsRecordedAndWrittenToTheLog)
{
    InputQueue::instance().push(L"<yes>");
    MessageBoxW(nullptr, L"是否合并？", L"提示", MB_YESNO | MB_ICONQUESTION);
    const auto& log = tessarel::win32::messageBoxLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].api, "MessageBoxW");
    EXPECT_EQ(log[0].text, L"是否合并？");
    EXPECT_EQ(log[0].caption, L"提示");
    // MB_YESNO is 4 and MB_ICONQUESTION is 32, so both together are 36.
    EXPECT_EQ(log[0].flags, static_cast<UINT>(36));
    EXPECT_EQ(log[0].answer, IDYES);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("是否合并？"), std::string::npos);
}

TEST_F(MessageBoxTest, AnObserverSeesEachAnsweredBoxInsteadOfTheLog)
{
    std::vector<tessarel::win32::MessageBoxRecord> seen;
    auto previous = tessarel::win32::setMessageBoxObserver(
        [&](const tessarel::win32::MessageBoxRecord& box) { seen.push_back(box); });
    InputQueue::instance().push(L"<no>");
    MessageBoxW(nullptr, L"是否合并？", L"", MB_YESNO);
    MessageBoxW(nullptr, L"完成", L"", MB_OK); // the script has no line left for it
    // The observer refers to the local vector, so it must be replaced before the test returns.
    tessarel::win32::setMessageBoxObserver(previous);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, L"是否合并？");
    EXPECT_STREQ(tessarel::win32::answerName(seen[0].answer), "<no>");
    EXPECT_TRUE(seen[0].answeredByScript);
    EXPECT_STREQ(tessarel::win32::answerName(seen[1].answer), "<ok>");
    // The answer alone does not tell a scripted <ok> from a dismissed one; this flag does.
    EXPECT_FALSE(seen[1].answeredByScript);
    EXPECT_TRUE(logLines.empty());
}
