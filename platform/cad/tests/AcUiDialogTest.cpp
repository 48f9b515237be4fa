#include "cad/AcUiDialog.h"
#include "mfc/AfxModule.h"
#include "mfc/DialogResources.h"
#include "win32/Modules.h"
#include "win32/ScriptQueue.h"

#include <gtest/gtest.h>

namespace {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;
using tessarel::mfc::DialogTemplate;

DialogTemplate dialogWithCheck(UINT id, UINT checkId)
{
    ControlTemplate check;
    check.id = checkId;
    check.kind = ControlKind::Button;
    check.style = BS_AUTOCHECKBOX;
    DialogTemplate dialog;
    dialog.id = id;
    dialog.controls = {check};
    return dialog;
}

class CScheduleDialog : public CAcUiDialog {
public:
    CScheduleDialog(HINSTANCE resource) : CAcUiDialog(216, nullptr, resource) {}
    int overwrite = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Check(dx, 261, overwrite); }
};

TEST(AcUiDialog, TemplateComesFromTheGivenResourceModuleFirst)
{
    HINSTANCE module = tessarel::win32::registerModule("dialogs.so");
    tessarel::mfc::registerDialogTemplate(nullptr, dialogWithCheck(216, 999));
    tessarel::mfc::registerDialogTemplate(module, dialogWithCheck(216, 261));
    auto& queue = tessarel::script::InputQueue::instance();
    queue.clear();
    queue.push(L"<check 261 1>");
    queue.push(L"<press IDOK>");

    CScheduleDialog dialog(module);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.overwrite, 1);
    EXPECT_FALSE(queue.failure().has_value());

    tessarel::mfc::clearDialogTemplates(module);
    tessarel::mfc::clearDialogTemplates(nullptr);
    tessarel::win32::unregisterModule(module);
}

class CPickPanel : public CAcUiDialog {
public:
    CPickPanel() : CAcUiDialog(217) {}
};

TEST(AcUiDialog, EditorCommandHidesAShownPanelAndCompleteShowsItAgain)
{
    DialogTemplate shown;
    shown.id = 217;
    shown.style = WS_VISIBLE;
    tessarel::mfc::registerDialogTemplate(nullptr, shown);
    auto& calls = tessarel::cad::editorCommandCalls();
    calls.clear();

    CPickPanel panel;
    ASSERT_TRUE(panel.Create(217));
    ASSERT_TRUE(panel.IsWindowVisible());
    panel.BeginEditorCommand();
    EXPECT_FALSE(panel.IsWindowVisible());
    panel.BeginEditorCommand(); // a nested prompt
    panel.CompleteEditorCommand();
    EXPECT_FALSE(panel.IsWindowVisible()) << "only the outermost completion shows the panel";
    panel.CompleteEditorCommand(TRUE);
    EXPECT_TRUE(panel.IsWindowVisible());

    panel.BeginEditorCommand();
    panel.CompleteEditorCommand(FALSE);
    EXPECT_FALSE(panel.IsWindowVisible()) << "FALSE leaves the panel hidden";

    // A panel hidden before the prompt stays hidden after it.
    panel.BeginEditorCommand();
    panel.CompleteEditorCommand(TRUE);
    EXPECT_FALSE(panel.IsWindowVisible());

    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].dialog, &panel);
    EXPECT_TRUE(calls[0].begin);
    EXPECT_FALSE(calls[2].begin);
    EXPECT_EQ(calls[5].restore, FALSE);
    EXPECT_EQ(calls[7].restore, TRUE);

    panel.DestroyWindow();
    calls.clear();
    tessarel::mfc::clearDialogTemplates(nullptr);
}

} // namespace
