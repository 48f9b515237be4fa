#include "beam/commands/DlgDJ.h"

#include "beam/commands/LiangDialogTemplates.h"

CDlgDJ::CDlgDJ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgDJ::GetDJFlags() const
{
    const struct {
        int checked;
        int bit;
    } checks[] = {{m_nKJLAndCL, 0x01},   {m_nCLAndCL, 0x02},  {m_nKJLAndKJL, 0x04}, {m_nDKLAndDKL, 0x08},
                  {m_nJCLLAndJCLL, 0x10}, {m_nDKLAndCL, 0x20}, {m_nGZZ, 0x40}};
    int flags = 0;
    for (const auto& check : checks)
        if (check.checked)
            flags |= check.bit;
    return flags;
}

int CDlgDJ::IsBuildBoth() const
{
    return m_nBuildBoth;
}

void CDlgDJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_KJL_CL, m_nKJLAndCL);
    DDX_Check(dx, IDC_CL_CL, m_nCLAndCL);
    DDX_Check(dx, IDC_KJL_KJL, m_nKJLAndKJL);
    DDX_Check(dx, IDC_DKL_DKL, m_nDKLAndDKL);
    DDX_Check(dx, IDC_JCLL_JCLL, m_nJCLLAndJCLL);
    DDX_Check(dx, IDC_DKL_CL, m_nDKLAndCL);
    DDX_Check(dx, IDC_GZZ, m_nGZZ);
    DDX_Check(dx, IDC_BUILD_NONE, m_nBuildNone);
    DDX_Check(dx, IDC_BUILD_BOTH, m_nBuildBoth);
}

void CDlgDJ::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDlgDJ::OnCancel()
{
    EndDialog(IDCANCEL);
}
