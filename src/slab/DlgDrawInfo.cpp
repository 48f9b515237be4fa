#include "slab/DlgDrawInfo.h"

#include "common/NotBuilt.h"
#include "slab/BanPanelTemplates.h"

CDlgDrawInfo::CDlgDrawInfo(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    RegisterBanPanelTemplates();
}

void CDlgDrawInfo::UpdateRadios()
{
    TESSAREL_NOT_BUILT();
}
