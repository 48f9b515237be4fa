#pragma once
// The CAD program's dialog bases. They behave as CDialog does (headless, scripted); a dialog may
// name the resource module its template is taken from.
#include "mfc/CDialog.h"

#include <vector>

// Sent by the CAD program to its floating windows; a window that answers TRUE keeps the focus.
#define WM_ACAD_KEEPFOCUS (WM_USER + 0x6D01)

// Initialises the dialog library; nothing to do without a screen.
void InitAcUiDLL();

class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);
};

class CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)

public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);
};

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)

public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE dialogResource = nullptr);

    // Hands the user to the editor for a prompt or pick: the dialog hides until the editor is done.
    void BeginEditorCommand();
    // Back from the editor: the dialog shows again when it was shown at BeginEditorCommand and
    // restoreDialog is set; otherwise it stays hidden.
    void CompleteEditorCommand(BOOL restoreDialog = TRUE);

private:
    int m_nEditorCommandDepth = 0;
    bool m_bShownBeforeEditor = false;
};

namespace tessarel::cad {

struct EditorCommandCall {
    const CAcUiDialog* dialog = nullptr;
    bool begin = false;     // BeginEditorCommand; false for CompleteEditorCommand
    BOOL restore = FALSE;   // CompleteEditorCommand's argument
};

// Every BeginEditorCommand and CompleteEditorCommand since the log was last cleared, in order.
std::vector<EditorCommandCall>& editorCommandCalls();

} // namespace tessarel::cad
