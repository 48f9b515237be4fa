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

} // namespace
