/*
 * Builds the column type dialog in code, as a template with a list of controls, and hands it to
 * the module's dialog registry. The control ids come from CDlgZhuLxSz, so template and dialog
 * class have to agree on them.
 */
#include "wall_column/ZhuDialogTemplates.h"

#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"
#include "wall_column/DlgZhuLxSz.h"

namespace {

using namespace tessarel::module;

// x, y, width and height in dialog units.
ControlTemplate control(ControlKind kind, UINT id, const wchar_t* text, DWORD style, int x, int y, int w, int h)
{
    return templateControl(kind, id, text, style, templateArea(x, y, w, h));
}

DialogTemplate zhuLxSzTemplate()
{
    using D = CDlgZhuLxSz;
    // The size leaves 7 units beyond the outermost controls: the group box ends at 7 + 144 = 151
    // of 158, the bottom buttons at 112 + 14 = 126 of 133.
    DialogTemplate dialog = templateDialog(D::IDD, L"柱类型设置", {0, 0, 158, 133});
    // Made ahead of the list because its items are filled in separately. The height of 46 includes
    // the dropped-down list.
    ControlTemplate side = control(ControlKind::ComboBox, D::IDC_BIAN_SIDE, L"", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
                                   108, 75, 30, 46);
    side.items = {L"B边", L"H边"};
    // The order matters: WS_GROUP on the first radio button opens a group that runs until the
    // check box, the next control with WS_GROUP, so choosing one of the three clears the others.
    dialog.controls = {
        control(ControlKind::Button, D::IDC_SELECT_ZHU, L"选择柱(&X)", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 50, 14),
        control(ControlKind::Static, D::IDC_SELECTED_TEXT, L"", 0, 66, 10, 84, 8),
        control(ControlKind::Button, 0xFFFF /* no id of its own */, L"选择类型：", BS_GROUPBOX, 7, 26, 144, 69),
        control(ControlKind::Button, D::IDC_ZHONGZHU, L"中柱", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 63, 37, 32, 10),
        control(ControlKind::Button, D::IDC_JIAOZHU, L"角柱", BS_AUTORADIOBUTTON, 63, 57, 32, 10),
        control(ControlKind::Button, D::IDC_BIANZHU, L"边柱", BS_AUTORADIOBUTTON, 63, 77, 32, 10),
        side,
        control(ControlKind::Button, D::IDC_RESTORE_DEFAULT, L"恢复默认设置", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
                13, 97, 63, 14),
        control(ControlKind::Button, IDOK, L"确定(&O)", BS_DEFPUSHBUTTON | WS_TABSTOP, 18, 112, 40, 14),
        control(ControlKind::Button, IDCANCEL, L"取消(&C)", BS_PUSHBUTTON | WS_TABSTOP, 59, 112, 40, 14),
        control(ControlKind::Button, D::IDC_APPLY, L"应用(&A)", BS_PUSHBUTTON | WS_TABSTOP, 99, 112, 40, 14),
    };
    return dialog;
}

} // namespace

void RegisterZhuDialogTemplates()
{
    registerModuleDialogs({zhuLxSzTemplate()});
}
