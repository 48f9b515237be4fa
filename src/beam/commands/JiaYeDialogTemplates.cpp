/*
 * Describes both haunch dialogs in code and registers them as module dialogs. Small helpers make
 * single controls, two larger ones append a radio row or the block of size fields at a given
 * height, and each template function stacks these below the common OK and Cancel buttons. The
 * order of appending matters: group marks apply to the controls that follow, and the radio
 * exchange counts along them.
 */
#include "beam/commands/JiaYeDialogTemplates.h"

#include "beam/commands/DlgJiaYeCom.h"
#include "beam/commands/DlgJiaYeMod.h"
#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

namespace {

using namespace tessarel::module;

// Shared by the frames and fixed labels, so code cannot fetch one of them by its id. Controls that
// are read or switched need an id of their own.
constexpr UINT kNoId = 0xFFFF;
// Both dialogs use the haunch dialog's control ids.
using D = CDlgJiaYeCom;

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

// CBS_DROPDOWN lets the user type a size that is not in the list.
ControlTemplate combo(UINT id, RECT rect)
{
    return templateControl(ControlKind::ComboBox, id, L"", CBS_DROPDOWN | WS_TABSTOP, rect);
}

// WS_GROUP opens a new radio group. Without it the buttons would join the row before, and a click
// would clear that row's choice.
constexpr DWORD kFirstRadio = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;

struct RadioChoice {
    UINT id;
    const wchar_t* text;
};

// A frame of radio buttons in one row, the frame's top at y: the first button starts the group,
// each is width wide and the next starts step to the right.
void appendRadioRow(std::vector<ControlTemplate>& controls, const wchar_t* caption, DWORD frameStyle, int y,
                    int width, int step, std::initializer_list<RadioChoice> choices)
{
    controls.push_back(button(kNoId, caption, BS_GROUPBOX | frameStyle, {7, y, 196, y + 23}));
    // Three choices with step 61 and width 57 start at 13, 74 and 135, so the last ends at 192,
    // inside the frame's edge of 196.
    int left = 13;
    for (const RadioChoice& choice : choices) {
        // The first button is recognised by its position, so this start value and the one above
        // must stay equal.
        const DWORD style = left == 13 ? kFirstRadio : BS_AUTORADIOBUTTON;
        controls.push_back(button(choice.id, choice.text, style, {left, y + 9, left + width, y + 19}));
        left += step;
    }
}

// The size rows of both dialogs: length, width (combo and edit at one place), height (likewise)
// and bars, in the frame "加腋参数" whose top is at y.
void appendSizeRows(std::vector<ControlTemplate>& controls, int y)
{
    controls.push_back(button(kNoId, L"加腋参数", BS_GROUPBOX | WS_GROUP, {7, y, 196, y + 78}));
    controls.push_back(label(kNoId, L"腋长(mm):", {15, y + 14, 60, y + 24}));
    controls.push_back(edit(D::IDC_EDIT_YC, {64, y + 12, 186, y + 24}));
    // Changes the edit just appended, so nothing may be pushed between the two lines.
    controls.back().style |= WS_GROUP;
    controls.push_back(label(kNoId, L"腋宽(mm):", {15, y + 30, 60, y + 40}));
    // The height of a drop-down combo includes its opened list, so it reaches y + 90 while the
    // edit in the same place is 12 high.
    controls.push_back(combo(D::IDC_COMBO_YK, {64, y + 28, 186, y + 90}));
    controls.push_back(edit(D::IDC_EDIT_YK, {64, y + 28, 186, y + 40}));
    controls.push_back(label(kNoId, L"腋高(mm):", {15, y + 46, 60, y + 56}));
    controls.push_back(combo(D::IDC_COMBO_YG, {64, y + 44, 186, y + 106}));
    controls.push_back(edit(D::IDC_EDIT_YG, {64, y + 44, 186, y + 56}));
    controls.push_back(label(D::IDC_STATIC_JYGJ, L"加腋钢筋:", {15, y + 62, 60, y + 72}));
    controls.push_back(edit(D::IDC_EDIT_JYGJ, {64, y + 60, 186, y + 72}));
}

// Both dialogs are as wide, OK and Cancel at the top of their right edge.
DialogTemplate dialogWithOkCancel(UINT id, const wchar_t* caption, int height)
{
    DialogTemplate dialog = templateDialog(id, caption, {0, 0, 269, height});
    // This assignment replaces the whole list, so rows are appended only after it.
    dialog.controls = {
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {208, 12, 262, 26}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {208, 32, 262, 46}),
    };
    return dialog;
}

DialogTemplate jiaYeComTemplate()
{
    DialogTemplate dialog = dialogWithOkCancel(D::IDD, L"梁加腋", 184);
    // Two buttons 70 wide with step 75 cover 13 to 83 and 88 to 158, which leaves room for the
    // check box from 160 to 192 in the same frame.
    appendRadioRow(dialog.controls, L"加腋类型", 0, 7, 70, 75,
                   {{D::IDC_RADIO_SHUXIANG, L"竖向加腋构造"}, {D::IDC_RADIO_SHUIPING, L"水平加腋构造"}});
    // WS_GROUP closes the group of the type radios before the check box.
    dialog.controls.push_back(
        button(D::IDC_CHECK_TWOSIDE, L"两边", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, {160, 16, 192, 26}));
    appendRadioRow(dialog.controls, L"加腋形式", WS_GROUP, 34, 57, 61,
                   {{D::IDC_RADIO_KUASTART, L"跨始端加"},
                    {D::IDC_RADIO_KUAEND, L"跨末端加"},
                    {D::IDC_RADIO_KUABOTH, L"跨两端加"}});
    appendRadioRow(dialog.controls, L"加腋构造", WS_GROUP, 61, 57, 61,
                   {{D::IDC_RADIO_WHOLE, L"整体布置"},
                    {D::IDC_RADIO_BYKUA, L"按跨布置"},
                    {D::IDC_RADIO_MULTIKUA, L"多跨布置"}});
    // Rows lie 27 apart, at 7, 34, 61 and 88. The size frame is 78 high and ends at 166, within
    // the dialog's 184.
    appendSizeRows(dialog.controls, 88);
    dialog.controls.push_back(button(D::IDC_BTN_DELETE, L"删除", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, {208, 52, 262, 66}));
    dialog.controls.push_back(button(D::IDC_BTN_MODIFY, L"查改", BS_PUSHBUTTON | WS_TABSTOP, {208, 72, 262, 86}, true));
    return dialog;
}

DialogTemplate jiaYeModTemplate()
{
    DialogTemplate dialog = dialogWithOkCancel(CDlgJiaYeMod::IDD, L"查改", 140);
    // Only two layouts are offered, matching the values 0 and 1 of m_nLayout.
    appendRadioRow(dialog.controls, L"加腋构造", 0, 7, 57, 61,
                   {{D::IDC_RADIO_WHOLE, L"整体布置"}, {D::IDC_RADIO_BYKUA, L"按跨布置"}});
    // With a single radio row above, the size frame moves up to 34 and ends at 112 of 140.
    appendSizeRows(dialog.controls, 34);
    return dialog;
}

} // namespace

void RegisterJiaYeDialogTemplates()
{
    // The constructors of both dialogs call this, so the templates are registered before either
    // one opens.
    registerModuleDialogs({jiaYeComTemplate(), jiaYeModTemplate()});
}
