#pragma once
// Headless dialogs. A dialog is made from its registered template (DialogResources.h): the
// window, then its controls, then WM_INITDIALOG (OnInitDialog). DoModal then takes the script's
// dialog lines (SCRIPT-DIALOGS.md) one by one, as a person would act on the controls, until
// the dialog is ended (EndDialog, OnOK, OnCancel); it answers the end code, or -1 when the
// dialog could not be made (no template, an unregistered control class).
#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"
#include "win32/MessageBox.h" // IDOK, IDCANCEL

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Makes the dialog modeless (shown when its template has WS_VISIBLE); FALSE when it cannot.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog with the result; a modeless dialog is hidden.
    void EndDialog(int result);
    // Puts the focus on a control (as a person tabbing to it).
    void GotoDlgCtrl(CWnd* control);

    // Default: UpdateData(FALSE), TRUE.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK) when nothing was refused.
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    // The resource module the template is looked up in first (CAD dialog bases set it).
    HINSTANCE m_hTemplateInstance = nullptr;

    // Whether DoModal is running and has not yet been ended, and the code EndDialog set.
    bool IsModalLoopRunning() const { return m_bModalRunning && !m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(CWnd* parent, bool modal);
    // When OnInitDialog answers TRUE, the first shown, enabled control with WS_TABSTOP gets the
    // focus, as the dialog manager gives it.
    void FocusFirstTabStop();

    bool m_bModalRunning = false;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};
