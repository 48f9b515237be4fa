#include "slab/DlgFBanJinCheck.h"

#include "common/NotBuilt.h"
#include "slab/BanPanelTemplates.h"

CDlgFBanJinCheck::CDlgFBanJinCheck(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgFBanJinCheck::Refresh()
{
    TESSAREL_NOT_BUILT();
}
