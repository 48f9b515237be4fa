/*
 * Checks how bracketed script lines drive a dialog, first in the parser alone, then through
 * running dialogs. The parser tests call parseDialogLine and look at which alternative of its
 * variant comes back. The others register a template, queue lines with script(), call DoModal, and
 * read the result together with failedLine() and failureReason(). Lines are queued before DoModal,
 * since the modal loop takes them while it runs. A line that does not fit ends the dialog with
 * IDCANCEL and leaves its text and reason on the queue.
 */
#include "DialogFixture.h"
#include "mfc/CDialog.h"
#include "mfc/DialogScript.h"

namespace {

using namespace testing_ui;
using tessarel::mfc::DialogLine;
using tessarel::mfc::DialogLineError;
using tessarel::mfc::parseDialogLine;
using Verb = DialogLine::Verb;

// The expected fields of one parsed line. Parts a verb does not use are expected as empty strings;
// a menu choice lands in value, with control left empty.
struct ParseCase {
    const wchar_t* line;
    Verb verb;
    const wchar_t* control;
    const wchar_t* row;
    const wchar_t* column;
    const wchar_t* value;
};

TEST(DialogScriptParser, ParsesEveryVerbWithTextKeptWhole)
{
    // Only the leading words are split off and the rest stays whole: "<set 225 2B18 4C22>" gives
    // control 225 and the value "2B18 4C22", inner blank included. An empty value is accepted for
    // set and cell, as in "<set 225>" and "<cell grid 2 3 >".
    const ParseCase cases[] = {
        {L"<press 1>", Verb::Press, L"1", L"", L"", L""},
        {L"<press IDOK>", Verb::Press, L"IDOK", L"", L"", L""},
        {L"<set 225 2B18 4C22>", Verb::Set, L"225", L"", L"", L"2B18 4C22"},
        {L"<set 225>", Verb::Set, L"225", L"", L"", L""},
        {L"<check 280 1>", Verb::Check, L"280", L"", L"", L"1"},
        {L"<check 280 0>", Verb::Check, L"280", L"", L"", L"0"},
        {L"<choose 255 H边>", Verb::Choose, L"255", L"", L"", L"H边"},
        {L"<choose 255 2>", Verb::Choose, L"255", L"", L"", L"2"},
        {L"<cell 1140 0 bg 1.200>", Verb::Cell, L"1140", L"0", L"bg", L"1.200"},
        {L"<cell grid 2 3 >", Verb::Cell, L"grid", L"2", L"3", L""},
        {L"<menu 增加桩(&Z)>", Verb::Menu, L"", L"", L"", L"增加桩(&Z)"},
        {L"<menu 213>", Verb::Menu, L"", L"", L"", L"213"},
        {L"<print>", Verb::Print, L"", L"", L"", L""},
    };
    for (const ParseCase& c : cases) {
        auto parsed = parseDialogLine(c.line);
        // Has to be an ASSERT, because std::get below throws when the variant holds the error
        // instead.
        ASSERT_TRUE(std::holds_alternative<DialogLine>(parsed)) << CString(c.line);
        const auto& line = std::get<DialogLine>(parsed);
        EXPECT_EQ(line.verb, c.verb) << CString(c.line);
        EXPECT_EQ(line.control, c.control) << CString(c.line);
        EXPECT_EQ(line.row, c.row) << CString(c.line);
        EXPECT_EQ(line.column, c.column) << CString(c.line);
        EXPECT_EQ(line.value, c.value) << CString(c.line);
    }
}

TEST(DialogScriptParser, RefusesLinesThatAreNoDialogLine)
{
    // The word count and the value both matter: press takes exactly one word, print none, and
    // check only 0 or 1, so "<check 280 2>" is refused. "<set>" fails for want of a control, while
    // "<set 225>" parses.
    const wchar_t* bad[] = {L"1,2",         L"<ok>",          L"<yes>",           L"<press>",   L"<press 1 2>",
                            L"<check 280>", L"<check 280 2>", L"<choose 255>",    L"<cell 1140 0>", L"<menu>",
                            L"<set>",       L"press 1",       L"<frobnicate 1>", L"<print 203>", L""};
    for (const wchar_t* line : bad)
        EXPECT_TRUE(std::holds_alternative<DialogLineError>(parseDialogLine(line))) << CString(line);
}

// Registers dialog 910 with a control for each kind of refusal: an edit, a check box, a radio
// pair, a combo without items, a static, a disabled button and a hidden one.
class DialogScriptFailureTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ControlTemplate named = control(225, ControlKind::Edit);
        named.name = L"name";
        ControlTemplate hidden = control(216, ControlKind::Button, BS_PUSHBUTTON, L"隐藏");
        hidden.hidden = true;
        // WS_GROUP on 207 starts the radio group that 208 belongs to. There is no OK or Cancel
        // button here, which decides how the "still open" reason is worded.
        registerDialog(910, {named, control(280, ControlKind::Button, BS_AUTOCHECKBOX),
                             control(207, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP),
                             control(208, ControlKind::Button, BS_AUTORADIOBUTTON),
                             control(255, ControlKind::ComboBox, CBS_DROPDOWNLIST), control(248, ControlKind::Static),
                             control(215, ControlKind::Button, BS_PUSHBUTTON | WS_DISABLED), hidden});
    }
};

