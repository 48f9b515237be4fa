/*
 * Makes the panel, registering the slab panel templates as it is constructed.
 */
#include "slab/DlgBanJinCheck.h"

#include "slab/BanPanelTemplates.h"

CDlgBanJinCheck::CDlgBanJinCheck(CWnd* parent) : CAcUiDialog(IDD, parent)
{
    RegisterBanPanelTemplates();
}
