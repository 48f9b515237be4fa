#include "beam/commands/DlgZJGJ.h"

#include "beam/commands/LiangDialogTemplates.h"

CDlgZJGJ::CDlgZJGJ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgZJGJ::GetZJFlags() const
{
    int flags = 0;
    if (m_nL)
        flags |= ZJ_L;
    if (m_nT)
        flags |= ZJ_T;
    if (m_nCross)
        flags |= ZJ_CROSS;
    return flags;
}

void CDlgZJGJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_L_JOINT, m_nL);
    DDX_Check(dx, IDC_T_JOINT, m_nT);
    DDX_Check(dx, IDC_CROSS_JOINT, m_nCross);
}

void CDlgZJGJ::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}
