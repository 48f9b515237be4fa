#include "beam/commands/LiangDialogTemplates.h"

#include "beam/commands/DlgApplySameName.h"
#include "beam/commands/DlgZJGJ.h"
#include "common/ModuleExtensionRecord.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

#include <string>

namespace {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;
using tessarel::mfc::DialogTemplate;

ControlTemplate button(UINT id, const wchar_t* text, DWORD style, RECT rect)
{
    ControlTemplate control;
    control.id = id;
    control.kind = ControlKind::Button;
    control.text = text;
    control.style = style;
    control.rect = rect;
    return control;
}

DialogTemplate applySameNameTemplate()
{
    DialogTemplate dialog;
    dialog.id = CDlgApplySameName::IDD;
    dialog.caption = L"应用同名称梁";
    dialog.rect = {0, 0, 176, 94};
    dialog.controls = {
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {119, 14, 169, 28}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {119, 36, 169, 50}),
        button(0xFFFF /* no id of its own */, L"应用范围", BS_GROUPBOX, {7, 7, 109, 87}),
        button(CDlgApplySameName::IDC_RECOGNISED, L"已识别支座的梁",
               BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {17, 22, 101, 34}),
        button(CDlgApplySameName::IDC_UNRECOGNISED, L"未识别支座的梁", BS_AUTORADIOBUTTON,
               {17, 42, 101, 54}),
        button(CDlgApplySameName::IDC_ALL, L"所有梁", BS_AUTORADIOBUTTON, {17, 62, 101, 74}),
        button(CDlgApplySameName::IDC_CHECK1, L"Check1", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
               {119, 66, 169, 78}),
    };
    dialog.controls.back().hidden = true;
    return dialog;
}

DialogTemplate zjgjTemplate()
{
    DialogTemplate dialog;
    dialog.id = CDlgZJGJ::IDD;
    dialog.caption = L"转角筋生成方式选择";
    dialog.rect = {0, 0, 186, 96};
    dialog.controls = {
        button(CDlgZJGJ::IDC_L_JOINT, L"圈梁L型相交时，生成转角筋", BS_AUTOCHECKBOX | WS_TABSTOP,
               {14, 12, 172, 24}),
        button(CDlgZJGJ::IDC_T_JOINT, L"圈梁T型相交时，生成转角筋", BS_AUTOCHECKBOX | WS_TABSTOP,
               {14, 30, 172, 42}),
        button(CDlgZJGJ::IDC_CROSS_JOINT, L"圈梁十字相交时，生成转角筋",
               BS_AUTOCHECKBOX | WS_TABSTOP, {14, 48, 172, 60}),
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {36, 72, 86, 86}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {100, 72, 150, 86}),
    };
    return dialog;
}

} // namespace

void RegisterLiangDialogTemplates()
{
    const HINSTANCE module = theModuleExtension().moduleResourceHandle;
    tessarel::mfc::registerDialogTemplate(module, applySameNameTemplate());
    tessarel::mfc::registerDialogTemplate(module, zjgjTemplate());
}
