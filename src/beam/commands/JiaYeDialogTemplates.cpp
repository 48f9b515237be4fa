#include "beam/commands/JiaYeDialogTemplates.h"

#include "beam/commands/DlgJiaYeCom.h"
#include "beam/commands/DlgJiaYeMod.h"
#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

namespace {

using namespace tessarel::module;

constexpr UINT kNoId = 0xFFFF;

ControlTemplate button(UINT id, const wchar_t* text, DWORD style, RECT rect, bool hidden = false)
{
    return templateControl(ControlKind::Button, id, text, style, rect, hidden);
}

ControlTemplate label(UINT id, const wchar_t* text, RECT rect)
{
    return templateControl(ControlKind::Static, id, text, 0, rect);
}

ControlTemplate edit(UINT id, RECT rect)
{
    return templateControl(ControlKind::Edit, id, L"", ES_AUTOHSCROLL | WS_TABSTOP, rect);
}

ControlTemplate combo(UINT id, RECT rect)
{
    return templateControl(ControlKind::ComboBox, id, L"", CBS_DROPDOWN | WS_TABSTOP, rect);
}

constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;

// The size rows of both dialogs: length, width (combo and edit at one place), height (likewise)
// and bars, in the frame "加腋参数" whose top is at y.
void appendSizeRows(std::vector<ControlTemplate>& controls, int y)
{
    using D = CDlgJiaYeCom;
    controls.push_back(button(kNoId, L"加腋参数", BS_GROUPBOX | WS_GROUP, {7, y, 196, y + 78}));
    controls.push_back(label(kNoId, L"腋长(mm):", {15, y + 14, 60, y + 24}));
    controls.push_back(edit(D::IDC_EDIT_YC, {64, y + 12, 186, y + 24}));
    controls.back().style |= WS_GROUP;
    controls.push_back(label(kNoId, L"腋宽(mm):", {15, y + 30, 60, y + 40}));
    controls.push_back(combo(D::IDC_COMBO_YK, {64, y + 28, 186, y + 90}));
    controls.push_back(edit(D::IDC_EDIT_YK, {64, y + 28, 186, y + 40}));
    controls.push_back(label(kNoId, L"腋高(mm):", {15, y + 46, 60, y + 56}));
    controls.push_back(combo(D::IDC_COMBO_YG, {64, y + 44, 186, y + 106}));
    controls.push_back(edit(D::IDC_EDIT_YG, {64, y + 44, 186, y + 56}));
    controls.push_back(label(D::IDC_STATIC_JYGJ, L"加腋钢筋:", {15, y + 62, 60, y + 72}));
    controls.push_back(edit(D::IDC_EDIT_JYGJ, {64, y + 60, 186, y + 72}));
}

DialogTemplate jiaYeComTemplate()
{
    using D = CDlgJiaYeCom;
    DialogTemplate dialog = templateDialog(D::IDD, L"梁加腋", {0, 0, 269, 184});
    dialog.controls = {
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {208, 12, 262, 26}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {208, 32, 262, 46}),
        button(kNoId, L"加腋类型", BS_GROUPBOX, {7, 7, 196, 30}),
        button(D::IDC_RADIO_SHUXIANG, L"竖向加腋构造", kFirstRadio, {13, 16, 83, 26}),
        button(D::IDC_RADIO_SHUIPING, L"水平加腋构造", BS_AUTORADIOBUTTON, {88, 16, 158, 26}),
        button(D::IDC_CHECK_TWOSIDE, L"两边", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, {160, 16, 192, 26}),
        button(kNoId, L"加腋形式", BS_GROUPBOX | WS_GROUP, {7, 34, 196, 57}),
        button(D::IDC_RADIO_KUASTART, L"跨始端加", kFirstRadio, {13, 43, 70, 53}),
        button(D::IDC_RADIO_KUAEND, L"跨末端加", BS_AUTORADIOBUTTON, {74, 43, 131, 53}),
        button(D::IDC_RADIO_KUABOTH, L"跨两端加", BS_AUTORADIOBUTTON, {135, 43, 192, 53}),
        button(kNoId, L"加腋构造", BS_GROUPBOX | WS_GROUP, {7, 61, 196, 84}),
        button(D::IDC_RADIO_WHOLE, L"整体布置", kFirstRadio, {13, 70, 70, 80}),
        button(D::IDC_RADIO_BYKUA, L"按跨布置", BS_AUTORADIOBUTTON, {74, 70, 131, 80}),
        button(D::IDC_RADIO_MULTIKUA, L"多跨布置", BS_AUTORADIOBUTTON, {135, 70, 192, 80}),
    };
    appendSizeRows(dialog.controls, 88);
    dialog.controls.push_back(button(D::IDC_BTN_DELETE, L"删除", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, {208, 52, 262, 66}));
    dialog.controls.push_back(button(D::IDC_BTN_MODIFY, L"查改", BS_PUSHBUTTON | WS_TABSTOP, {208, 72, 262, 86}, true));
    return dialog;
}

DialogTemplate jiaYeModTemplate()
{
    using D = CDlgJiaYeCom;
    DialogTemplate dialog = templateDialog(CDlgJiaYeMod::IDD, L"查改", {0, 0, 269, 140});
    dialog.controls = {
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {208, 12, 262, 26}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {208, 32, 262, 46}),
        button(kNoId, L"加腋构造", BS_GROUPBOX, {7, 7, 196, 30}),
        button(D::IDC_RADIO_WHOLE, L"整体布置", kFirstRadio, {13, 16, 70, 26}),
        button(D::IDC_RADIO_BYKUA, L"按跨布置", BS_AUTORADIOBUTTON, {74, 16, 131, 26}),
    };
    appendSizeRows(dialog.controls, 34);
    return dialog;
}

} // namespace

void RegisterJiaYeDialogTemplates()
{
    registerModuleDialogs({jiaYeComTemplate(), jiaYeModTemplate()});
}