TEST_F(DialogScriptFailureTest, LineThatDoesNotFit_FailsTheQueueAndCancelsTheDialog)
{
    struct Case {
        const wchar_t* line;
        const char* reason;
        const wchar_t* before = nullptr; // a line that sets the scene
    };
    // "<ok>" and "12,34" are no dialog lines, so their reason names the open dialog and a way to
    // close it. With no shown closing button in 910, that way is "<press IDCANCEL> (Esc)". The
    // radio case first checks 207, so the refused line asks to clear a button that is on.
    const Case cases[] = {
        {L"<press 999>", "the dialog has no control 999"},
        {L"<set nosuch x>", "the dialog has no control nosuch"},
        {L"<ok>", "dialog 910 \"测试\" is still open and takes no line \"<ok>\": <press IDCANCEL> (Esc) closes it"},
        {L"12,34", "dialog 910 \"测试\" is still open and takes no line \"12,34\": <press IDCANCEL> (Esc) closes it"},
        {L"<set 280 x>", "control 280 does not take text"},
        {L"<set 248 x>", "control 248 does not take text"},
        {L"<press 225>", "control 225 is not a button"},
        {L"<choose 255 Z边>", "control 255 has no item Z边"},
        {L"<choose 225 0>", "control 225 has no items to choose"},
        {L"<check 207 0>", "radio button 207 is cleared by choosing another", L"<check 207 1>"},
        {L"<press 215>", "control 215 is disabled"},
        {L"<press 216>", "control 216 is hidden"},
        {L"<cell 225 0 0 x>", "control 225 is not a grid"},
        {L"<menu 1>", "no menu opened for <menu 1>"},
    };
    for (const Case& c : cases) {
        // Empties the queue so that nothing of the case before is left for this one.
        queue().clear();
        if (c.before)
            script({c.before});
        // The trailing "<press IDOK>" is a probe: if the bad line were merely skipped, DoModal
        // would answer IDOK instead of the expected IDCANCEL.
        script({c.line, L"<press IDOK>"});
        CDialog dialog(910);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << CString(c.line);
        EXPECT_EQ(failedLine(), c.line);
        EXPECT_EQ(failureReason(), c.reason) << CString(c.line);
    }
}

TEST_F(DialogScriptFailureTest, ControlNamedInTheTemplate_IsFoundByName)
{
    // OK runs DoDataExchange, which copies edit 225 into text. The script knows the control as
    // "name" and the exchange as 225, so the text arrives only if both lead to the same control.
    struct Named : CDialog {
        Named() : CDialog(910) {}
        CString text;
        void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 225, text); }
    } dialog;
    script({L"<set name 梁>", L"<press IDOK>"});

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.text, L"梁");
}

