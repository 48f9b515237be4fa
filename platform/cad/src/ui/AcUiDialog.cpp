#include "cad/AcUiDialog.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

void InitAcUiDLL() {}

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CDialog(templateId, parent)
{
    m_hTemplateInstance = dialogResource;
}

CAdUiDialog::CAdUiDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CAdUiBaseDialog(templateId, parent, dialogResource)
{
}

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CAdUiDialog(templateId, parent, dialogResource)
{
}
