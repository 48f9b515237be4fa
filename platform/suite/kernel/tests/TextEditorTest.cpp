// The in-place text editor answered from the script.
#include <gtest/gtest.h>

#include "suite/kernel/SLPubFun.h"
#include "win32/ScriptQueue.h"

namespace {

TEST(TextEditor, TheLineIsTheNewText_EnterKeepsIt_EscCancels)
{
    auto& input = tessarel::script::InputQueue::instance();
    // The queue is a shared instance, so a line left in it would answer the first case.
    input.clear();
    const struct {
        const wchar_t* line; // null: nothing left (Esc)
        int answer;
        // An empty line accepts the initial "800" with 1; with nothing queued the answer is 0 and
        // the caller's string stays as it was.
        const wchar_t* text;
    } cases[] = {{L"1250", 1, L"1250"}, {L"", 1, L"800"}, {nullptr, 0, L"untouched"}};
    for (const auto& c : cases) {
        if (c.line)
            input.push(c.line);
        CString text = L"untouched";
        EXPECT_EQ(SLPubFun::ShowTextEditor(AcGePoint3d(0, 0, 0), L"800", text, L"$zhengzs0$"), c.answer);
        EXPECT_EQ(text, CString(c.text));
    }
    EXPECT_TRUE(input.empty());
    input.clear();
}

} // namespace
