#pragma once
// The CAD program's dialog bases. They behave as CDialog does (headless, scripted); a dialog may
// name the resource module its template is taken from.
#include "mfc/CDialog.h"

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
};
