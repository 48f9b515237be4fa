/*
 * Keeps the drawing alignment in DrawAlign and sets the three radios from it. A click passes
 * through SetDrawAlign, which stores the value before UpdateRadios shows it.
 */
#include "slab/DlgDrawInfo.h"

#include "mfc/WinStyles.h"
#include "slab/BanPanelTemplates.h"

BEGIN_MESSAGE_MAP(CDlgDrawInfo, CKvDialogBase)
ON_BN_CLICKED(CDlgDrawInfo::IDC_LEFT, &CDlgDrawInfo::OnLeft)
ON_BN_CLICKED(CDlgDrawInfo::IDC_CENTRE, &CDlgDrawInfo::OnCentre)
ON_BN_CLICKED(CDlgDrawInfo::IDC_RIGHT, &CDlgDrawInfo::OnRight)
END_MESSAGE_MAP()

CDlgDrawInfo::CDlgDrawInfo(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    RegisterBanPanelTemplates();
}

BOOL CDlgDrawInfo::OnInitDialog()
{
    const BOOL result = CKvDialogBase::OnInitDialog();
    // The radios have no data exchange, so the value held before the window existed is shown here.
    UpdateRadios();
    return result;
}

void CDlgDrawInfo::UpdateRadios()
{
    CheckDlgButton(IDC_LEFT, DrawAlign == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CENTRE, DrawAlign == 2 ? BST_CHECKED : BST_UNCHECKED);
    // Takes every value but 1 and 2, so exactly one radio is on whatever DrawAlign holds.
    CheckDlgButton(IDC_RIGHT, DrawAlign != 1 && DrawAlign != 2 ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgDrawInfo::SetDrawAlign(int align)
{
    DrawAlign = align;
    UpdateRadios();
}

void CDlgDrawInfo::OnLeft() { SetDrawAlign(1); }
void CDlgDrawInfo::OnCentre() { SetDrawAlign(2); }
void CDlgDrawInfo::OnRight() { SetDrawAlign(3); }
