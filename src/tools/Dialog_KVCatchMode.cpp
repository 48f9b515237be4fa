/*
 * Shows the snap settings held by CManageKVOsnap and writes them back on OK. It only stores the
 * state: the command that opened the dialog starts or stops the snap afterwards.
 */
#include "tools/Dialog_KVCatchMode.h"

#include "tools/ToolDialogTemplates.h"
#include "shell/TessarelSettings.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/SoftInfo.h"

#include <utility>

CDialog_KVCatchMode::CDialog_KVCatchMode(CWnd* parent) : CDialog(IDD, parent)
{
    // The template has to be registered before DoModal looks for it.
    RegisterToolDialogTemplates();
}

BOOL CDialog_KVCatchMode::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString logName = CSoftShowTextInfoOpr::GetCompanyLogName();
    SetWindowText(logName + L"捕捉");
    SetDlgItemText(IDC_MODE_GROUP, logName + L"捕捉模式");
    SetDlgItemText(IDC_KVCATCH_ON, CString(L"启动") + logName + L"捕捉");
    const CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    CheckDlgButton(IDC_KVCATCH_ON, osnap->IsKVOsnap() == 1 ? BST_CHECKED : BST_UNCHECKED);
    const int mode = osnap->GetKVOsnapMode();
    CheckDlgButton(IDC_ENDPOINT, mode & kEndpoint ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_INTERSECTION, mode & kIntersection ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PERPENDICULAR, mode & kPerpendicular ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDialog_KVCatchMode::OnOK()
{
    CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    // Starts from the stored mode, so bits without a check box here keep their value; each box
    // sets or clears just its own bit.
    int mode = osnap->GetKVOsnapMode();
    for (const auto& [box, bit] : {std::pair{IDC_ENDPOINT, kEndpoint}, std::pair{IDC_INTERSECTION, kIntersection},
                                   std::pair{IDC_PERPENDICULAR, kPerpendicular}})
        mode = IsDlgButtonChecked(box) > 0 ? mode | bit : mode & ~bit;
    osnap->SetKVOsnap(IsDlgButtonChecked(IDC_KVCATCH_ON) > 0 ? 1 : 0);
    osnap->SetKVOsnapMode(mode);
    // Takes no arguments, so it has to come after both settings are stored.
    SaveCatchModeConfig();
    EndDialog(IDOK);
}
