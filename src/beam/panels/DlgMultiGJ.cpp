#include "beam/panels/DlgMultiGJ.h"

#include "common/DialogTemplateParts.h"
#include "common/ModuleExtensionRecord.h"

namespace {

void registerMultiGJTemplate()
{
    tessarel::mfc::DialogTemplate dialog;
    dialog.id = CDlgMultiGJ::IDD;
    dialog.rect = {0, 0, 184, 41};
    dialog.controls = {tessarel::module::templateControl(tessarel::mfc::ControlKind::Button, CDlgMultiGJ::IDC_MULTIGJ,
                                                         L"同一跨多种箍筋", BS_AUTOCHECKBOX | WS_TABSTOP,
                                                         {12, 14, 172, 26})};
    tessarel::mfc::registerDialogTemplate(theModuleExtension().moduleResourceHandle, dialog);
}

} // namespace

CDlgMultiGJ::CDlgMultiGJ(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    registerMultiGJTemplate();
}

void CDlgMultiGJ::DoDataExchange(CDataExchange* dx)
{
    CKvDialogBase::DoDataExchange(dx);
    DDX_Check(dx, IDC_MULTIGJ, m_nMultiGJ);
}