// A line for the command line that comes while the dialog still shows (a button saved without
// closing it) names the dialog and the shown buttons that end it.
TEST_F(DialogTest, CommandWhileTheDialogIsOpen_NamesTheDialogAndTheButtonsThatCloseIt)
{
    // Hidden, so the second case expects it to be left out of the buttons offered for closing.
    ControlTemplate hiddenOk = control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON, L"确定");
    hiddenOk.hidden = true;
    struct Case {
        std::initializer_list<ControlTemplate> controls;
        const char* closers;
    };
    // Closers are listed by number with their caption, IDOK as 1 and IDCANCEL as 2. Button 257
    // appears in neither text, since pressing it leaves the dialog open.
    const Case cases[] = {
        {{control(257, ControlKind::Button, BS_PUSHBUTTON, L"应用"),
          control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON, L"确定"),
          control(IDCANCEL, ControlKind::Button, BS_PUSHBUTTON, L"取消")},
         "<press 1> (\"确定\") or <press 2> (\"取消\")"},
        {{control(257, ControlKind::Button, BS_PUSHBUTTON, L"保存"), hiddenOk,
          control(IDCANCEL, ControlKind::Button, BS_PUSHBUTTON, L"关闭")},
         "<press 2> (\"关闭\")"},
    };
    for (const Case& c : cases) {
        queue().clear();
        registerDialog(912, c.controls);
        // Pressing 257 has no handler in a plain CDialog, so the dialog is still up when
        // LABELLIANG comes. The "<press IDOK>" after it must not be reached.
        script({L"<press 257>", L"LABELLIANG", L"<press IDOK>"});
        CDialog dialog(912);

        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(failedLine(), L"LABELLIANG");
        EXPECT_EQ(failureReason(),
                  std::string("dialog 912 \"测试\" is still open and takes no line \"LABELLIANG\": ") + c.closers + " closes it");
    }
}

// "<print>" writes the open dialog as a shown panel is written: each shown control with its id,
// the name its template gives it, kind, text and value; without a printer the lines go to the log.
TEST_F(DialogTest, PrintInsideTheDialog_WritesItsCaptionAndShownControls)
{
    ControlTemplate named = control(225, ControlKind::Edit, 0, L"KZ1");
    named.name = L"name";
    ControlTemplate list = control(255, ControlKind::ComboBox, CBS_DROPDOWNLIST);
    list.items = {L"矩形", L"圆形"};
    ControlTemplate hidden = control(216, ControlKind::Button, BS_PUSHBUTTON, L"隐藏");
    hidden.hidden = true;
    registerDialog(913, {named, control(280, ControlKind::Button, BS_AUTOCHECKBOX, L"对称"), list, hidden,
                         control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON, L"确定")});
    std::vector<std::wstring> printed;
    // The lambda holds a reference to printed, so the previous printer has to be put back before
    // this test returns.
    const auto previous = tessarel::mfc::setDialogPrinter(
        [&](const std::vector<std::wstring>& lines) { printed.insert(printed.end(), lines.begin(), lines.end()); });
    // Printing comes after the check and the choice, so the output must show the changed state:
    // 280 ends in 1 and the combo reads 圆形. The last line is still taken, as printing does not
    // close the dialog.
    script({L"<check 280 1>", L"<choose 255 圆形>", L"<print>", L"<press IDOK>"});
    CDialog dialog(913);

    EXPECT_EQ(dialog.DoModal(), IDOK);
    tessarel::mfc::setDialogPrinter(previous);
    EXPECT_EQ(failureReason(), "");
    // Hidden button 216 is missing from the list, and only 225, which has a template name, carries
    // one in parentheses.
    EXPECT_EQ(printed, (std::vector<std::wstring>{L"[dialog 913] \"测试\"", L"  225 (name) edit \"KZ1\"",
                                                  L"  280 check \"对称\" 1", L"  255 combo \"圆形\" [矩形, 圆形]",
                                                  L"  1 button \"确定\""}));
}

} // namespace

namespace {

using namespace testing_ui;

TEST_F(DialogTest, EnterAndEsc_PressHiddenOkAndCancelButtons)
{
    ControlTemplate ok = control(IDOK, ControlKind::Button, BS_DEFPUSHBUTTON, L"确定");
    ok.hidden = true;
    // The hidden OK button is the only control. Pressing a hidden button such as 216 in dialog 910
    // is refused, but IDOK and IDCANCEL stand for Enter and Esc and are let through.
    registerDialog(911, {ok});
    script({L"<press IDOK>"});
    CDialog first(911);
    EXPECT_EQ(first.DoModal(), IDOK);

    script({L"<press 2>"});
    CDialog second(911);
    EXPECT_EQ(second.DoModal(), IDCANCEL) << "the dialog has no cancel button; Esc still cancels";
    // A failed line would also make DoModal answer IDCANCEL, so this check tells a real Esc from a
    // failure.
    EXPECT_FALSE(queue().failure().has_value());
}

} // namespace
