#include "beam/commands/LiangDialogTemplates.h"

#include "beam/commands/Dialog_HXQ_DZZ.h"
#include "beam/commands/Dialog_HXQ_ZJZZ.h"
#include "beam/commands/Dialog_HeXinQu_Tab.h"
#include "beam/commands/DlgApplySameName.h"
#include "beam/commands/DlgDJ.h"
#include "beam/commands/DlgZJGJ.h"
#include "common/DialogTemplateParts.h"
#include "mfc/DialogResources.h"
#include "mfc/WinStyles.h"

#include <string>

namespace {

using namespace tessarel::module;

ControlTemplate button(UINT id, const wchar_t* text, DWORD style, RECT rect)
{
    return templateControl(ControlKind::Button, id, text, style, rect);
}

DialogTemplate applySameNameTemplate()
{
    DialogTemplate dialog = templateDialog(CDlgApplySameName::IDD, L"应用同名称梁", {0, 0, 176, 94});
    dialog.controls = {
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {119, 14, 169, 28}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {119, 36, 169, 50}),
        button(0xFFFF /* no id of its own */, L"应用范围", BS_GROUPBOX, {7, 7, 109, 87}),
        button(CDlgApplySameName::IDC_RECOGNISED, L"已识别支座的梁",
               BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {17, 22, 101, 34}),
        button(CDlgApplySameName::IDC_UNRECOGNISED, L"未识别支座的梁", BS_AUTORADIOBUTTON,
               {17, 42, 101, 54}),
        button(CDlgApplySameName::IDC_ALL, L"所有梁", BS_AUTORADIOBUTTON, {17, 62, 101, 74}),
        button(CDlgApplySameName::IDC_CHECK1, L"Check1", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP,
               {119, 66, 169, 78}),
    };
    dialog.controls.back().hidden = true;
    return dialog;
}

DialogTemplate zjgjTemplate()
{
    DialogTemplate dialog = templateDialog(CDlgZJGJ::IDD, L"转角筋生成方式选择", {0, 0, 186, 96});
    dialog.controls = {
        button(CDlgZJGJ::IDC_L_JOINT, L"圈梁L型相交时，生成转角筋", BS_AUTOCHECKBOX | WS_TABSTOP,
               {14, 12, 172, 24}),
        button(CDlgZJGJ::IDC_T_JOINT, L"圈梁T型相交时，生成转角筋", BS_AUTOCHECKBOX | WS_TABSTOP,
               {14, 30, 172, 42}),
        button(CDlgZJGJ::IDC_CROSS_JOINT, L"圈梁十字相交时，生成转角筋",
               BS_AUTOCHECKBOX | WS_TABSTOP, {14, 48, 172, 60}),
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {36, 72, 86, 86}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {100, 72, 150, 86}),
    };
    return dialog;
}

DialogTemplate djTemplate()
{
    DialogTemplate dialog = templateDialog(CDlgDJ::IDD, L"吊筋生成方式选择", {0, 0, 243, 198});
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    dialog.controls = {
        button(CDlgDJ::IDC_KJL_CL, L"框架梁与次梁相交，吊筋生成到贯通框架梁上", check, {10, 8, 233, 20}),
        button(CDlgDJ::IDC_CL_CL, L"次梁与次梁相交，吊筋生成到截面高较大的梁上", check, {10, 24, 233, 36}),
        button(CDlgDJ::IDC_KJL_KJL, L"框架梁与框架梁相交，吊筋生成到截面高较大的梁上", check, {10, 40, 233, 52}),
        button(CDlgDJ::IDC_DKL_DKL, L"地框梁与地框梁相交时，吊筋生成到截面高较大的梁上", check, {10, 56, 233, 68}),
        button(CDlgDJ::IDC_JCLL_JCLL, L"基础连梁与基础连梁相交时，吊筋生成到截面高较大的梁上", check, {10, 72, 233, 84}),
        button(CDlgDJ::IDC_DKL_CL, L"地框梁与次梁相交时，吊筋生成到贯通地框梁上", check, {10, 88, 233, 100}),
        button(CDlgDJ::IDC_GZZ, L"当梁与梁相交处存在构造柱时，是否生成吊筋", check, {10, 104, 233, 116}),
        button(0xFFFF, L"十字相交等高同类型梁", BS_GROUPBOX, {10, 120, 233, 144}),
        button(CDlgDJ::IDC_BUILD_NONE, L"都不生成吊筋", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {20, 130, 110, 140}),
        button(CDlgDJ::IDC_BUILD_BOTH, L"都生成吊筋", BS_AUTORADIOBUTTON, {120, 130, 220, 140}),
        templateLabel(L"＊当梁与梁相交处存在墙或柱时，不生成吊筋", {10, 148, 233, 158}),
        templateLabel(L"＊基础梁设吊筋，框架梁表示基础主梁，次梁表示基础次梁", {10, 160, 233, 170}),
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {60, 176, 110, 190}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {130, 176, 180, 190}),
    };
    return dialog;
}

DialogTemplate heXinQuTabTemplate()
{
    DialogTemplate dialog = templateDialog(CDialog_HeXinQu_Tab::IDD, L"核心区钢筋查改", {0, 0, 300, 170});
    dialog.controls = {
        templateControl(ControlKind::TabControl, CDialog_HeXinQu_Tab::IDC_TAB, L"", WS_TABSTOP, {7, 7, 293, 140}),
        button(IDOK, L"确定", BS_DEFPUSHBUTTON | WS_TABSTOP, {180, 148, 230, 162}),
        button(IDCANCEL, L"取消", BS_PUSHBUTTON | WS_TABSTOP, {240, 148, 290, 162}),
    };
    return dialog;
}

// A page of three rebar edits with their captions and the hint below.
DialogTemplate heXinQuPageTemplate(UINT id, const wchar_t* const captions[3], const wchar_t* hint)
{
    DialogTemplate page = templateDialog(id, L"", {0, 0, 280, 105}, WS_CHILD | WS_BORDER);
    const UINT edits[] = {CDialog_HeXinQu_Tab::IDC_EDIT_1, CDialog_HeXinQu_Tab::IDC_EDIT_2,
                          CDialog_HeXinQu_Tab::IDC_EDIT_3};
    for (int row = 0; row < 3; ++row) {
        const LONG top = 8 + 20 * row;
        page.controls.push_back(templateLabel(captions[row], {8, top + 2, 90, top + 12}));
        page.controls.push_back(templateEdit(edits[row], {95, top, 270, top + 14}));
    }
    page.controls.push_back(templateLabel(hint, {8, 70, 272, 100}));
    return page;
}

} // namespace

void RegisterLiangDialogTemplates()
{
    const wchar_t* const endSupport[3] = {L"竖向拉筋：", L"附加U形箍筋：", L"X向附加纵筋："};
    const wchar_t* const middleSupport[3] = {L"竖向拉筋：", L"X向附加纵筋：", L"Y向附加纵筋："};
    registerModuleDialogs(
        {applySameNameTemplate(), zjgjTemplate(), djTemplate(), heXinQuTabTemplate(),
         heXinQuPageTemplate(CDialog_HXQ_DZZ::IDD, endSupport,
                             L"提示：竖向拉筋支持输入格式：A10；附加U形箍筋支持格式：4A10；附加纵筋支持输入格式：2*7C14(4)"),
         heXinQuPageTemplate(CDialog_HXQ_ZJZZ::IDD, middleSupport,
                             L"提示：竖向拉筋支持输入格式：A10；附加纵筋支持输入格式：2*7C14(4)")});
}
