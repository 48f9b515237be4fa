#include "tools/ToolDialogTemplates.h"

#include "common/ModuleExtensionRecord.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tools/Dialog_KVCatchMode.h"
#include "tools/DlgGBGJGJTZ.h"
#include "tools/DlgSelfGanJin.h"

namespace {

using tessarel::mfc::ControlKind;
using tessarel::mfc::ControlTemplate;
using tessarel::mfc::DialogTemplate;

ControlTemplate control(ControlKind kind, UINT id, const wchar_t* text, DWORD style, RECT rect)
{
    ControlTemplate made;
    made.id = id;
    made.kind = kind;
    made.text = text;
    made.style = style;
    made.rect = rect;
    return made;
}

DialogTemplate adjustmentTemplate()
{
    DialogTemplate dialog;
    dialog.id = CDlgGBGJGJTZ::IDD;
    dialog.caption = L"个别构件钢筋调整";
    dialog.rect = {0, 0, 282, 300};
    ControlTemplate grid = control(ControlKind::Custom, CDlgGBGJGJTZ::IDC_GRID, L"", WS_TABSTOP, {7, 44, 275, 260});
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {
        control(ControlKind::Button, CDlgGBGJGJTZ::IDC_SELECT, L"选择构件(&X)", BS_PUSHBUTTON | WS_TABSTOP, {7, 7, 77, 21}),
        control(ControlKind::Static, CDlgGBGJGJTZ::IDC_SELECTION_TEXT, L"显示的选择结构", 0, {85, 10, 275, 20}),
        grid,
        control(ControlKind::Button, CDlgGBGJGJTZ::IDC_FOLLOW, L"随构件属性", BS_AUTOCHECKBOX | WS_TABSTOP, {7, 28, 77, 40}),
        control(ControlKind::Button, CDlgGBGJGJTZ::IDC_ARRANGE, L"钢筋排布", BS_PUSHBUTTON | WS_TABSTOP, {7, 270, 57, 284}),
        control(ControlKind::Button, IDOK, L"确定(&O)", BS_DEFPUSHBUTTON | WS_TABSTOP, {105, 270, 155, 284}),
        control(ControlKind::Button, IDCANCEL, L"取消(&C)", BS_PUSHBUTTON | WS_TABSTOP, {163, 270, 213, 284}),
        control(ControlKind::Button, CDlgGBGJGJTZ::IDC_APPLY, L"应用(&A)", BS_PUSHBUTTON | WS_TABSTOP, {221, 270, 271, 284}),
    };
    return dialog;
}

DialogTemplate customStirrupTemplate()
{
    DialogTemplate dialog;
    dialog.id = CDlgSelfGanJin::IDD;
    dialog.caption = L"个别调整——柱自定钢筋";
    dialog.rect = {0, 0, 320, 260};
    dialog.controls = {
        control(ControlKind::Static, CDlgSelfGanJin::IDC_EDITOR, L"自定义钢筋控件", 0, {7, 7, 313, 230}),
        control(ControlKind::Button, IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {200, 238, 250, 252}),
        control(ControlKind::Button, IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {258, 238, 308, 252}),
    };
    return dialog;
}

// The caption, the group box and the label of 269 are set when it opens.
DialogTemplate catchModeTemplate()
{
    using Dlg = CDialog_KVCatchMode;
    DialogTemplate dialog;
    dialog.id = Dlg::IDD;
    dialog.caption = L"捕捉";
    dialog.rect = {0, 0, 160, 120};
    ControlTemplate endpoint = control(ControlKind::Button, Dlg::IDC_ENDPOINT, L"端点", BS_AUTOCHECKBOX | WS_TABSTOP, {40, 44, 120, 56});
    endpoint.hidden = true;
    ControlTemplate endpointBitmap = control(ControlKind::Static, Dlg::IDC_BITMAP_ENDPOINT, L"", SS_BITMAP, {22, 44, 36, 56});
    endpointBitmap.hidden = true;
    dialog.controls = {
        control(ControlKind::Button, Dlg::IDC_KVCATCH_ON, L"启动捕捉", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 8, 150, 20}),
        control(ControlKind::Button, Dlg::IDC_MODE_GROUP, L"捕捉模式", BS_GROUPBOX, {10, 26, 150, 94}),
        endpointBitmap,
        endpoint,
        control(ControlKind::Static, Dlg::IDC_BITMAP_INTERSECTION, L"", SS_BITMAP, {22, 60, 36, 72}),
        control(ControlKind::Button, Dlg::IDC_INTERSECTION, L"交点", BS_AUTOCHECKBOX | WS_TABSTOP, {40, 60, 120, 72}),
        control(ControlKind::Static, Dlg::IDC_BITMAP_PERPENDICULAR, L"", SS_BITMAP, {22, 76, 36, 88}),
        control(ControlKind::Button, Dlg::IDC_PERPENDICULAR, L"垂足", BS_AUTOCHECKBOX | WS_TABSTOP, {40, 76, 120, 88}),
        control(ControlKind::Button, IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {30, 100, 80, 114}),
        control(ControlKind::Button, IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {90, 100, 140, 114}),
    };
    return dialog;
}

} // namespace

void RegisterToolDialogTemplates()
{
    const HINSTANCE module = theModuleExtension().moduleResourceHandle;
    tessarel::mfc::registerDialogTemplate(module, adjustmentTemplate());
    tessarel::mfc::registerDialogTemplate(module, customStirrupTemplate());
    tessarel::mfc::registerDialogTemplate(module, catchModeTemplate());
}
