#include "slab/DlgCheckBanJin.h"

#include "common/NotBuilt.h"
#include "slab/BanPanelTemplates.h"

CDlgCheckBanJin::CDlgCheckBanJin(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgCheckBanJin::ResetChoices()
{
    TESSAREL_NOT_BUILT();
}

void CDlgCheckBanJin::Refresh()
{
    TESSAREL_NOT_BUILT();
}
