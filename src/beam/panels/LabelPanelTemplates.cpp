/*
 * Describes five dialogs in code and registers them together in RegisterLabelPanelTemplates. Small
 * helpers build the controls, and one builder serves both label panels, which differ in id,
 * caption, grid id and buttons. The numeric ids must agree with the dialog classes that use them:
 * 237 and 317 are the IDD and IDC_GRID of CDlgYWBZ.
 */
#include "beam/panels/LabelPanelTemplates.h"

#include "common/DialogTemplateParts.h"
#include "win32/MessageBox.h"
#include "suite/ui/VirtualGridCtrl.h"

namespace {

using namespace tessarel::module;

ControlTemplate custom(UINT id, const wchar_t* className, RECT rect)
{
    // The window class named here has to be registered before the dialog is created, or Windows
    // can't create the control.
    ControlTemplate made = templateControl(ControlKind::Custom, id, L"", WS_TABSTOP | WS_BORDER, rect);
    made.className = className;
    return made;
}

// Takes the control by value and returns the changed copy, so that it can wrap a builder call
// inside a control list.
ControlTemplate named(ControlTemplate control, const wchar_t* name)
{
    control.name = name;
    return control;
}

// The two label panels: the grid fills the panel, which has a caption but no close box.
DialogTemplate labelPanel(UINT id, const wchar_t* caption, UINT gridId, bool withButtons)
{
    DialogTemplate dialog = templateDialog(id, caption, {0, 0, 159, 102}, WS_POPUP | WS_CAPTION);
    dialog.controls = {custom(gridId, VIRTUAL_GRID_CLASS, {0, 0, 159, 102})};
    if (withButtons) {
        // The buttons lie within the grid's rectangle, at 80 to 94 of its 102 units, and would
        // cover its lower rows if shown. They are therefore created hidden.
        ControlTemplate ok = templateButton(IDOK, L"确定", {20, 80, 70, 94}, BS_DEFPUSHBUTTON);
        ControlTemplate cancel = templateButton(IDCANCEL, L"取消", {89, 80, 139, 94});
        ok.hidden = cancel.hidden = true;
        dialog.controls.push_back(ok);
        dialog.controls.push_back(cancel);
    }
    return dialog;
}

DialogTemplate recogniseLabelTemplate()
{
    DialogTemplate dialog = templateDialog(230, L"梁原位标注信息", {0, 0, 236, 110});
    // The combo box is 70 units high because the height of a drop-down combo includes its opened
    // list; the closed box takes up only one line.
    dialog.controls = {
        templateLabel(L"原位标注信息名称：", {10, 12, 90, 24}),
        named(templateControl(ControlKind::ComboBox, 297, L"", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,
                              {92, 10, 226, 80}),
              L"name"),
        templateLabel(L"原位标注提取信息：", {10, 32, 90, 44}),
        named(templateEdit(298, {92, 30, 226, 44}), L"text"),
        templateLabel(L"说明：", {10, 52, 40, 64}),
        templateLabel(L"原位标注提取信息为图纸上的原始信息，如果保存失败！请修改提取的信息。", {42, 52, 226, 74}),
        templateButton(IDOK, L"保存", {110, 88, 160, 102}, BS_DEFPUSHBUTTON),
        templateButton(IDCANCEL, L"取消", {176, 88, 226, 102}),
    };
    return dialog;
}

// The in-place editor: a popup without caption holding one edit.
DialogTemplate inPlaceEditorTemplate()
{
    // The edit has the same 48 by 12 size as the popup, so no dialog background shows around it.
    DialogTemplate dialog = templateDialog(239, L"", {0, 0, 48, 12}, WS_POPUP);
    dialog.controls = {named(templateEdit(320, {0, 0, 48, 12}), L"text")};
    return dialog;
}

DialogTemplate graphTemplate()
{
    DialogTemplate dialog = templateDialog(223, L"截面类型", {0, 0, 260, 200});
    dialog.controls = {
        custom(200, L"CVectorView", {7, 7, 253, 170}),
        templateButton(IDOK, L"确定", {203, 178, 253, 192}, BS_DEFPUSHBUTTON),
    };
    return dialog;
}

} // namespace

void RegisterLabelPanelTemplates()
{
    // Only 218 gets the hidden confirm and cancel buttons; 237 holds nothing but its grid.
    registerModuleDialogs({labelPanel(218, L"集中标注设置", 1141, true), labelPanel(237, L"原位标注设置", 317, false),
                           recogniseLabelTemplate(), inPlaceEditorTemplate(), graphTemplate()});
}
