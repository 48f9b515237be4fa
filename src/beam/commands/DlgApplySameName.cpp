#include "beam/commands/DlgApplySameName.h"

#include "beam/commands/LiangDialogTemplates.h"

CDlgApplySameName::CDlgApplySameName(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgApplySameName::GetApplyRange() const
{
    if (m_nRecognised)
        return 1;
    if (m_nUnrecognised)
        return 2;
    if (m_nAll)
        return 3;
    return 0;
}

void CDlgApplySameName::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RECOGNISED, m_nRecognised);
    DDX_Check(dx, IDC_UNRECOGNISED, m_nUnrecognised);
    DDX_Check(dx, IDC_ALL, m_nAll);
}

void CDlgApplySameName::OnOK()
{
    UpdateData(TRUE);
    CAcUiDialog::OnOK();
}
