// The column input dialog: the value must pass the column's rule before the dialog closes.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "beam/logic/tests/LabelFloor.h"
#include "beam/panels/DlgSetRow.h"
#include "cad/DocumentHost.h"
#include "common/ModuleResource.h"
#include "win32/ScriptQueue.h"

namespace {

// Runs the modal dialog from a script of input lines and checks how it ends, the text it hands
// back and the message boxes it raised. run() queues the lines before the dialog opens, because
// DoModal() does not return until one of them ends it. A refused value therefore needs two things
// in its script: an answer to the message box and a further line that closes the dialog.
class SetRowDialogTest : public LabelFloor {
protected:
    struct Run {
        // -1 is neither IDOK nor IDCANCEL, so a dialog that did not run cannot pass for one that
        // was answered.
        INT_PTR result = -1;
        CString value;
    };
    // The dialog for a column of the frame-beam component, driven by the lines; all must be used.
    Run run(const wchar_t* field, const std::vector<std::wstring>& lines)
    {
        auto& input = tessarel::script::InputQueue::instance();
        for (const std::wstring& line : lines)
            input.push(line);
        CDlgSetRow dialog;
        dialog.SetColumn(kjl, field, L"下部钢筋");
        Run run;
        {
            // The braces end the resource scope before the handle balance is checked below.
            CModuleResourceScope resources;
            run.result = dialog.DoModal();
        }
        // The streamed part is evaluated only when the check fails, so failure() is not
        // dereferenced while it is empty.
        EXPECT_FALSE(input.failure().has_value()) << input.failure()->reason;
        EXPECT_TRUE(input.empty());
        EXPECT_TRUE(tessarel::cad::resourceHandlesBalanced());
        run.value = dialog.m_strValue;
        return run;
    }
};

TEST_F(SetRowDialogTest, Confirm_AValuePassingTheRuleAsTypedEndsWithIdok)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* typed;
    };
    // The rule sees the text as typed (lower case passes); the dialog hands it back unchanged.
    for (const Case& c : {Case{L"xbgj", L"2c25"}, Case{L"xbgj", L"2C25"}, Case{L"xbgj", L""}, Case{L"jm", L"250*500"}}) {
        const Run r = run(c.field, {L"<set 225 " + std::wstring(c.typed) + L">", L"<press 227>"});
        EXPECT_EQ(IDOK, r.result) << c.typed;
        EXPECT_EQ(CString(c.typed), r.value);
    }
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
}

TEST_F(SetRowDialogTest, Confirm_AValueFailingTheRuleSaysSoAndTheDialogStaysOpen)
{
    // X is refused as the letter, and 2C23, which has the same form as the accepted 2C25, for its
    // 23. Both times <ok> answers the box and the next line types into the still open dialog.
    const Run r = run(L"xbgj", {L"<set 225 2X25>", L"<press 227>", L"<ok>", L"<set 225 2C23>", L"<press 227>",
                                L"<ok>", L"<set 225 4C25>", L"<press 227>"});
    EXPECT_EQ(IDOK, r.result);
    EXPECT_EQ(CString(L"4C25"), r.value);
    const auto& boxes = tessarel::win32::messageBoxLog();
    ASSERT_EQ(2u, boxes.size());
    for (const auto& box : boxes) {
        EXPECT_EQ(std::wstring(L"输入不符合格式!"), box.text);
        EXPECT_TRUE(box.caption.empty());
        // 64 is MB_ICONINFORMATION with a plain OK button.
        EXPECT_EQ(64u, box.flags);
    }
}

TEST_F(SetRowDialogTest, Confirm_AnOffsetMustBeANumberInRange)
{
    struct Case {
        const wchar_t* typed;
        bool taken;
    };
    // NAN and 1E20 can both be read as floating-point numbers, so being readable as a number is
    // not enough for an offset.
    for (const Case& c : {Case{L"NAN", false}, Case{L"1E20", false}, Case{L"ABC", false}, Case{L"50", true}}) {
        SCOPED_TRACE(CString(c.typed).GetString());
        // The box count below is per case, so the log starts empty in each.
        tessarel::win32::messageBoxLog().clear();
        std::vector<std::wstring> lines = {L"<set 225 " + std::wstring(c.typed) + L">", L"<press 227>"};
        // After a refusal the dialog is still open; the extra lines answer the box and cancel,
        // otherwise DoModal() would be left without input.
        if (!c.taken)
            lines.insert(lines.end(), {L"<ok>", L"<press 228>"});
        const Run r = run(L"leftwidth", lines);
        EXPECT_EQ(c.taken ? IDOK : IDCANCEL, r.result);
        const auto& boxes = tessarel::win32::messageBoxLog();
        ASSERT_EQ(c.taken ? 0u : 1u, boxes.size());
        if (!c.taken) {
            EXPECT_EQ(std::wstring(L"输入不符合格式!"), boxes[0].text);
        }
    }
}

TEST_F(SetRowDialogTest, CancelAndIdok_CancelEndsIt_IdokIsCheckedLikeConfirm)
{
    EXPECT_EQ(IDCANCEL, run(L"xbgj", {L"<set 225 2X25>", L"<press 228>"}).result);
    // Cancel skips the rule even with 2X25 in the field. As no box is logged up to here, the one
    // counted at the end comes from the second run.
    EXPECT_TRUE(tessarel::win32::messageBoxLog().empty());
    // The dialog's own IDOK (Enter without the default button) must not slip a value past its rule.
    const Run r = run(L"xbgj", {L"<set 225 2X25>", L"<press IDOK>", L"<ok>", L"<press 228>"});
    EXPECT_EQ(IDCANCEL, r.result);
    EXPECT_EQ(1u, tessarel::win32::messageBoxLog().size());
}

} // namespace
