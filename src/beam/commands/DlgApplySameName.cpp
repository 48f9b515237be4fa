/*
 * Lets the user choose one range among three buttons. One table ties each control to its member
 * and range number, so the exchange that fills the members and GetApplyRange, which reads them,
 * walk the same rows.
 */
#include "beam/commands/DlgApplySameName.h"

#include "beam/commands/LiangDialogTemplates.h"

namespace {

// The range buttons: their controls, the members they fill and the ranges they choose.
struct Range {
    UINT id;
    int CDlgApplySameName::*member;
    int range;
};
constexpr Range kRanges[] = {
    {CDlgApplySameName::IDC_RECOGNISED, &CDlgApplySameName::m_nRecognised, 1},
    {CDlgApplySameName::IDC_UNRECOGNISED, &CDlgApplySameName::m_nUnrecognised, 2},
    {CDlgApplySameName::IDC_ALL, &CDlgApplySameName::m_nAll, 3},
};

} // namespace

CDlgApplySameName::CDlgApplySameName(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterLiangDialogTemplates();
}

int CDlgApplySameName::GetApplyRange() const
{
    // The first set member in table order wins; the defaults give 1.
    for (const Range& range : kRanges)
        if (this->*range.member)
            return range.range;
    return 0;
}

void CDlgApplySameName::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    for (const Range& range : kRanges)
        DDX_Check(dx, range.id, this->*range.member);
}

void CDlgApplySameName::OnOK()
{
    UpdateData(TRUE);
    CAcUiDialog::OnOK();
}
