/*
 * Builds the side-bar table window and its small condition window in code and registers both with
 * the module's dialogs. The two template functions describe one window each, and the button and
 * combo helpers add the styles their controls share. Control ids come from the dialog classes, so
 * templates and message handling must keep using the same constants. Registration has to happen
 * before either dialog is created from its id.
 */
#include "tables/YaoJinDialogTemplates.h"

#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tables/Dlg_LiangYaoJin.h"
#include "tables/Dlg_LiangYaoJin_Tjsz.h"

namespace {

using namespace tessarel::module;

// Every button is a tab stop; a default button passes BS_DEFPUSHBUTTON in place of the plain
// style.
ControlTemplate button(UINT id, const wchar_t* text, RECT rect, DWORD style = BS_PUSHBUTTON, bool hidden = false)
{
    return templateControl(ControlKind::Button, id, text, style | WS_TABSTOP, rect, hidden);
}

// For a drop-down combo the rectangle's height includes the opened list, so a bottom of 120 sets
// the list's room, not the height of the closed box.
ControlTemplate combo(UINT id, DWORD type, RECT rect)
{
    return templateControl(ControlKind::ComboBox, id, L"", type | WS_VSCROLL | WS_TABSTOP, rect);
}

DialogTemplate sideBarTableTemplate()
{
    using D = CDlg_LiangYaoJin;
    DialogTemplate dialog = templateDialog(D::IDD, L"腰筋表", {0, 0, 480, 300}, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    // A custom control is created by window class name, so the class set below must be registered
    // before the dialog opens.
    ControlTemplate grid =
        templateControl(ControlKind::Custom, D::IDC_GRID, L"", WS_TABSTOP | WS_BORDER, {20, 52, 465, 250});
    grid.className = VIRTUAL_GRID_CLASS;
    // Rectangles are left, top, right, bottom, so {20, 32, 70, 46} is 50 wide and 14 high. Windows
    // tabs in template order, which takes the width buttons from right to left. The hidden convert
    // button reaches to 375 while save starts at 365, so the two share space.
    dialog.controls = {
        button(D::IDC_ADD_HEIGHT, L"增加梁高", {20, 32, 70, 46}),
        button(D::IDC_MODIFY_HEIGHT, L"修改梁高", {75, 32, 125, 46}),
        button(D::IDC_DELETE_HEIGHT, L"删除梁高", {130, 32, 180, 46}),
        templateControl(ControlKind::Static, D::IDC_LEGEND, L"w:梁宽 / h:梁高 / hw:梁腹高  (单位均为:mm)", 0, {185, 35, 345, 45}),
        button(D::IDC_DELETE_WIDTH, L"删除梁宽", {420, 32, 470, 46}),
        button(D::IDC_MODIFY_WIDTH, L"修改梁宽", {365, 32, 415, 46}),
        button(D::IDC_ADD_WIDTH, L"增加梁宽", {310, 32, 360, 46}),
        grid,
        button(D::IDC_EXPORT, L"导出", {20, 264, 70, 278}),
        button(D::IDC_IMPORT, L"导入", {75, 264, 125, 278}),
        button(D::IDC_APPLY, L"应用腰筋表", {130, 264, 190, 278}),
        button(D::IDC_UNDO_APPLY, L"撤销应用", {195, 264, 245, 278}),
        button(D::IDC_RULES, L"应用规则说明", {250, 264, 310, 278}),
        button(D::IDC_CONVERT, L"转化腰筋表", {315, 264, 375, 278}, BS_PUSHBUTTON, true),
        button(D::IDC_SAVE, L"保存", {365, 264, 415, 278}, BS_DEFPUSHBUTTON),
        button(IDCANCEL, L"退出", {420, 264, 470, 278}),
    };
    return dialog;
}

// The fields read from left to right as a condition. The two bounds accept typed text, while
// operators and variable can only be picked from their lists.
DialogTemplate conditionTemplate()
{
    using D = CDlg_LiangYaoJin_Tjsz;
    DialogTemplate dialog = templateDialog(D::IDD, L"条件设置", {0, 0, 262, 52});
    dialog.controls = {
        combo(D::IDC_LOWER_VALUE, CBS_DROPDOWN, {7, 7, 57, 120}),
        combo(D::IDC_LOWER_OPERATOR, CBS_DROPDOWNLIST, {61, 7, 96, 60}),
        combo(D::IDC_VARIABLE, CBS_DROPDOWNLIST, {100, 7, 155, 60}),
        combo(D::IDC_UPPER_OPERATOR, CBS_DROPDOWNLIST, {159, 7, 194, 60}),
        combo(D::IDC_UPPER_VALUE, CBS_DROPDOWN, {198, 7, 255, 120}),
        button(IDOK, L"确定", {145, 30, 195, 44}, BS_DEFPUSHBUTTON),
        button(IDCANCEL, L"取消", {205, 30, 255, 44}),
    };
    return dialog;
}

} // namespace

void RegisterYaoJinDialogTemplates()
{
    registerModuleDialogs({sideBarTableTemplate(), conditionTemplate()});
}
