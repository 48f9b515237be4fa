#include "tables/ScheduleDialogTemplates.h"

#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "suite/ui/VirtualGridCtrl.h"
#include "tables/DlgTable_Base.h"

namespace {

using namespace tessarel::module;
using tessarel::module::templateButton;
using tessarel::module::templateControl;
using tessarel::module::templateDropList;
using tessarel::module::templateLabel;
using D = CDlgTable_Base;

// The buttons, the check box and the grid both templates share; the grid starts at top.
DialogTemplate scheduleTemplate(UINT id, const wchar_t* caption, int top)
{
    DialogTemplate dialog = templateDialog(id, caption, {0, 0, 640, 360}, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    ControlTemplate grid =
        templateControl(ControlKind::Custom, D::IDC_GRID, L"", WS_TABSTOP | WS_BORDER, {15, top, 625, 310});
    grid.className = VIRTUAL_GRID_CLASS;
    dialog.controls = {
        grid,
        templateButton(D::IDC_ADD_MEMBER, L"增加柱(&Z)", {15, 330, 70, 344}),
        templateButton(D::IDC_ADD_FLOOR, L"增加楼层(&F)", {75, 330, 130, 344}),
        templateButton(D::IDC_DELETE, L"删除(&D)", {135, 330, 175, 344}),
        templateButton(D::IDC_COPY, L"复制(&C)", {180, 330, 220, 344}),
        templateButton(D::IDC_EXTRACT, L"提取柱属性(&P)", {225, 330, 290, 344}),
        templateButton(D::IDC_APPLY, L"应用柱表(&A)", {295, 330, 355, 344}),
        templateButton(D::IDC_OVERWRITE, L"同名构件属性覆盖", {360, 330, 440, 344}, BS_AUTOCHECKBOX),
        templateButton(D::IDC_CLEAR, L"清空列表(&Q)", {470, 330, 525, 344}),
        templateButton(IDOK, L"保存(&S)", {530, 330, 575, 344}, BS_DEFPUSHBUTTON),
        templateButton(IDCANCEL, L"关闭(&C)", {580, 330, 625, 344}),
    };
    return dialog;
}

DialogTemplate columnTemplate()
{
    DialogTemplate dialog = scheduleTemplate(216, L"柱表", 10);
    dialog.controls.push_back(
        templateControl(ControlKind::Static, D::IDC_COUNTER, L"显示行号", 0, {445, 332, 465, 342}));
    return dialog;
}

DialogTemplate beamTemplate()
{
    DialogTemplate dialog = scheduleTemplate(222, L"梁表", 30);
    for (ControlTemplate& made : dialog.controls) {
        if (made.id == D::IDC_ADD_MEMBER)
            made.text = L"增加梁(&Z)";
        else if (made.id == D::IDC_EXTRACT)
            made.text = L"提取梁属性(&P)";
        else if (made.id == D::IDC_APPLY)
            made.text = L"应用梁表(&A)";
    }
    dialog.controls.push_back(templateLabel(L"选择梁类型：", {15, 12, 70, 22}));
    dialog.controls.push_back(
        templateDropList(D::IDC_BEAM_KIND, {75, 10, 175, 120}));
    return dialog;
}

} // namespace

void RegisterScheduleDialogTemplates()
{
    registerModuleDialogs({columnTemplate(), beamTemplate()});
}
