/*
 * Lays out three dialogs in code and hands them to the module's dialog registry in one call. Small
 * helpers append a block of controls to a dialog's list from a left edge, a top and a column
 * width, so the slab and raft area dialogs are grids of the same blocks with different captions,
 * ids and widths. The label settings dialog has its own shape and gives each rectangle directly.
 * The templates are plain values built on each registration; this code keeps no state between
 * calls.
 */
#include "slab/BanDialogTemplates.h"

#include "common/DialogTemplateParts.h"
#include "slab/BanJinAreaDialog.h"
#include "slab/DlgZZBZSZ.h"

namespace {

using namespace tessarel::module;

// A group box of two lists, "X方向" above "Y方向", at the top left corner given.
// Every group box of a dialog is as wide as its column.
void addXYGroup(std::vector<ControlTemplate>& controls, const wchar_t* caption, UINT x, UINT y, int left, int top,
                int width)
{
    // Rectangles here are left, top, right and bottom. At 7, 7 with a width of 116 the box runs
    // from 7, 7 to 123, 51.
    controls.push_back(templateGroup(caption, {left, top, left + width, top + 44}));
    controls.push_back(templateLabel(L"X方向", {left + 6, top + 12, left + 34, top + 22}));
    // A drop list's height includes its opened part, so the rectangle is 60 high and may run past
    // the bottom of its group box.
    controls.push_back(templateDropList(x, {left + 36, top + 10, left + width - 6, top + 70}));
    controls.push_back(templateLabel(L"Y方向", {left + 6, top + 28, left + 34, top + 38}));
    controls.push_back(templateDropList(y, {left + 36, top + 26, left + width - 6, top + 86}));
}

// A group box of one list.
void addOneList(std::vector<ControlTemplate>& controls, const wchar_t* caption, UINT id, int left, int top,
                int width)
{
    controls.push_back(templateGroup(caption, {left, top, left + width, top + 28}));
    controls.push_back(templateDropList(id, {left + 6, top + 10, left + width - 6, top + 70}));
}

// The angle above the three buttons.
void addAngleAndButtons(std::vector<ControlTemplate>& controls, int left, int top, int width)
{
    // Two gaps of 4 separate the three buttons. The division drops the remainder and the last
    // button takes it by ending at the column's right edge: a width of 85 gives 25, 25 and 27.
    const int button = (width - 8) / 3;
    controls.push_back(templateGroup(L"布筋角度", {left, top, left + width, top + 28}));
    // The angle field and the define button use ids of CBanJinAreaDialog in both area dialogs,
    // while the ids of the lists come from each dialog's own class.
    controls.push_back(
        templateEdit(CBanJinAreaDialog::IDC_EDIT_ANGLE, {left + 6, top + 10, left + width - 6, top + 22}));
    controls.push_back(templateButton(IDOK, L"确定", {left, top + 34, left + button, top + 48}, BS_DEFPUSHBUTTON));
    controls.push_back(templateButton(IDCANCEL, L"取消", {left + button + 4, top + 34, left + 2 * button + 4, top + 48}));
    controls.push_back(templateButton(CBanJinAreaDialog::IDC_BTN_DEFINE, L"进入属性定义",
                                      {left + 2 * button + 8, top + 34, left + width, top + 48}));
}

DialogTemplate slabAreaTemplate()
{
    using D = CDlgBjSetting;
    // Two columns of 116 start at 7 and 135, so the right one ends at 251 and leaves the same
    // margin of 7 within the width of 258.
    DialogTemplate dialog = templateDialog(D::IDD, L"板筋区域配筋设置", {0, 0, 258, 232}, WS_CAPTION | WS_SYSMENU);
    constexpr int kWidth = 116;
    addXYGroup(dialog.controls, L"底筋", D::IDC_DJ_X, D::IDC_DJ_Y, 7, 7, kWidth);
    addXYGroup(dialog.controls, L"面筋", D::IDC_MJ_X, D::IDC_MJ_Y, 135, 7, kWidth);
    addXYGroup(dialog.controls, L"跨板负筋", D::IDC_KBFJ_X, D::IDC_KBFJ_Y, 7, 57, kWidth);
    addXYGroup(dialog.controls, L"温度筋", D::IDC_WDJ_X, D::IDC_WDJ_Y, 135, 57, kWidth);
    addOneList(dialog.controls, L"双层双向", D::IDC_SCSX, 7, 107, kWidth);
    addOneList(dialog.controls, L"撑筋", D::IDC_CJ, 135, 107, kWidth);
    addAngleAndButtons(dialog.controls, 7, 141, kWidth);
    return dialog;
}

DialogTemplate raftAreaTemplate()
{
    using D = CDlgFBanJinAreaGen;
    // Groups in a column start 48 apart, 4 more than the height of a two-list group. A taller
    // group needs the tops below it moved as well.
    DialogTemplate dialog = templateDialog(D::IDD, L"筏板筋区域配筋设置", {0, 0, 189, 169}, WS_CAPTION | WS_SYSMENU);
    constexpr int kWidth = 85;
    addXYGroup(dialog.controls, L"筏板底筋", D::IDC_DJ_X, D::IDC_DJ_Y, 7, 7, kWidth);
    addXYGroup(dialog.controls, L"筏板面筋", D::IDC_MJ_X, D::IDC_MJ_Y, 7, 55, kWidth);
    addXYGroup(dialog.controls, L"跨筏板筋", D::IDC_KBFJ_X, D::IDC_KBFJ_Y, 7, 103, kWidth);
    addXYGroup(dialog.controls, L"筏板中层筋", D::IDC_ZCJ_X, D::IDC_ZCJ_Y, 97, 7, kWidth);
    addOneList(dialog.controls, L"筏板撑筋", D::IDC_CJ, 97, 55, kWidth);
    addAngleAndButtons(dialog.controls, 97, 87, kWidth);
    return dialog;
}

DialogTemplate labelSettingsTemplate()
{
    using D = CDlgZZBZSZ;
    // templateArea takes a position and a size, unlike the edges in braces above: the count text
    // at 64, 11 is 78 wide and 8 high.
    DialogTemplate dialog = templateDialog(D::IDD, L"标注设置", templateArea(0, 0, 151, 109), WS_CAPTION | WS_SYSMENU);
    dialog.controls = {
        templateButton(D::IDC_SELECT, L"选择标注(&X)", templateArea(6, 8, 50, 14)),
        templateControl(ControlKind::Static, D::IDC_COUNT, L"Static", 0, templateArea(64, 11, 78, 8)),
        templateControl(ControlKind::Button, D::IDC_GROUP, L"", BS_GROUPBOX, templateArea(10, 29, 131, 37)),
        templateLabel(L"设置值：", templateArea(14, 50, 33, 8)),
        templateEdit(D::IDC_VALUE, templateArea(57, 47, 77, 14)),
        templateButton(D::IDC_FOLLOW, L"随属性", templateArea(10, 71, 87, 12), BS_AUTOCHECKBOX),
        templateButton(IDOK, L"确定(&O)", templateArea(27, 90, 38, 14), BS_DEFPUSHBUTTON),
        templateButton(IDCANCEL, L"取消(&C)", templateArea(65, 90, 38, 14)),
        templateButton(D::IDC_APPLY, L"应用(&A)", templateArea(104, 90, 38, 14)),
    };
    return dialog;
}

} // namespace

void RegisterBanDialogTemplates()
{
    registerModuleDialogs({slabAreaTemplate(), raftAreaTemplate(), labelSettingsTemplate()});
}
