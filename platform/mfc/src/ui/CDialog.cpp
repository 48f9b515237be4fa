#include "mfc/CDialog.h"

#include "DialogScriptRunner.h"
#include "WindowCreation.h"
#include "WindowState.h"
#include "mfc/AfxModule.h"
#include "mfc/DialogResources.h"
#include "mfc/ModelessDialogScript.h"
#include "win32/DiagnosticLog.h"
#include "win32/MessageBox.h"
#include "win32/Utf8.h"
#include "win32/Window.h"

#include <string>

using tessarel::mfc::detail::state;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_nIDTemplate(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    if (m_hWnd && state(m_hWnd) && state(m_hWnd)->owner == this)
        CWnd::DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal)
{
    using namespace tessarel::mfc;
    const DialogTemplate* dialog = findDialogTemplate(m_nIDTemplate, m_hTemplateInstance);
    if (!dialog) {
        tessarel::diag::write("dialog " + std::to_string(m_nIDTemplate) + ": no such dialog template");
        return FALSE;
    }
    // A modal dialog is shown once initialised; a modeless one as its template says.
    DWORD style = dialog->style & ~WS_VISIBLE;
    detail::CreateParams params{this, ControlKind::Custom, L"#32770", true, 0};
    HWND parentWindow = parent ? parent->m_hWnd : nullptr;
    if (!detail::createWindow(params, 0, dialog->caption.c_str(), style, dialog->rect, parentWindow))
        return FALSE;
    HINSTANCE instance = m_hTemplateInstance ? m_hTemplateInstance : AfxGetResourceHandle();
    for (const ControlTemplate& control : dialog->controls)
        if (!detail::createControl(m_hWnd, control, instance)) {
            tessarel::diag::write("dialog " + std::to_string(m_nIDTemplate) + ": control " + std::to_string(control.id) +
                        " of an unregistered window class");
            CWnd::DestroyWindow();
            return FALSE;
        }
    LRESULT setDefaultFocus = SendMessage(WM_INITDIALOG, 0, 0);
    if (m_hWnd && !m_bEnded && (modal || (dialog->style & WS_VISIBLE))) {
        ShowWindow(SW_SHOW);
        if (setDefaultFocus)
            FocusFirstTabStop();
    }
    return m_hWnd != nullptr;
}

void CDialog::FocusFirstTabStop()
{
    auto* record = state(m_hWnd);
    if (!record)
        return;
    for (HWND child : record->children) {
        auto* control = state(child);
        if (control && (control->style & WS_TABSTOP) && (control->style & WS_VISIBLE) &&
            !(control->style & WS_DISABLED)) {
            tessarel::mfc::detail::setFocus(child);
            return;
        }
    }
}

namespace {

// With verbose tracing, what a modal dialog shows once it opened, as "<print>" writes it, so a
// script's reader sees the controls it offers.
void traceOpened(const CDialog& dialog)
{
    if (!tessarel::diag::verbose() || !state(dialog.m_hWnd))
        return;
    // One entry in the log, so a reader of the log gets the dialog whole.
    std::wstring text;
    for (const std::wstring& line : tessarel::mfc::describeShownDialog(dialog))
        text += (text.empty() ? line + L" opened" : L"\n" + line);
    tessarel::diag::trace(tessarel::toUtf8(text));
}

} // namespace

INT_PTR CDialog::DoModal()
{
    m_bEnded = false;
    m_nModalResult = -1;
    m_bModalRunning = true;
    CWnd* parent = m_pParentWnd;
    if (!CreateFromTemplate(parent, true)) {
        m_bModalRunning = false;
        return -1;
    }
    traceOpened(*this);
    tessarel::mfc::detail::runModalScript(*this);
    m_bModalRunning = false;
    if (m_hWnd)
        CWnd::DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    m_bEnded = false;
    return CreateFromTemplate(parent, false);
}

void CDialog::EndDialog(int result)
{
    // A modal dialog's loop stops. Guess: a modeless dialog told to end is hidden and kept, for
    // its owner to destroy.
    m_nModalResult = result;
    if (m_bModalRunning)
        m_bEnded = true;
    ShowWindow(SW_HIDE);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}
