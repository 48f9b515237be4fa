#include "slab/DlgBanStyle.h"

#include "common/NotBuilt.h"
#include "slab/BanPanelTemplates.h"

CDlgBanStyle::CDlgBanStyle(CWnd* parent) : CKvDialogBase(IDD, parent)
{
    RegisterBanPanelTemplates();
}

int CDlgBanStyle::IsSingleBan()
{
    TESSAREL_NOT_BUILT();
}

int CDlgBanStyle::GetBGMode()
{
    TESSAREL_NOT_BUILT();
}

void CDlgBanStyle::SetSingleBan(int /*single*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgBanStyle::EnableChoices(int /*enable*/)
{
    TESSAREL_NOT_BUILT();
}

void CDlgBanStyle::Restore()
{
    TESSAREL_NOT_BUILT();
}

void CDlgBanStyle::SetPickKind(int /*kind*/, CString /*prompt*/)
{
    TESSAREL_NOT_BUILT();
}

int CDlgBanStyle::PickBan(AcArray<AcDbObjectId>& /*slabs*/, AcGePoint3d& /*point*/)
{
    TESSAREL_NOT_BUILT();
}
