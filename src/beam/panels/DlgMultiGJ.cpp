/*
 * Builds the one-check dialog from a template made in code and exchanges the check's state with
 * m_nMultiGJ.
 */
#include "beam/panels/DlgMultiGJ.h"

#include "common/DialogTemplateParts.h"

namespace {

void registerMultiGJTemplate()
{
    using namespace tessarel::module;
    DialogTemplate dialog = templateDialog(CDlgMultiGJ::IDD, L"", {0, 0, 184, 41});
    dialog.controls = {templateCheck(CDlgMultiGJ::IDC_MULTIGJ, L"同一跨多种箍筋", {12, 14, 172, 26})};
    registerModuleDialogs({dialog});
}

} // namespace

CDlgMultiGJ::CDlgMultiGJ(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    // Registered here because the template must exist before the window is created, which happens
    // after construction.
    registerMultiGJTemplate();
}

void CDlgMultiGJ::DoDataExchange(CDataExchange* dx)
{
    CKvDialogBase::DoDataExchange(dx);
    DDX_Check(dx, IDC_MULTIGJ, m_nMultiGJ);
}
