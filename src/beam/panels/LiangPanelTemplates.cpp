/*
 * Lays out the plane-notation input panel and the floating beam data panel in code and registers
 * both in one call. The dialog and grid ids, and those of the input panel's buttons, come from the
 * panel classes, so the templates and the message handlers share one definition. Both panels hold
 * a virtual grid as a custom control.
 */
#include "beam/panels/LiangPanelTemplates.h"

#include "beam/panels/Dialog_LiangPFInput.h"
#include "beam/panels/DlgLiangShowData.h"
#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/VirtualGridCtrl.h"

namespace {

using namespace tessarel::module;
using tessarel::module::templateButton;
using tessarel::module::templateControl;

// The control is created with the dialog and can be reached by its id, but it starts out
// invisible.
ControlTemplate hiddenButton(UINT id, const wchar_t* text, RECT rect)
{
    ControlTemplate made = templateButton(id, text, rect);
    made.hidden = true;
    return made;
}

DialogTemplate pfInputTemplate()
{
    using Dlg = CDialog_LiangPFInput;
    DialogTemplate dialog = templateDialog(Dlg::IDD, L"平法设置", {0, 0, 510, 111});
    // The tool row ends at 17 and the grid starts at 20, so a taller button would run into the
    // grid. The window class is set separately because templateControl takes no class name.
    ControlTemplate grid = templateControl(ControlKind::Custom, Dlg::IDC_GRID, L"", WS_TABSTOP, {3, 20, 507, 108});
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {
        templateButton(Dlg::IDC_COPYKUA, L"复制跨", {3, 3, 45, 17}),
        templateButton(Dlg::IDC_PASTEKUA, L"粘贴跨", {48, 3, 90, 17}),
        templateButton(Dlg::IDC_INPUTCOLUMN, L"输入列", {93, 3, 135, 17}),
        templateButton(Dlg::IDC_CLEARCOLUMN, L"清空列", {138, 3, 180, 17}),
        templateButton(Dlg::IDC_REVERSEGJDATA, L"跨数据对调", {183, 3, 235, 17}),
        templateButton(Dlg::IDC_REVERSEKUA, L"调换起始跨", {238, 3, 290, 17}),
        templateButton(Dlg::IDC_SWITCHFACE, L">>", {293, 3, 313, 17}),
        templateButton(Dlg::IDC_HELPREG, L"?", {316, 3, 330, 17}),
        templateControl(ControlKind::Button, Dlg::IDC_MULTIGJ, L"同一跨多种箍筋", BS_AUTOCHECKBOX | WS_TABSTOP,
                {336, 5, 406, 15}),
        hiddenButton(Dlg::IDC_XTGJDH, L"悬臂梁钢筋代号", {410, 3, 470, 17}),
        hiddenButton(Dlg::IDC_UPDATESECTION, L"更新截面", {472, 3, 507, 17}),
        grid,
    };
    return dialog;
}

// The beam data panel: a popup whose caption and border its window region hides, holding only
// the grid.
DialogTemplate showDataTemplate()
{
    // The grid keeps a margin of 7 units on each side: 160 - 7 = 153 and 348 - 7 = 341. If the
    // panel's size changes, the grid's rectangle has to change with it.
    DialogTemplate dialog = templateDialog(CDlgLiangShowData::IDD, L"", {0, 0, 160, 348}, WS_POPUP | WS_CAPTION);
    ControlTemplate grid =
        templateControl(ControlKind::Custom, CDlgLiangShowData::IDC_GRID, L"", WS_TABSTOP, {7, 7, 153, 341});
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {grid};
    return dialog;
}

} // namespace

void RegisterLiangPanelTemplates()
{
    // Needed before either panel's window is created, since its template is looked up by id at
    // that point.
    registerModuleDialogs({pfInputTemplate(), showDataTemplate()});
}
