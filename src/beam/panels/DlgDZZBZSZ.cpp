/*
 * Edits the text of several rebar labels in one small window placed at the first label's screen
 * position. The window captures the mouse, so a right click outside it also arrives here; that
 * click and Enter both lead to ApplyText. ApplyText writes to each entry of m_arrInfo and closes
 * the dialog only when no failure was collected.
 */
#include "beam/panels/DlgDZZBZSZ.h"

#include "beam/panels/LabelPanelTemplates.h"
#include "common/EditFailureReport.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "mfc/WinStyles.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/entities/KvAcSteelBarEnt.h"

namespace {
constexpr const wchar_t* kSource = L"DlgDZZBZSZ";
}

IMPLEMENT_DYNAMIC(CDlgDZZBZSZ, CDialog)

BEGIN_MESSAGE_MAP(CDlgDZZBZSZ, CDialog)
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgDZZBZSZ::CDlgDZZBZSZ(CWnd* parent) : CDialog(IDD, parent)
{
    RegisterLabelPanelTemplates();
}

BOOL CDlgDZZBZSZ::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_arrInfo.GetSize() > 0) {
        CPoint screen;
        KvFun::cad::CoordPtFromCADtoScreent(m_arrInfo[0].pt, screen);
        SetWindowPos(nullptr, screen.x, screen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetDlgItemText(IDC_TEXT, m_arrInfo[0].labelText);
    }
    ::SetCapture(m_hWnd);
    return TRUE;
}

void CDlgDZZBZSZ::OnOK()
{
    ApplyText();
}

void CDlgDZZBZSZ::OnRButtonDown(UINT, CPoint)
{
    ApplyText();
}

void CDlgDZZBZSZ::OnDestroy()
{
    // Capture is released only if this window still holds it, so another window's capture is left
    // alone.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CDialog::OnDestroy();
}

void CDlgDZZBZSZ::ApplyText()
{
    CString text;
    GetDlgItemText(IDC_TEXT, text);
    CStringArray failures;
    auto write = [&text](CKvAcSteelBarEnt& bar, const DZZBZInfo& info) {
        bar.SetLabelValue(info.labelKey, text);
        // Only support bars have the follow flag; it is cleared along with writing the text.
        if (CKvAcZZSteel* support = CKvAcZZSteel::cast(&bar))
            support->SetFollowPro(false);
        return true;
    };
    EditEachEntity<CKvAcSteelBarEnt>(m_arrInfo, kSource, failures, write);
    // Labels written before a failure keep the new text; confirming again writes the whole list
    // once more.
    if (failures.GetSize() > 0) {
        ShowEditFailures(failures);
        return;
    }
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CDialog::OnOK();
}
