/*
 * Lets the user tick joint kinds and returns them as a bit set. The exchange and GetZJFlags go
 * through the same table, so a member is always read with the flag of its own control.
 */
#include "beam/commands/DlgZJGJ.h"

#include "beam/commands/LiangDialogTemplates.h"

namespace {

// The joint checks: their controls, the members they fill and the flags they give.
struct Joint {
    UINT id;
    int CDlgZJGJ::*member;
    int flag;
};
constexpr Joint kJoints[] = {
    {CDlgZJGJ::IDC_L_JOINT, &CDlgZJGJ::m_nL, CDlgZJGJ::ZJ_L},
    {CDlgZJGJ::IDC_T_JOINT, &CDlgZJGJ::m_nT, CDlgZJGJ::ZJ_T},
    {CDlgZJGJ::IDC_CROSS_JOINT, &CDlgZJGJ::m_nCross, CDlgZJGJ::ZJ_CROSS},
};

} // namespace

CDlgZJGJ::CDlgZJGJ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgZJGJ::GetZJFlags() const
{
    // L and cross ticked give 1 | 4 = 5; no tick gives 0.
    int flags = 0;
    for (const Joint& joint : kJoints)
        if (this->*joint.member)
            flags |= joint.flag;
    return flags;
}

void CDlgZJGJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (const Joint& joint : kJoints)
        DDX_Check(dx, joint.id, this->*joint.member);
}

void CDlgZJGJ::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}
