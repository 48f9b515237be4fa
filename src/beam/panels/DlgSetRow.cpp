/*
 * Asks for one value and stays open until that value passes the field's rule. The caller names the
 * component, field and title through SetColumn, then runs the dialog and reads m_strValue after
 * IDOK. Both the confirm button and a standard IDOK end up in OnConfirm, so neither route skips
 * the check.
 */
#include "beam/panels/DlgSetRow.h"

#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/LeftWidthOffset.h"
#include "common/DialogTemplateParts.h"
#include "suite/ui/UIFunction.h"

namespace {

using namespace tessarel::module;

void registerSetRowTemplate()
{
    tessarel::mfc::DialogTemplate dialog = templateDialog(CDlgSetRow::IDD, L"设置列数据", {0, 0, 170, 62});
    tessarel::mfc::ControlTemplate title = templateControl(tessarel::mfc::ControlKind::Static, CDlgSetRow::IDC_TITLE,
                                                           L"列名", 0, {10, 12, 60, 24});
    dialog.controls = {
        title,
        templateLabel(L":", {62, 12, 68, 24}),
        templateEdit(CDlgSetRow::IDC_VALUE, {70, 10, 160, 24}),
        templateButton(CDlgSetRow::IDC_CONFIRM, L"确定", {30, 38, 80, 52}, BS_DEFPUSHBUTTON),
        templateButton(CDlgSetRow::IDC_CANCELROW, L"取消", {90, 38, 140, 52}),
    };
    registerModuleDialogs({dialog});
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgSetRow, CDialog)
ON_BN_CLICKED(IDC_CONFIRM, &CDlgSetRow::OnConfirm)
ON_BN_CLICKED(IDC_CANCELROW, &CDlgSetRow::OnCancel)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFFFFFF, &CDlgSetRow::OnToolTipNotify)
END_MESSAGE_MAP()

CDlgSetRow::CDlgSetRow(CWnd* parent) : CDialog(IDD, parent)
{
    registerSetRowTemplate();
}

// Call this before the dialog opens: the title reaches its control in the first data exchange, and
// OnConfirm checks against the component and field kept here.
void CDlgSetRow::SetColumn(int comId, const CString& field, const CString& title)
{
    m_nComId = comId;
    m_strField = field;
    m_strTitle = title;
}

void CDlgSetRow::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VALUE, m_edit);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDX_Text(dx, IDC_VALUE, m_strValue);
}

BOOL CDlgSetRow::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    return TRUE;
}

// The base handler isn't called, since it would close the dialog without the rule check.
void CDlgSetRow::OnOK()
{
    OnConfirm();
}

void CDlgSetRow::OnConfirm()
{
    // The typed text has to be moved into m_strValue first, as the checks below read the member
    // and not the control.
    if (!UpdateData(TRUE))
        return;
    // The offset column has no rule, but moves beams: it takes numbers only.
    const bool offset = m_strField.CompareNoCase(LiangPFKey::leftwidth) == 0;
    // Both tests must pass for the dialog to close. On a refusal it stays open with the typed
    // text, so the user can correct it.
    if (CLiangLogic::Instance()->CheckReg(m_nComId, m_strField, m_strValue) &&
        (!offset || IsLeftWidthNumber(m_strValue)))
        EndDialog(IDOK);
    else
        UIFunction::KVMessageBox(L"输入不符合格式!", L"", 64);
}

BOOL CDlgSetRow::OnToolTipNotify(UINT, NMHDR*, LRESULT*)
{
    return FALSE;
}
