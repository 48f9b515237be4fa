/*
 * Builds five dialog templates in memory and hands them over in one call to registerModuleDialogs.
 * Each builder makes its dialog from an identifier, a title and an area given as x, y, width and
 * height, adds its controls and returns it by value, so no state is shared between builders. The
 * two bar-checking dialogs are laid out through addLegend, and the one for slabs also through
 * addKindRow; both helpers append to the control list passed in. Control identifiers come mostly
 * from the dialog classes, which ties each template to the class that handles it.
 */
#include "slab/BanPanelTemplates.h"

#include "common/DialogTemplateParts.h"
#include "slab/DlgBanJinCheck.h"
#include "slab/DlgBanStyle.h"
#include "slab/DlgCheckBanJin.h"
#include "slab/DlgDrawInfo.h"
#include "slab/DlgFBanJinCheck.h"

namespace {

using namespace tessarel::module;

DialogTemplate banStyleTemplate()
{
    using D = CDlgBanStyle;
    DialogTemplate dialog = templateDialog(D::IDD, L"生成方式", templateArea(0, 0, 111, 71), WS_CAPTION | WS_SYSMENU);
    // The height 42 starts at 48 and so reaches 90, past the dialog's 71: for a drop-down list
    // Windows takes the height as that of the opened list. The items have to be set before modes
    // is copied into the controls below.
    ControlTemplate modes = templateDropList(D::IDC_BGMODE, templateArea(46, 48, 53, 42));
    modes.items = {L"不生成", L"拉通生成", L"相同标高拉通生成"};
    dialog.controls = {
        templateGroup(L"板选择方式", templateArea(4, 1, 104, 34)),
        templateRadio(D::IDC_SINGLEBAN, L"单板", templateArea(47, 11, 51, 11)),
        templateRadio(D::IDC_MULTIBAN, L"多板", templateArea(47, 23, 51, 10)),
        templateGroup(L"标高不同生成方式", templateArea(4, 36, 104, 28)),
        modes,
    };
    return dialog;
}

DialogTemplate drawInfoTemplate()
{
    using D = CDlgDrawInfo;
    DialogTemplate dialog = templateDialog(D::IDD, L"设置", templateArea(0, 0, 178, 48), WS_CAPTION | WS_SYSMENU);
    dialog.controls = {
        templateControl(ControlKind::Static, 237, L"绘制定位：", 0, templateArea(8, 18, 44, 10)),
        templateRadio(D::IDC_LEFT, L"靠左", templateArea(56, 17, 36, 12)),
        templateRadio(D::IDC_CENTRE, L"居中", templateArea(96, 17, 36, 12)),
        templateRadio(D::IDC_RIGHT, L"靠右", templateArea(136, 17, 36, 12)),
    };
    return dialog;
}

// The resources give dialog 212 no controls of its own.
DialogTemplate banJinCheckTemplate()
{
    return templateDialog(CDlgBanJinCheck::IDD, L"", templateArea(0, 0, 160, 100), WS_CAPTION | WS_SYSMENU);
}

// One row per rebar kind: its radio, then its two direction boxes when it has them.
void addKindRow(std::vector<ControlTemplate>& controls, int top, UINT kind, const wchar_t* text, UINT x, UINT y)
{
    // The columns span 12 to 76, 80 to 110 and 112 to 142, so a full row stays inside a group
    // frame running from 4 to 156.
    controls.push_back(templateRadio(kind, text, templateArea(12, top, 64, 12)));
    // Zero stands for no box: the double-layer row passes 0 for both and gets its radio alone.
    if (x)
        controls.push_back(templateCheck(x, L"X向", templateArea(80, top, 30, 12)));
    if (y)
        controls.push_back(templateCheck(y, L"Y向", templateArea(112, top, 30, 12)));
}

void addLegend(std::vector<ControlTemplate>& controls, int top, std::initializer_list<const wchar_t*> lines)
{
    for (const wchar_t* line : lines) {
        controls.push_back(templateLabel(line, templateArea(12, top, 136, 10)));
        top += 12;
    }
}

DialogTemplate checkBanJinTemplate()
{
    using D = CDlgCheckBanJin;
    DialogTemplate dialog = templateDialog(D::IDD, L"查看板筋区域", templateArea(0, 0, 160, 172), WS_CAPTION | WS_SYSMENU);
    dialog.controls.push_back(templateGroup(L"受力筋类型", templateArea(4, 4, 152, 70)));
    // Rows are 14 apart and 12 high; the last, at 58, ends at 70, inside the frame's end at 74.
    addKindRow(dialog.controls, 16, D::IDC_DJ, L"底筋", D::IDC_DJ_X, D::IDC_DJ_Y);
    addKindRow(dialog.controls, 30, D::IDC_MJ, L"面筋", D::IDC_MJ_X, D::IDC_MJ_Y);
    addKindRow(dialog.controls, 44, D::IDC_KBFJ, L"跨板负筋", D::IDC_KBFJ_X, D::IDC_KBFJ_Y);
    addKindRow(dialog.controls, 58, D::IDC_SCSX, L"双层双向钢筋", 0, 0);
    dialog.controls.push_back(templateGroup(L"板筋颜色说明", templateArea(4, 78, 152, 62)));
    addLegend(dialog.controls, 90,
              {L"*红色：板上布置过多的板筋", L"*绿色：该种钢筋数量正常", L"*白色：板上不存在该种钢筋",
               L"*紫色：板上只有单向钢筋"});
    dialog.controls.push_back(templateButton(D::IDC_SINGLEZONE, L"查看单个钢筋区域", templateArea(4, 148, 96, 16)));
    dialog.controls.push_back(templateButton(D::IDC_CLOSEVIEW, L"关闭", templateArea(106, 148, 50, 16)));
    return dialog;
}

DialogTemplate fBanJinCheckTemplate()
{
    using D = CDlgFBanJinCheck;
    DialogTemplate dialog = templateDialog(D::IDD, L"筏板筋检测", templateArea(0, 0, 160, 136), WS_CAPTION | WS_SYSMENU);
    dialog.controls.push_back(templateGroup(L"筏板主筋类型", templateArea(4, 4, 152, 70)));
    dialog.controls.push_back(templateRadio(D::IDC_DJ, L"筏板底筋", templateArea(12, 16, 80, 12)));
    dialog.controls.push_back(templateRadio(D::IDC_MJ, L"筏板面筋", templateArea(12, 30, 80, 12)));
    ControlTemplate kbfj = templateRadio(D::IDC_KBFJ, L"跨板负筋", templateArea(12, 44, 80, 12));
    // Set before the push below copies the control. The radio keeps its identifier and its place
    // at 44, so the next row stays at 58.
    kbfj.hidden = true;
    dialog.controls.push_back(kbfj);
    dialog.controls.push_back(templateRadio(D::IDC_ZCJ, L"筏板中层筋", templateArea(12, 58, 80, 12)));
    dialog.controls.push_back(templateGroup(L"筏板颜色说明", templateArea(4, 78, 152, 50)));
    addLegend(dialog.controls, 90,
              {L"*红色:布置了过多的筏板筋", L"*绿色:该种钢筋数量正常", L"*白色:板上不存在该种钢筋"});
    return dialog;
}

} // namespace

void RegisterBanPanelTemplates()
{
    // All five builders run anew on each call, so a repeated registration does not depend on
    // templates kept from an earlier one.
    registerModuleDialogs(
        {banStyleTemplate(), drawInfoTemplate(), banJinCheckTemplate(), checkBanJinTemplate(), fBanJinCheckTemplate()});
}
