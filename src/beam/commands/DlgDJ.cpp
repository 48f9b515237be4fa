/*
 * Offers a set of checks and gives the ticked ones back as one number. A table ties control,
 * member and bit together, so the data exchange and GetDJFlags cannot disagree about a row; a
 * further option needs a member, a control and one row.
 */
#include "beam/commands/DlgDJ.h"

#include "beam/commands/LiangDialogTemplates.h"

namespace {

// The option checks: their controls, the members they fill and the bits they give.
struct Option {
    UINT id;
    int CDlgDJ::*member;
    int bit;
};
constexpr Option kOptions[] = {
    {CDlgDJ::IDC_KJL_CL, &CDlgDJ::m_nKJLAndCL, 0x01},
    {CDlgDJ::IDC_CL_CL, &CDlgDJ::m_nCLAndCL, 0x02},
    {CDlgDJ::IDC_KJL_KJL, &CDlgDJ::m_nKJLAndKJL, 0x04},
    {CDlgDJ::IDC_DKL_DKL, &CDlgDJ::m_nDKLAndDKL, 0x08},
    {CDlgDJ::IDC_JCLL_JCLL, &CDlgDJ::m_nJCLLAndJCLL, 0x10},
    {CDlgDJ::IDC_DKL_CL, &CDlgDJ::m_nDKLAndCL, 0x20},
    {CDlgDJ::IDC_GZZ, &CDlgDJ::m_nGZZ, 0x40},
};

} // namespace

CDlgDJ::CDlgDJ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgDJ::GetDJFlags() const
{
    int flags = 0;
    // With the default members the six beam pairs are on and 0x40 is off, which gives 0x3F.
    for (const Option& option : kOptions)
        if (this->*option.member)
            flags |= option.bit;
    return flags;
}

int CDlgDJ::IsBuildBoth() const
{
    return m_nBuildBoth;
}

void CDlgDJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (const Option& option : kOptions)
        DDX_Check(dx, option.id, this->*option.member);
    // The build radios stay outside the table because they add no bit to the flags.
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
