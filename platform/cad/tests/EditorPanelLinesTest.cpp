// A prompt that waits while a modeless panel shows hands the panel lines to the panel and takes
// its own answer after them.
#include "EditorDrawing.h"

#include "cad/AcedInput.h"
#include "mfc/CDialog.h"
#include "mfc/DialogResources.h"
#include "win32/Utf8.h"

#include <string>
#include <vector>

namespace {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;

// The script lines in the tests spell this id out as 930, so the two must change together.
constexpr UINT kPanelId = 930;

// Records what its handlers hear, so a test can tell that a scripted line went through the message
// map and did not just change a control.
class CTypedPanel : public CDialog {
public:
    CTypedPanel() : CDialog(kPanelId) {}
    std::vector<std::wstring> typed;
    int applied = 0;

protected:
    afx_msg void OnNameChange()
    {
        CString text;
        // Reads the control while the change is being handled, so typed holds the text after the
        // edit.
        GetDlgItemText(11, text);
        typed.emplace_back(text.GetString());
    }
    afx_msg void OnApply() { ++applied; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTypedPanel, CDialog)
ON_EN_CHANGE(11, &CTypedPanel::OnNameChange)
ON_BN_CLICKED(12, &CTypedPanel::OnApply)
END_MESSAGE_MAP()

ControlTemplate control(UINT id, ControlKind kind, DWORD style, std::wstring text, bool hidden = false)
{
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.style = style;
    c.text = std::move(text);
    c.hidden = hidden;
    return c;
}

class EditorPanelLines : public EditorDrawing {
protected:
    void SetUp() override
    {
        // The base setup comes first, so the queue is empty and the document open before the panel
        // appears. The template must be registered before Create, which finds it by id.
        EditorDrawing::SetUp();
        tessarel::mfc::DialogTemplate dialog;
        dialog.id = kPanelId;
        dialog.caption = L"集中标注设置";
        dialog.rect = RECT{0, 0, 200, 100};
        // Control 13 is created hidden: the printout must leave it out, and a line that addresses
        // it must fail.
        dialog.controls = {control(10, ControlKind::Static, 0, L"名称"), control(11, ControlKind::Edit, 0, L"KL1"),
                           control(12, ControlKind::Button, BS_PUSHBUTTON, L"应用"),
                           control(13, ControlKind::Button, BS_AUTOCHECKBOX, L"隐藏", true)};
        tessarel::mfc::registerDialogTemplate(nullptr, dialog);
        ASSERT_TRUE(panel.Create(kPanelId, nullptr));
        panel.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the window goes before its template, and the document closes
        // last.
        panel.DestroyWindow();
        tessarel::mfc::clearDialogTemplates(nullptr);
        EditorDrawing::TearDown();
    }
    int askPoint()
    {
        ads_point pt = {0, 0, 0};
        // The point is dropped; callers look only at the status.
        return acedGetPoint(nullptr, L"\n 请选择梁:", pt);
    }

    CTypedPanel panel;
};

TEST_F(EditorPanelLines, PanelLinesAtAPrompt_ActOnThePanel_PrintItsShownControls_ThenThePromptTakesItsAnswer)
{
    // A single prompt consumes all four lines. The set line fires OnNameChange, the press line
    // fires OnApply, the print line lists the panel, and 10,20 answers the prompt.
    script({L"<panel 930 set 11 KL2>", L"<panel 930 press 12>", L"<print 930>", L"10,20"});
    EXPECT_EQ(askPoint(), RTNORM);
    EXPECT_FALSE(queueFailed());
    EXPECT_EQ(panel.typed, std::vector<std::wstring>{L"KL2"});
    EXPECT_EQ(panel.applied, 1);
    // The prompt text comes before the listing, as the panel lines are read only once the prompt
    // waits. Control 11 shows KL2, not its initial KL1, because the set line ran before the print.
    EXPECT_EQ(tessarel::cad::commandLine(), L"\n 请选择梁:"
                                            L"\n[panel 930] \"集中标注设置\""
                                            L"\n  10 text \"名称\""
                                            L"\n  11 edit \"KL2\""
                                            L"\n  12 button \"应用\"");
}

TEST_F(EditorPanelLines, PanelLineThatDoesNotFit_FailsTheRunAtItsLine)
{
    struct Case {
        const wchar_t* line;
        const char* reason;
    };
    // One case for each way to fail: no such panel, no such control, a hidden control, an id that
    // is not a number, and an extra argument to print.
    const Case cases[] = {
        {L"<panel 931 press 12>", "no panel 931 shows"},
        {L"<panel 930 press 99>", "the dialog has no control 99"},
        {L"<panel 930 check 13 1>", "control 13 is hidden"},
        {L"<panel x press 12>", "expected a dialog id"},
        {L"<print 930 12>", "<print> takes only a dialog id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tessarel::toUtf8(c.line));
        // Drops the failure and any line left over from the case before.
        tessarel::script::InputQueue::instance().clear();
        // A valid answer follows the bad line, so RTCAN shows that the prompt stops at the bad
        // line and does not skip ahead to the point.
        script({c.line, L"10,20"});
        EXPECT_EQ(askPoint(), RTCAN);
        ASSERT_TRUE(queueFailed());
        EXPECT_EQ(tessarel::script::InputQueue::instance().failure()->line.text, c.line);
        EXPECT_EQ(tessarel::script::InputQueue::instance().failure()->reason, c.reason);
    }
    // A hidden panel takes no lines.
    tessarel::script::InputQueue::instance().clear();
    // The window still exists, but it gets the same reason as an id that was never created, since
    // only shown panels count.
    panel.ShowWindow(SW_HIDE);
    script({L"<print 930>"});
    EXPECT_EQ(askPoint(), RTCAN);
    EXPECT_EQ(tessarel::script::InputQueue::instance().failure()->reason, "no panel 930 shows");
}

} // namespace
