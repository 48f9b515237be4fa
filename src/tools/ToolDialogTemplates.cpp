/*
 * Describes three dialog layouts in code and registers them together. Each builder starts with an
 * id, a caption and a rectangle, then gives the controls as a list; the ids come from the dialog
 * classes, which ties each layout to its class. Rectangles are written left, top, right, bottom,
 * and the order of a list is also the order in which Tab moves through the controls.
 */
#include "tools/ToolDialogTemplates.h"

#include "common/DialogTemplateParts.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tools/Dialog_KVCatchMode.h"
#include "tools/DlgGBGJGJTZ.h"
#include "tools/DlgSelfGanJin.h"

namespace {

using namespace tessarel::module;

DialogTemplate adjustmentTemplate()
{
    DialogTemplate dialog = templateDialog(CDlgGBGJGJTZ::IDD, L"个别构件钢筋调整", {0, 0, 282, 300});
    ControlTemplate grid = templateControl(ControlKind::Custom, CDlgGBGJGJTZ::IDC_GRID, L"", WS_TABSTOP, {7, 44, 275, 260});
    // The custom control needs its window class named, and before the list below is built, since
    // the list takes a copy of the grid. Windows can create the control only if that class is
    // registered by then.
    grid.className = VIRTUAL_GRID_CLASS;
    // The check box sits above the grid but follows it here, so Tab reaches the grid first. The
    // three closing buttons are 50 wide with gaps of 8: 105 to 155, 163 to 213, 221 to 271.
    dialog.controls = {
        templateControl(ControlKind::Button, CDlgGBGJGJTZ::IDC_SELECT, L"选择构件(&X)", BS_PUSHBUTTON | WS_TABSTOP, {7, 7, 77, 21}),
        templateControl(ControlKind::Static, CDlgGBGJGJTZ::IDC_SELECTION_TEXT, L"显示的选择结构", 0, {85, 10, 275, 20}),
        grid,
        templateControl(ControlKind::Button, CDlgGBGJGJTZ::IDC_FOLLOW, L"随构件属性", BS_AUTOCHECKBOX | WS_TABSTOP, {7, 28, 77, 40}),
        templateControl(ControlKind::Button, CDlgGBGJGJTZ::IDC_ARRANGE, L"钢筋排布", BS_PUSHBUTTON | WS_TABSTOP, {7, 270, 57, 284}),
        templateControl(ControlKind::Button, IDOK, L"确定(&O)", BS_DEFPUSHBUTTON | WS_TABSTOP, {105, 270, 155, 284}),
        templateControl(ControlKind::Button, IDCANCEL, L"取消(&C)", BS_PUSHBUTTON | WS_TABSTOP, {163, 270, 213, 284}),
        templateControl(ControlKind::Button, CDlgGBGJGJTZ::IDC_APPLY, L"应用(&A)", BS_PUSHBUTTON | WS_TABSTOP, {221, 270, 271, 284}),
    };
    return dialog;
}

DialogTemplate customStirrupTemplate()
{
    DialogTemplate dialog = templateDialog(CDlgSelfGanJin::IDD, L"个别调整——柱自定钢筋", {0, 0, 320, 260});
    // The static area has no tab stop, so Tab moves between the two buttons. They start 8 below
    // it, at 238, and end 8 above the dialog's lower edge of 260.
    dialog.controls = {
        templateControl(ControlKind::Static, CDlgSelfGanJin::IDC_EDITOR, L"自定义钢筋控件", 0, {7, 7, 313, 230}),
        templateControl(ControlKind::Button, IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {200, 238, 250, 252}),
        templateControl(ControlKind::Button, IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {258, 238, 308, 252}),
    };
    return dialog;
}

// The caption, the group box and the label of 269 are set when it opens.
DialogTemplate catchModeTemplate()
{
    using Dlg = CDialog_KVCatchMode;
    DialogTemplate dialog = templateDialog(Dlg::IDD, L"捕捉", {0, 0, 160, 120});
    // The endpoint check box and its bitmap are the two controls given the extra true argument;
    // the others leave it at its default.
    const ControlTemplate endpoint = templateControl(ControlKind::Button, Dlg::IDC_ENDPOINT, L"端点",
                                                     BS_AUTOCHECKBOX | WS_TABSTOP, {40, 44, 120, 56}, true);
    const ControlTemplate endpointBitmap =
        templateControl(ControlKind::Static, Dlg::IDC_BITMAP_ENDPOINT, L"", SS_BITMAP, {22, 44, 36, 56}, true);
    // The mode rows start 16 apart, at 44, 60 and 76, and are 12 high, so the last ends at 88,
    // inside the group box that ends at 94. Bitmaps span 22 to 36 and their check boxes begin at
    // 40.
    dialog.controls = {
        templateControl(ControlKind::Button, Dlg::IDC_KVCATCH_ON, L"启动捕捉", BS_AUTOCHECKBOX | WS_TABSTOP, {10, 8, 150, 20}),
        templateControl(ControlKind::Button, Dlg::IDC_MODE_GROUP, L"捕捉模式", BS_GROUPBOX, {10, 26, 150, 94}),
        endpointBitmap,
        endpoint,
        templateControl(ControlKind::Static, Dlg::IDC_BITMAP_INTERSECTION, L"", SS_BITMAP, {22, 60, 36, 72}),
        templateControl(ControlKind::Button, Dlg::IDC_INTERSECTION, L"交点", BS_AUTOCHECKBOX | WS_TABSTOP, {40, 60, 120, 72}),
        templateControl(ControlKind::Static, Dlg::IDC_BITMAP_PERPENDICULAR, L"", SS_BITMAP, {22, 76, 36, 88}),
        templateControl(ControlKind::Button, Dlg::IDC_PERPENDICULAR, L"垂足", BS_AUTOCHECKBOX | WS_TABSTOP, {40, 76, 120, 88}),
        templateControl(ControlKind::Button, IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {30, 100, 80, 114}),
        templateControl(ControlKind::Button, IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {90, 100, 140, 114}),
    };
    return dialog;
}

} // namespace

void RegisterToolDialogTemplates()
{
    registerModuleDialogs({adjustmentTemplate(), customStirrupTemplate(), catchModeTemplate()});
}
